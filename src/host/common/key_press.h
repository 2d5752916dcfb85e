// What a key means to the machine, whichever keyboard layer it came through (a desktop's key
// positions, a web page's key names): an entry for the type-ahead buffer, the fullscreen toggle,
// saving the picture (F2, Ctrl+S), taking the last fill back (Ctrl+Z), or nothing. The scan codes
// are those the PC keyboard put in the buffer after a character 0.
#pragma once

#include "platform/host.h"

#include <cstdint>

namespace pip {

struct KeyPress {
    enum class Kind { ignored, stroke, toggle_fullscreen, save_picture, undo };
    Kind kind = Kind::ignored;
    KeyStroke stroke{};
    friend bool operator==(const KeyPress& a, const KeyPress& b) {
        return a.kind == b.kind && a.stroke.character == b.stroke.character &&
               a.stroke.scan_code == b.stroke.scan_code;
    }
};

namespace pc_scan {
constexpr std::uint8_t home = 71, up = 72, page_up = 73, left = 75, right = 77, end = 79, down = 80,
                       page_down = 81, insert = 82, del = 83, f1 = 59, f11 = 133, f12 = 134;
// F1-F10 run on from 59; F11 and F12 came later and stand apart.
constexpr std::uint8_t function_key(int n) {
    return n == 11 ? f11 : n == 12 ? f12 : static_cast<std::uint8_t>(f1 + n - 1);
}
} // namespace pc_scan

} // namespace pip
