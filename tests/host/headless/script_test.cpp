#include "host/headless/script.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

Script parsed(std::string_view text) {
    auto result = parse_script(text);
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message.text();
        return {};
    }
    return std::get<Script>(result);
}

struct BadScript {
    const char* text;
    int line;
    const char* message;
};

TEST(HeadlessScript, BadScriptsNameTheLineAndTheFault) {
    const BadScript cases[] = {
        {"jump 3", 1, "unknown command 'jump'"},
        {"# fine\n\nwait 1\nwait", 4, "wait: wrong number of arguments (usage: wait S)"},
        {"wait 1 2", 1, "wait: wrong number of arguments (usage: wait S)"},
        {"wait -1", 1, "wait: bad number '-1'"},
        {"wait 1e3", 1, "wait: bad number '1e3'"},
        {"wait 1.2.3", 1, "wait: bad number '1.2.3'"},
        {"wait .", 1, "wait: bad number '.'"},
        {"move 10", 1, "move: wrong number of arguments (usage: move X Y)"},
        {"move 10 2.5", 1, "move: bad number '2.5'"},
        {"move 99999999999 0", 1, "move: bad number '99999999999'"},
        {"click 1 2 3 4", 1, "click: wrong number of arguments (usage: click X Y [S])"},
        {"click 1 2 soon", 1, "click: bad number 'soon'"},
        {"press middle", 1, "press: unknown button 'middle'"},
        {"release now", 1, "release: wrong number of arguments (usage: release)"},
        {"key", 1, "key: wrong number of arguments (usage: key K...)"},
        {"key a\nkey enter pgdown", 2, "key: unknown key 'pgdown'"},
        {"key f13", 1, "key: unknown key 'f13'"},
        {"key kp10", 1, "key: unknown key 'kp10'"},
        {"type", 1, "type: wrong number of arguments (usage: type TEXT)"},
        {"type   # only a comment", 1, "type: wrong number of arguments (usage: type TEXT)"},
        {"type caf\xc3\xa9", 1, "type: cannot type byte 0xc3"},
        {"numlock maybe", 1, "numlock: expected on or off, not 'maybe'"},
        {"shot", 1, "shot: missing file name"},
        {"shot a.png b.png", 1, "shot: wrong number of arguments (usage: shot FILE)"},
        {"dump", 1, "dump: missing file name"},
        {"dump a.txt 2", 1, "dump: bad page '2' (0 or 1)"},
        {"dump a.txt 0 1", 1, "dump: wrong number of arguments (usage: dump FILE [PAGE])"},
        {"close 1", 1, "close: wrong number of arguments (usage: close)"},
        {"wait 1\r\nwait x\r\n", 2, "wait: bad number 'x'"},
    };
    for (const BadScript& c : cases) {
        auto result = parse_script(c.text);
        const auto* error = std::get_if<ScriptError>(&result);
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_EQ(error->message.text(), c.message) << c.text;
    }
}

TEST(HeadlessScript, OnlyTheFirstBadLineIsReportedEvenAfterAGoodRun) {
    auto result = parse_script("wait 1\nmove 1 1\nfoo\nbar");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
    EXPECT_EQ(std::get<ScriptError>(result).line, 3);
}

TEST(HeadlessScript, WaitsAndClicksBuildTheTimeLine) {
    const Script s = parsed("move 5 6\n"
                            "wait 1.5\n"
                            "click 10 20\n"
                            "click 30 40 0.5   # held half a second\n"
                            "press right\n"
                            "shot x.png\n"
                            "wait .25\n");
    struct Expected {
        EventKind kind;
        double at_s;
    };
    const Expected expected[] = {
        {EventKind::move, 0.0},    {EventKind::move, 1.5},  {EventKind::press, 1.5},
        {EventKind::release, 1.6}, {EventKind::move, 1.7},  {EventKind::press, 1.7},
        {EventKind::release, 2.2}, {EventKind::press, 2.3}, {EventKind::shot, 2.3},
    };
    ASSERT_EQ(s.events.size(), std::size(expected));
    for (std::size_t i = 0; i < s.events.size(); ++i) {
        EXPECT_EQ(s.events[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(s.events[i].at_s, expected[i].at_s, 1e-9) << i;
    }
    EXPECT_NEAR(s.length_s, 2.55, 1e-9);
    EXPECT_EQ(s.events[1].x, 10);
    EXPECT_EQ(s.events[2].buttons, 1);
    EXPECT_EQ(s.events[7].buttons, 2);
    EXPECT_EQ(s.file_of(s.events[8]), "x.png");
    EXPECT_EQ(s.events[8].line, 6);
}

TEST(HeadlessScript, CommentsStartOnlyAtTheStartOfAWord) {
    const Script s = parsed("  # a comment line\n"
                            "shot a#1.png # the picture\n"
                            "type C# and more # said the child\n");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.file_of(s.events[0]), "a#1.png");
    std::string typed;
    for (const KeyStroke& k : s.keys_of(s.events[1])) {
        typed += static_cast<char>(k.character);
    }
    EXPECT_EQ(typed, "C# and more");
}

TEST(HeadlessScript, KeyNamesGiveTheirKeyStrokes) {
    struct Case {
        const char* name;
        bool numlock;
        int character;
        int scan_code;
    };
    const Case cases[] = {
        {"a", false, 'a', 0},    {"Q", false, 'Q', 0},     {"7", false, '7', 0},
        {"#", false, '#', 0},    {"space", false, ' ', 0}, {"enter", false, 13, 0},
        {"esc", false, 27, 0},   {"tab", false, 9, 0},     {"backspace", false, 8, 0},
        {"up", false, 0, 72},    {"down", false, 0, 80},   {"left", false, 0, 75},
        {"right", false, 0, 77}, {"home", false, 0, 71},   {"end", false, 0, 79},
        {"pgup", false, 0, 73},  {"pgdn", false, 0, 81},   {"ins", false, 0, 82},
        {"del", false, 0, 83},   {"f1", false, 0, 59},     {"f10", false, 0, 68},
        {"f11", false, 0, 133},  {"f12", false, 0, 134},   {"Enter", false, 13, 0},
        {"kp8", false, 0, 72},   {"kp2", false, 0, 80},    {"kp4", false, 0, 75},
        {"kp6", false, 0, 77},   {"kp7", false, 0, 71},    {"kp1", false, 0, 79},
        {"kp9", false, 0, 73},   {"kp3", false, 0, 81},    {"kp0", false, 0, 82},
        {"kp0", true, '0', 0},   {"kp5", true, '5', 0},    {"kp9", true, '9', 0},
    };
    for (const Case& c : cases) {
        const auto strokes = key_strokes(c.name, c.numlock);
        ASSERT_TRUE(strokes && strokes->size() == 1) << c.name;
        EXPECT_EQ(strokes->front().character, c.character) << c.name;
        EXPECT_EQ(strokes->front().scan_code, c.scan_code) << c.name;
    }
    const auto kp5 = key_strokes("kp5", false);
    ASSERT_TRUE(kp5);
    EXPECT_TRUE(kp5->empty()); // no cursor meaning, types nothing
}

TEST(HeadlessScript, NumLockAppliesFromItsLineOn) {
    const Script s = parsed("key kp8\nnumlock on\nkey kp8 kp5\nnumlock off\nkey kp8 kp5");
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.keys_of(s.events[0]).front().scan_code, 72);
    ASSERT_EQ(s.keys_of(s.events[1]).size(), 2u);
    EXPECT_EQ(s.keys_of(s.events[1])[0].character, '8');
    EXPECT_EQ(s.keys_of(s.events[1])[1].character, '5');
    EXPECT_EQ(s.keys_of(s.events[2]).size(), 1u);
}

TEST(HeadlessScript, AnyBytesParseOrNameALineOfTheText) {
    // Fragments of real commands mixed with noise, so that many lines get deep into the parser.
    using namespace std::string_literals;
    const std::string pieces[] = {
        "wait",    "move", "click", "key", "type", "dump", "shot", "press",
        "numlock", "on",   "kp5",   "f12", "1",    "-7",   ".5",   "1.",
        "#",       "\t",   " ",     "\n",  "\r",   "\xff", "\0"s,  "99999999999999999999",
        "left"};
    std::uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % std::size(pieces)] + ' ';
        }
        const auto result = parse_script(text);
        if (const auto* error = std::get_if<ScriptError>(&result)) {
            const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
            EXPECT_GE(error->line, 1) << text;
            EXPECT_LE(error->line, lines) << text;
            EXPECT_FALSE(error->message.empty());
        }
    }
}

// Each limit holds exactly at its edge and refuses one step past it.
TEST(HeadlessScript, LimitsHoldAtTheirEdges) {
    const auto lines = [](int count, const std::string& line, const std::string& last = "") {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += line + "\n";
        }
        return text + last;
    };
    struct Case {
        std::string text;
        int line; // 0: accepted
        std::string message;
    };
    const Case cases[] = {
        {"wait 86400", 0, ""},
        {"wait 86400.001", 1, "wait: at most 86400 seconds (a day), not '86400.001'"},
        {"click 1 1 86399.9", 0, ""},
        {"click 1 1 86399.95", 1, "click: at most 86400 seconds (a day), not '86399.95'"},
        {lines(24, "wait 3600"), 0, ""},
        {lines(24, "wait 3600", "wait 0.001"), 25,
         "the script's time line passes a day (86400 seconds)"},
        {"wait 86399.9\nclick 0 0 0.001", 2, "the script's time line passes a day (86400 seconds)"},
        {lines(250, "shot a.png") + lines(250, "dump a.txt 1"), 0, ""},
        {lines(500, "dump a.txt", "shot a.png"), 501, "more than 500 shot and dump lines"},
        {std::string(most_line_bytes, '#'), 0, ""},
        {std::string(most_line_bytes + 1, '#'), 1, "the line is longer than 65536 bytes"},
        {"# a\r\n" + std::string(most_line_bytes, '#') + "\r\n", 0, ""}, // the CR is not counted
        {std::string(most_script_bytes, '\n'), 0, ""},
        {std::string(most_script_bytes, '\n') + "#", most_script_bytes + 1,
         "the script is longer than 16 MiB"},
        {"\xef\xbb\xbfwait 1", 0, ""},
        {"wait 1\n\xef\xbb\xbfwait 1", 2, "unknown command '\xef\xbb\xbfwait'"}, // only first
        {std::string("dump a\0.txt", 11), 1,
         "dump: a file name cannot hold a NUL byte ('a\\x00.txt')"},
    };
    for (const Case& c : cases) {
        const auto result = parse_script(c.text);
        const std::string shown = c.text.substr(0, 40);
        if (c.line == 0) {
            EXPECT_TRUE(std::holds_alternative<Script>(result)) << shown;
            continue;
        }
        const auto* error = std::get_if<ScriptError>(&result);
        ASSERT_NE(error, nullptr) << shown;
        EXPECT_EQ(error->line, c.line) << shown;
        EXPECT_EQ(error->message.text(), c.message) << shown;
    }
    EXPECT_EQ(std::get<Script>(parse_script(lines(24, "wait 3600"))).length_s, most_script_s);
}

} // namespace
} // namespace pip
