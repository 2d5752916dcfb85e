// Arrow drawing mode: the child's own outline, drawn one pixel step at a time with the cursor keys.
#pragma once

#include "shell/program.h"

namespace pip {

void run_arrow_drawing(Program& program);

} // namespace pip
