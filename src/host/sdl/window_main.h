#pragma once

namespace pip {

// The colouring book in a window; returns the exit status.
int window_main(int argc, char** argv);

} // namespace pip
