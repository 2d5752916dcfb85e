/*
 * Holds a copy of the last remembered display and compares new ones with it. Both comparisons
 * settle the cheap cases first (nothing remembered, an equal version, another mode or palette) and
 * only then look at pixels or cells. remember() copies only the content of the mode in use, which
 * is enough because a mode change is settled before any content is compared.
 */
#include "host/common/shown_picture.h"

#include "host/common/frame.h"

#include <algorithm>

namespace pip {

bool ShownPicture::same(const Display& display) const {
    if (!version_) {
        return false;
    }
    // Relies on every visible change giving the display another version. The reverse does not
    // hold, so a differing version still needs the full comparison.
    if (*version_ == display.version) {
        return true;
    }
    if (display.mode != mode_ || display.palette != palette_) {
        return false;
    }
    if (display.mode == ScreenMode::graphics) {
        return display.pages[0] == *page_;
    }
    return std::equal(display.text.begin(), display.text.end(), text_.begin(),
                      [](const TextCell& a, const TextCell& b) {
                          return a.code == b.code && a.attribute == b.attribute;
                      });
}

void ShownPicture::mark_changed_rows(const Display& display, std::span<bool> rows) const {
    // rows may be shorter than a page; marks past its end are cut off here and in the text branch.
    const auto height = std::min(rows.size(), static_cast<std::size_t>(page_height));
    if (!version_ || display.mode != mode_ || display.palette != palette_) {
        std::fill_n(rows.begin(), height, true);
        return;
    }
    if (*version_ == display.version) {
        return;
    }
    if (display.mode == ScreenMode::graphics) {
        const auto row_bytes = static_cast<std::ptrdiff_t>(page_width);
        for (std::size_t y = 0; y < height; ++y) {
            const auto shown = page_->begin() + static_cast<std::ptrdiff_t>(y) * row_bytes;
            const auto now = display.pages[0].begin() + static_cast<std::ptrdiff_t>(y) * row_bytes;
            // Flags are only raised, so marks set by the caller stay, and a row already marked
            // skips the comparison.
            rows[y] = rows[y] || !std::equal(now, now + row_bytes, shown);
        }
        return;
    }
    for (int row = 0; row < text_mode_rows; ++row) {
        const auto first = static_cast<std::ptrdiff_t>(row * text_mode_columns);
        const bool same_row = std::equal(
            display.text.begin() + first, display.text.begin() + first + text_mode_columns,
            text_.begin() + first, [](const TextCell& a, const TextCell& b) {
                return a.code == b.code && a.attribute == b.attribute;
            });
        if (!same_row) {
            // One changed cell marks the full height of its text row, text_cell_height page rows.
            for (std::size_t y = static_cast<std::size_t>(row * text_cell_height);
                 y < std::min(height, static_cast<std::size_t>((row + 1) * text_cell_height));
                 ++y) {
                rows[y] = true;
            }
        }
    }
}

void ShownPicture::remember(const Display& display) {
    // Storing a version also ends the state in which nothing is remembered.
    version_ = display.version;
    mode_ = display.mode;
    palette_ = display.palette;
    if (display.mode == ScreenMode::graphics) {
        *page_ = display.pages[0];
    } else {
        text_ = display.text;
    }
}

} // namespace pip
