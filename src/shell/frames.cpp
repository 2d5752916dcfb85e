#include "shell/frames.h"

namespace pip {

// Placeholders until the frames land.
void draw_framed_box(Machine&, int, int, int, int, int, int) {}
void clear_drawing_area(Machine&) {}
void draw_chooser_frames(Machine&) {}
void draw_cell_frame_row(Machine&, int, int) {}

} // namespace pip
