/*
 * Routes the two folder-writing modes: --pages goes to write_colouring_pages() and --icons to
 * write_icons(), whose result is returned as the exit status. Exactly one folder must follow the
 * mode; a bad command line gets a message on standard error and status 2.
 */
#include "host/files/files_main.h"

#include "host/files/app_icon.h"
#include "host/files/colouring_pages.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace pip {

namespace {

int usage_error(const std::string& message) {
    std::fprintf(stderr, "pippaloo: %s (see pippaloo --help)\n", message.c_str());
    return 2;
}

} // namespace

int files_main(int argc, char** argv) {
    if (argc != 3) {
        return usage_error(argc < 3 ? std::string(argv[argc - 1]) + " needs a folder"
                                    : "--pages and --icons take a folder and nothing else");
    }
    const std::string_view mode = argv[1];
    if (mode == "--pages") {
        return write_colouring_pages(argv[2]);
    }
    if (mode == "--icons") {
        return write_icons(argv[2]);
    }
    return usage_error("--pages and --icons take a folder and nothing else");
}

} // namespace pip
