// One row per outline picture of both chooser pages, for the checks every picture must pass,
// and the chooser cells' pick rectangles the thumbnails must stay inside.
#pragma once

#include "platform/machine.h"

#include <cstddef>
#include <vector>

namespace pip {

// Regions smaller than a picture's smallest that are meant, where the picture's fixed drawing
// makes them: the box holds the first pixel of each, count says how many there are.
struct SmallRegions {
    Rect box;
    int count = 0;
    const char* why = "";
};

struct PictureRow {
    int page; // 1 or 2
    int number;
    // How many closed regions the picture has, the background included; 0: not counted.
    std::size_t regions;
    // The fewest pixels any other region has: at least what a child's click finds (about 8x8).
    int smallest;
    // Points in shapes a child colours one by one: each must be a closed region of its own.
    std::vector<Point> shapes;
    // The regions under smallest that are meant, each box with its count and reason.
    std::vector<SmallRegions> allowed_small;
};

// Page one's fourteen pictures, then page two's fifteen.
const std::vector<PictureRow>& picture_rows();

// The pick rectangles of chooser cells 1 to 15, row by row, five cells to a row.
constexpr Rect pick_rectangles[] = {
    {43, 53, 116, 117},   {132, 53, 205, 117},  {220, 53, 293, 117},  {308, 53, 381, 117},
    {396, 53, 469, 117},  {43, 132, 116, 197},  {132, 132, 205, 197}, {220, 132, 293, 197},
    {308, 132, 381, 197}, {396, 132, 469, 197}, {43, 212, 116, 276},  {132, 212, 205, 276},
    {220, 212, 293, 276}, {308, 212, 381, 276}, {396, 212, 469, 276},
};

constexpr Rect pick_rectangle(int cell) {
    return pick_rectangles[cell - 1];
}

} // namespace pip
