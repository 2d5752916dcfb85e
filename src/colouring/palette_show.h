// The palette show of the corner box: sparkles and flickering colours until Space.
#pragma once

#include "shell/program.h"

namespace pip {

void run_palette_show(Program& program);

} // namespace pip
