// Straight lines, boxes and filled boxes: the stroke that lines and path strings share.
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace pip {

namespace {

// The steps k in [0, steps] at which a walk along one axis, from `from` by `step` (1 or -1) a
// step, is inside [0, size).
std::pair<std::int64_t, std::int64_t> steps_inside(std::int64_t from, int step, int size,
                                                   std::int64_t steps) {
    if (step > 0) {
        return {std::max<std::int64_t>(0, -from), std::min(steps, size - 1 - from)};
    }
    return {std::max<std::int64_t>(0, from - (size - 1)), std::min(steps, from)};
}

} // namespace

int Machine::stroke(Point from, Point to, int colour) {
    // Bresenham, both end pixels included. Ends may lie anywhere in int, so differences are taken
    // in 64 bits; both are below 2^32.
    const std::int64_t dx = std::abs(std::int64_t{to.x} - from.x);
    const std::int64_t dy = -std::abs(std::int64_t{to.y} - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    const bool x_major = dx >= -dy;
    const std::int64_t steps = std::max(dx, -dy);
    const std::int64_t rise = std::min(dx, -dy);
    const int pixels =
        static_cast<int>(std::min<std::int64_t>(steps + 1, std::numeric_limits<int>::max()));

    // The major axis advances one pixel every step, so the steps that can meet the page follow
    // from it alone, and a line of any length walks at most a page's width of them.
    const auto [first, last] = x_major ? steps_inside(from.x, sx, page_width, steps)
                                       : steps_inside(from.y, sy, page_height, steps);
    if (first > last) {
        return pixels;
    }
    // The walk's state at step `first`, without walking there: after k steps the minor axis has
    // advanced k * rise / steps rounded, halves up. With k * rise = whole * steps + part (exact in
    // 64 unsigned bits), the error term is dx + dy plus or minus that rounding's remainder.
    std::int64_t advance = 0;
    std::int64_t remainder = 0;
    if (first > 0) { // the walk starts off the page
        const std::uint64_t product =
            static_cast<std::uint64_t>(first) * static_cast<std::uint64_t>(rise);
        const auto whole = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(steps));
        const auto part = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(steps));
        const bool rounds_up = 2 * part >= steps;
        advance = whole + (rounds_up ? 1 : 0);
        remainder = rounds_up ? steps - part : -part;
    }
    std::int64_t error = x_major ? dx + dy + remainder : dx + dy - remainder;
    int x = static_cast<int>(from.x + std::int64_t{sx} * (x_major ? first : advance));
    int y = static_cast<int>(from.y + std::int64_t{sy} * (x_major ? advance : first));
    for (std::int64_t k = first;; ++k) {
        put_pixel(x, y, colour);
        if (k == last) {
            break;
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

void Machine::draw_line(Point from, Point to, std::optional<int> colour, LineShape shape) {
    const int c = colour.value_or(foreground_) & 15;
    drawing_colour_ = c;
    std::int64_t pixels = 0; // a box's four sides may each count up to 2^31 - 1
    if (display_.mode == ScreenMode::graphics) {
        switch (shape) {
        case LineShape::line:
            pixels = stroke(from, to, c);
            break;
        case LineShape::box:
            pixels = std::int64_t{stroke(from, {to.x, from.y}, c)} + stroke({to.x, from.y}, to, c) +
                     stroke(to, {from.x, to.y}, c) + stroke({from.x, to.y}, from, c);
            break;
        case LineShape::filled_box: {
            const int x1 = std::max(std::min(from.x, to.x), clip_area_.x1);
            const int x2 = std::min(std::max(from.x, to.x), clip_area_.x2);
            const int y1 = std::max(std::min(from.y, to.y), clip_area_.y1);
            const int y2 = std::min(std::max(from.y, to.y), clip_area_.y2);
            for (int y = y1; y <= y2 && x1 <= x2; ++y) {
                std::fill_n(&display_.pages[0][static_cast<std::size_t>(y * page_width + x1)],
                            x2 - x1 + 1, static_cast<std::uint8_t>(c));
                pixels += x2 - x1 + 1;
            }
            ++display_.version;
            break;
        }
        }
    }
    pen_ = to;
    charge(pace::stroke_s + pace::stroke_pixel_s * pixels);
}

} // namespace pip
