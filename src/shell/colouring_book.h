// The whole system: start-up, the three main loops, and the end through the closing screen.
#pragma once

#include "program/program.h"

namespace pip {

// Runs the colouring book until it ends through its closing screen (the machine then shows the
// 80x25 text notice). Throws EndRequested when the host asks the program to end.
void run_colouring_book(Program& program);

} // namespace pip
