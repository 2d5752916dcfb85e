#include "host/sdl/window_main.h"

#include <cstdio>

namespace pip {

// Placeholder until the window host lands.
int window_main(int, char**) {
    std::fprintf(stderr, "pippaloo: the window host is not built yet\n");
    return 1;
}

} // namespace pip
