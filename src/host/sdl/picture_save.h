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
#include <utility>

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

// The folder saves go into, held open from the first save on: every file is written relative
// to it, so a link put in its place later (or the folder moved) does not send a save elsewhere.
// A folder that is a link when it is first opened is refused.
class SaveFolder {
  public:
    // Opens folder, creating it (and what leads to it) when missing; nothing, with why saying
    // why, when it cannot be made or opened, or is a link.
    static std::optional<SaveFolder> open(const std::filesystem::path& folder, Message& why);
    ~SaveFolder();
    SaveFolder(SaveFolder&& other) noexcept;
    SaveFolder& operator=(SaveFolder&& other) noexcept;
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    int descriptor() const { return fd_; }
    // The folder as it was named when it was opened.
    const std::filesystem::path& path() const { return path_; }
    // Whether the folder has been removed since (it is then opened afresh by its name).
    bool removed() const;

  private:
    SaveFolder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::filesystem::path path_;
};

struct SavedPicture {
    std::filesystem::path screen;  // "STEM screen.png"
    std::filesystem::path drawing; // "STEM drawing.png"
};

// Writes the two files of a save into folder; a second save within the same second is "STEM (2)
// ...", and so on. The drawing takes its name first and the screen last, so a save cut off
// between them leaves a drawing alone, which keeps its pair's name. Nothing, with why saying why,
// when the folder cannot be written or the display is not in graphics mode.
std::optional<SavedPicture> save_picture(const Display& display, const SaveFolder& folder,
                                         const std::tm& when, Message& why);

} // namespace pip
