// Looking at what a drawing left on page 0: the lit pixels, their bounding box, and where a
// 4-connected fill started at a point would get to.
#pragma once

#include "platform/machine.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pip {

inline std::vector<Point> lit_pixels(const Machine& m) {
    std::vector<Point> lit;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (m.pixel(x, y) != 0) {
                lit.push_back({x, y});
            }
        }
    }
    return lit;
}

// The bounding box of the lit pixels; none on a blank page.
inline std::optional<Rect> lit_box(const Machine& m) {
    std::optional<Rect> box;
    for (const Point p : lit_pixels(m)) {
        if (!box) {
            box = Rect{p.x, p.y, p.x, p.y};
        }
        box = Rect{std::min(box->x1, p.x), std::min(box->y1, p.y), std::max(box->x2, p.x),
                   std::max(box->y2, p.y)};
    }
    return box;
}

// The bounding box of what a 4-connected walk from start reaches without crossing a pixel of
// colour border, as a flood fill would; none when start is itself a border pixel.
inline std::optional<Rect> reach(const Machine& m, Point start, int border) {
    if (m.pixel(start.x, start.y) == border) {
        return std::nullopt;
    }
    std::vector<bool> seen(page_pixels);
    std::vector<Point> todo{start};
    seen[static_cast<std::size_t>(start.y * page_width + start.x)] = true;
    Rect box{start.x, start.y, start.x, start.y};
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
               std::max(box.y2, p.y)};
        for (const Point n :
             {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
            if (n.x < 0 || n.x >= page_width || n.y < 0 || n.y >= page_height) {
                continue;
            }
            const auto at = static_cast<std::size_t>(n.y * page_width + n.x);
            if (!seen[at] && m.pixel(n.x, n.y) != border) {
                seen[at] = true;
                todo.push_back(n);
            }
        }
    }
    return box;
}

} // namespace pip
