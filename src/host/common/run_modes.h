// The program's command line, read once: which kind of run it asks for, and that run's options.
// Every mode is read by the same rules (host/common/command_line.h) and refused the same way:
// an unknown option, a missing or empty value, a value out of range, an option of another mode,
// two modes at once. main() only hands the result to the mode's runner.
#pragma once

#include "host/common/report.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pip {

constexpr int largest_scale = 16;

// The colouring book in a window (no mode option).
struct WindowOptions {
    int scale = 0; // the window is scale x 640x480; 0: about 85% of the desktop
    bool fullscreen = false;
    bool mute = false;
    // The classroom kiosk: fullscreen, keyboard and pointer held, the window's close and the
    // fullscreen toggle ignored, no screen saver. Only the program's own Quit ends it.
    bool kiosk = false;
    std::string save_dir; // where F2 saves; empty: our folder in the user's pictures folder
    std::optional<std::string> pictures_dir; // own colouring pages; none: the usual folder
};

// `--headless SCRIPT`: the program under a script, on a virtual clock.
struct ScriptOptions {
    std::string script; // a file, or "-" for standard input
    double clock_s = 12 * 3600.0;
    std::optional<std::string> tones_file;
    bool mouse = true;
    // Own pictures only from a folder the script's command line names, so that a run is the
    // same on every machine.
    std::optional<std::string> pictures_dir;
};

// `--gallery DIR` and `--pages DIR`: files drawn offscreen; own pictures from the named folder,
// else from the usual one.
struct GalleryOptions {
    std::string folder;
    std::optional<std::string> pictures_dir;
};
struct PagesOptions {
    std::string folder;
    std::optional<std::string> pictures_dir;
};

// `--icons DIR`.
struct IconsOptions {
    std::string folder;
};

struct HelpRequest {};
struct VersionRequest {};

using RunMode = std::variant<WindowOptions, ScriptOptions, GalleryOptions, PagesOptions,
                             IconsOptions, HelpRequest, VersionRequest>;

// The arguments after the program's name as one mode and its options (the last of a repeated
// option holds; --help or --version anywhere wins over the rest); nothing, with why saying what
// is wrong, for a command line that is to be refused with status 2.
std::optional<RunMode> parse_command_line(std::span<const char* const> arguments, Message& why);

// How a refused command line is reported: why, then where to look.
Message usage_error(const Message& why);

// "HH:MM:SS" as seconds since midnight.
std::optional<double> parse_clock(std::string_view text);

// What --help prints.
extern const std::string_view help_text;

} // namespace pip
