/*
 * Compares a display with a remembered copy of its picture, cheapest test first: version, then
 * mode and palette, then the page's bytes or the text cells. A host's natural order is same, then
 * mark_changed_rows, then remember; once remember has run the versions match, and no row would be
 * marked.
 */
#include "host/common/shown_picture.h"

#include "host/common/frame.h"

#include <algorithm>
#include <cstring>

namespace pip {

namespace {

// memcmp, unlike an element-wise loop, compares a word at a time in every build, WebAssembly's
// included: a whole page is 224,000 bytes, compared after every change of the version.
bool same_bytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    return std::memcmp(a, b, count) == 0;
}

} // namespace

bool ShownPicture::same(const Display& display) {
    if (!version_) {
        return false;
    }
    if (*version_ == display.version) {
        return true;
    }
    // A new palette recolours the screen while the page's bytes stay equal, so it has to be
    // compared separately.
    if (display.mode != mode_ || display.palette != palette_) {
        return false;
    }
    const bool same_picture =
        display.mode == ScreenMode::graphics
            ? same_bytes(display.pages[0].data(), page_->data(), page_->size())
            : std::equal(display.text.begin(), display.text.end(), text_.begin(),
                         [](const TextCell& a, const TextCell& b) {
                             return a.code == b.code && a.attribute == b.attribute;
                         });
    if (same_picture) {
        // The loops rewrite the same text on every pass: until the next change the version is
        // enough.
        version_ = display.version;
    }
    return same_picture;
}

void ShownPicture::mark_changed_rows(const Display& display, std::span<bool> rows) const {
    // Limits the work to the shorter of rows and the page, so neither is overrun.
    const auto height = std::min(rows.size(), static_cast<std::size_t>(page_height));
    if (!version_ || display.mode != mode_ || display.palette != palette_) {
        std::fill_n(rows.begin(), height, true);
        return;
    }
    // Flags are only ever set here, never cleared, so marks the caller already had in rows
    // survive.
    if (*version_ == display.version) {
        return;
    }
    if (display.mode == ScreenMode::graphics) {
        for (std::size_t y = 0; y < height; ++y) {
            const std::size_t first = y * page_width;
            // A row already marked skips the comparison.
            rows[y] = rows[y] || !same_bytes(display.pages[0].data() + first, page_->data() + first,
                                             page_width);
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
            // One text row covers text_cell_height page rows, so a single changed cell marks that
            // whole band, cut off at height.
            for (std::size_t y = static_cast<std::size_t>(row * text_cell_height);
                 y < std::min(height, static_cast<std::size_t>((row + 1) * text_cell_height));
                 ++y) {
                rows[y] = true;
            }
        }
    }
}

void ShownPicture::remember(const Display& display) {
    version_ = display.version;
    mode_ = display.mode;
    palette_ = display.palette;
    // Only the current mode's buffer is copied. The other goes stale, which does no harm because
    // both comparisons check mode_ before reading either.
    if (display.mode == ScreenMode::graphics) {
        *page_ = display.pages[0];
    } else {
        text_ = display.text;
    }
}

} // namespace pip
