/*
 * Draws boxed text straight into a frame of pixels. draw_overlay_message works out a box that fits
 * its text and hands it to draw_label_box, which paints the box, cuts and centres the text, and
 * sets each glyph bit through put, where the clipping is done.
 */
#include "host/common/overlay_message.h"

#include "platform/display.h"
#include "platform/font.h"

#include <algorithm>

namespace pip {

namespace {

constexpr int glyph_size = 8;
constexpr int padding = 4; // between the frame and the text, on every side
constexpr std::uint32_t box_rgb = 0x000000;
constexpr std::uint32_t ink_rgb = 0xFFFFFF;

// Tests x and y separately: an x past the right edge would otherwise land at the start of the next
// row.
void put(std::span<std::uint32_t> frame, int x, int y, std::uint32_t rgb) {
    if (x >= 0 && x < page_width && y >= 0 && y < page_height) {
        frame[static_cast<std::size_t>(y * page_width + x)] = rgb;
    }
}

} // namespace

void draw_label_box(std::span<std::uint32_t> frame, Rect box, std::string_view text) {
    // put checks coordinates against the page, not the span's size, so a shorter frame is left
    // untouched here.
    if (frame.size() < static_cast<std::size_t>(page_pixels)) {
        return;
    }
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) {
            const bool edge = x == box.x1 || y == box.y1 || x == box.x2 || y == box.y2;
            put(frame, x, y, edge ? ink_rgb : box_rgb);
        }
    }
    // The - 2 leaves out the frame's two side columns: a box 64 wide has room for 62 / 8 = 7
    // characters. A box too narrow for one gives 0 and is drawn without text.
    const int room = std::max(0, (box.x2 - box.x1 + 1 - 2) / glyph_size);
    text = text.substr(0, static_cast<std::size_t>(room));
    const int left = (box.x1 + box.x2 + 1 - static_cast<int>(text.size()) * glyph_size) / 2;
    const int top = (box.y1 + box.y2 + 1 - glyph_size) / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& rows = glyph(static_cast<std::uint8_t>(text[i]));
        const int x0 = left + static_cast<int>(i) * glyph_size;
        for (int row = 0; row < glyph_size; ++row) {
            for (int bit = 0; bit < glyph_size; ++bit) {
                // The highest bit of a glyph row is its leftmost pixel.
                if ((rows[static_cast<std::size_t>(row)] & (0x80 >> bit)) != 0) {
                    put(frame, x0 + bit, top + row, ink_rgb);
                }
            }
        }
    }
}

void draw_overlay_message(std::span<std::uint32_t> frame, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Longer texts than fit the page are cut, so the sizes below stay small.
    text = text.substr(0, page_width / glyph_size);
    // The last 2 is the frame, a pixel on each side: "Saved" gives 40 + 8 + 2 = 50, so its box
    // runs from x 231 to 280.
    const int width = static_cast<int>(text.size()) * glyph_size + 2 * padding + 2;
    constexpr int height = glyph_size + 2 * padding + 2;
    static_assert(height == overlay_message_height);
    const int left = overlay_message_centre_x - width / 2;
    const int top = overlay_message_top;
    draw_label_box(frame, {left, top, left + width - 1, top + height - 1}, text);
}

} // namespace pip
