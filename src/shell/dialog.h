// The YES/NO confirmation dialog the picture loops show before Clear, New Picture and Quit.
#pragma once

#include "program/program.h"

#include <string_view>

namespace pip {

enum class Answer { yes, no };

// Saves the screen on page 1, draws the dialog with the title in its colour and waits for a
// left click on YES or NO. YES leaves the dialog on the screen for the caller to replace. NO puts
// the screen back exactly and leaves the pointer at pointer_park (program/screen_layout.h).
Answer confirm(Program& program, std::string_view title, int title_colour);

} // namespace pip
