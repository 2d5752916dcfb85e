// The three polling loops the program lives in after start-up. Each pass clears the button state,
// reads the pointer once, and only for the left button alone (button state exactly 1) looks the
// position up in that loop's rectangles, y band first, then x range, and runs at most one action;
// then it checks the countdown. There is no wait between passes and none for the button's
// release, so a held button repeats its action on every pass.
//
// In the classroom kiosk (Program::kiosk) Quit gives its press feedback and does nothing more, on
// every screen; the run ends when the host passes on a grown-up's closing request, which every
// pass of the three loops asks for, and then goes through the closing screen as Quit would.
//
// Each loop returns the loop to run next instead of calling it, so moving between loops never
// deepens the stack.
#pragma once

#include "program/program.h"

namespace pip {

enum class Loop { chooser, picture, arrow_picture, ended };

// A chooser page is shown: pick a cell, switch the page, set the countdown or quit at once.
Loop chooser_loop(Program& program);
// A picture is shown for colouring.
Loop picture_loop(Program& program);
// The child's own arrow drawing is shown for colouring: no fill-set switch and no Clear.
Loop arrow_picture_loop(Program& program);

} // namespace pip
