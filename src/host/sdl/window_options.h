// The window host's command line: `--scale N`, `--fullscreen` and `--mute`.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace pip {

struct WindowOptions {
    int scale = 0; // the window is scale x 640x480; 0: about 85% of the desktop
    bool fullscreen = false;
    bool mute = false;
    std::FILE* notice_out = stdout; // where the closing notice is printed
};

constexpr int largest_scale = 16;

// The options from the arguments after the program's name; empty, with the reason in error, when
// an argument is not one of ours.
std::optional<WindowOptions> parse_window_options(std::span<const char* const> arguments,
                                                  std::string& error);

} // namespace pip
