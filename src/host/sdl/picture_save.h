// Saving the child's picture: what the screen shows now, as two PNGs at the monitor's shape (the
// whole screen, and the drawing area alone), in a folder named after the product inside the
// user's pictures folder. Names carry the date and time and never overwrite an earlier save.
// Nothing here knows a window: the window host asks, and shows the answer.
#pragma once

#include "host/common/picture_scale.h"
#include "host/common/report.h"
#include "platform/display.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pip {

// An environment variable's value, or null: std::getenv, or a table in tests.
using EnvironmentLookup = std::function<const char*(const char*)>;

constexpr const char* save_folder_name = "Pippaloo Colors";
// saved_screen_height (host/common/picture_scale.h) is the whole screen's.
constexpr int saved_drawing_height = 768; // 992 x 768: the drawing area at the screen's scale

// The user's pictures folder: XDG_PICTURES_DIR from the user-dirs.dirs file in XDG_CONFIG_HOME
// (else ~/.config), else that variable in the environment, else ~/Pictures. Empty without a home.
std::filesystem::path pictures_folder(const EnvironmentLookup& lookup);

// Where a save goes when no folder was given: the product's folder in the pictures folder.
std::filesystem::path default_save_folder(const EnvironmentLookup& lookup);

// The folder as a person reads it on a closing notice: under the home folder it starts with "~".
std::string folder_as_read(const std::filesystem::path& folder, const EnvironmentLookup& lookup);

// "2026-12-22 14.05.09": a date-and-time name that sorts in time order and suits every disk.
std::string picture_stem(const std::tm& when);

struct SavedPicture {
    std::filesystem::path screen;  // "STEM screen.png"
    std::filesystem::path drawing; // "STEM drawing.png"
};

// Writes the two files of a save into folder (created when missing); a second save within the
// same second is "STEM (2) ...", and so on. Nothing, with why saying why, when the folder
// cannot be made or written, or the display is not in graphics mode.
std::optional<SavedPicture> save_picture(const Display& display,
                                         const std::filesystem::path& folder, const std::tm& when,
                                         Message& why);

} // namespace pip
