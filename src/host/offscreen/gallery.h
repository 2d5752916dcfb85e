// `pippaloo --gallery DIR`: every outline picture and both chooser pages drawn on the working
// screen and written out for the picture artists, with a region map and a report that show
// leaks, slivers and strokes outside the drawing area (docs/scripting.md, "Gallery").
#pragma once

#include "platform/display.h"
#include "platform/machine.h"
#include "program/screen_layout.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pip {

class Easel;

// Where regions are counted: inside the drawing area's frame.
constexpr Rect region_area = drawing_area_inside;
// Where a picture may draw; outside it only the pen-placing points at (0, 0) and (100, 0).
constexpr Rect picture_bounds = drawing_area_clip;

struct Region {
    int pixels = 0;
    Point first; // its first pixel from the top left: always inside it
};

struct RegionMap {
    std::vector<Region> regions;
    // Per pixel of the page: 0 for colour-7 pixels and pixels outside the area, else the
    // region's number from 1.
    std::vector<int> labels;
};

// The 4-connected regions of pixels other than colour 7 inside area, numbered in the order
// their first pixels come from the top left.
RegionMap find_regions(const Page& page, const Rect& area);

// Pixels that differ between before and after outside picture_bounds, but for the two points
// that place the pen.
std::vector<Point> pixels_out_of_bounds(const Page& before, const Page& after);

// 640x350 pixels scaled by nearest neighbour to 1280x960, the 4:3 shape of the monitor.
std::vector<std::uint32_t> scale_to_4_3(std::span<const std::uint32_t> pixels);

struct OwnPicture;
struct OwnPictures;

// Picture number of page drawn on the easel's working screen as a child finds it after picking
// it (own pictures on pages 3 and on); before gets the screen as it was just before the picture
// was drawn. Returns the own picture drawn, or nothing for one of the book's.
const OwnPicture* draw_gallery_picture(Easel& easel, int page, int number, Page& before,
                                       const OwnPictures* own = nullptr);

// Writes the gallery into dir (created if missing), own pictures on pages 3 and on; returns the
// exit status, 0 or 1.
int write_gallery(const std::string& dir, const OwnPictures* own = nullptr);

} // namespace pip
