// Saving a rectangle of page 0 into an image buffer and putting it back with copy, AND or XOR.
//
// After its two header words (width in pixels, height) the buffer holds each row as its four bit
// planes, plane 0 first, 8 pixels to a byte with the most significant bit leftmost, each plane
// row padded to whole bytes. The bytes fill the 16-bit words low byte first. Four plane rows
// always make an even number of bytes, so every row starts on a whole word.
//
// The pen stays where it is: the period machine never moved it for rectangles.
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>

namespace pip {
namespace {

constexpr std::size_t header_words = 2;

std::int64_t plane_row_bytes(std::int64_t width) {
    return (width + 7) / 8;
}

// The words a rectangle of width x height pixels takes, header included.
std::int64_t words_needed(std::int64_t width, std::int64_t height) {
    return static_cast<std::int64_t>(header_words) + height * 4 * plane_row_bytes(width) / 2;
}

std::uint8_t data_byte(const ImageBuffer& buffer, std::int64_t at) {
    const std::uint16_t word = buffer[header_words + static_cast<std::size_t>(at / 2)];
    return static_cast<std::uint8_t>(at % 2 == 0 ? word & 0xFF : word >> 8);
}

void set_data_byte(ImageBuffer& buffer, std::int64_t at, std::uint8_t byte) {
    std::uint16_t& word = buffer[header_words + static_cast<std::size_t>(at / 2)];
    word = at % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | byte)
                       : static_cast<std::uint16_t>((word & 0x00FF) | byte << 8);
}

} // namespace

bool Machine::save_rectangle(int x1, int y1, int x2, int y2, ImageBuffer& buffer) {
    const Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const Rect page{0, 0, page_width - 1, page_height - 1};
    // Checked before any size is worked out, so far-off corners cannot overflow it.
    if (!page.contains(r.x1, r.y1) || !page.contains(r.x2, r.y2) ||
        words_needed(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1) > static_cast<std::int64_t>(buffer.size())) {
        charge(0.0);
        return false;
    }
    const int width = r.x2 - r.x1 + 1;
    const int height = r.y2 - r.y1 + 1;
    buffer[0] = static_cast<std::uint16_t>(width);
    buffer[1] = static_cast<std::uint16_t>(height);
    std::int64_t at = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        const std::uint8_t* row = display_.pages[0].data() + y * page_width + r.x1;
        for (int plane = 0; plane < 4; ++plane) {
            for (int first = 0; first < width; first += 8) {
                std::uint8_t byte = 0;
                for (int i = 0; i < std::min(8, width - first); ++i) {
                    byte |= static_cast<std::uint8_t>(((row[first + i] >> plane) & 1) << (7 - i));
                }
                set_data_byte(buffer, at++, byte);
            }
        }
    }
    charge(pace::rectangle_pixel_s * width * height);
    return true;
}

void Machine::restore_rectangle(int x, int y, const ImageBuffer& buffer, PutAction action) {
    std::int64_t pixels = 0;
    const std::int64_t width = buffer.size() >= header_words ? buffer[0] : 0;
    const std::int64_t height = buffer.size() >= header_words ? buffer[1] : 0;
    const bool whole = width > 0 && height > 0 &&
                       words_needed(width, height) <= static_cast<std::int64_t>(buffer.size());
    // The part on the page, in the rectangle's own columns and rows.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t right = std::min<std::int64_t>(width - 1, page_width - 1 - std::int64_t{x});
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t{y});
    const std::int64_t bottom =
        std::min<std::int64_t>(height - 1, page_height - 1 - std::int64_t{y});
    if (whole && display_.mode == ScreenMode::graphics && left <= right && top <= bottom) {
        const std::int64_t plane_bytes = plane_row_bytes(width);
        for (std::int64_t row = top; row <= bottom; ++row) {
            std::uint8_t* out = display_.pages[0].data() + (y + row) * page_width;
            const std::int64_t row_start = row * 4 * plane_bytes;
            for (std::int64_t column = left; column <= right; ++column) {
                std::uint8_t colour = 0;
                for (int plane = 0; plane < 4; ++plane) {
                    const std::uint8_t byte =
                        data_byte(buffer, row_start + plane * plane_bytes + column / 8);
                    colour |= static_cast<std::uint8_t>(((byte >> (7 - column % 8)) & 1) << plane);
                }
                std::uint8_t& pixel = out[x + column];
                switch (action) {
                case PutAction::copy:
                    pixel = colour;
                    break;
                case PutAction::and_with:
                    pixel &= colour;
                    break;
                case PutAction::xor_with:
                    pixel ^= colour;
                    break;
                }
            }
        }
        pixels = (right - left + 1) * (bottom - top + 1);
        ++display_.version;
    }
    charge(pace::rectangle_pixel_s * static_cast<double>(pixels));
}

} // namespace pip
