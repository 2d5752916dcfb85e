// Straight lines, boxes and filled boxes: the stroke that lines and path strings share.
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <cstdlib>

namespace pip {

int Machine::stroke(Point from, Point to, int colour) {
    // Bresenham, both end pixels included. Far-off coordinates are walked only where they can
    // meet the page, so absurd values cost no time.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    const int pixels = std::max(dx, -dy) + 1;
    const bool off_page = std::max(from.x, to.x) < 0 || std::min(from.x, to.x) >= page_width ||
                          std::max(from.y, to.y) < 0 || std::min(from.y, to.y) >= page_height;
    if (off_page || pixels > 1 << 20) {
        return pixels;
    }
    long error = static_cast<long>(dx) + dy;
    int x = from.x;
    int y = from.y;
    for (;;) {
        put_pixel(x, y, colour);
        if (x == to.x && y == to.y) {
            break;
        }
        const long twice = 2 * error;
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
    int pixels = 0;
    if (display_.mode == ScreenMode::graphics) {
        switch (shape) {
        case LineShape::line:
            pixels = stroke(from, to, c);
            break;
        case LineShape::box:
            pixels = stroke(from, {to.x, from.y}, c) + stroke({to.x, from.y}, to, c) +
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
