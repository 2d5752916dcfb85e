// The countdown box: minutes entered with two keys, counted down by every main-loop pass, and a
// tune when they run out.
#pragma once

#include "shell/program.h"

#include <string>
#include <string_view>

namespace pip {

void set_countdown(Program& program);
void check_countdown(Program& program);
void times_up(Program& program);
void restart_countdown(Program& program);
std::string wait_key(Machine& machine);
// The number written at the start of a text, rounded half to even; 0 when there is none.
int numeric_value(std::string_view text);

} // namespace pip
