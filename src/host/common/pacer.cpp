#include "host/common/pacer.h"

#include <algorithm>
#include <cmath>

namespace pip {

namespace {

// The machine sleeps once it is this far ahead of the real clock, so an idle polling loop wakes
// the host once a display frame at most.
constexpr double longest_slice_s = 1.0 / 60.0;
// After this long with nothing shown, heard or typed the machine is only polling, and may sleep
// in longer slices: what it then does first (a countdown minute, say) shows a little late.
constexpr double quiet_after_s = 1.0;
// Waits shorter than this are left as debt for the next sleep.
constexpr double shortest_wait_s = 0.001;
// Nobody is at the page once this long has passed without input since the last input or the
// start: a child watching the title's name for a while still sees it at the display's rate.
constexpr double unattended_after_s = 30.0;
// How far the machine may fall behind the real clock and then catch up at full speed.
constexpr double most_lag_s = 0.1;
// One operation's cost is taken up to this; nothing the system does costs more.
constexpr double longest_spend_s = 10.0;
// The real clock is read once per this much period time, not on every operation: the machine
// reports thousands of operations a second, and in the browser a reading is a call out of wasm.
constexpr double clock_check_s = 0.5e-3;

} // namespace

bool text_blink_on(double now_s) {
    return std::fmod(now_s, 2.0 * text_blink_half_s) < text_blink_half_s;
}

Pacer::Pacer(HostSurface& surface, PaceSettings settings)
    : surface_(surface), settings_(settings) {}

void Pacer::forget_shown() {
    presenter_.forget();
    whole_due_ = true;
}

void Pacer::show_message(std::string text, double until_s) {
    message_ = std::move(text);
    message_until_s_ = until_s;
}

Overlay Pacer::overlay(double now_s) const {
    return {input_.pointer_visible() && pointer_drawn_, input_.pointer(),
            now_s < message_until_s_ ? std::string_view(message_) : std::string_view(),
            text_blink_on(now_s), keys_};
}

bool Pacer::unattended(double now_s) {
    if (settings_.unattended_frame_interval_s <= frame_interval_s_) {
        return false;
    }
    if (input_.pointer() != attended_pointer_) {
        // A pointer moved over the page, shown or not, is someone at it.
        attended_pointer_ = input_.pointer();
        attended_s_ = now_s;
    }
    return now_s - std::max({input_.last_input_s(), attended_s_, 0.0}) > unattended_after_s;
}

double Pacer::next_frame_s(double now_s) {
    const double interval =
        unattended(now_s) ? settings_.unattended_frame_interval_s : frame_interval_s_;
    return last_frame_s_ < 0.0 ? 0.0 : last_frame_s_ + interval * settings_.frame_gate;
}

void Pacer::took_input() {
    last_input_s_ = surface_.elapsed_s();
}

void Pacer::spend(double seconds, const Display& display) {
    const double cost_s = seconds > 0.0 ? std::min(seconds, longest_spend_s) : 0.0;
    due_s_ += cost_s;
    if (due_s_ < next_clock_check_s_) {
        return;
    }
    const double now = surface_.elapsed_s();
    due_s_ = std::max(due_s_, now - most_lag_s);
    const double busy_since = std::max(active_s_, input_.last_input_s());
    const double slice_s = now - busy_since > quiet_after_s ? settings_.quiet_slice_s
                           : unattended(now)                ? settings_.unattended_frame_interval_s
                                             : std::min(frame_interval_s_, longest_slice_s);
    if (due_s_ - now > slice_s) {
        // An operation that lasts longer than a frame on its own (the foreground wait of a tune)
        // is the machine waiting on the clock: input arriving meanwhile is taken in, but the
        // wait goes on to its end. Cut short, the tune's next repetition would be queued early
        // and every click would make the tune longer.
        const bool waits_whole = cost_s > longest_slice_s;
        for (;;) {
            wait_until(due_s_, display);
            if (!input_.arrived()) {
                break;
            }
            input_.settle();
            const double woke_s = surface_.elapsed_s();
            if (!waits_whole || woke_s >= due_s_ || surface_.ending()) {
                // The machine reacts now; the rest of the slice is forgiven, not owed.
                due_s_ = std::min(due_s_, woke_s);
                break;
            }
        }
    } else if (now - last_input_s_ > settings_.busy_input_interval_s &&
               (due_s_ <= now || !unattended(now))) {
        // Less than a slice ahead, the machine takes its input between sleeps; unattended, only
        // when it runs behind, since a turn of the page costs as much as a frame.
        surface_.take_input();
        took_input();
        present_if_due(display);
    }
    next_clock_check_s_ = due_s_ + clock_check_s;
}

void Pacer::wait_until(double target_s, const Display& display) {
    for (;;) {
        present_if_due(display);
        if (surface_.ending() || input_.arrived()) {
            return;
        }
        const double now = surface_.elapsed_s();
        double wait_s = target_s - now;
        if (wait_s < shortest_wait_s) {
            // A slow present can use up the whole wait; the input still comes in.
            surface_.take_input();
            took_input();
            return;
        }
        if (display.mode == ScreenMode::text) {
            const double next_turn =
                (std::floor(now / text_blink_half_s) + 1.0) * text_blink_half_s;
            wait_s = std::min(wait_s, next_turn - now);
        }
        if (presenter_.changed(display, overlay(now))) {
            wait_s = std::min(wait_s, next_frame_s(now) - now);
        }
        if (now < message_until_s_) {
            wait_s = std::min(wait_s, message_until_s_ - now);
        }
        surface_.sleep(std::max(wait_s, 0.0));
        took_input();
    }
}

void Pacer::present_if_due(const Display& display) {
    const double now = surface_.elapsed_s();
    if (now < next_frame_s(now)) {
        return;
    }
    const Overlay shown = overlay(now);
    const FrameChange change = presenter_.change(display, shown);
    if (change == FrameChange::none) {
        return;
    }
    if (change == FrameChange::page || input_.buttons_held() || pointer_followed_) {
        active_s_ = now;
    }
    const std::span<const RowRun> runs = presenter_.compose(display, shown);
    if (!runs.empty()) {
        surface_.show(presenter_.frame(), runs, whole_due_);
        whole_due_ = false;
        ++frames_presented_;
    }
    last_frame_s_ = surface_.elapsed_s();
}

} // namespace pip
