#include "host/sdl/window_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace pip {

namespace {

std::optional<int> scale_value(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > largest_scale) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<WindowOptions> parse_window_options(std::span<const char* const> arguments,
                                                  std::string& error) {
    WindowOptions options;
    constexpr std::string_view scale_equals = "--scale=";
    constexpr std::string_view save_dir_equals = "--save-dir=";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        std::optional<std::string_view> scale_text;
        if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--mute") {
            options.mute = true;
        } else if (argument == "--kiosk") {
            options.kiosk = true;
            options.fullscreen = true;
        } else if (argument == "--save-dir" || argument.starts_with(save_dir_equals)) {
            std::string_view folder =
                argument.substr(std::min(argument.size(), save_dir_equals.size()));
            if (argument == "--save-dir") {
                folder = i + 1 < arguments.size() && arguments[i + 1] ? arguments[++i] : "";
            }
            if (folder.empty()) {
                error = "--save-dir needs a folder";
                return std::nullopt;
            }
            options.save_dir = folder;
        } else if (argument == "--pictures") {
            if (i + 1 == arguments.size() || arguments[i + 1] == nullptr) {
                error = "--pictures needs a folder";
                return std::nullopt;
            }
            options.own_pictures_dir = arguments[++i];
        } else if (argument == "--scale") {
            if (i + 1 == arguments.size() || arguments[i + 1] == nullptr) {
                error = "--scale needs a number from 1 to " + std::to_string(largest_scale);
                return std::nullopt;
            }
            scale_text = arguments[++i];
        } else if (argument.starts_with(scale_equals)) {
            scale_text = argument.substr(scale_equals.size());
        } else {
            error = "unknown option '" + std::string(argument) + "' (see --help)";
            return std::nullopt;
        }
        if (scale_text) {
            const std::optional<int> scale = scale_value(*scale_text);
            if (!scale) {
                error = "--scale needs a number from 1 to " + std::to_string(largest_scale) +
                        ", not '" + std::string(*scale_text) + "'";
                return std::nullopt;
            }
            options.scale = *scale;
        }
    }
    return options;
}

} // namespace pip
