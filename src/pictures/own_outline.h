// What an own picture becomes on the screen: the outline pixels of a box of the drawing area, and
// the geometry of fitting an image into a box at the shape the 4:3 monitor shows.
#pragma once

#include "platform/machine.h"
#include "program/screen_layout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pip {

// Where an own picture is fitted: inside the drawing area's frame.
constexpr Rect own_picture_area = drawing_area_inside;

// Rows of 8-bit samples, top to bottom, without padding. channels: 1 grey, 2 grey and alpha,
// 3 RGB, 4 RGBA.
struct ImageView {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::span<const std::uint8_t> samples;
};

// The outline pixels of a box of the screen, row by row: 1 where colour 7 goes.
struct Outline {
    Rect box{0, 0, -1, -1}; // no pixels when the image had none
    std::vector<std::uint8_t> ink;

    int width() const { return box.x2 - box.x1 + 1; }
    int height() const { return box.y2 - box.y1 + 1; }
    // Screen coordinates; false outside the box.
    bool inked(int x, int y) const;
    int inked_pixels() const;
};

// How an image's pixels are shaped on the screen.
enum class SourcePixels {
    square, // an image file: fitted so that it looks as it does on a square-pixel display
    screen, // pixels of this screen already (an outline being shrunk into a thumbnail)
};

// The box a width x height image takes in area: as large as fits at its shape, centred.
Rect fitted_box(int width, int height, const Rect& area, SourcePixels pixels);

// Box cell t of count cells over an image side of length pixels covers the image's
// [t * length / count, (t + 1) * length / count): the pixels it touches, first and last.
constexpr std::int64_t first_touched(std::int64_t t, std::int64_t length, std::int64_t count) {
    return t * length / count;
}
constexpr std::int64_t last_touched(std::int64_t t, std::int64_t length, std::int64_t count) {
    return ((t + 1) * length - 1) / count;
}

} // namespace pip
