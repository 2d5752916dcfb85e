/*
 * Places tones end to end on one line of absolute sample numbers and turns them into a square
 * wave. queue() extends the far end, while render() and advance_to() move the position forward and
 * drop tones it has passed. Nothing here locks, so callers on different threads must.
 */
#include "host/sdl/tone_schedule.h"

#include <algorithm>
#include <cmath>

namespace pip {

namespace {

// Nothing the system plays comes near this; it keeps absurd requests from overflowing samples.
constexpr double longest_item_s = 3600.0;

// Negative and NaN durations both fail the comparison and count as 0.
double usable_duration(double seconds) {
    return seconds > 0.0 ? std::min(seconds, longest_item_s) : 0.0;
}

} // namespace

ToneSchedule::ToneSchedule(int sample_rate, std::int16_t amplitude)
    : sample_rate_(std::max(sample_rate, 1)), amplitude_(amplitude) {}

void ToneSchedule::queue(double frequency_hz, double sound_s, double silence_s) {
    if (end_ <= position_) {
        run_start_ = position_;
        run_s_ = 0.0;
        end_ = position_;
    }
    const bool audible = frequency_hz > 0.0 && frequency_hz < sample_rate_ / 2.0;
    Tone tone{end_, 0, 0, audible ? frequency_hz : 0.0};
    // Rounding the running sum keeps errors from adding up: tones of 100.4 samples end at 100, 201
    // and 301.
    run_s_ += usable_duration(sound_s);
    tone.sound_end = run_start_ + std::llround(run_s_ * sample_rate_);
    run_s_ += usable_duration(silence_s);
    tone.end = run_start_ + std::llround(run_s_ * sample_rate_);
    end_ = tone.end;
    // An item rounded to no samples is not stored, but its time stays in run_s_.
    if (tone.end > tone.start) {
        tones_.push_back(tone);
    }
}

void ToneSchedule::render(std::span<std::int16_t> out) {
    for (std::int16_t& sample : out) {
        drop_finished();
        sample = 0;
        if (!tones_.empty()) {
            const Tone& tone = tones_.front();
            if (position_ >= tone.start && position_ < tone.sound_end && tone.frequency_hz > 0.0) {
                // Phase counts from the tone's start: 480 Hz at 48000 gives 50 samples high, then
                // 50 low.
                const double cycles =
                    static_cast<double>(position_ - tone.start) * tone.frequency_hz / sample_rate_;
                sample = cycles - std::floor(cycles) < 0.5 ? amplitude_
                                                           : static_cast<std::int16_t>(-amplitude_);
            }
        }
        ++position_;
    }
    drop_finished();
}

void ToneSchedule::advance_to(std::int64_t sample) {
    // An earlier sample never moves the position back.
    position_ = std::max(position_, sample);
    drop_finished();
}

void ToneSchedule::drop_finished() {
    while (!tones_.empty() && tones_.front().end <= position_) {
        tones_.pop_front();
    }
}

} // namespace pip
