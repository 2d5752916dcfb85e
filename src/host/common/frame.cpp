#include "host/common/frame.h"

#include "platform/font.h"

#include <array>

namespace pip {

namespace {

void render_graphics(const Display& display, std::span<std::uint32_t> out) {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t a = 0; a < colours.size(); ++a) {
        colours[a] = ega_rgb(display.palette[a]);
    }
    const Page& page = display.pages[0];
    for (std::size_t i = 0; i < page.size(); ++i) {
        out[i] = colours[page[i] & 15];
    }
}

void render_text(const Display& display, std::span<std::uint32_t> out, bool blink_on) {
    constexpr int glyph_top = (text_cell_height - 8) / 2;
    for (int row = 0; row < text_mode_rows; ++row) {
        for (int column = 0; column < text_mode_columns; ++column) {
            const TextCell& cell =
                display.text[static_cast<std::size_t>(row * text_mode_columns + column)];
            const std::uint32_t ink = ega_rgb(display.palette[cell.attribute & 15]);
            const std::uint32_t paper = ega_rgb(display.palette[(cell.attribute >> 4) & 7]);
            const bool hidden = (cell.attribute & 0x80) != 0 && !blink_on;
            const Glyph& rows = glyph(cell.code);
            for (int y = 0; y < text_cell_height; ++y) {
                const int glyph_row = y - glyph_top;
                const std::uint8_t bits = glyph_row >= 0 && glyph_row < 8 && !hidden
                                              ? rows[static_cast<std::size_t>(glyph_row)]
                                              : 0;
                std::uint32_t* line = &out[static_cast<std::size_t>(
                    (row * text_cell_height + y) * page_width + column * 8)];
                for (int x = 0; x < 8; ++x) {
                    line[x] = (bits >> (7 - x)) & 1 ? ink : paper;
                }
            }
        }
    }
}

} // namespace

void render_frame(const Display& display, std::span<std::uint32_t> out, bool blink_on) {
    if (out.size() < static_cast<std::size_t>(page_pixels)) {
        return;
    }
    if (display.mode == ScreenMode::graphics) {
        render_graphics(display, out);
    } else {
        render_text(display, out, blink_on);
    }
}

} // namespace pip
