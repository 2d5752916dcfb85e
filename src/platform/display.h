// What the emulated EGA shows: two graphics pages of attributes, the 16-entry palette into the
// 64 EGA colours, and the 80x25 text screen that the program ends on. Hosts read it to present a
// frame; the machine is the only writer.
#pragma once

#include <array>
#include <cstdint>

namespace pip {

constexpr int page_width = 640;
constexpr int page_height = 350;
constexpr int page_pixels = page_width * page_height;
constexpr int text_mode_columns = 80;
constexpr int text_mode_rows = 25;

// One byte per pixel, holding the attribute 0-15, row by row from the top left.
using Page = std::array<std::uint8_t, page_pixels>;

enum class ScreenMode { graphics, text };

// A cell of the 80x25 text mode. The attribute is laid out as on the adapter: bits 0-3
// foreground, bits 4-6 background, bit 7 blink.
struct TextCell {
    std::uint8_t code = ' ';
    std::uint8_t attribute = 0x07;
};

using Palette = std::array<std::uint8_t, 16>;

constexpr Palette default_palette = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

struct Display {
    ScreenMode mode = ScreenMode::graphics;
    std::array<Page, 2> pages{};
    Palette palette = default_palette;
    std::array<TextCell, text_mode_columns * text_mode_rows> text{};
    // Bumped on every change a viewer could see (page 0, palette, mode, text screen), so a host
    // presents only when something changed.
    std::uint64_t version = 0;
};

// 0xRRGGBB of an EGA colour 0-63 (bits: 0 blue, 1 green, 2 red at 2/3, 3-5 the same at 1/3).
constexpr std::uint32_t ega_rgb(int ega_colour) {
    auto level = [ega_colour](int strong_bit, int weak_bit) -> std::uint32_t {
        return ((ega_colour >> strong_bit) & 1) * 0xAA + ((ega_colour >> weak_bit) & 1) * 0x55;
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

} // namespace pip
