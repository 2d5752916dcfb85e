/*
 * Draws the display's graphics page or text cells into a caller's pixel buffer, a half-open range
 * of page rows at a time. render_frame_rows clamps the range and checks the buffer's size, then
 * picks a helper by display mode; the helpers index the buffer unchecked and rely on that. The
 * whole-page calls go through the same route.
 */
#include "host/common/frame.h"

#include "platform/font.h"

#include <algorithm>
#include <array>

namespace pip {

namespace {

void render_graphics(const Display& display, std::span<std::uint32_t> out, int first_row,
                     int end_row) {
    std::array<std::uint32_t, 16> colours{};
    // The palette is resolved once here, so the pixel loop is only a table lookup; its & 15 keeps
    // each index inside these 16 entries.
    for (std::size_t a = 0; a < colours.size(); ++a) {
        colours[a] = ega_rgb(display.palette[a]);
    }
    const Page& page = display.pages[0];
    const auto end = static_cast<std::size_t>(end_row * page_width);
    for (auto i = static_cast<std::size_t>(first_row * page_width); i < end; ++i) {
        out[i] = colours[page[i] & 15];
    }
}

void render_text(const Display& display, std::span<std::uint32_t> out, bool blink_on, int first_row,
                 int end_row) {
    constexpr int glyph_top = (text_cell_height - 8) / 2;
    const int first_cell_row = first_row / text_cell_height;
    const int end_cell_row = (end_row + text_cell_height - 1) / text_cell_height;
    for (int row = first_cell_row; row < end_cell_row; ++row) {
        for (int column = 0; column < text_mode_columns; ++column) {
            const TextCell& cell =
                display.text[static_cast<std::size_t>(row * text_mode_columns + column)];
            const std::uint32_t ink = ega_rgb(display.palette[cell.attribute & 15]);
            // The paper gets only three bits because bit 7 means blinking: 0x9E is ink 14 on paper
            // 1, blinking.
            const std::uint32_t paper = ega_rgb(display.palette[(cell.attribute >> 4) & 7]);
            const bool hidden = (cell.attribute & 0x80) != 0 && !blink_on;
            const Glyph& rows = glyph(cell.code);
            for (int y = std::max(0, first_row - row * text_cell_height);
                 y < std::min(text_cell_height, end_row - row * text_cell_height); ++y) {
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
    render_frame_rows(display, out, blink_on, 0, page_height);
}

void render_frame_rows(const Display& display, std::span<std::uint32_t> out, bool blink_on,
                       int first_row, int end_row) {
    first_row = std::clamp(first_row, 0, page_height);
    // Clamped against the already clamped first_row, so a reversed range becomes empty.
    end_row = std::clamp(end_row, first_row, page_height);
    if (out.size() < static_cast<std::size_t>(page_pixels)) {
        return;
    }
    if (display.mode == ScreenMode::graphics) {
        render_graphics(display, out, first_row, end_row);
    } else {
        render_text(display, out, blink_on, first_row, end_row);
    }
}

std::vector<std::uint32_t> shot_pixels(const Display& display) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page_pixels));
    render_frame(display, pixels);
    return pixels;
}

} // namespace pip
