/*
 * Turns the command line into a WindowOptions in two steps: the shared reader checks the arguments
 * against window_option_rules, then the values are checked here. The first bad value ends the
 * parse with its reason in error, so a caller gets a complete set of options or none.
 */
#include "host/sdl/window_options.h"

#include "host/common/printable.h"

#include <charconv>
#include <string_view>

namespace pip {

namespace {

std::optional<int> scale_value(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "3x" parses as 3 but stops at the x. Overflow, as in
    // "99999999999", shows in status.
    if (status != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > largest_scale) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<WindowOptions> parse_window_options(std::span<const char* const> arguments,
                                                  std::string& error) {
    const auto given = read_options(arguments, window_option_rules, error);
    if (!given) {
        error += " (see --help)";
        return std::nullopt;
    }
    WindowOptions options;
    // The kiosk implies fullscreen, wherever the two stand on the command line.
    options.fullscreen = was_given(*given, "--fullscreen") || was_given(*given, "--kiosk");
    options.mute = was_given(*given, "--mute");
    options.kiosk = was_given(*given, "--kiosk");
    if (const auto folder = last_value(*given, "--save-dir")) {
        // An empty string in WindowOptions means no folder was named, so an empty value can't be
        // passed on.
        if (folder->empty()) {
            error = "--save-dir needs a folder";
            return std::nullopt;
        }
        options.save_dir = *folder;
    }
    if (const auto folder = last_value(*given, "--pictures")) {
        if (folder->empty()) {
            error = "--pictures needs a folder";
            return std::nullopt;
        }
        options.own_pictures_dir = *folder;
    }
    if (const auto scale_text = last_value(*given, "--scale")) {
        const std::optional<int> scale = scale_value(*scale_text);
        if (!scale) {
            error = "--scale needs a number from 1 to " + std::to_string(largest_scale) +
                    ", not '" + printable(*scale_text) + "'";
            return std::nullopt;
        }
        // Never 0 here, which keeps 0 meaning that no scale was given.
        options.scale = *scale;
    }
    return options;
}

} // namespace pip
