// Quoting outside text in messages: short, one line, and never a byte the terminal obeys.
#include "host/common/printable.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

TEST(Printable, ControlAndBrokenBytesAreEscapedAndLongTextCut) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain words", "plain words"},
        {"caf\xc3\xa9 \xe2\x95\x94 \xf0\x9f\x8e\xa8", "caf\xc3\xa9 \xe2\x95\x94 \xf0\x9f\x8e\xa8"},
        {"a\0b"s, "a\\x00b"},
        {"\x1b[2J\r\n\t\x7f", "\\x1b[2J\\x0d\\x0a\\x09\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x9b", "\\xc2\\x9b"},                   // C1 control CSI
        {"\xc2\xa0", "\xc2\xa0"},                     // the first character past the C1 controls
        {"\xc0\x80", "\\xc0\\x80"},                   // an overlong NUL
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xe2\x95", "\\xe2\\x95"},                   // cut short
        {"\xff\xfe", "\\xff\\xfe"},
        {"cat\xe2\x80\xaegnp.exe", "cat\\u202egnp.exe"}, // shows as cat.exe.png backwards
        {"\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c", "\\u2066\\u2069\\u200f\\u061c"},
        {"one\xe2\x80\xa8two", "one\\u2028two"},                  // a line separator
        {"\xe2\x80\x94\xe2\x80\xaf", "\xe2\x80\x94\xe2\x80\xaf"}, // a dash and a narrow space stay
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "..."},
        {std::string(10'000'000, '\x01'),
         [] {
             std::string out;
             for (int i = 0; i < 60; ++i) {
                 out += "\\x01";
             }
             return out + "...";
         }()},
        {std::string(59, 'x') + "\xc3\xa9\xc3\xa9", std::string(59, 'x') + "\xc3\xa9..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << c.shown;
    }
}

// A path keeps its end, where the file's name is; its characters count as a word's do.
TEST(Printable, APathIsCutAtItsStart) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string shown;
    };
    const Case cases[] = {
        {"short/name.png", 60, "short/name.png"},
        {std::string(60, 'x'), 60, std::string(60, 'x')},
        {"/home/somebody/" + std::string(60, 'x'), 60, "..." + std::string(60, 'x')},
        {"\xc3\xa9\xc3\xa9" + std::string(59, 'x'), 60, "...\xc3\xa9" + std::string(59, 'x')},
        {"\xff\xfe\x1b[1m", 4, "...\\x1b[1m"},
        {"folder/\x1b]0;\x07.png", 60, "folder/\\x1b]0;\\x07.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.text, c.most, Keep::end), c.shown) << c.shown;
    }
    EXPECT_EQ(printable(std::string(5000, 'p'), most_path_characters),
              std::string(most_path_characters, 'p') + "...");
}

} // namespace
} // namespace pip
