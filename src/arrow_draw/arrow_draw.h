// Arrow drawing mode: the child's own outline, drawn one pixel step at a time with the cursor keys.
//
// The chooser's last cell on page one leads here, with the pointer hidden, the drawing area blank
// in its single frame and arrow_mode 1. The mode waits for a click with any button to set the
// starting point, then draws a step in the pen colour for each cursor key (colour 7, which holds a
// fill, or after Space colour 8, which lets one through) and keeps the pen inside x 14-498,
// y 29-298, marking each correction in colour 6. Q or q ends it; the pointer is hidden again, the
// clip rectangle cleared and the corner box redrawn. The countdown is not checked meanwhile.
#pragma once

#include "program/program.h"

namespace pip {

void run_arrow_drawing(Program& program);

} // namespace pip
