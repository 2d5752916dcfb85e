// The sound schedule of the window host, kept in samples. Every boundary of a run of tones queued
// back to back is the run's exact running time rounded to a whole sample, so durations that are
// not whole samples never add up to a drift, however long a tune plays. A tone queued after the
// schedule has run dry starts at once.
//
// Pure code: the audio device's callback calls render(), and without a device the host moves the
// schedule along the real clock with advance_to(), so a silent run keeps the same timing.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace pip {

class ToneSchedule {
  public:
    static constexpr std::int16_t default_amplitude = 4000; // a moderate square wave

    explicit ToneSchedule(int sample_rate, std::int16_t amplitude = default_amplitude);

    // A square wave of frequency_hz for sound_s, then silence_s of silence, after everything
    // queued before. A frequency of 0, or one the sample rate cannot carry, is a rest.
    void queue(double frequency_hz, double sound_s, double silence_s);

    // Samples from the current position to the end of the schedule.
    std::int64_t queued_samples() const { return end_ > position_ ? end_ - position_ : 0; }
    std::int64_t position() const { return position_; }
    int sample_rate() const { return sample_rate_; }

    // Writes the next out.size() samples and moves the position past them.
    void render(std::span<std::int16_t> out);
    // Moves the position to sample, dropping what lies before it unheard.
    void advance_to(std::int64_t sample);

  private:
    struct Tone {
        std::int64_t start;
        std::int64_t sound_end;
        std::int64_t end;
        double frequency_hz;
    };

    void drop_finished();

    int sample_rate_;
    std::int16_t amplitude_;
    std::deque<Tone> tones_;
    std::int64_t position_ = 0;
    std::int64_t end_ = 0;
    std::int64_t run_start_ = 0; // first sample of the current run of back-to-back tones
    double run_s_ = 0.0;         // seconds queued in that run
};

} // namespace pip
