// The window host: the colouring book in a desktop window through SDL2.
//
// Pace and frames come from the shared pacer (host/common/pacer.h): this host gives it its clock,
// a sleep that waits on the desktop's events (so input is taken the moment it arrives), and a
// surface. Only the rows that changed are uploaded: the page goes into a texture row by row, a
// whole-number nearest-neighbour prescale of those rows into a second texture, then a linear
// pass to the 4:3 area of the window in bands of page rows. With SDL's software renderer the
// window keeps what it showed, so only the tiles of the bands that changed are drawn again and
// sent to the desktop; a GL renderer draws every band, which costs its GPU next to nothing. Full
// and partial frames go through the same bands and tiles, so they show the same pixels.
//
// Input arrives as SDL events, taken in while the host sleeps (or every few milliseconds when the
// machine is behind): the pointer is mapped back to page pixels through the letterbox, keys become
// type-ahead entries, the close button, SIGTERM and SIGHUP ask the program to end.
//
// F2 or Ctrl+S saves what the screen shows (host/sdl/picture_save.h) while a main loop runs,
// and a short message over the page says how it went. In the kiosk the window is fullscreen and
// holds the keyboard and pointer, and the close button and the fullscreen keys do nothing.
#pragma once

#include "host/common/pacer.h"
#include "host/common/report.h"
#include "host/common/run_modes.h"
#include "host/common/view.h"
#include "host/sdl/sound_output.h"
#include "platform/host.h"

#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace pip {

class WindowHost final : public Host, private HostSurface {
  public:
    // Opens the window and, when there is one, the sound device. Null, with the reason in why,
    // when no window can be opened: SDL's, or that there is no display (SDL's invisible drivers
    // are taken only when SDL_VIDEODRIVER names them). One host at a time: it owns SDL's start and
    // end.
    // The closing notice goes to notice_out.
    static std::unique_ptr<WindowHost> open(const WindowOptions& options, Message& why,
                                            std::FILE* notice_out = stdout);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    double clock_seconds() override;
    void spend(double seconds, const Display& display) override;
    bool mouse_installed() override { return true; }
    PointerState pointer() override;
    void warp_pointer(int x, int y) override;
    void set_pointer_limits(int min_x, int max_x, int min_y, int max_y) override;
    void set_pointer_visible(bool visible) override { pacer_.input().set_pointer_visible(visible); }
    std::optional<KeyStroke> next_key() override;
    void queue_tone(double frequency_hz, double sound_s, double silence_s) override;
    double sound_queued_seconds() override;
    bool end_requested() override { return end_ && !finishing_; }
    // The kiosk's way out for a grown-up: Shift+Ctrl+Escape.
    bool closing_requested() override { return closing_requested_; }
    // The folder of this run's saves, for the closing notice.
    std::string saved_pictures_place() override;
    // Whether F2 saves now: only while a main loop runs, never in the title, a dialog or a pick.
    void set_saving_allowed(bool allowed) { saving_allowed_ = allowed; }
    // Prints the notice and keeps the text screen in the window for a few seconds, or until a
    // key, a click or the window's close.
    void program_ended(const Display& display) override;
    // After an end request (the close button, SIGTERM, SIGHUP): the program may draw its closing
    // screen at once, unpaced and unheard, for finish() to print.
    void allow_finishing() { finishing_ = true; }
    // Prints the closing notice the display shows, without holding it in the window.
    void finish(const Display& display);
    // Whether every closing notice went out whole (standard output may be full or closed).
    bool notice_written() const { return notice_written_; }

    // For tests and measurements.
    std::uint64_t frames_presented() const { return pacer_.frames_presented(); }
    SDL_Window* window() { return window_; }
    SDL_Renderer* renderer() { return renderer_; }
    const Viewport& viewport() const { return viewport_; }

  private:
    WindowHost(const WindowOptions& options, std::FILE* notice_out);
    bool create(Message& why);
    void create_textures();
    void destroy_textures();
    // Follows the window's size: the viewport, and the prescale texture to go with it.
    void update_layout();

    // The pacer's surface.
    double elapsed_s() override;
    void sleep(double seconds) override;
    void take_input() override;
    void show(std::span<const std::uint32_t> frame, std::span<const RowRun> runs,
              bool whole) override;
    bool ending() override { return end_; }
    // Tiles first to end - 1 of a band.
    struct TileSpan {
        int first = std::numeric_limits<int>::max();
        int end = 0;
        friend bool operator==(TileSpan, TileSpan) = default;
    };
    // The linear pass of one band of page rows to the window: with SDL's software renderer the
    // tiles of span, with GL the band whole.
    void draw_band(int band, TileSpan span);
    // Where a band's or a tile's linear pass begins in the window; the last band or tile + 1
    // gives the page's end.
    int band_top(int band) const;
    int tile_left(int tile) const;

    void handle(const SDL_Event& event);
    void move_pointer_to(OutputPoint point);
    OutputPoint window_to_output(double x, double y) const;
    void press_buttons(int bits);
    void release_buttons(int bits);
    void push_key(KeyStroke stroke);
    void toggle_fullscreen();
    // Fullscreen at the screen's own size, with or without a window manager to honour it.
    void enter_fullscreen();
    // The window lost what it showed, or its layout changed.
    void redraw_all();
    // Saves the picture the display shows, and puts up the message that says how it went.
    void save_picture_now(const Display& display);
    void print_notice(const Display& display);
    // The sound device, opened on first use.
    SoundOutput& sound();

    WindowOptions options_;
    std::FILE* notice_out_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* page_texture_ = nullptr;
    SDL_Texture* prescaled_texture_ = nullptr;
    bool window_keeps_frame_ = false; // SDL's software renderer draws into the window's own pixels
    Size prescale_{};
    Size output_{};
    Viewport viewport_{};
    bool fullscreen_ = false;
    Size windowed_size_{}; // where the window was before fullscreen, to go back to
    SDL_Point windowed_at_{};
    std::unique_ptr<SoundOutput> sound_;
    Pacer pacer_;

    bool end_ = false;
    bool finishing_ = false;
    bool notice_written_ = true;
    bool hold_broken_ = false; // a key or click since the closing screen came
    bool closing_requested_ = false;
    bool save_requested_ = false;
    std::string saved_folder_; // where the last save went; empty before the first
    bool saving_allowed_ = false;

    std::uint64_t counter_start_ = 0;
    double counter_period_s_ = 0.0;

    std::int64_t clock_second_ = -1; // the epoch second clock_day_s_ belongs to
    double clock_day_s_ = 0.0;
};

} // namespace pip
