// Frames of box-drawing characters and the frame sets of the drawing area.
#pragma once

#include "platform/machine.h"

namespace pip {

enum FrameStyle : int { double_line = 1, single_line = 4 };

void draw_framed_box(Machine& machine, int top, int bottom, int left, int width, int colour,
                     int style);
// Blanks the drawing area and redraws its double frame.
void clear_drawing_area(Machine& machine);
void draw_chooser_frames(Machine& machine);
void draw_cell_frame_row(Machine& machine, int top, int bottom);

} // namespace pip
