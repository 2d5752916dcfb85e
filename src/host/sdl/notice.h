// The closing notice as a terminal shows it: the 80x25 text screen, one line a row, blanks at the
// ends of rows and empty rows at the bottom left out. With colour, each run of cells carries its
// colours as ANSI escapes and blinking cells blink; without, it is plain text.
#pragma once

#include "platform/display.h"

#include <string>

namespace pip {

enum class TerminalColour { none, ansi };

std::string notice_text(const Display& display, TerminalColour colour);

// The closing screen, drawn on a machine of its own with no window, time or sound: for a notice
// when the window's display has gone. saved_place is the grown-ups' line of where saves went.
Display closing_screen_alone(const std::string& saved_place);

} // namespace pip
