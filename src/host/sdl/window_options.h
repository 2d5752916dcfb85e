// The window host's command line: `--scale N`, `--fullscreen`, `--mute`, `--kiosk`,
// `--save-dir DIR` and `--pictures DIR`.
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
    // The classroom kiosk: fullscreen, keyboard and pointer held, the window's close and the
    // fullscreen toggle ignored, no screen saver. Only the program's own Quit ends it.
    bool kiosk = false;
    std::string save_dir;         // where F2 saves; empty: our folder in the user's pictures folder
    std::string own_pictures_dir; // own colouring pages; empty: the usual folder
    std::FILE* notice_out = stdout; // where the closing notice is printed
};

constexpr int largest_scale = 16;

// The options from the arguments after the program's name; empty, with the reason in error, when
// an argument is not one of ours.
std::optional<WindowOptions> parse_window_options(std::span<const char* const> arguments,
                                                  std::string& error);

} // namespace pip
