// The colouring book in a window: the default mode.
#pragma once

#include "host/common/run_modes.h"

namespace pip {

// Opens the window and runs the colouring book in it; returns the exit status.
int run_window(const WindowOptions& options);

} // namespace pip
