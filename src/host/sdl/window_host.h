// The window host: the colouring book in a desktop window through SDL2.
//
// Pace: the machine reports what each operation cost on the period machine (spend). The host
// adds it to a debt against the real clock and, once the debt passes a couple of milliseconds,
// sleeps it off, waiting on the desktop's events so that input is taken the moment it arrives and
// frames are presented meanwhile. The CPU therefore runs only as much as the period machine
// would, and an idle polling loop costs next to nothing.
//
// Frames: a frame is presented at most once per display refresh, and only when something a viewer
// could see changed: the display's version, the pointer or its visibility, the window, or the
// blink phase of the text screen. The page goes through render_frame, the pointer is drawn over
// it in page pixels, then the page is scaled up sharply: a whole-number nearest-neighbour prescale
// into a texture, then a linear pass to the 4:3 area of the window.
//
// Input arrives as SDL events, taken in while the host sleeps (or every few milliseconds when the
// machine is behind): the pointer is mapped back to page pixels through the letterbox, keys become
// type-ahead entries, the close button and SIGTERM ask the program to end.
//
// F2 or Ctrl+S saves what the screen shows (host/files/picture_save.h) while a main loop runs,
// and a short message over the page says how it went. In the kiosk the window is fullscreen and
// holds the keyboard and pointer, and the close button and the fullscreen keys do nothing.
#pragma once

#include "host/common/pointer_and_keys.h"
#include "host/common/shown_picture.h"
#include "host/common/view.h"
#include "host/sdl/sound_output.h"
#include "host/sdl/window_options.h"
#include "platform/host.h"

#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pip {

class WindowHost final : public Host {
  public:
    // Opens the window and, when there is one, the sound device. Null, with SDL's reason in
    // error, when no window can be opened. One host at a time: it owns SDL's start and end.
    static std::unique_ptr<WindowHost> open(const WindowOptions& options, std::string& error);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    double clock_seconds() override;
    void spend(double seconds, const Display& display) override;
    bool mouse_installed() override { return true; }
    PointerState pointer() override;
    void warp_pointer(int x, int y) override;
    void set_pointer_limits(int min_x, int max_x, int min_y, int max_y) override;
    void set_pointer_visible(bool visible) override { pointer_visible_ = visible; }
    std::optional<KeyStroke> next_key() override;
    void queue_tone(double frequency_hz, double sound_s, double silence_s) override;
    double sound_queued_seconds() override;
    bool end_requested() override { return end_; }
    // The kiosk's way out for a grown-up: Shift+Ctrl+Escape.
    bool closing_requested() override { return closing_requested_; }
    // The folder of this run's saves, for the closing notice.
    std::string saved_pictures_place() override;
    // Whether F2 saves now: only while a main loop runs, never in the title, a dialog or a pick.
    void set_saving_allowed(bool allowed) { saving_allowed_ = allowed; }
    // Prints the notice and keeps the text screen in the window for a few seconds, or until a
    // key, a click or the window's close.
    void program_ended(const Display& display) override;

    // For tests and measurements.
    std::uint64_t frames_presented() const { return frames_presented_; }
    SDL_Window* window() { return window_; }
    SDL_Renderer* renderer() { return renderer_; }
    const Viewport& viewport() const { return viewport_; }

  private:
    explicit WindowHost(const WindowOptions& options);
    bool create(std::string& error);
    void create_textures();
    void destroy_textures();
    // Follows the window's size: the viewport, and the prescale texture to go with it.
    void update_layout();

    double elapsed_s() const;
    // Sleeps until target_s on the elapsed clock, taking in events and presenting frames; returns
    // early when the program is to end or a button, touch or key arrives.
    void wait_until(double target_s, const Display& display);
    void pump_events();
    void handle(const SDL_Event& event);
    void move_pointer_to(OutputPoint point);
    OutputPoint window_to_output(double x, double y) const;
    PagePixel clamped(PagePixel pixel) const;
    void press_buttons(int bits);
    void release_buttons(int bits);
    void push_key(KeyStroke stroke);
    void toggle_fullscreen();
    // Saves the picture the display shows, and puts up the message that says how it went.
    void save_picture_now(const Display& display);
    // The message over the page at now_s; empty once its time is up.
    std::string_view message_at(double now_s) const;
    // The sound device, opened on first use.
    SoundOutput& sound();

    bool blink_on(double now_s) const;
    // Whether a viewer would see something new: the picture (by content, not by version, since
    // the main loops rewrite the countdown box on every pass), the pointer, a notice, the blink.
    bool frame_changed(const Display& display, double now_s) const;
    void present_if_due(const Display& display);
    void present(const Display& display, double now_s);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* page_texture_ = nullptr;
    SDL_Texture* prescaled_texture_ = nullptr;
    Size prescale_{};
    Size output_{};
    Viewport viewport_{};
    bool fullscreen_ = false;
    std::unique_ptr<SoundOutput> sound_;

    // The page as last rendered, and the same with the pointer over it.
    std::vector<std::uint32_t> frame_;
    std::vector<std::uint32_t> composed_;
    std::optional<std::uint64_t> rendered_version_;
    bool rendered_blink_ = true;

    // What the last presented frame showed.
    ShownPicture shown_picture_;
    bool shown_blink_ = true;
    PagePixel shown_pointer_{};
    bool shown_pointer_visible_ = false;
    std::string shown_message_;
    bool needs_present_ = true; // the window was exposed, resized or reset
    std::uint64_t frames_presented_ = 0;

    PagePixel pointer_{page_width / 2, page_height / 2};
    int buttons_ = 0;
    int pressed_since_read_ = 0; // a click shorter than a pass is still seen by one read
    bool pointer_visible_ = false;
    PointerLimits limits_;
    std::optional<SDL_FingerID> finger_;

    TypedKeys keys_;
    bool end_ = false;
    bool closing_requested_ = false;
    bool input_arrived_ = false; // a button, touch or key since the last sleep began
    bool hold_broken_ = false;   // a key or click since the closing screen came
    bool save_requested_ = false;
    std::string saved_folder_; // where the last save went; empty before the first
    bool saving_allowed_ = false;
    std::string message_;
    double message_until_s_ = 0.0;

    std::uint64_t counter_start_ = 0;
    double counter_period_s_ = 0.0;
    double due_s_ = 0.0;    // where the period machine has got to on the elapsed clock
    double active_s_ = 0.0; // when something was last shown, played or typed
    double last_pump_s_ = 0.0;
    double next_frame_s_ = 0.0;
    double frame_interval_s_ = 1.0 / 60.0;

    std::int64_t clock_second_ = -1; // the epoch second clock_day_s_ belongs to
    double clock_day_s_ = 0.0;
};

} // namespace pip
