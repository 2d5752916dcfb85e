// Where the drawing area lies on the 80x43 graphics screen, in text cells (8x8 pixels, counted
// from 1) and in pixels. Every part that frames, clears, hit-tests or measures the area takes
// its figures from here.
#pragma once

#include "platform/machine.h"

namespace pip {

// The colour of every picture's outlines, and the border of every fill in the drawing area.
constexpr int outline_colour = 7;

// An inclusive range of pixels along one axis, as the hit bands and pick rectangles are given.
struct Range {
    int low, high;
    constexpr bool holds(int v) const { return v >= low && v <= high; }
};

// The area with its double frame: text rows 4-38, columns 2-63.
constexpr int drawing_area_top_row = 4;
constexpr int drawing_area_bottom_row = 38;
constexpr int drawing_area_left_column = 2;
constexpr int drawing_area_right_column = 63;
constexpr int drawing_area_columns = drawing_area_right_column - drawing_area_left_column + 1;
// The horizontal frame characters between the corners, as draw_framed_box counts them.
constexpr int drawing_area_frame_width = drawing_area_columns - 2;

constexpr int cell_pixels = 8;
// The pixels of those cells, frame included.
constexpr Rect drawing_area_cells{
    (drawing_area_left_column - 1) * cell_pixels, (drawing_area_top_row - 1) * cell_pixels,
    drawing_area_right_column* cell_pixels - 1, drawing_area_bottom_row* cell_pixels - 1};

// The frame's inner lines, which close the area for the fills.
constexpr Rect drawing_area_frame{14, 28, 498, 298};
// What lies inside those lines: where regions are counted and own pictures are fitted.
constexpr Rect drawing_area_inside{drawing_area_frame.x1 + 1, drawing_area_frame.y1 + 1,
                                   drawing_area_frame.x2 - 1, drawing_area_frame.y2 - 1};
// The frame's lines and a pixel past them on the left, right and top: arrow drawing's clip
// rectangle, and where the outline pictures may draw.
constexpr Rect drawing_area_clip{drawing_area_frame.x1 - 1, drawing_area_frame.y1,
                                 drawing_area_frame.x2 + 1, drawing_area_frame.y2};
// Where a click counts as one in the drawing area, in the main loop and on the chooser pages.
// It is not the inside exactly: it starts a pixel further in on the left and reaches past the
// frame on the right and at the bottom.
constexpr Rect drawing_area_click{16, 29, 499, 300};

// Where the pointer is put after the dialog's NO and the palette show: outside every hit
// rectangle of the loops, so a button still held there does nothing.
constexpr Point pointer_park{380, 308};

} // namespace pip
