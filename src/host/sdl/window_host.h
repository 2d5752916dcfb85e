// The window host: the colouring book in a desktop window through SDL2.
//
// Pace, frames, the input's forwarding and the save gate come from the desk host
// (host/common/desk_host.h): this host gives it its clock, a sleep that waits on the desktop's
// events (so input is taken the moment it arrives), and a surface. Only the rows that changed are
// uploaded: the page goes into a texture row by row, a whole-number nearest-neighbour prescale of
// those rows into a second texture, then a linear pass to the 4:3 area of the window in bands of
// page rows. With SDL's software renderer the window keeps what it showed, so only the tiles of the
// bands that changed are drawn again and sent to the desktop; a GL renderer draws every band, which
// costs its GPU next to nothing. Full and partial frames go through the same bands and tiles, so
// they show the same pixels.
//
// Input arrives as SDL events, taken in while the host sleeps (or every few milliseconds when the
// machine is behind): the pointer is mapped back to page pixels through the letterbox, keys become
// type-ahead entries, the close button, SIGTERM and SIGHUP ask the program to end.
//
// F2 or Ctrl+S saves what the screen shows (host/sdl/picture_save.h) while a main loop runs,
// and a short message over the page says how it went. In the kiosk the window is fullscreen and
// holds the keyboard and pointer, and the close button and the fullscreen keys do nothing; under a
// window manager it is not minimised, and it takes the focus back whenever it loses it.
#pragma once

#include "host/common/desk_host.h"
#include "host/common/report.h"
#include "host/common/run_modes.h"
#include "host/common/view.h"
#include "host/sdl/display_watch.h"
#include "host/sdl/picture_save.h"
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

class WindowHost final : public DeskHost {
  public:
    // Opens the window and, when there is one, the sound device. Null, with the reason in why,
    // when no window can be opened: SDL's, or that there is no display (SDL's invisible drivers
    // are taken only when SDL_VIDEODRIVER names them). One host at a time: it owns SDL's start and
    // end. The closing notice goes to notice_out.
    static std::unique_ptr<WindowHost> open(const WindowOptions& options, Message& why,
                                            std::FILE* notice_out = stdout);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    double clock_seconds() override;
    void warp_pointer(int x, int y) override;
    double sound_queued_seconds() override;
    // The folder of this run's saves, for the closing notice.
    std::string saved_pictures_place() override;
    // Prints the notice and, unless the program ended on a request, keeps the text screen in the
    // window for a few seconds, or until a key, a click or the window's close.
    void program_ended(const Display& display) override;
    // Whether every closing notice went out whole (standard output may be full or closed).
    bool notice_written() const { return notice_written_; }

    // For tests and measurements.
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
    void play_tone(double frequency_hz, double sound_s, double silence_s) override;
    // Saves the picture the display shows, and puts up the message that says how it went.
    void save_screen(const Display& display) override;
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
    // A point in the window's coordinates as a page pixel, through the letterbox.
    PagePixel page_pixel_at(double x, double y) const;
    void toggle_fullscreen();
    // Fullscreen at the screen's own size, with or without a window manager to honour it.
    void enter_fullscreen();
    // The window lost what it showed, or its layout changed.
    void redraw_all();
    // The kiosk's window lost the focus or was minimised: it comes back in front, focused.
    void hold_the_screen();
    void print_notice(const Display& display);
    // The X display went away under the window: the notice and one line, and the run ends.
    [[noreturn]] void end_with_the_display_lost(const Message& why);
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
    std::unique_ptr<DisplayWatch> display_watch_;

    std::optional<SaveFolder> save_folder_; // from the first save on
    bool notice_written_ = true;
    bool notice_printed_ = false;
    bool hold_broken_ = false; // a key or click since the closing screen came
    std::string saved_folder_; // where the last save went; empty before the first

    std::uint64_t counter_start_ = 0;
    double counter_period_s_ = 0.0;

    std::int64_t clock_second_ = -1; // the epoch second clock_day_s_ belongs to
    double clock_day_s_ = 0.0;
};

} // namespace pip
