// Picks a host from the command line and runs the colouring book on it.
#include "host/headless/headless_main.h"
#include "host/sdl/window_main.h"

#include <cstdio>
#include <cstring>

namespace {

bool has_option(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (has_option(argc, argv, "--headless") || has_option(argc, argv, "--gallery")) {
        return pip::headless_main(argc, argv);
    }
    return pip::window_main(argc, argv);
}
