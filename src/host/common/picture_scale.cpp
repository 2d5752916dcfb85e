/*
 * Scales part of a screen frame by picking the nearest source pixel, without blending, so the
 * output holds only colours the frame had. saved_screen_image takes its width from width_at_4_3
 * and passes it to scaled_area; black_and_white packs any such image into bits.
 */
#include "host/common/picture_scale.h"

#include <algorithm>
#include <cmath>

namespace pip {

int width_at_4_3(const Rect& area, int height) {
    const double columns = area.x2 - area.x1 + 1;
    const double rows = area.y2 - area.y1 + 1;
    // For the whole 640 x 350 screen at height 960 this is 960 * 640 * 35 / (350 * 48) = 1280.
    return static_cast<int>(std::lround(height * columns * 35.0 / (rows * 48.0)));
}

Image scaled_area(std::span<const std::uint32_t> frame, const Rect& area, int width, int height) {
    // A negative size counts as 0 and gives an empty image; a frame that is too short gives a
    // black one of the size asked for.
    Image image{std::max(width, 0), std::max(height, 0), {}};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    if (frame.size() < static_cast<std::size_t>(page_pixels) || image.pixels.empty()) {
        return image;
    }
    const long long columns = std::max(area.x2 - area.x1 + 1, 1);
    const long long rows = std::max(area.y2 - area.y1 + 1, 1);
    // The source column of each output column, worked out once for all rows.
    std::vector<int> source_x(static_cast<std::size_t>(image.width));
    for (int x = 0; x < image.width; ++x) {
        // The centre of column x lies at (2x + 1) / (2 * width) of the area. With 640 columns
        // drawn 1280 wide, x = 1 gives 1920 / 2560 = 0 and x = 2 gives 3200 / 2560 = 1, so each
        // column appears twice.
        source_x[static_cast<std::size_t>(x)] =
            std::clamp(static_cast<int>(area.x1 + (2LL * x + 1) * columns / (2LL * image.width)), 0,
                       page_width - 1);
    }
    for (int y = 0; y < image.height; ++y) {
        const int sy =
            std::clamp(static_cast<int>(area.y1 + (2LL * y + 1) * rows / (2LL * image.height)), 0,
                       page_height - 1);
        const std::uint32_t* row = frame.data() + static_cast<std::size_t>(sy) * page_width;
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            out[x] = row[source_x[static_cast<std::size_t>(x)]];
        }
    }
    return image;
}

BlackAndWhite black_and_white(const Image& image) {
    const auto width = static_cast<std::size_t>(image.width);
    // Rounded up to whole bytes: a width of 10 takes 2 bytes a row.
    BlackAndWhite picture{image.width, image.height, (width + 7) / 8, {}};
    picture.bytes.resize(picture.stride * static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::uint32_t* pixel = image.pixels.data() + y * width;
        std::uint8_t* row = picture.bytes.data() + y * picture.stride;
        for (std::size_t first = 0; first < width; first += 8) {
            const std::size_t dots = std::min<std::size_t>(8, width - first);
            unsigned bits = 0;
            for (std::size_t i = 0; i < dots; ++i) {
                // The leftmost dot goes to the highest bit, and the mask keeps the top byte from
                // counting as colour. At width 10 the second byte holds two dots, in bits 7 and 6,
                // and its other bits stay 0.
                bits |= unsigned{(pixel[first + i] & 0xFFFFFF) != 0} << (7 - i);
            }
            row[first / 8] = static_cast<std::uint8_t>(bits);
        }
    }
    return picture;
}

Image saved_screen_image(std::span<const std::uint32_t> frame) {
    return scaled_area(frame, whole_screen, width_at_4_3(whole_screen, saved_screen_height),
                       saved_screen_height);
}

} // namespace pip
