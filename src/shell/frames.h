// Frames of box-drawing characters and the frame sets of the drawing area.
//
// A frame is printed on the text grid, not drawn with lines: each character paints its whole
// cell, so a frame also blanks whatever lay under its cells. The glyphs run to the cell edges,
// which makes every frame a closed outline for the flood fills.
#pragma once

#include "platform/machine.h"

namespace pip {

enum FrameStyle : int { double_line = 1, single_line = 4 };

// A frame over rows top-bottom and columns left to left + width + 1 (width: the horizontal
// characters between the corners), in colour, which stays the text colour afterwards. Any style
// but double_line draws the single line.
void draw_framed_box(Machine& machine, int top, int bottom, int left, int width, int colour,
                     int style);
// Prints count blank cells (code 0) from column on each of the rows first_row-last_row.
void blank_cells(Machine& machine, int first_row, int last_row, int column, int count);
// The drawing area's frame in colour 7: double_line, or single_line in arrow drawing.
void draw_drawing_area_frame(Machine& machine, int style);
// Blanks the drawing area and redraws its double frame.
void clear_drawing_area(Machine& machine);
// The double frame of the drawing area and the fifteen chooser cell frames.
void draw_chooser_frames(Machine& machine);
// One row of five chooser cell frames between text rows top and bottom.
void draw_cell_frame_row(Machine& machine, int top, int bottom);

} // namespace pip
