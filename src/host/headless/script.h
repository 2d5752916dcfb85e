// The headless runner's script language (docs/scripting.md): one command a line, turned into a
// time line of events before anything runs, so that a bad line is reported before the program
// starts. Times are seconds from the start of the run; the host adds them to its starting clock.
#pragma once

#include "platform/host.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pip {

enum class EventKind { move, press, release, keys, shot, dump, close };

// One thing the script does to the outside world, at a point of its time line.
struct ScriptEvent {
    double at_s = 0.0; // seconds after the start of the run
    int line = 0;      // script line, for messages
    EventKind kind = EventKind::move;
    int x = 0; // move
    int y = 0;
    int buttons = 0;             // press: bits as in PointerState
    std::vector<KeyStroke> keys; // keys: Num Lock already applied
    std::string file;            // shot, dump
    int page = 0;                // dump
};

struct Script {
    std::vector<ScriptEvent> events; // in time order
    double length_s = 0.0;           // the time line's end: every wait and click added up
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Checks the whole text and returns its time line, or the first bad line.
std::variant<Script, ScriptError> parse_script(std::string_view text);

// The KeyStrokes of one `key` argument (a single character or a key name), or nothing for an
// unknown name. kp5 with Num Lock off is a known key that types nothing.
std::optional<std::vector<KeyStroke>> key_strokes(std::string_view name, bool numlock);

// "HH:MM:SS" as seconds since midnight.
std::optional<double> parse_clock(std::string_view text);

} // namespace pip
