// The sound schedule in samples: lengths, back-to-back runs without drift, the wave itself.
#include "host/sdl/tone_schedule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace pip {
namespace {

constexpr std::int16_t amplitude = 1000;

std::vector<std::int16_t> render(ToneSchedule& schedule, std::size_t samples) {
    std::vector<std::int16_t> out(samples, 12345);
    schedule.render(out);
    return out;
}

TEST(SdlToneSchedule, ItemLengthsAreRoundedToWholeSamples) {
    struct Case {
        double sound_s;
        double silence_s;
        std::int64_t samples;
    };
    const Case cases[] = {
        {0.35, 0.05, 19200}, // the countdown's notes at T100 L6: whole samples already
        {1.0 / 3.0, 0.0, 16000},
        {0.00001, 0.0, 0},  // under half a sample
        {0.00002, 0.0, 1},  // 0.96 samples
        {-1.0, 0.5, 24000}, // a negative part counts as nothing
        {std::numeric_limits<double>::quiet_NaN(), 0.0, 0},
        {std::numeric_limits<double>::infinity(), 0.0, 3600LL * 48000}, // held to an hour
    };
    for (const Case& c : cases) {
        ToneSchedule schedule(48000, amplitude);
        schedule.queue(440.0, c.sound_s, c.silence_s);
        EXPECT_EQ(schedule.queued_samples(), c.samples) << c.sound_s << " + " << c.silence_s;
    }
}

// A quarter note at T140 is 20571.43 samples. Rounding each note on its own loses 0.43 of a
// sample per note, which adds up to 9 ms over a thousand notes; the run's boundaries must not.
TEST(SdlToneSchedule, BackToBackNotesDoNotDrift) {
    const double note_s = 240.0 / (140.0 * 4.0);
    ToneSchedule schedule(48000, amplitude);
    for (int i = 0; i < 1000; ++i) {
        schedule.queue(523.0, note_s * 7.0 / 8.0, note_s / 8.0);
    }
    EXPECT_EQ(schedule.queued_samples(), std::llround(1000 * note_s * 48000));
}

TEST(SdlToneSchedule, SoundPartThenSilence) {
    // 100 Hz at 8000 samples a second: 40 samples up, 40 down; 0.02 s of tone then 0.01 s quiet.
    ToneSchedule schedule(8000, amplitude);
    schedule.queue(100.0, 0.02, 0.01);
    const std::vector<std::int16_t> out = render(schedule, 300);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::int16_t expected = i >= 160 ? 0 : (i % 80) < 40 ? amplitude : -amplitude;
        ASSERT_EQ(out[i], expected) << "sample " << i;
    }
    EXPECT_EQ(schedule.queued_samples(), 0);
    EXPECT_EQ(schedule.position(), 300);
}

TEST(SdlToneSchedule, RestsAndUnplayableTonesAreSilentButTakeTheirTime) {
    for (const double frequency : {0.0, -50.0, 4000.0, 1e9}) {
        ToneSchedule schedule(8000, amplitude);
        schedule.queue(frequency, 0.01, 0.0);
        EXPECT_EQ(schedule.queued_samples(), 80) << frequency;
        for (const std::int16_t sample : render(schedule, 80)) {
            ASSERT_EQ(sample, 0) << frequency;
        }
    }
}

TEST(SdlToneSchedule, ToneAfterTheScheduleRanDryStartsAtOnce) {
    ToneSchedule schedule(8000, amplitude);
    schedule.queue(100.0, 0.01, 0.0);
    schedule.advance_to(1000); // 80 samples of tone long gone, and more
    EXPECT_EQ(schedule.queued_samples(), 0);
    schedule.queue(100.0, 0.01, 0.0);
    EXPECT_EQ(schedule.queued_samples(), 80);
    EXPECT_EQ(render(schedule, 1).front(), amplitude); // the new tone's first sample
}

TEST(SdlToneSchedule, ToneQueuedWhilePlayingFollowsTheLastOne) {
    ToneSchedule schedule(8000, amplitude);
    schedule.queue(100.0, 0.01, 0.0);
    render(schedule, 30);
    schedule.queue(0.0, 0.005, 0.0);
    schedule.queue(200.0, 0.01, 0.0);
    EXPECT_EQ(schedule.queued_samples(), 50 + 40 + 80);
    const std::vector<std::int16_t> out = render(schedule, 170);
    EXPECT_NE(out[49], 0); // the first tone's last sample
    EXPECT_EQ(out[50], 0); // the rest
    EXPECT_EQ(out[89], 0);
    EXPECT_EQ(out[90], amplitude); // the 200 Hz tone: 20 up, 20 down
    EXPECT_EQ(out[110], -amplitude);
    EXPECT_EQ(schedule.queued_samples(), 0);
}

} // namespace
} // namespace pip
