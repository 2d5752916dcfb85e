/*
 * Plays a parsed script to the program as its mouse, keyboard, clock and speaker. Time moves in
 * spend(), which applies the script events that have come due: they change the pointer, the queue
 * of typed keys and the flags and counts that pointer(), next_key(), undo_requested() and
 * end_requested() answer from, or they hand the display to the sink. idle_pass() may move the
 * clock further, by the time of passes that would only repeat the last one. Output that the sink
 * cannot keep only sets a flag, which ends the run when the program next asks end_requested() and
 * becomes the exit status in run_headless().
 */
#include "host/headless/headless_host.h"

#include "host/common/character_text.h"
#include "host/headless/idle_skip.h"
#include "shell/colouring_book.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace pip {

namespace {

// A cost the machine could not have meant (negative, not a number) passes no time.
double sane(double seconds) {
    // Infinity is refused too: added once, it would leave the clock infinite and every event due.
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

} // namespace

std::string text_screen(const Display& display) {
    std::string out;
    for (int row = 0; row < text_mode_rows; ++row) {
        std::string line;
        for (int column = 0; column < text_mode_columns; ++column) {
            line += character_text(
                display.text[static_cast<std::size_t>(row * text_mode_columns + column)].code);
        }
        // In a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line
        // goes and only its newline is left.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        out += '\n';
    }
    return out;
}

// The script and the sink are kept by reference and must outlive the host. next_event_time() reads
// script_ and next_event_, so both must stay declared before next_event_s_.
HeadlessHost::HeadlessHost(const Script& script, const HeadlessOptions& options, HeadlessSink& sink)
    : script_(script), options_(options), sink_(sink), next_event_s_(next_event_time()) {}

double HeadlessHost::next_event_time() const {
    return next_event_ < script_.events.size() ? script_.events[next_event_].at_s : no_event_s;
}

// A start at 86390 s with 20 s elapsed reads 10. fmod keeps the sign of a negative start, so a day
// is added to bring it back into range.
double HeadlessHost::clock_at(double elapsed_s) const {
    const double t = std::fmod(options_.clock_s + elapsed_s, seconds_per_day);
    return t < 0.0 ? t + seconds_per_day : t;
}

double HeadlessHost::clock_seconds() {
    return clock_at(elapsed_s_);
}

void HeadlessHost::spend(double seconds, const Display& display) {
    // The count goes on past the end of the array, so that idle_pass() can tell a pass too long to
    // compare.
    if (pass_cost_count_ < most_idle_pass_costs) {
        pass_costs_[pass_cost_count_] = sane(seconds);
    }
    ++pass_cost_count_;
    elapsed_s_ += sane(seconds);
    // Infinity after the last event ends this loop without a bounds check. After a close or a
    // failure the later events stay unapplied, and next_event_ names the first of them for
    // not_run().
    while (next_event_s_ <= elapsed_s_ && !closed_ && !failed_) {
        apply(script_.events[next_event_], display);
        input_in_pass_ = true;
        ++next_event_;
        next_event_s_ = next_event_time();
    }
    key_due_ = true;
}

PointerState HeadlessHost::pointer() {
    PointerState seen = pointer_;
    seen.buttons = latch_.read(pointer_.buttons, elapsed_s_);
    return seen;
}

void HeadlessHost::apply(const ScriptEvent& event, const Display& display) {
    switch (event.kind) {
    case EventKind::move:
        warp_pointer(event.x, event.y);
        break;
    case EventKind::press:
        pointer_.buttons |= event.buttons;
        // The latch is given the event's own time, since one long spend can apply it well after it
        // was due.
        latch_.press(event.buttons, event.at_s);
        break;
    case EventKind::release:
        pointer_.buttons = 0;
        break;
    case EventKind::keys: {
        const std::span<const KeyStroke> keys = script_.keys_of(event);
        typed_.insert(typed_.end(), keys.begin(), keys.end());
        break;
    }
    case EventKind::shot:
        // spend() applies events only while failed_ is false, so this assignment cannot clear an
        // earlier failure.
        failed_ = !sink_.shot(event.line, script_.file_of(event), display);
        break;
    case EventKind::dump:
        failed_ = !sink_.dump(event.line, script_.file_of(event), event.page, display);
        break;
    case EventKind::close:
        closed_ = true;
        break;
    case EventKind::undo:
        ++undos_due_;
        break;
    }
}

void HeadlessHost::warp_pointer(int x, int y) {
    const PagePixel at = limits_.clamp({x, y});
    pointer_.x = at.x;
    pointer_.y = at.y;
}

void HeadlessHost::set_pointer_limits(int min_x, int max_x, int min_y, int max_y) {
    limits_.set(min_x, max_x, min_y, max_y);
    // Warping to where the pointer already is pulls it inside the new limits at once.
    warp_pointer(pointer_.x, pointer_.y);
}

std::optional<KeyStroke> HeadlessHost::next_key() {
    if (!key_due_ || typed_.empty()) {
        return std::nullopt;
    }
    key_due_ = false;
    const KeyStroke key = typed_.front();
    typed_.pop_front();
    return key;
}

void HeadlessHost::queue_tone(double frequency_hz, double sound_s, double silence_s) {
    sound_s = sane(sound_s);
    silence_s = sane(silence_s);
    const bool rest = !(std::isfinite(frequency_hz) && frequency_hz > 0.0);
    // Items play one after another: at 2.0 s, with sound queued until 2.5 s, a note of 0.2 s and
    // 0.05 s of silence starts at 2.5 s and moves the queue's end to 2.75 s.
    const double start_s = std::max(elapsed_s_, sound_end_s_);
    const ToneItem item{clock_at(start_s), rest ? 0.0 : frequency_hz,
                        rest ? sound_s + silence_s : sound_s};
    if (!sink_.tone(item)) {
        failed_ = true;
    }
    sound_end_s_ = start_s + sound_s + silence_s;
}

double HeadlessHost::sound_queued_seconds() {
    return std::max(0.0, sound_end_s_ - elapsed_s_);
}

void HeadlessHost::idle_pass(Watching watching) {
    // Input that came during the pass, after the pass looked, is the next pass's to act on.
    const std::span<const double> costs(pass_costs_.data(),
                                        std::min(pass_cost_count_, most_idle_pass_costs));
    // A pass that spent nothing cannot move the clock, and one longer than the array would be
    // compared by its first costs alone: neither counts as repeated.
    const bool repeated =
        pass_recorded_ && !input_in_pass_ && watching == idle_watching_ &&
        pass_cost_count_ <= most_idle_pass_costs && !costs.empty() &&
        std::equal(costs.begin(), costs.end(), idle_pass_costs_.begin(), idle_pass_costs_.end());
    // Typed keys still to come reach the machine one a spend: not a pass that changes nothing.
    if (options_.skip_idle_passes && repeated && typed_.empty() && !closed_ && !failed_) {
        // The skip ends before the next event is due, so events are still applied by a real
        // spend().
        elapsed_s_ = skip_whole_passes(elapsed_s_, costs, next_change_s(watching));
    }
    idle_pass_costs_.assign(costs.begin(), costs.end());
    pass_cost_count_ = 0;
    pass_recorded_ = true;
    input_in_pass_ = false;
    idle_watching_ = watching;
}

double HeadlessHost::next_change_s(Watching watching) const {
    double wake_s = std::min(next_event_s_, script_.length_s);
    if (watching == Watching::input_and_minute) {
        // A little short of the minute, so that no skipped pass can read the next one.
        constexpr double before_minute_s = 1e-3;
        const double into_minute_s = std::fmod(clock_at(elapsed_s_), 60.0);
        wake_s = std::min(wake_s, elapsed_s_ + (60.0 - into_minute_s) - before_minute_s);
    }
    return wake_s;
}

bool HeadlessHost::end_requested() {
    // Both tests are needed: a final wait runs on after the last event, and an event due at the
    // very end must still be applied.
    const bool script_done = next_event_s_ == no_event_s && elapsed_s_ >= script_.length_s;
    return closed_ || failed_ || script_done;
}

bool HeadlessHost::undo_requested() {
    if (undos_due_ == 0) {
        return false;
    }
    --undos_due_;
    return true;
}

void HeadlessHost::program_ended(const Display& display) {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (!sink_.program_ended(text_screen(display))) {
        failed_ = true;
    }
    sink_.not_run(script_, next_event_);
}

int run_headless(const Script& script, const HeadlessOptions& options, HeadlessSink& sink,
                 Display* final_display) {
    // Declared before the program built on it, so that it is destroyed after it.
    HeadlessHost host(script, options, sink);
    // A Program holds both pages and more: too big for a thread's stack.
    auto program = std::make_unique<Program>(host);
    program->own_pictures = options.own_pictures;
    // The script runs to its end or closes, or the program ends through its closing screen:
    // both are a normal end.
    run_colouring_book(*program);
    if (final_display != nullptr) {
        *final_display = program->machine.display();
    }
    return host.failed() ? 1 : 0;
}

} // namespace pip
