// Waiting for a key inside a modal action: the loops stand still, but each pass of the wait is
// reported like any other loop's pass.
#pragma once

#include "program/program.h"

#include <string>

namespace pip {

// The next key, however long it takes: one character, or code 0 and the scan code. Each pass of
// the wait is reported as `pass`.
std::string wait_key(Program& program, LoopPass pass);

} // namespace pip
