// The headless runner's script language (docs/scripting.md): one command a line, turned into a
// time line of events before anything runs, so that a bad line is reported before the program
// starts. Times are seconds from the start of the run; the host adds them to its starting clock.
#pragma once

#include "host/common/report.h"
#include "platform/host.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pip {

enum class EventKind : std::uint8_t { move, press, release, keys, shot, dump, close, undo };

// One thing the script does to the outside world, at a point of its time line. Kept small (32
// bytes): a script of 16 MiB can hold five million of them. What a line types and the names it
// writes are in the script's own lists, the event says where.
struct ScriptEvent {
    double at_s = 0.0; // seconds after the start of the run
    int line = 0;      // script line, for messages
    EventKind kind = EventKind::move;
    std::uint8_t buttons = 0; // press: bits as in PointerState
    std::uint8_t page = 0;    // dump
    std::int32_t x = 0;       // move
    std::int32_t y = 0;
    std::uint32_t first = 0; // keys: the first of its strokes in Script::keys; shot, dump: of
    std::uint32_t count = 0; // its file name's bytes in Script::names; and how many
};

struct Script {
    std::deque<ScriptEvent> events; // in time order; never moved as it grows
    std::vector<KeyStroke> keys;    // the strokes of every key and type line, one after another
    std::string names;              // the file names of every shot and dump line, likewise
    double length_s = 0.0;          // the time line's end: every wait and click added up

    std::span<const KeyStroke> keys_of(const ScriptEvent& event) const {
        return std::span(keys).subspan(event.first, event.count);
    }
    std::string_view file_of(const ScriptEvent& event) const {
        return std::string_view(names).substr(event.first, event.count);
    }
};

struct ScriptError {
    int line = 0;
    Message message; // what is wrong, without the place
};

// What a script may ask of the machine. Each is checked before anything runs, so that no script
// runs until killed, fills the memory or the disk, or keeps a core busy for long: the costliest
// day of the program (a button held on the fill-set toggle, the light show) takes about half a
// minute of one core, and 500 shots of the light show under 20 s.
constexpr std::size_t most_script_bytes = 16 * 1024 * 1024; // a newline counted after each line
constexpr std::size_t most_line_bytes = 64 * 1024;          // not counting the newline
constexpr double most_wait_s = 86400.0;                     // one wait or click hold: a day
constexpr double most_script_s = 86400.0;                   // the whole time line: a day too
constexpr int most_outputs = 500;                           // shot and dump lines

// Builds a time line a line at a time, so that a reader need never hold the whole text. A UTF-8
// byte-order mark before the first line is skipped; a carriage return before a newline too.
class ScriptBuilder {
  public:
    // The next line, without its newline. After the first bad line nothing more is read.
    void add_line(std::string_view line);
    bool failed() const { return error_.has_value(); }
    // The time line, or the first bad line.
    std::variant<Script, ScriptError> finish();

  private:
    using Error = std::optional<Message>;
    // One line's words: the command as written, its arguments, and the rest of the line after
    // the command word (type's text, blanks inside kept).
    struct Words {
        std::string_view command;
        std::span<const std::string_view> arguments;
        std::string_view rest;
        std::string_view argument(std::size_t i) const { return arguments[i]; }
        std::size_t count() const { return arguments.size(); }
    };
    using Reader = Error (ScriptBuilder::*)(const Words&);
    // A command of the language: its name, its usage for messages, how many arguments it takes,
    // and its reader, which adds the line's events to the time line or says what is wrong.
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t fewest;
        std::size_t most;
        Reader read;
        std::string_view when_none = {}; // said instead of the usage when no argument is given
    };
    static std::span<const Command> commands();

    void add(EventKind kind, ScriptEvent event = {});
    Error time_error(std::string_view command, std::string_view word, double seconds) const;
    Error parse_line(std::string_view line);

    Error read_wait(const Words& words);
    Error read_move(const Words& words);
    Error read_press(const Words& words);
    Error read_release(const Words& words);
    Error read_click(const Words& words);
    Error read_key(const Words& words);
    Error read_type(const Words& words);
    Error read_numlock(const Words& words);
    Error read_shot(const Words& words);
    Error read_dump(const Words& words);
    Error read_close(const Words& words);
    Error read_undo(const Words& words);
    Error read_output(const Words& words, EventKind kind);

    Script script_;
    double now_s_ = 0.0;
    int line_ = 0;
    std::size_t bytes_ = 0;
    int outputs_ = 0;
    bool numlock_ = false;
    std::optional<ScriptError> error_;
};

// Checks the whole text and returns its time line, or the first bad line.
std::variant<Script, ScriptError> parse_script(std::string_view text);

// The KeyStrokes of one `key` argument (a single character or a key name), or nothing for an
// unknown name. kp5 with Num Lock off is a known key that types nothing.
std::optional<std::vector<KeyStroke>> key_strokes(std::string_view name, bool numlock);

} // namespace pip
