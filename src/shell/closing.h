// The closing notice: the last screen of the program, in the 80x25 text mode.
#pragma once

#include "program/program.h"

namespace pip {

// Leaves the graphics mode and writes the notice; the text screen stays after the program ends.
// Where the host says pictures were saved, the grown-ups' lines say where; else nothing of files.
// The caller then ends the run, without waiting for a key.
void show_closing_screen(Program& program);

} // namespace pip
