// The period pace and the presenting of frames, shared by the window and browser hosts; each host
// gives only its surface: its clock, how it sleeps and takes in input, how it puts pixels up.
//
// Pace: the machine reports what each operation cost on the period machine (spend). The pacer
// adds it to a debt against the real clock and, once the debt passes a slice (one display frame
// at most), sleeps it off through the surface, which wakes as soon as a button, touch or key
// arrives; frames are presented meanwhile. The rest of a slice cut short by input is forgiven,
// so the machine reacts at once; an operation that by itself lasts longer than a frame (a tune
// playing in the foreground) is waited out whole, input or not. After a second with nothing shown,
// heard or typed the machine is only polling and the slices grow. A machine that falls behind
// catches up at full speed, never by more than a tenth of a second, and still lets the surface take
// its input every so often.
//
// Frames: at most one a display frame, and only when a viewer would see something new (the
// picture by content, the pointer, the message, the blink of the text screen); the presenter
// hands the surface only the rows that changed, and nothing at all when none did. A frame that
// only moves the pointer is not the machine's doing: it keeps the slices short only while the
// machine acts on the pointer (a button held, a pick following it), so a pointer moved over a
// page that waits for a click costs its frames and nothing more.
#pragma once

#include "host/common/desk_input.h"
#include "host/common/presenter.h"
#include "platform/display.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pip {

// What a host does for the pacer.
class HostSurface {
  public:
    // Seconds on the host's real clock since it started.
    virtual double elapsed_s() = 0;
    // Sleeps at most seconds, taking in input meanwhile; back early once input arrives.
    virtual void sleep(double seconds) = 0;
    // Takes in the input that has arrived, sleeping no longer than it must.
    virtual void take_input() = 0;
    // Puts the frame up; only the rows in runs changed since the last call, unless whole (the
    // surface was blank, say after forget_shown).
    virtual void show(std::span<const std::uint32_t> frame, std::span<const RowRun> runs,
                      bool whole) = 0;
    // Whether the program is to end, so that a sleep is cut short.
    virtual bool ending() = 0;

  protected:
    ~HostSurface() = default;
};

struct PaceSettings {
    // The slice once the machine is only polling.
    double quiet_slice_s = 0.05;
    // A frame follows the last after this share of the display's refresh interval.
    double frame_gate = 1.0;
    // While the machine runs behind, the surface takes its input this often.
    double busy_input_interval_s = 0.004;
    // Frames the page makes on its own while nobody is at it (no button, touch or key for a
    // few seconds, the pointer not moved): at most one this often, and the machine's slices as
    // long. 0: every display frame. A title or closing screen animating for minutes in front of
    // nobody then costs a few frames a second; the first input brings the display's rate back at
    // once.
    double unattended_frame_interval_s = 0.0;
};

// The adapter's text blink: 16 frames on, 16 off at 60 Hz.
constexpr double text_blink_half_s = 16.0 / 60.0;
bool text_blink_on(double now_s);

class Pacer {
  public:
    Pacer(HostSurface& surface, PaceSettings settings);

    void spend(double seconds, const Display& display);
    // Sleeps until target_s on the surface's clock, presenting frames meanwhile; back early when
    // input arrives (which stays noted in input()) or the program is to end.
    void wait_until(double target_s, const Display& display);

    DeskInput& input() { return input_; }
    void set_frame_interval(double seconds) { frame_interval_s_ = seconds; }
    // Something was heard or done at now_s: the machine is not only polling.
    void note_activity(double now_s) { active_s_ = now_s; }
    // A message over the page until until_s.
    void show_message(std::string text, double until_s);
    // The on-screen keys drawn over the page's bottom edge; none: no strip.
    void show_keys(KeyStrip keys) { keys_ = keys; }
    KeyStrip keys_shown() const { return keys_; }
    // Whether the pointer is drawn when the machine shows it: not on a touch screen until a mouse
    // moves.
    void draw_pointer(bool drawn) { pointer_drawn_ = drawn; }
    bool pointer_drawn() const { return pointer_drawn_; }
    // Whether the machine acts on where the pointer is with no button held (a pick following it
    // into a cell), so that its moves keep the slices short as a drag's do.
    void set_pointer_followed(bool followed) { pointer_followed_ = followed; }
    // The surface lost what it showed: the next frame goes whole, as soon as it may.
    void forget_shown();
    std::uint64_t frames_presented() const { return frames_presented_; }

  private:
    Overlay overlay(double now_s) const;
    // Whether nobody is at the page at now_s: no button, touch or key for a while, and the
    // pointer not moved.
    bool unattended(double now_s);
    double next_frame_s(double now_s);
    void present_if_due(const Display& display);
    void took_input();

    HostSurface& surface_;
    PaceSettings settings_;
    DeskInput input_;
    Presenter presenter_;
    std::string message_;
    KeyStrip keys_ = KeyStrip::none;
    bool pointer_drawn_ = true;
    bool pointer_followed_ = false;
    double message_until_s_ = 0.0;
    bool whole_due_ = true;

    double frame_interval_s_ = 1.0 / 60.0;
    double last_frame_s_ = -1.0;
    PagePixel attended_pointer_{page_width / 2, page_height / 2};
    double attended_s_ = 0.0; // when the pointer last moved
    std::uint64_t frames_presented_ = 0;
    double due_s_ = 0.0;    // where the period machine has got to on the surface's clock
    double active_s_ = 0.0; // when something was last shown, played or typed
    double next_clock_check_s_ = 0.0;
    double last_input_s_ = 0.0; // when the surface last took its input
};

} // namespace pip
