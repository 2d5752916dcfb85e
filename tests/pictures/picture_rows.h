// One row per outline picture of both chooser pages, for the checks every picture must pass,
// and the chooser cells' pick rectangles the thumbnails must stay inside.
#pragma once

#include "pictures/chooser_cells.h"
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

// The pick rectangle of chooser cell 1 to 15, where the chooser pick looks.
constexpr Rect pick_rectangle(int cell) {
    return chooser_pick_rectangle(cell);
}

} // namespace pip
