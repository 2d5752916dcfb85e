#pragma once

namespace pip {

// `pippaloo --headless SCRIPT ...` and the other file-writing modes; returns the exit status.
int headless_main(int argc, char** argv);

} // namespace pip
