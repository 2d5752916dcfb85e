#include "host/web/page_keys.h"

#include <array>
#include <cstdint>
#include <utility>

namespace pip {

namespace {

constexpr KeyPress toggle{KeyPress::Kind::toggle_fullscreen, {}};

constexpr KeyPress stroke(std::uint8_t character, std::uint8_t scan_code) {
    return {KeyPress::Kind::stroke, {character, scan_code}};
}

constexpr std::array<std::pair<std::string_view, KeyPress>, 14> named_keys = {{
    {"Escape", stroke(27, 0)},
    {"Backspace", stroke(8, 0)},
    {"Tab", stroke(9, 0)},
    {"ArrowUp", stroke(0, pc_scan::up)},
    {"ArrowDown", stroke(0, pc_scan::down)},
    {"ArrowLeft", stroke(0, pc_scan::left)},
    {"ArrowRight", stroke(0, pc_scan::right)},
    {"Home", stroke(0, pc_scan::home)},
    {"End", stroke(0, pc_scan::end)},
    {"PageUp", stroke(0, pc_scan::page_up)},
    {"PageDown", stroke(0, pc_scan::page_down)},
    {"Insert", stroke(0, pc_scan::insert)},
    {"Delete", stroke(0, pc_scan::del)},
    {"F12", stroke(0, pc_scan::f12)},
}};

// F1 to F10 follow each other in the scan codes (F2 saves, before this table is looked at); F11 is
// the fullscreen toggle, F12 is named above.
constexpr std::array<std::string_view, 10> function_keys = {"F1", "F2", "F3", "F4", "F5",
                                                            "F6", "F7", "F8", "F9", "F10"};

} // namespace

KeyPress page_key(std::string_view key, PageModifiers held) {
    // The system's shortcuts (Cmd on some keyboards) belong to the browser and the desktop.
    if (held.meta) {
        return {};
    }
    if (key.size() == 1) {
        const auto character = static_cast<std::uint8_t>(key[0]);
        if (held.ctrl && !held.alt && (character == 's' || character == 'S')) {
            return {KeyPress::Kind::save_picture, {}};
        }
        if (held.ctrl && !held.alt && (character == 'z' || character == 'Z')) {
            return {KeyPress::Kind::undo, {}};
        }
        // Ctrl-C and the like are ignored, as the system ignores Ctrl-C; AltGr arrives as Ctrl+Alt.
        if (character < 32 || character >= 127 || (held.ctrl && !held.alt)) {
            return {};
        }
        return stroke(character, 0);
    }
    if (key == "Enter") {
        return held.alt ? toggle : stroke(13, 0);
    }
    if (key == "F11") {
        return toggle;
    }
    if (key == "F2") {
        return {KeyPress::Kind::save_picture, {}};
    }
    for (const auto& [name, press] : named_keys) {
        if (name == key) {
            return press;
        }
    }
    for (std::size_t i = 0; i < function_keys.size(); ++i) {
        if (function_keys[i] == key) {
            return stroke(0, static_cast<std::uint8_t>(pc_scan::f1 + i));
        }
    }
    return {};
}

} // namespace pip
