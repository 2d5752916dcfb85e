#include "host/headless/headless_main.h"

#include <cstdio>

namespace pip {

// Placeholder until the headless runner lands.
int headless_main(int, char**) {
    std::fprintf(stderr, "pippaloo: the headless runner is not built yet\n");
    return 2;
}

} // namespace pip
