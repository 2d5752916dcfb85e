// The four push buttons of the button bar, drawn with path strings as bevelled keys: an outer
// outline, a dark lower-right bevel, a light upper-left bevel and a face around the label. The
// press feedback swaps the bevels' colours and the face's light and dark edges for about a third
// of a second.
#pragma once

#include "program/program.h"

namespace pip {

enum class Button { quit, clear, new_picture, page };

// The raised look, drawn once at start-up. The page button's label is the chooser page's to
// print; the other three print their own labels here.
void draw_raised_button(Program& program, Button button);
// The press feedback: pressed look, a short pause, the raised look again. The Quit button's
// restored bevels and face land one pixel right of its start-up look, as they always have.
void press_button(Program& program, Button button);
// Waits 0.3 s on the clock of seconds_since_midnight.
void short_delay(Machine& machine);

} // namespace pip
