// Keys typed on the web page, as the type-ahead buffer receives them: the window host's table,
// reached through the page's key names.
#include "host/web/page_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

constexpr KeyPress stroke(std::uint8_t character, std::uint8_t scan_code) {
    return {KeyPress::Kind::stroke, {character, scan_code}};
}
constexpr KeyPress toggle{KeyPress::Kind::toggle_fullscreen, {}};
constexpr KeyPress save{KeyPress::Kind::save_picture, {}};
constexpr KeyPress ignored{};

constexpr PageModifiers none{};
constexpr PageModifiers ctrl{true, false, false};
constexpr PageModifiers alt{false, true, false};
constexpr PageModifiers altgr{true, true, false}; // as some systems report it
constexpr PageModifiers meta{false, false, true};

TEST(WebKeys, KeyNamesGiveTheWindowHostsCodes) {
    struct Case {
        const char* key;
        PageModifiers held;
        KeyPress expected;
    };
    const Case cases[] = {
        {"Enter", none, stroke(13, 0)},
        {"Escape", none, stroke(27, 0)},
        {"Backspace", none, stroke(8, 0)},
        {"Tab", none, stroke(9, 0)},
        {"ArrowUp", none, stroke(0, 72)},
        {"ArrowDown", none, stroke(0, 80)},
        {"ArrowLeft", none, stroke(0, 75)},
        {"ArrowRight", none, stroke(0, 77)},
        {"Home", none, stroke(0, 71)},
        {"End", none, stroke(0, 79)},
        {"PageUp", none, stroke(0, 73)},
        {"PageDown", none, stroke(0, 81)},
        {"Insert", none, stroke(0, 82)},
        {"Delete", none, stroke(0, 83)},
        {"F1", none, stroke(0, 59)},
        {"F5", none, stroke(0, 63)},
        {"F10", none, stroke(0, 68)},
        {"F12", none, stroke(0, 134)},
        // Modifiers do not change the cursor keys or Enter.
        {"ArrowUp", ctrl, stroke(0, 72)},
        {"Enter", ctrl, stroke(13, 0)},
        // The fullscreen toggles never reach the program.
        {"F11", none, toggle},
        {"Enter", alt, toggle},
        // So do the saves, as in the window; Ctrl+S is not the browser's "save page" here.
        {"F2", none, save},
        {"s", ctrl, save},
        {"S", ctrl, save},
        {"s", altgr, stroke('s', 0)},
        {"s", meta, ignored},
        // Ctrl+Z takes the last fill back; z alone is typed.
        {"z", ctrl, KeyPress{KeyPress::Kind::undo, {}}},
        {"z", none, stroke('z', 0)},
        // Keys that type nothing, and keys the page has no use for.
        {"Shift", none, ignored},
        {"Control", ctrl, ignored},
        {"Dead", none, ignored},
        {"Unidentified", none, ignored},
        {"Clear", none, ignored}, // keypad 5 with Num Lock off
        {"F13", none, ignored},
        {"F1x", none, ignored},
        {"", none, ignored},
        // The browser's and the desktop's shortcuts stay theirs.
        {"ArrowLeft", meta, ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_key(c.key, c.held), c.expected) << "key '" << c.key << "'";
    }
}

TEST(WebKeys, CharactersArePrintableAsciiAsTyped) {
    struct Case {
        std::string key;
        PageModifiers held;
        KeyPress expected;
    };
    const Case cases[] = {
        {"a", none, stroke('a', 0)},
        {"Q", none, stroke('Q', 0)},
        {" ", none, stroke(' ', 0)},
        {"~", none, stroke('~', 0)},
        // The keypad follows Num Lock in the key's name: a digit with it on, a cursor key off.
        {"7", none, stroke('7', 0)},
        {"Home", none, stroke(0, 71)},
        {"c", ctrl, ignored}, // Ctrl-C is ignored
        {"@", altgr, stroke('@', 0)},
        {"q", alt, stroke('q', 0)},
        {"v", meta, ignored},
        {"\xC3\xA9", none, ignored}, // e acute: not ASCII
        {"\x7F", none, ignored},
        {std::string(1, '\0'), none, ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_key(c.key, c.held), c.expected) << "key '" << c.key << "'";
    }
}

} // namespace
} // namespace pip
