// Music strings: notes, rests, tempo, length and octave, played in the foreground.
//
// Every item goes to the host's tone queue at once; the call then waits until only the last
// item is left to play, so that item sounds while the program goes on. Tempo, length and octave
// start afresh with each string.
#include "platform/command_reader.h"
#include "platform/machine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pip {
namespace {

// The notes of octave 6 from C, in hertz; lower octaves halve them.
constexpr std::array<double, 12> top_octave_hz = {4186, 4435, 4699, 4978, 5274, 5588,
                                                  5920, 6272, 6645, 7040, 7459, 7902};

constexpr int most_dots = 4; // further dots are ignored, so no length grows without bound

// The semitone of a note letter above C.
int semitone(char note) {
    constexpr std::array<int, 7> from_a = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    return from_a[static_cast<std::size_t>(note - 'A')];
}

// A sharp or flat may carry a note into the next octave (B#) or the one below (C-).
double frequency_hz(int semitone, int octave) {
    if (semitone < 0) {
        semitone += 12;
        --octave;
    } else if (semitone > 11) {
        semitone -= 12;
        ++octave;
    }
    const double exact =
        top_octave_hz[static_cast<std::size_t>(semitone)] / std::ldexp(1.0, 6 - octave);
    return std::floor(exact + 0.5); // the nearest hertz, halves up
}

// Seconds of a 1/n item at a tempo in quarter notes a minute, lengthened by half per dot.
double item_seconds(double tempo, int n, int dots) {
    return 240.0 / (tempo * n) * std::pow(1.5, dots);
}

} // namespace

void Machine::play_music(std::string_view music) {
    CommandReader reader(music);
    int tempo = 120;
    int length = 4;
    int octave = 4;
    double last_item_s = 0.0;
    bool any = false;

    auto read_dots = [&reader] {
        int dots = 0;
        while (reader.take('.')) {
            ++dots;
        }
        return std::min(dots, most_dots);
    };
    // The command's number within [low, high]; none keeps the setting.
    auto read_setting = [&reader](int& setting, int low, int high) {
        if (const auto n = reader.number(high)) {
            setting = std::max(*n, low);
        }
    };

    while (!reader.at_end()) {
        const char command = reader.next();
        switch (command) {
        case 'T':
            read_setting(tempo, 32, 255);
            break;
        case 'L':
            read_setting(length, 1, 64);
            break;
        case 'O':
            read_setting(octave, 0, 6);
            break;
        case 'P': {
            // A rest without a number lasts as long as a note would.
            const int n = std::max(reader.number(64).value_or(length), 1);
            last_item_s = item_seconds(tempo, n, read_dots());
            host_.queue_tone(0.0, last_item_s, 0.0);
            any = true;
            break;
        }
        case 'A':
        case 'B':
        case 'C':
        case 'D':
        case 'E':
        case 'F':
        case 'G': {
            int note = semitone(command);
            if (reader.take('#') || reader.take('+')) {
                ++note;
            } else if (reader.take('-')) {
                --note;
            }
            const int n = std::max(reader.number(64).value_or(length), 1);
            last_item_s = item_seconds(tempo, n, read_dots());
            host_.queue_tone(frequency_hz(note, octave), last_item_s * 7.0 / 8.0,
                             last_item_s / 8.0);
            any = true;
            break;
        }
        default:
            break; // blanks and anything unknown
        }
    }
    // Return once all but the last item have played.
    const double wait_s = any ? std::max(0.0, host_.sound_queued_seconds() - last_item_s) : 0.0;
    charge(wait_s);
}

} // namespace pip
