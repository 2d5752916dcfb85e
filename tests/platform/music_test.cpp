/*
 * Plays short music strings through a machine on a test host and compares the queued tones, and
 * the virtual time each call takes, with worked-out values. A player owns one host and machine and
 * turns the host's queue into tones timed from its own start. Cases that must not affect each
 * other get a new player, while the tests of settings and waiting reuse one across calls because
 * the carry-over is what they check.
 */
#include "platform/machine.h"
#include "test_host.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace pip {
namespace {

// A rest is a tone of frequency 0. For a note, sound_s is shorter than the item, so the next
// start_s comes after a short gap.
struct Tone {
    double start_s; // from the call
    double frequency_hz;
    double sound_s;
};

// The order of the members matters: m is built on host, and started reads the host's clock once
// the machine exists.
struct Player {
    TestHost host;
    Machine m{host};
    double started = host.clock;

    // Plays the string and returns the virtual time the call took.
    double play(std::string_view music) {
        const double before = host.spent;
        m.play_music(music);
        return host.spent - before;
    }
    std::vector<Tone> tones() const {
        std::vector<Tone> out;
        for (const QueuedTone& t : host.tones) {
            out.push_back({t.start_s - started, t.frequency_hz, t.sound_s});
        }
        return out;
    }
};

// Times allow for rounding, but frequencies must match exactly. The size check leaves this helper
// before a missing tone could be indexed.
void expect_tones(const std::vector<Tone>& actual, const std::vector<Tone>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tone " << i);
        EXPECT_NEAR(actual[i].start_s, expected[i].start_s, 1e-9);
        EXPECT_EQ(actual[i].frequency_hz, expected[i].frequency_hz);
        EXPECT_NEAR(actual[i].sound_s, expected[i].sound_s, 1e-9);
    }
}

// What each string queues, and how long the call takes: everything but the last item.
TEST(Music, QueuesEveryItemAndReturnsBeforeTheLast) {
    struct Case {
        const char* music;
        std::vector<Tone> tones;
        double wait_s;
    };
    // At T100 and L6 an item lasts 240/(100*6) = 0.4 s and sounds for 0.35 s, so the second note
    // starts at 0.4, which is also the wait.
    const Case cases[] = {
        {"T180 P24 o2 P8", {{0, 0, 1.0 / 18}, {1.0 / 18, 0, 1.0 / 6}}, 1.0 / 18},
        {"T100 o3 L6 fc", {{0, 699, 0.35}, {0.4, 523, 0.35}}, 0.4},
        {"x?t100 O3 l6 F!c ", {{0, 699, 0.35}, {0.4, 523, 0.35}}, 0.4},
        {"cde", {{0, 1047, 0.4375}, {0.5, 1175, 0.4375}, {1.0, 1319, 0.4375}}, 1.0},
        {"c", {{0, 1047, 0.4375}}, 0.0},
        {"", {}, 0.0},
        {"T200 L8 O5 ?", {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        Player player;
        EXPECT_NEAR(player.play(c.music), c.wait_s, 1e-9);
        expect_tones(player.tones(), c.tones);
    }
}

TEST(Music, PitchesFollowTheTopOctaveHalvedAndRoundedHalvesUp) {
    Player top;
    top.play("o6 c c# d d# e f f# g g# a a# b");
    std::vector<double> heard;
    for (const Tone& t : top.tones()) {
        heard.push_back(t.frequency_hz);
    }
    EXPECT_EQ(heard, (std::vector<double>{4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645,
                                          7040, 7459, 7902}));

    struct Case {
        const char* music;
        double hz;
    };
    // Octave 6 is halved once per octave below it: o3f is 5588/8 = 698.5, heard as 699. Sharps and
    // flats may cross the octave's edge, so o4c- is the b of octave 3 and o6b# is twice the top c.
    // O9 is held to octave 6.
    const Case cases[] = {
        {"o3f", 699},   {"o3c", 523},   {"o4d#", 1245}, {"o0c", 65},    {"o0b", 123},
        {"c", 1047},    {"O9c", 4186},  {"o4C+", 1109}, {"o4d-", 1109}, {"o4c-", 988},
        {"o4b#", 2093}, {"o6b#", 8372}, {"o0c-", 62},   {"o2a", 440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        Player player;
        player.play(c.music);
        ASSERT_EQ(player.tones().size(), 1u);
        EXPECT_EQ(player.tones()[0].frequency_hz, c.hz);
    }
}

// A 1/n item at tempo T lasts 240/(T n) s; a note sounds 7/8 of it, a rest all of it.
TEST(Music, LengthsTemposAndClampedNumbers) {
    struct Case {
        const char* music;
        double frequency_hz;
        double sound_s;
    };
    // Tempo is held to 32-255 and length to 1-64. T1c therefore lasts 240/(32*4) = 1.875 s and
    // sounds for 1.640625 s. A dot adds half: c. is 0.5*1.5*7/8 = 0.65625 s.
    const Case cases[] = {
        {"c", 1047, 0.4375},
        {"c8", 1047, 0.21875},
        {"L8c", 1047, 0.21875},
        {"L8c2", 1047, 0.875},
        {"c.", 1047, 0.65625},
        {"c#8.", 1109, 0.328125},
        {"T60c", 1047, 0.875},
        {"T1c", 1047, 1.640625}, // tempo 32
        {"T999c", 1047, 240.0 / (255 * 4) * 0.875},
        {"Tc", 1047, 0.4375}, // no number keeps the tempo
        {"L0c", 1047, 1.75},  // length 1
        {"L99999999999c", 1047, 240.0 / (120 * 64) * 0.875},
        {"c0", 1047, 1.75},
        {"P", 0, 0.5}, // a rest of the current length
        {"L2P", 0, 1.0},
        {"p0", 0, 2.0},
        {"P4.", 0, 0.75},
        {"P99", 0, 240.0 / (120 * 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        Player player;
        player.play(c.music);
        expect_tones(player.tones(), {{0, c.frequency_hz, c.sound_s}});
    }
}

// The first string only changes settings, so it queues nothing, and c still starts at 0 with the
// default octave, tempo and length.
TEST(Music, SettingsStartAfreshWithEachString) {
    Player player;
    player.play("T240 O2 L16");
    player.play("c");
    expect_tones(player.tones(), {{0, 1047, 0.4375}});
}

TEST(Music, WaitsForSoundAlreadyQueued) {
    Player player;
    EXPECT_NEAR(player.play("c"), 0.0, 1e-9); // the only item sounds on
    // The wait is c's whole 0.5 s item, not just the 0.4375 s it sounds.
    EXPECT_NEAR(player.play("d"), 0.5, 1e-9); // c first, then d sounds on
    expect_tones(player.tones(), {{0, 1047, 0.4375}, {0.5, 1175, 0.4375}});
}

TEST(Music, GarbageNeverHangsOrQueuesNonsense) {
    const std::string alphabet = "ABCDEFGPTLOabcdefgptlo0123456789 #+-.<>MNxyz";
    // The fixed seed repeats the same strings on every run.
    std::mt19937 random(11);
    for (int i = 0; i < 500; ++i) {
        std::string text(random() % 40, ' ');
        for (char& ch : text) {
            // About one character in eight is an arbitrary byte; the rest come from the alphabet,
            // so many strings hold playable notes.
            ch = random() % 8 == 0 ? static_cast<char>(random() % 256)
                                   : alphabet[random() % alphabet.size()];
        }
        Player player;
        const double wait_s = player.play(text);
        ASSERT_TRUE(std::isfinite(wait_s)) << text;
        for (const Tone& t : player.tones()) {
            ASSERT_TRUE(t.frequency_hz == 0 || (t.frequency_hz >= 30 && t.frequency_hz <= 9000))
                << text;
            ASSERT_GT(t.sound_s, 0.0) << text;
            ASSERT_LT(t.sound_s, 20.0) << text;
        }
    }
}

} // namespace
} // namespace pip
