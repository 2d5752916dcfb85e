/*
 * Translates SDL key positions and text input into the keystrokes a PC program reads, plus a few
 * commands for the host itself. Input arrives by two routes: key_press handles keys that type no
 * character, text_strokes handles printable ones. The routes must not overlap, or one press would
 * give two strokes, so key_press returns an empty KeyPress for whatever text input will deliver.
 * Neither function keeps state between calls.
 */
#include "host/sdl/keys.h"

#include <array>
#include <utility>

namespace pip {

namespace {

// A stroke is a pair of character and scan code with one of them 0; that zero tells the reader
// which kind it has.
constexpr KeyPress character(std::uint8_t c) {
    return {KeyPress::Kind::stroke, {c, 0}};
}

constexpr KeyPress scan(std::uint8_t code) {
    return {KeyPress::Kind::stroke, {0, code}};
}

// The keypad's keys as cursor keys, which is what they are with Num Lock off. With Num Lock on
// they type digits, which arrive as text input.
constexpr std::array<std::pair<SDL_Scancode, std::uint8_t>, 10> keypad_cursor = {{
    {SDL_SCANCODE_KP_7, pc_scan::home},
    {SDL_SCANCODE_KP_8, pc_scan::up},
    {SDL_SCANCODE_KP_9, pc_scan::page_up},
    {SDL_SCANCODE_KP_4, pc_scan::left},
    {SDL_SCANCODE_KP_6, pc_scan::right},
    {SDL_SCANCODE_KP_1, pc_scan::end},
    {SDL_SCANCODE_KP_2, pc_scan::down},
    {SDL_SCANCODE_KP_3, pc_scan::page_down},
    {SDL_SCANCODE_KP_0, pc_scan::insert},
    {SDL_SCANCODE_KP_PERIOD, pc_scan::del},
}};

} // namespace

KeyPress key_press(SDL_Scancode code, std::uint16_t modifiers) {
    const bool alt = (modifiers & KMOD_ALT) != 0;

    switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
        return alt ? KeyPress{KeyPress::Kind::toggle_fullscreen, {}} : character(13);
    case SDL_SCANCODE_F11:
        return {KeyPress::Kind::toggle_fullscreen, {}};
    case SDL_SCANCODE_F2:
        return {KeyPress::Kind::save_picture, {}};
    case SDL_SCANCODE_S:
        // Ctrl+S as everywhere else; with Alt too it may be AltGr typing a character.
        if ((modifiers & KMOD_CTRL) != 0 && !alt) {
            return {KeyPress::Kind::save_picture, {}};
        }
        // A plain S matches nothing further down and ends as the empty KeyPress; its letter comes
        // through text_strokes.
        break;
    case SDL_SCANCODE_Z:
        // Ctrl+Z, the undo, at the key's place as Ctrl+S is.
        if ((modifiers & KMOD_CTRL) != 0 && !alt) {
            return {KeyPress::Kind::undo, {}};
        }
        break;
    case SDL_SCANCODE_ESCAPE:
        return character(27);
    case SDL_SCANCODE_BACKSPACE:
        return character(8);
    case SDL_SCANCODE_TAB:
        return character(9);
    case SDL_SCANCODE_UP:
        return scan(pc_scan::up);
    case SDL_SCANCODE_DOWN:
        return scan(pc_scan::down);
    case SDL_SCANCODE_LEFT:
        return scan(pc_scan::left);
    case SDL_SCANCODE_RIGHT:
        return scan(pc_scan::right);
    case SDL_SCANCODE_HOME:
        return scan(pc_scan::home);
    case SDL_SCANCODE_END:
        return scan(pc_scan::end);
    case SDL_SCANCODE_PAGEUP:
        return scan(pc_scan::page_up);
    case SDL_SCANCODE_PAGEDOWN:
        return scan(pc_scan::page_down);
    case SDL_SCANCODE_INSERT:
        return scan(pc_scan::insert);
    case SDL_SCANCODE_DELETE:
        return scan(pc_scan::del);
    case SDL_SCANCODE_F12:
        return scan(pc_scan::f12);
    default:
        break;
    }
    // Both numberings run without a gap from F1 to F10, so the offset carries over: F3 gives
    // pc_scan::f1 + 2. F2 has already returned above, and F11 and F12 have cases of their own.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
        return scan(static_cast<std::uint8_t>(pc_scan::f1 + (code - SDL_SCANCODE_F1)));
    }
    // With Num Lock on, a cursor stroke here would come on top of the digit from text input.
    if ((modifiers & KMOD_NUM) == 0) {
        for (const auto& [key, pc] : keypad_cursor) {
            if (key == code) {
                return scan(pc);
            }
        }
    }
    return {};
}

std::vector<KeyStroke> text_strokes(std::string_view utf8, std::uint16_t modifiers) {
    std::vector<KeyStroke> strokes;
    if ((modifiers & KMOD_CTRL) != 0 && (modifiers & (KMOD_ALT | KMOD_MODE)) == 0) {
        return strokes;
    }
    for (const char c : utf8) {
        const auto byte = static_cast<std::uint8_t>(c);
        // The cast to unsigned makes bytes of multi-byte UTF-8 characters 128 or more, so they
        // drop out whole: "aé" arrives as 97, 195, 169 and leaves only the a. Control characters
        // are dropped too, since key_press supplies those.
        if (byte >= 32 && byte < 127) {
            strokes.push_back({byte, 0});
        }
    }
    return strokes;
}

} // namespace pip
