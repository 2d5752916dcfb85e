// `pippaloo --headless SCRIPT ...`: the whole program under a script on the headless host.
#pragma once

#include "host/common/run_modes.h"

namespace pip {

// Reads the whole script, refusing a bad one before anything runs, and runs it; returns the
// exit status.
int run_script(const ScriptOptions& options);

} // namespace pip
