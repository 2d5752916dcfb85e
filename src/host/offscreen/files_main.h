#pragma once

namespace pip {

// `pippaloo --pages DIR` and `pippaloo --icons DIR`: files for people, made without a window;
// returns the exit status.
int files_main(int argc, char** argv);

} // namespace pip
