// Keys as the type-ahead buffer receives them.
#include "host/sdl/keys.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

constexpr KeyPress stroke(std::uint8_t character, std::uint8_t scan_code) {
    return {KeyPress::Kind::stroke, {character, scan_code}};
}
constexpr KeyPress toggle{KeyPress::Kind::toggle_fullscreen, {}};
constexpr KeyPress ignored{};

TEST(SdlKeys, KeyPositionsGiveControlCharactersOrScanCodes) {
    struct Case {
        SDL_Scancode code;
        std::uint16_t modifiers;
        KeyPress expected;
    };
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, KMOD_NONE, stroke(13, 0)},
        {SDL_SCANCODE_KP_ENTER, KMOD_NONE, stroke(13, 0)},
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, stroke(27, 0)},
        {SDL_SCANCODE_BACKSPACE, KMOD_NONE, stroke(8, 0)},
        {SDL_SCANCODE_TAB, KMOD_NONE, stroke(9, 0)},
        {SDL_SCANCODE_UP, KMOD_NONE, stroke(0, 72)},
        {SDL_SCANCODE_DOWN, KMOD_NONE, stroke(0, 80)},
        {SDL_SCANCODE_LEFT, KMOD_NONE, stroke(0, 75)},
        {SDL_SCANCODE_RIGHT, KMOD_NONE, stroke(0, 77)},
        {SDL_SCANCODE_HOME, KMOD_NONE, stroke(0, 71)},
        {SDL_SCANCODE_END, KMOD_NONE, stroke(0, 79)},
        {SDL_SCANCODE_PAGEUP, KMOD_NONE, stroke(0, 73)},
        {SDL_SCANCODE_PAGEDOWN, KMOD_NONE, stroke(0, 81)},
        {SDL_SCANCODE_INSERT, KMOD_NONE, stroke(0, 82)},
        {SDL_SCANCODE_DELETE, KMOD_NONE, stroke(0, 83)},
        {SDL_SCANCODE_F1, KMOD_NONE, stroke(0, 59)},
        {SDL_SCANCODE_F5, KMOD_NONE, stroke(0, 63)},
        {SDL_SCANCODE_F10, KMOD_NONE, stroke(0, 68)},
        {SDL_SCANCODE_F12, KMOD_NONE, stroke(0, 134)},
        // Modifiers do not change the cursor keys.
        {SDL_SCANCODE_UP, KMOD_LSHIFT, stroke(0, 72)},
        // The fullscreen toggles never reach the program.
        {SDL_SCANCODE_F11, KMOD_NONE, toggle},
        {SDL_SCANCODE_RETURN, KMOD_LALT, toggle},
        {SDL_SCANCODE_KP_ENTER, KMOD_RALT, toggle},
        // Printable keys come as text; Ctrl-Break is ignored.
        {SDL_SCANCODE_A, KMOD_NONE, ignored},
        {SDL_SCANCODE_SPACE, KMOD_NONE, ignored},
        {SDL_SCANCODE_C, KMOD_LCTRL, ignored},
        // Ctrl+Z takes the last fill back; Z alone is text.
        {SDL_SCANCODE_Z, KMOD_LCTRL, KeyPress{KeyPress::Kind::undo, {}}},
        {SDL_SCANCODE_Z, KMOD_NONE, ignored},
        {SDL_SCANCODE_PAUSE, KMOD_LCTRL, ignored},
        {SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_press(c.code, c.modifiers), c.expected)
            << SDL_GetScancodeName(c.code) << " mod " << c.modifiers;
    }
}

TEST(SdlKeys, KeypadIsCursorKeysWithNumLockOffAndTextWithItOn) {
    struct Case {
        SDL_Scancode code;
        std::uint8_t scan_code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_KP_7, 71},      {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
        {SDL_SCANCODE_KP_4, 75},      {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_1, 79},
        {SDL_SCANCODE_KP_2, 80},      {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82},
        {SDL_SCANCODE_KP_PERIOD, 83},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_press(c.code, KMOD_NONE), stroke(0, c.scan_code))
            << SDL_GetScancodeName(c.code);
        // With Num Lock the digit arrives as text input instead.
        EXPECT_EQ(key_press(c.code, KMOD_NUM), ignored) << SDL_GetScancodeName(c.code);
    }
    EXPECT_EQ(key_press(SDL_SCANCODE_KP_5, KMOD_NONE), ignored);
}

TEST(SdlKeys, TextGivesPrintableAsciiOnly) {
    struct Case {
        const char* utf8;
        std::uint16_t modifiers;
        std::string expected;
    };
    const Case cases[] = {
        {"a", KMOD_NONE, "a"},
        {"Q", KMOD_LSHIFT, "Q"},
        {" ", KMOD_NONE, " "},
        {"~", KMOD_NONE, "~"},
        {"ab", KMOD_NONE, "ab"},            // an input method may send several at once
        {"\xC3\xA9", KMOD_NONE, ""},        // e acute: not ASCII
        {"x\xE2\x82\xAC", KMOD_NONE, "x"},  // euro sign dropped, the letter kept
        {"\t\r\x7F", KMOD_NONE, ""},        // control characters come from key positions
        {"c", KMOD_LCTRL, ""},              // Ctrl-C is ignored
        {"@", KMOD_LCTRL | KMOD_LALT, "@"}, // AltGr reported as Ctrl+Alt
        {"@", KMOD_MODE | KMOD_LCTRL, "@"},
        {"", KMOD_NONE, ""},
    };
    for (const Case& c : cases) {
        std::string got;
        for (const KeyStroke& k : text_strokes(c.utf8, c.modifiers)) {
            EXPECT_EQ(k.scan_code, 0);
            got += static_cast<char>(k.character);
        }
        EXPECT_EQ(got, c.expected) << "text '" << c.utf8 << "' mod " << c.modifiers;
    }
}

} // namespace
} // namespace pip
