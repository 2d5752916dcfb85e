/*
 * Parses the script language into a time line of events, stopping at the first error. add_line()
 * counts and trims a line, parse_line() looks its command up in a table, and the command's reader
 * checks the arguments and appends events stamped with the builder's current time, now_s_. Only
 * wait and click move that time on, and numlock changes only how later key lines are read. Typed
 * keys and file names are kept in two shared stores, where an event finds its own part by a start
 * and a count. finish() must come last, since it sets the script's length and gives the script
 * away.
 */
#include "host/headless/script.h"

#include "host/common/key_press.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

namespace pip {

namespace {

constexpr double click_release_s = 0.1; // how long a click's release lasts before the next line

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because tolower is undefined for the negative values that a
    // plain char can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A '#' that begins a word starts a comment; one inside a word ("C#", "a#1.png") does not.
std::string_view strip_comment(std::string_view line) {
    // This comes before a line is split, so it holds for typed text as well: type a #b types only
    // a.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || is_blank(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::vector<std::string_view> split_words(std::string_view line) {
    // The words are views into line and last only as long as it does; what the script keeps of
    // them is copied later.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !is_blank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// What follows the command word, without the blanks around it.
std::string_view rest_after_command(std::string_view line) {
    // Blanks inside the text are kept, which the split words would lose: for type, "a  b" stays
    // four characters.
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) {
        ++i;
    }
    while (i < line.size() && !is_blank(line[i])) {
        ++i;
    }
    while (i < line.size() && is_blank(line[i])) {
        ++i;
    }
    std::size_t end = line.size();
    while (end > i && is_blank(line[end - 1])) {
        --end;
    }
    return line.substr(i, end - i);
}

std::optional<int> parse_int(std::string_view text) {
    // from_chars reads a minus sign but no plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole word: 5x is refused, and so is a value too large for an
    // int.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Seconds as plain decimals ("2", "0.25", ".5"): no sign, no exponent, so never negative or
// infinite.
std::optional<double> parse_seconds(std::string_view text) {
    // from_chars alone would also take -1, inf and nan. At least one digit is asked for, so a lone
    // point is refused.
    const bool digits_and_one_point =
        std::all_of(
            text.begin(), text.end(),
            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) &&
        std::count(text.begin(), text.end(), '.') <= 1 &&
        std::any_of(text.begin(), text.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!digits_and_one_point) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
};

// A key that types no character has 0 in the character's place, and the scan code tells which key
// it is.
constexpr KeyStroke scan(std::uint8_t code) {
    return {0, code};
}

constexpr KeyStroke function_key(int n) {
    return scan(pc_scan::function_key(n));
}

// Names are in lower case because key_strokes() lowers the word before it compares. The keypad
// keys are not here, since what they type depends on Num Lock. The size is written out and must
// grow with the table.
constexpr std::array<NamedKey, 27> named_keys = {{
    {"space", {' ', 0}},
    {"enter", {13, 0}},
    {"esc", {27, 0}},
    {"tab", {9, 0}},
    {"backspace", {8, 0}},
    {"up", scan(pc_scan::up)},
    {"down", scan(pc_scan::down)},
    {"left", scan(pc_scan::left)},
    {"right", scan(pc_scan::right)},
    {"home", scan(pc_scan::home)},
    {"end", scan(pc_scan::end)},
    {"pgup", scan(pc_scan::page_up)},
    {"pgdn", scan(pc_scan::page_down)},
    {"ins", scan(pc_scan::insert)},
    {"del", scan(pc_scan::del)},
    {"f1", function_key(1)},
    {"f2", function_key(2)},
    {"f3", function_key(3)},
    {"f4", function_key(4)},
    {"f5", function_key(5)},
    {"f6", function_key(6)},
    {"f7", function_key(7)},
    {"f8", function_key(8)},
    {"f9", function_key(9)},
    {"f10", function_key(10)},
    {"f11", function_key(11)},
    {"f12", function_key(12)},
}};

// The keypad with Num Lock off, kp0 to kp9; kp5 has no cursor meaning and types nothing.
constexpr std::array<std::optional<KeyStroke>, 10> keypad_cursor = {
    scan(pc_scan::insert), scan(pc_scan::end),    scan(pc_scan::down),  scan(pc_scan::page_down),
    scan(pc_scan::left),   std::nullopt,          scan(pc_scan::right), scan(pc_scan::home),
    scan(pc_scan::up),     scan(pc_scan::page_up)};

Message usage_error(std::string_view command, std::string_view usage) {
    return Message(ours(command), ": wrong number of arguments (usage: ", ours(usage), ")");
}

// Words taken from the script go into a message through outside(), the program's own through
// ours().
Message bad_number(std::string_view command, std::string_view word) {
    return Message(ours(command), ": bad number '", outside(word), "'");
}

// Nothing returned means success; the event is changed only when both numbers were read.
std::optional<Message> parse_point(std::string_view command, std::string_view x_word,
                                   std::string_view y_word, ScriptEvent& event) {
    const auto x = parse_int(x_word);
    if (!x) {
        return bad_number(command, x_word);
    }
    const auto y = parse_int(y_word);
    if (!y) {
        return bad_number(command, y_word);
    }
    event.x = *x;
    event.y = *y;
    return std::nullopt;
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

} // namespace

void ScriptBuilder::add_line(std::string_view line) {
    // Later lines are ignored, so the error kept is the first one, with its own line number.
    if (error_) {
        return;
    }
    ++line_;
    // The 1 stands for the newline, so that a script of empty lines also reaches the size limit.
    bytes_ += line.size() + 1;
    // Some editors put this mark at the start of a UTF-8 file; left in, it would become part of
    // the first command's name.
    if (line_ == 1 && line.starts_with(byte_order_mark)) {
        line.remove_prefix(byte_order_mark.size());
    }
    // Lines ending in CR LF arrive with the CR, which would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    Error message;
    // Both limits are tested before parsing, so a line that is too long is never split into words.
    if (bytes_ > most_script_bytes) {
        message = Message("the script is longer than ",
                          static_cast<int>(most_script_bytes / 1024 / 1024), " MiB");
    } else if (line.size() > most_line_bytes) {
        message = Message("the line is longer than ", static_cast<int>(most_line_bytes), " bytes");
    } else {
        message = parse_line(strip_comment(line));
    }
    if (message) {
        error_ = ScriptError{line_, std::move(*message)};
    }
}

std::variant<Script, ScriptError> ScriptBuilder::finish() {
    if (error_) {
        return *error_;
    }
    // The length is the time reached, not that of the last event, so a wait on the last line still
    // counts. The script is moved out, so the builder is not to be used after this.
    script_.length_s = now_s_;
    return std::move(script_);
}

// The kind, time and line are filled in here, whatever the reader left in them. now_s_ never goes
// back, so the events stand in time order, which the host needs to step through them with a single
// index.
void ScriptBuilder::add(EventKind kind, ScriptEvent event) {
    event.kind = kind;
    event.at_s = now_s_;
    event.line = line_;
    script_.events.push_back(event);
}

// Why the time line cannot go on by seconds, if it cannot. Each stretch is at most a day (a
// click's release counted in) and the whole at most most_script_s: so the sum stays finite and
// a run ends in a time one can wait for.
ScriptBuilder::Error ScriptBuilder::time_error(std::string_view command, std::string_view word,
                                               double seconds) const {
    if (seconds > most_wait_s) {
        return Message(ours(command), ": at most ", static_cast<int>(most_wait_s),
                       " seconds (a day), not '", outside(word), "'");
    }
    if (now_s_ + seconds > most_script_s) {
        return Message("the script's time line passes a day (", static_cast<int>(most_script_s),
                       " seconds)");
    }
    return std::nullopt;
}

std::span<const ScriptBuilder::Command> ScriptBuilder::commands() {
    // Each row gives the name, the usage text, the fewest and most arguments, the reader and, for
    // some, a message for no arguments at all. key and type have no real upper limit, as a line
    // cannot hold more words than bytes. The table is static so that the returned span stays valid
    // and each call gives the same array.
    static constexpr Command table[] = {
        {"wait", "wait S", 1, 1, &ScriptBuilder::read_wait},
        {"move", "move X Y", 2, 2, &ScriptBuilder::read_move},
        {"press", "press [left|right|both]", 0, 1, &ScriptBuilder::read_press},
        {"release", "release", 0, 0, &ScriptBuilder::read_release},
        {"click", "click X Y [S]", 2, 3, &ScriptBuilder::read_click},
        {"key", "key K...", 1, most_line_bytes, &ScriptBuilder::read_key},
        {"type", "type TEXT", 1, most_line_bytes, &ScriptBuilder::read_type},
        {"numlock", "numlock on|off", 1, 1, &ScriptBuilder::read_numlock},
        {"shot", "shot FILE", 1, 1, &ScriptBuilder::read_shot, "missing file name"},
        {"dump", "dump FILE [PAGE]", 1, 2, &ScriptBuilder::read_dump, "missing file name"},
        {"close", "close", 0, 0, &ScriptBuilder::read_close},
        {"undo", "undo", 0, 0, &ScriptBuilder::read_undo},
    };
    return table;
}

ScriptBuilder::Error ScriptBuilder::parse_line(std::string_view line) {
    const std::vector<std::string_view> words = split_words(line);
    // A blank line, or one with only a comment, is no error and adds no event.
    if (words.empty()) {
        return std::nullopt;
    }
    const std::string name = lower(words.front());
    const auto command = std::find_if(commands().begin(), commands().end(),
                                      [&](const Command& c) { return c.name == name; });
    if (command == commands().end()) {
        return Message("unknown command '", outside(words.front()), "'");
    }
    // The arguments are a view into the local words, so a reader must not keep them.
    const Words read{command->name, std::span(words).subspan(1), rest_after_command(line)};
    // Tested before the count, or the general usage message would hide the more exact one.
    if (read.count() == 0 && !command->when_none.empty()) {
        return Message(ours(command->name), ": ", ours(command->when_none));
    }
    if (read.count() < command->fewest || read.count() > command->most) {
        return usage_error(command->name, command->usage);
    }
    return (this->*command->read)(read);
}

ScriptBuilder::Error ScriptBuilder::read_wait(const Words& words) {
    const auto seconds = parse_seconds(words.argument(0));
    if (!seconds) {
        return bad_number(words.command, words.argument(0));
    }
    if (auto error = time_error(words.command, words.argument(0), *seconds)) {
        return error;
    }
    // A wait makes no event: it only moves the time at which the next ones are stamped.
    now_s_ += *seconds;
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_move(const Words& words) {
    ScriptEvent event;
    if (auto error = parse_point(words.command, words.argument(0), words.argument(1), event)) {
        return error;
    }
    // The point is not limited here, and may be negative: the host clamps it when the event is
    // applied.
    add(EventKind::move, event);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_press(const Words& words) {
    const std::string button = words.count() == 0 ? "left" : lower(words.argument(0));
    ScriptEvent event;
    // The buttons are bits, 1 for left and 2 for right, so both is 3; 0 marks an unknown word. No
    // argument means left, so the message below always has a word to quote.
    event.buttons = button == "left" ? 1 : button == "right" ? 2 : button == "both" ? 3 : 0;
    if (event.buttons == 0) {
        return Message("press: unknown button '", outside(words.argument(0)), "'");
    }
    add(EventKind::press, event);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_release(const Words&) {
    add(EventKind::release);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_click(const Words& words) {
    ScriptEvent move;
    if (auto error = parse_point(words.command, words.argument(0), words.argument(1), move)) {
        return error;
    }
    const std::string_view held_word = words.count() == 3 ? words.argument(2) : "0.1";
    const auto held = parse_seconds(held_word);
    if (!held) {
        return bad_number(words.command, held_word);
    }
    // The whole length is tested before any event is added, so a refused click leaves none behind.
    if (auto error = time_error(words.command, held_word, *held + click_release_s)) {
        return error;
    }
    add(EventKind::move, move);
    ScriptEvent press;
    press.buttons = 1;
    add(EventKind::press, press);
    // A click at 2 s with the usual hold moves and presses at 2.0 and releases at 2.1, and the
    // next line starts at 2.2. Without the last step, a press on the next line would fall due at
    // the same moment as this release.
    now_s_ += *held;
    add(EventKind::release);
    now_s_ += click_release_s;
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_key(const Words& words) {
    ScriptEvent event;
    // The event keeps an index, not a pointer, because the vector may move as later lines add to
    // it.
    event.first = static_cast<std::uint32_t>(script_.keys.size());
    for (const std::string_view name : words.arguments) {
        // Num Lock is applied here, as it stands at this line, so a later numlock does not change
        // keys already read.
        const auto strokes = key_strokes(name, numlock_);
        if (!strokes) {
            // Drops the strokes of the words before the bad one: in key a f1 zz, both a and f1 are
            // taken back.
            script_.keys.resize(event.first);
            return Message("key: unknown key '", outside(name), "'");
        }
        script_.keys.insert(script_.keys.end(), strokes->begin(), strokes->end());
    }
    // The count can be 0: kp5 with Num Lock off is a known key that types nothing.
    event.count = static_cast<std::uint32_t>(script_.keys.size() - event.first);
    add(EventKind::keys, event);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_type(const Words& words) {
    // The whole text is checked before anything is stored. Bytes outside printable ASCII are
    // refused, except a tab, which can stand between words.
    for (const char c : words.rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != '\t' && (byte < 32 || byte > 126)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", byte);
            return Message("type: cannot type byte ", ours(hex));
        }
    }
    ScriptEvent event;
    event.first = static_cast<std::uint32_t>(script_.keys.size());
    event.count = static_cast<std::uint32_t>(words.rest.size());
    // Each byte becomes one stroke, with its case and inner blanks kept, so the count set above is
    // the text's length.
    for (const char c : words.rest) {
        script_.keys.push_back({static_cast<std::uint8_t>(c), 0});
    }
    add(EventKind::keys, event);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_numlock(const Words& words) {
    const std::string state = lower(words.argument(0));
    if (state != "on" && state != "off") {
        return Message("numlock: expected on or off, not '", outside(words.argument(0)), "'");
    }
    // No event is made: the state matters only while later key lines are parsed.
    numlock_ = state == "on";
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_shot(const Words& words) {
    return read_output(words, EventKind::shot);
}

ScriptBuilder::Error ScriptBuilder::read_dump(const Words& words) {
    return read_output(words, EventKind::dump);
}

ScriptBuilder::Error ScriptBuilder::read_output(const Words& words, EventKind kind) {
    // One count serves shots and dumps together.
    if (++outputs_ > most_outputs) {
        return Message("more than ", most_outputs, " shot and dump lines");
    }
    const std::string_view file = words.argument(0);
    // A C string would end at the NUL and so name another file.
    if (file.find('\0') != std::string_view::npos) {
        return Message(ours(words.command), ": a file name cannot hold a NUL byte ('",
                       outside(file), "')");
    }
    ScriptEvent event;
    // Only dump gets here with two words, as the table allows shot just one.
    if (words.count() == 2) {
        const auto page = parse_int(words.argument(1));
        if (!page || *page < 0 || *page > 1) {
            return Message("dump: bad page '", outside(words.argument(1)), "' (0 or 1)");
        }
        event.page = static_cast<std::uint8_t>(*page);
    }
    // Names stand end to end with nothing between them: after a.png, b.txt starts at 5 with a
    // count of 5.
    event.first = static_cast<std::uint32_t>(script_.names.size());
    event.count = static_cast<std::uint32_t>(file.size());
    script_.names += file;
    add(kind, event);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_close(const Words&) {
    // Parsing goes on after a close, so the lines below it must still be correct, though the host
    // applies no event after it.
    add(EventKind::close);
    return std::nullopt;
}

ScriptBuilder::Error ScriptBuilder::read_undo(const Words&) {
    add(EventKind::undo);
    return std::nullopt;
}

std::variant<Script, ScriptError> parse_script(std::string_view text) {
    ScriptBuilder builder;
    std::size_t start = 0;
    while (start < text.size() && !builder.failed()) {
        // Without another newline find() gives npos, the largest value, and min turns it into the
        // end of the text. A newline at the very end starts no extra line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        builder.add_line(text.substr(start, end - start));
        start = end + 1;
    }
    return builder.finish();
}

// Nothing means an unknown key; an empty list means a known key that types nothing. A single
// character keeps its case, so A and a differ, while longer names are matched in any case.
std::optional<std::vector<KeyStroke>> key_strokes(std::string_view name, bool numlock) {
    if (name.size() == 1) {
        const auto byte = static_cast<unsigned char>(name.front());
        // A space cannot be a word of its own, so it is typed by the name space.
        if (byte <= 32 || byte > 126) {
            return std::nullopt;
        }
        return std::vector<KeyStroke>{{byte, 0}};
    }
    const std::string key = lower(name);
    for (const NamedKey& named : named_keys) {
        if (named.name == key) {
            return std::vector<KeyStroke>{named.stroke};
        }
    }
    if (key.size() == 3 && key.starts_with("kp") &&
        std::isdigit(static_cast<unsigned char>(key[2]))) {
        const int digit = key[2] - '0';
        // With Num Lock on, kp7 types the character 7; with it off, entry 7 of the cursor table
        // gives Home.
        if (numlock) {
            return std::vector<KeyStroke>{{static_cast<std::uint8_t>(key[2]), 0}};
        }
        const auto cursor = keypad_cursor[static_cast<std::size_t>(digit)];
        return cursor ? std::vector<KeyStroke>{*cursor} : std::vector<KeyStroke>{};
    }
    return std::nullopt;
}

} // namespace pip
