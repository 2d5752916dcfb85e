#include "host/sdl/picture_save.h"

#include "host/common/frame.h"
#include "host/common/picture_image.h"
#include "host/common/png_file.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>

namespace pip {

namespace {

constexpr int most_names_tried = 1000;

std::string value_of(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup ? lookup(name) : nullptr;
    return value != nullptr ? value : "";
}

// XDG_PICTURES_DIR as user-dirs.dirs sets it: "$HOME/..." or an absolute path, in quotes.
std::string pictures_entry(const std::filesystem::path& dirs_file, const std::string& home) {
    std::ifstream file(dirs_file);
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(file, line);) {
        std::string_view text(line);
        if (!text.starts_with(key)) {
            continue;
        }
        text.remove_prefix(key.size());
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
            text = text.substr(1, text.size() - 2);
        }
        for (const std::string_view variable : {"$HOME", "${HOME}"}) {
            if (text.starts_with(variable)) {
                return home + std::string(text.substr(variable.size()));
            }
        }
        return std::string(text);
    }
    return "";
}

// The two names of the count-th try, with " (count)" after the stem from the second on.
SavedPicture names(const std::filesystem::path& folder, const std::string& stem, int count) {
    const std::string base = count == 1 ? stem : stem + " (" + std::to_string(count) + ")";
    return {folder / (base + " screen.png"), folder / (base + " drawing.png")};
}

// Takes the name for a new file: 0, EEXIST when another file has it, or why it cannot be made.
int reserve(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (file == nullptr) {
        return errno != 0 ? errno : EIO;
    }
    std::fclose(file);
    return 0;
}

} // namespace

std::filesystem::path pictures_folder(const EnvironmentLookup& lookup) {
    const std::string home = value_of(lookup, "HOME");
    const std::string config = value_of(lookup, "XDG_CONFIG_HOME");
    std::filesystem::path dirs_file;
    if (!config.empty()) {
        dirs_file = std::filesystem::path(config) / "user-dirs.dirs";
    } else if (!home.empty()) {
        dirs_file = std::filesystem::path(home) / ".config" / "user-dirs.dirs";
    }
    std::string pictures = dirs_file.empty() ? "" : pictures_entry(dirs_file, home);
    if (pictures.empty()) {
        pictures = value_of(lookup, "XDG_PICTURES_DIR");
    }
    if (!pictures.empty() && std::filesystem::path(pictures).is_absolute()) {
        return pictures;
    }
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / "Pictures";
}

std::filesystem::path default_save_folder(const EnvironmentLookup& lookup) {
    const std::filesystem::path pictures = pictures_folder(lookup);
    return pictures.empty() ? pictures : pictures / save_folder_name;
}

std::string picture_stem(const std::tm& when) {
    char stem[64];
    std::snprintf(stem, sizeof stem, "%04d-%02d-%02d %02d.%02d.%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return stem;
}

std::optional<SavedPicture> save_picture(const Display& display,
                                         const std::filesystem::path& folder, const std::tm& when,
                                         std::string& error) {
    if (display.mode != ScreenMode::graphics) {
        error = "only the graphics screen is saved";
        return std::nullopt;
    }
    if (folder.empty()) {
        error = "no folder to save in (HOME is not set)";
        return std::nullopt;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot create " + folder.string() + ": " + made.message();
        return std::nullopt;
    }
    const std::string stem = picture_stem(when);
    std::optional<SavedPicture> saved;
    for (int count = 1; count <= most_names_tried && !saved; ++count) {
        const SavedPicture tried = names(folder, stem, count);
        int refused = reserve(tried.screen);
        if (refused == 0) {
            refused = reserve(tried.drawing);
            if (refused != 0) {
                std::filesystem::remove(tried.screen, made);
            }
        }
        if (refused == 0) {
            saved = tried;
        } else if (refused != EEXIST) {
            error = "cannot write in " + folder.string() + ": " +
                    std::error_code(refused, std::generic_category()).message();
            return std::nullopt;
        }
    }
    if (!saved) {
        error = "no free name for " + stem + " in " + folder.string();
        return std::nullopt;
    }
    const std::vector<std::uint32_t> screen = shot_pixels(display);
    const int screen_width = width_at_4_3(whole_screen, saved_screen_height);
    const int drawing_width = width_at_4_3(drawing_area_cells, saved_drawing_height);
    if (!write_image_png(saved->screen.string(),
                         scaled_area(screen, whole_screen, screen_width, saved_screen_height),
                         error) ||
        !write_image_png(
            saved->drawing.string(),
            scaled_area(screen, drawing_area_cells, drawing_width, saved_drawing_height), error)) {
        error = "cannot write in " + folder.string() + ": " + error;
        std::filesystem::remove(saved->screen, made);
        std::filesystem::remove(saved->drawing, made);
        return std::nullopt;
    }
    return saved;
}

} // namespace pip
