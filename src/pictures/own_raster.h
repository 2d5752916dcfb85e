// The small raster toolkit the own-picture conversion works with: a plane of values, running
// maximum and minimum filters over square windows, and connected parts of a mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pip {

template <typename T> struct Plane {
    int width = 0;
    int height = 0;
    std::vector<T> values;

    Plane() = default;
    Plane(int w, int h, T fill)
        : width(w), height(h),
          values(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    T& at(int x, int y) { return values[index(x, y)]; }
    T at(int x, int y) const { return values[index(x, y)]; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

using Mask = Plane<std::uint8_t>; // 1 where ink is

// What a filter window sees beyond the plane's edges: nothing (the window is cut short there),
// or ink (the drawing area's frame, for the masks).
enum class Beyond { nothing, ink };

// Each value the largest within radius of it, in a square window, counting beyond for the values
// past the plane's edges; linear time in the plane, whatever the radius.
Plane<std::uint16_t> max_filter(const Plane<std::uint16_t>& plane, int radius,
                                std::uint16_t beyond);
// Each value the smallest within radius of it, in the square window cut short at the edges.
Plane<std::uint16_t> min_filter(const Plane<std::uint16_t>& plane, int radius);
// The mask grown by one pixel every way and shrunk back: breaks of one or two pixels joined.
Mask close_mask(const Mask& mask, Beyond beyond);

// The connected parts of the pixels whose mask value is value: 4-connected (as a flood fill
// spreads) or 8-connected (as a line holds together). part is -1 elsewhere.
struct Parts {
    Plane<int> part;
    std::vector<int> pixels;   // of each part
    std::vector<bool> at_edge; // whether the part touches the plane's edge
};
enum class Neighbours { four, eight };
Parts connected_parts(const Mask& mask, std::uint8_t value, Neighbours neighbours);

} // namespace pip
