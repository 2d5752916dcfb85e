// Start-up: the display mode, the title, the mouse, and the working screen.
#pragma once

#include "program/program.h"

namespace pip {

// False when a grown-up asked to close during the title (the kiosk's way out): nothing more is
// drawn, and the run goes straight on to its closing screen.
bool start_up(Program& program);

// Start-up's drawing of the working screen on a graphics screen with the 80x43 grid: frames,
// palette column with fill set one, push buttons, top bar, palette header, corner box,
// background, countdown label and chooser page 1, then the copy to page 1 and the mark on
// swatch (1, 1). Sets the shared state start-up owns. No title, no mouse, no loop.
void draw_working_screen(Program& program);

} // namespace pip
