// The window host's command line: `--scale N`, `--fullscreen`, `--mute`, `--kiosk`,
// `--save-dir DIR` and `--pictures DIR`.
#pragma once

#include "host/common/command_line.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace pip {

struct WindowOptions {
    int scale = 0; // the window is scale x 640x480; 0: about 85% of the desktop
    bool fullscreen = false;
    bool mute = false;
    // The classroom kiosk: fullscreen, keyboard and pointer held, the window's close and the
    // fullscreen toggle ignored, no screen saver. Only the program's own Quit ends it.
    bool kiosk = false;
    std::string save_dir;         // where F2 saves; empty: our folder in the user's pictures folder
    std::string own_pictures_dir; // own colouring pages; empty: the usual folder
    std::FILE* notice_out = stdout; // where the closing notice is printed
};

constexpr int largest_scale = 16;

static_assert(largest_scale == 16, "the --scale rule below names the largest scale");
inline constexpr std::array<OptionRule, 6> window_option_rules = {{
    {"--fullscreen", ""},
    {"--scale", "a number from 1 to 16"},
    {"--mute", ""},
    {"--kiosk", ""},
    {"--save-dir", "a folder"},
    {"--pictures", "a folder"},
}};

// The options from the arguments after the program's name, read by window_option_rules (the last
// of a repeated option holds); empty, with the reason in error, when an argument is not one of
// ours or a value is wrong.
std::optional<WindowOptions> parse_window_options(std::span<const char* const> arguments,
                                                  std::string& error);

} // namespace pip
