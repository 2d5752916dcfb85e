// The whole system: start-up, the three main loops, and the end through the closing screen.
#pragma once

#include "program/program.h"

namespace pip {

enum class RunEnd {
    closing_screen, // after Quit, or after an end request the host wanted closed that way
    stopped,        // by an end request, where it found the program
};

// Runs the colouring book until it ends. Every end through the closing screen (the machine then
// shows the 80x25 text notice) goes out through the host's program_ended: Quit's, and an end
// request's when the host says closing_screen_after_end.
RunEnd run_colouring_book(Program& program);

} // namespace pip
