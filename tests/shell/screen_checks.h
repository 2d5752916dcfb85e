// Looking at a page the way a person checks the screen: text printed in a cell, the colours in a
// rectangle.
#pragma once

#include "platform/display.h"
#include "platform/font.h"
#include "platform/machine.h"

#include <set>
#include <string_view>

namespace pip {

inline int pixel_of(const Page& page, int x, int y) {
    return page[static_cast<std::size_t>(y * page_width + x)];
}

// Whether the cells from (row, column) show text in colour, each glyph opaque on colour 0.
inline bool shows_text(const Page& page, int row, int column, std::string_view text, int colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = glyph(static_cast<std::uint8_t>(text[i]));
        const int left = 8 * (column - 1 + static_cast<int>(i));
        const int top = 8 * (row - 1);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const int want = (g[static_cast<std::size_t>(r)] >> (7 - c) & 1) ? colour : 0;
                if (pixel_of(page, left + c, top + r) != want) {
                    return false;
                }
            }
        }
    }
    return true;
}

// The colours found in a rectangle, both corners included.
inline std::set<int> colours_in(const Page& page, Rect r) {
    std::set<int> found;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            found.insert(pixel_of(page, x, y));
        }
    }
    return found;
}

inline bool same_area(const Page& a, const Page& b, Rect r) {
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            if (pixel_of(a, x, y) != pixel_of(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace pip
