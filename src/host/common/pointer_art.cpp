/*
 * Stamps the character art row by row into a page-sized frame, skipping whatever falls outside the
 * page, so a position partly or wholly off it is fine.
 */
#include "host/common/pointer_art.h"

#include "platform/display.h"

namespace pip {

void draw_pointer(std::span<std::uint32_t> frame, int x, int y) {
    if (frame.size() < static_cast<std::size_t>(page_pixels)) {
        return;
    }
    for (std::size_t row = 0; row < pointer_art.size(); ++row) {
        const int py = y + static_cast<int>(row);
        if (py < 0 || py >= page_height) {
            continue;
        }
        const std::string_view line = pointer_art[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            const int px = x + static_cast<int>(column);
            // More than a bounds check: without it, px = 640 would land on the first pixel of the
            // next row.
            if (px < 0 || px >= page_width || line[column] == '.') {
                continue;
            }
            frame[static_cast<std::size_t>(py * page_width + px)] =
                line[column] == '#' ? pointer_outline_rgb : pointer_inside_rgb;
        }
    }
}

} // namespace pip
