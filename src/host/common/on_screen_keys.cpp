/*
 * Maps a KeyStrip to a fixed table of keys and lays that table out as one row of boxes. Drawing
 * and hit-testing both take their boxes from key_box, so the key found under a pixel is the key
 * drawn there. Nothing is kept between calls: the strip value alone decides the result.
 */
#include "host/common/on_screen_keys.h"

#include "host/common/overlay_message.h"

#include <algorithm>
#include <array>

namespace pip {

namespace {

constexpr int widest_key = 128;

constexpr OnScreenKey digit(char c, std::string_view text) {
    return {text, text, {static_cast<std::uint8_t>(c), 0}};
}

// In keyboard order, so a key's index is not its digit: index 0 types 1 and index 9 types 0.
constexpr std::array<OnScreenKey, 10> digits = {{
    digit('1', "1"),
    digit('2', "2"),
    digit('3', "3"),
    digit('4', "4"),
    digit('5', "5"),
    digit('6', "6"),
    digit('7', "7"),
    digit('8', "8"),
    digit('9', "9"),
    digit('0', "0"),
}};

// The eight steps by direction, then the pen's Space and the Q that ends the drawing.
constexpr std::array<OnScreenKey, 10> arrow_drawing = {{
    {"Home", "Home", {0, pc_scan::home}},
    {"Up", "ArrowUp", {0, pc_scan::up}},
    {"PgUp", "PageUp", {0, pc_scan::page_up}},
    {"Left", "ArrowLeft", {0, pc_scan::left}},
    {"Right", "ArrowRight", {0, pc_scan::right}},
    {"End", "End", {0, pc_scan::end}},
    {"Down", "ArrowDown", {0, pc_scan::down}},
    {"PgDn", "PageDown", {0, pc_scan::page_down}},
    {"Space", " ", {' ', 0}},
    {"Q", "q", {'q', 0}},
}};

constexpr std::array<OnScreenKey, 1> space = {{{"Space", " ", {' ', 0}}}};

// The stroke stays all zero; only the undo flag tells what this key asks for.
constexpr std::array<OnScreenKey, 1> undo = {{{"Undo", "", {}, true}}};

} // namespace

std::span<const OnScreenKey> on_screen_keys(KeyStrip strip) {
    switch (strip) {
    case KeyStrip::digits:
        return digits;
    case KeyStrip::arrow_drawing:
        return arrow_drawing;
    case KeyStrip::space:
        return space;
    case KeyStrip::undo:
        return undo;
    case KeyStrip::none:
        break;
    }
    return {};
}

Rect key_box(KeyStrip strip, std::size_t index) {
    const int count = static_cast<int>(on_screen_keys(strip).size());
    // An empty strip has to leave here, as the width below divides by count.
    if (count == 0) {
        return {};
    }
    // On a page 640 pixels wide, the ten digits get 64 each and start at 0, while Space alone is
    // held to 128 and starts at 256.
    const int width = std::min(widest_key, page_width / count);
    const int left = (page_width - width * count) / 2 + static_cast<int>(index) * width;
    return {left, key_strip_area.y1, left + width - 1, key_strip_area.y2};
}

// The boxes don't overlap, so the first hit is the only one; pixels beside a narrow row give
// nothing.
std::optional<std::size_t> key_at(KeyStrip strip, PagePixel at) {
    for (std::size_t i = 0; i < on_screen_keys(strip).size(); ++i) {
        if (key_box(strip, i).contains(at.x, at.y)) {
            return i;
        }
    }
    return std::nullopt;
}

void draw_key_strip(std::span<std::uint32_t> frame, KeyStrip strip) {
    const std::span<const OnScreenKey> keys = on_screen_keys(strip);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        draw_label_box(frame, key_box(strip, i), keys[i].label);
    }
}

} // namespace pip
