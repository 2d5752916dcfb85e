// The Host: the machine's only door to the outside world. The window host, the headless host and
// the browser host implement it. It knows no threads, no SDL types and no files, so that any
// platform can provide it.
//
// Order of calls: the machine reports the cost of each operation through spend(); everything the
// outside world does (time passing, pointer moves, keys, the end of the program) becomes visible
// to the machine only across a spend() call.
#pragma once

#include "platform/display.h"
#include "platform/time_of_day.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pip {

struct PointerState {
    int x = 0;
    int y = 0;
    int buttons = 0; // bit 0 left, bit 1 right, bit 2 middle
};

// One entry of the keyboard's type-ahead buffer: a character, or character 0 and a PC scan code.
struct KeyStroke {
    std::uint8_t character = 0;
    std::uint8_t scan_code = 0;
};

// The keys the program is waiting for, so that a host without a keyboard can offer them on the
// screen: the countdown entry's digits, arrow drawing's cursor keys with Space and Q, the light
// show's Space.
enum class AwaitedKeys { none, digits, arrow_drawing, space };

// What a waiting loop's pass looks at: the pointer and the keys only, or the time of day's
// minute too (the countdown).
enum class Watching { input, input_and_minute };

class Host {
  public:
    virtual ~Host() = default;

    // The time of day in seconds since midnight, in [0, seconds_per_day).
    virtual double clock_seconds() = 0;

    // The machine's last operation cost this much time at the period pace. A window host sleeps
    // it off and presents frames meanwhile; a headless host advances its virtual clock.
    virtual void spend(double seconds, const Display& display) = 0;

    // The pointer, as a mouse driver would report it.
    virtual bool mouse_installed() = 0;
    virtual PointerState pointer() = 0;
    virtual void warp_pointer(int x, int y) = 0;
    virtual void set_pointer_limits(int min_x, int max_x, int min_y, int max_y) = 0;
    virtual void set_pointer_visible(bool visible) = 0;

    // The next key typed since the last call, if any.
    virtual std::optional<KeyStroke> next_key() = 0;

    // Queue a tone of frequency_hz for sound_s seconds followed by silence_s seconds of silence,
    // after everything queued before; frequency 0 is a rest. No sound device means silence.
    virtual void queue_tone(double frequency_hz, double sound_s, double silence_s) = 0;
    // How much of the queued sound is still to play, in seconds from now.
    virtual double sound_queued_seconds() = 0;

    // The outside world asks the program to end (window closed, SIGTERM, end of a script).
    virtual bool end_requested() = 0;

    // The program has just made a pass of a loop that waits, and found nothing to act on: the
    // passes it makes next are the same as this one, at the same cost, and change nothing until
    // input arrives (or, watching the minute too, the time of day reaches its next minute). A
    // host on a virtual clock may let those passes' time go by at once; a host on a real clock
    // has nothing to do.
    virtual void idle_pass(Watching) {}

    // Asked once, after an end request has stopped the program: whether it ends through its
    // closing screen all the same, drawn at once (the host then passes no time, plays nothing and
    // asks no more to end until program_ended), or stops where the request found it (a script
    // that has run to its end, or closed).
    virtual bool closing_screen_after_end() { return false; }

    // A grown-up asks the program to end through its closing screen, as Quit would (the kiosk's
    // Shift+Ctrl+Escape). The main loops ask on every pass; hosts without such a key say no.
    virtual bool closing_requested() { return false; }

    // The program waits for these keys from now on, until it says none. Hosts with a keyboard need
    // do nothing.
    virtual void await_keys(AwaitedKeys /*keys*/) {}

    // The user asks to take the last fill back (Ctrl+Z, an Undo button, a script's undo). The main
    // loops ask on every pass, so a request never goes through the keyboard buffer the loops read;
    // each request is one yes. Hosts without such a key say no.
    virtual bool undo_requested() { return false; }

    // Where the pictures saved during this run went, in a few words for the closing notice (a
    // folder, the browser's downloads); empty when none were saved or the host saves nothing.
    virtual std::string saved_pictures_place() { return {}; }

    // The program has ended through its closing screen; display holds the final text screen.
    // The shell calls it, once, for every way through the closing screen.
    virtual void program_ended(const Display& display) = 0;
};

} // namespace pip
