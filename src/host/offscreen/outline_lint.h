// The gallery's lint of one outline picture: the places where a fill will surprise a child.
// Outlines are colour-7 pixels joined into 8-connected strokes; an end is an outline pixel with
// exactly one outline neighbour. The lint looks at the ends inside the drawing area and at the
// regions a fill sees there.
#pragma once

#include "host/offscreen/gallery.h"

#include <vector>

namespace pip {

// An end that stops short of another outline: gap open pixels between them, 1 or 2. A fill
// leaks through such a gap, or the line looks as if it missed.
struct NearMiss {
    Point end;
    Point other; // the nearest pixel of the other outline
    int gap = 0;
};

// A region a child can hardly hit: fewer than sliver_pixels, or no 3x3 block of it anywhere.
struct Sliver {
    Point first; // always inside it
    int pixels = 0;
};

struct OutlineLint {
    std::vector<NearMiss> near_misses;
    std::vector<Point> loose_ends; // ends with no other outline within the gap
    std::vector<Sliver> slivers;
    // Regions under small_region_pixels: too small for a child's click to find (about 8x8),
    // unless they are meant, as the counters of letters are.
    std::vector<Region> small_regions;
};

constexpr int sliver_pixels = 30;
constexpr int small_region_pixels = 60;

// Ends and regions inside area, ordered from the top left. The map must come from the same page
// and area.
OutlineLint lint_outlines(const Page& page, const Rect& area, const RegionMap& map);

} // namespace pip
