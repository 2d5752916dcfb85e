// The palette show of the corner box: sparkles and flickering colours until Space.
//
// The screen is kept on page 1 and cleared. Each pass resets the palette and runs a sparkle
// phase (small plus signs in attributes 1-13) and a colour phase (attributes 1-13 given EGA
// colours 1-13), each until the clock's seconds reach seven past the phase's start, or 50 at the
// latest, and at least once. The seventh pass wipes the screen after one sparkle and starts the
// cycle again. Space, read once per sparkle or colour change, ends the show: the palette is reset,
// the screen brought back from page 1 and the pointer shown at pointer_park. Page 1 is overwritten.
#pragma once

#include "program/program.h"

namespace pip {

void run_palette_show(Program& program);

} // namespace pip
