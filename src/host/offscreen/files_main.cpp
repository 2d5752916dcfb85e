/*
 * Sorts the command line into a mode, its folder and an optional pictures folder, then hands over
 * to the writer for that mode and returns its status. A malformed command line ends in usage_error
 * with status 2, before any output folder is touched.
 */
#include "host/offscreen/files_main.h"

#include "host/common/own_picture_files.h"
#include "host/offscreen/app_icon.h"
#include "host/offscreen/colouring_pages.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

namespace {

int usage_error(const std::string& message) {
    std::fprintf(stderr, "pippaloo: %s (see pippaloo --help)\n", message.c_str());
    return 2;
}

} // namespace

int files_main(int argc, char** argv) {
    // `--pictures DIR` may go with --pages; the rest is the mode and its folder.
    std::optional<std::string> pictures;
    std::vector<const char*> arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--pictures") {
            arguments.push_back(argv[i]);
        } else if (i + 1 < argc) {
            // The flag's folder is consumed here, so it never counts as an argument; given twice,
            // the last one wins.
            pictures = argv[++i];
        } else {
            return usage_error("--pictures needs a folder");
        }
    }
    // With one argument the message names it: a bare --icons gives "--icons needs a folder".
    if (arguments.size() < 2) {
        return usage_error(std::string(arguments.empty() ? "--pages" : arguments.back()) +
                           " needs a folder");
    }
    if (arguments.size() > 2) {
        return usage_error("--pages and --icons take a folder and nothing else");
    }
    const std::string_view mode = arguments[0];
    if (mode == "--pages") {
        const OwnPictures own = read_own_pictures(pictures ? *pictures : default_pictures_folder(),
                                                  pictures.has_value(), stderr);
        return write_colouring_pages(arguments[1], &own);
    }
    // Icons use no own pictures, so --icons together with --pictures falls through to the usage
    // error.
    if (mode == "--icons" && !pictures) {
        return write_icons(arguments[1]);
    }
    return usage_error("--pages and --icons take a folder and nothing else");
}

} // namespace pip
