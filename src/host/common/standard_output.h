// Standard output as the program's text goes there (the help, the version, the closing screen
// and the window's notice): every write checked, and a failure said once on standard error, so
// that a full disk, a closed descriptor or a reader that went away ends the run with status 1
// and never silently, nor by a signal.
#pragma once

#include <cstdio>
#include <string_view>

namespace pip {

// Once, before anything else: a closed pipe makes writes fail instead of ending the program
// (SIGPIPE ignored), and a standard descriptor that is closed (`>&-`) is held by one that fails
// every write and read as the closed one did, so that no file the program opens lands there and
// takes in text meant for the terminal.
void guard_standard_streams();

// Writes text to out and flushes it; false, with "cannot write to standard output: WHY" on
// standard error, when any of it does not go out.
bool write_standard_output(std::string_view text, std::FILE* out = stdout);

} // namespace pip
