// Line art for the own pictures' tests: a white grey-scale image with lines drawn on it.
#pragma once

#include "pictures/own_outline.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pip {

// A white grey-scale image to draw lines on, black unless a grey is given.
struct Sheet {
    int width, height;
    std::vector<std::uint8_t> grey;
    Sheet(int w, int h) : width(w), height(h), grey(static_cast<std::size_t>(w * h), 255) {}
    std::uint8_t& at(int x, int y) { return grey[static_cast<std::size_t>(y * width + x)]; }
    void ink(int x, int y, std::uint8_t value = 0) { at(x, y) = value; }
    // One pixel wide, 8-connected: a step in x for every pixel, y following the slope.
    void line(int x1, int y1, int x2, int y2, std::uint8_t value = 0) {
        for (int x = x1; x <= x2; ++x) {
            ink(x, y1 + (y2 - y1) * (x - x1) / std::max(x2 - x1, 1), value);
        }
    }
    void box(int x1, int y1, int x2, int y2, std::uint8_t value = 0) {
        for (int x = x1; x <= x2; ++x) {
            ink(x, y1, value);
            ink(x, y2, value);
        }
        for (int y = y1; y <= y2; ++y) {
            ink(x1, y, value);
            ink(x2, y, value);
        }
    }
    void fill(int x1, int y1, int x2, int y2, std::uint8_t value = 0) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                ink(x, y, value);
            }
        }
    }
    ImageView view() const { return {width, height, 1, grey}; }
};

} // namespace pip
