/*
 * Works out where pictures are saved and writes each save there as a pair of PNG files. The path
 * functions only compute names from the environment and user-dirs.dirs; SaveFolder::open then
 * creates the folder and holds a descriptor to it. save_picture works through that descriptor: it
 * renders and writes both images first, then looks for a count at which both names are free.
 * Failures come back as an empty optional with the reason in why.
 */
#include "host/sdl/picture_save.h"

#include "host/common/frame.h"
#include "host/common/picture_scale.h"
#include "host/common/png_file.h"
#include "host/common/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace pip {

namespace {

// Bounds the search for a free name, so a save ends with a message after the thousandth try.
constexpr int most_names_tried = 1000;

// Unset, empty and an empty lookup function all read as "", so callers need only one test.
std::string value_of(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup ? lookup(name) : nullptr;
    return value != nullptr ? value : "";
}

// XDG_PICTURES_DIR as user-dirs.dirs sets it: "$HOME/..." or an absolute path, in quotes.
std::string pictures_entry(const std::filesystem::path& dirs_file, const std::string& home) {
    // A file that is missing or cannot be read yields no lines, and the result is "" as if there
    // were no entry.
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
            // With home /home/kim, "$HOME/Bilder" becomes /home/kim/Bilder. No other variable is
            // expanded, and the first line with the key decides.
            if (text.starts_with(variable)) {
                return home + std::string(text.substr(variable.size()));
            }
        }
        return std::string(text);
    }
    return "";
}

// The two names of the count-th try, with " (count)" after the stem from the second on.
SavedPicture names(const std::string& stem, int count) {
    const std::string base = count == 1 ? stem : stem + " (" + std::to_string(count) + ")";
    return {base + " screen.png", base + " drawing.png"};
}

// Whether anything, a link included, has the name in folder.
bool taken(const SaveFolder& folder, const std::filesystem::path& name) {
    struct stat seen {};
    // Only ENOENT proves a name free; any other failure counts as taken, so a doubtful name is
    // skipped. Links are not followed, so a dangling link also holds its name.
    return fstatat(folder.descriptor(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0 ||
           errno != ENOENT;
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
    // The file's entry wins over the environment variable, which is read only when the entry is
    // missing or empty.
    std::string pictures = dirs_file.empty() ? "" : pictures_entry(dirs_file, home);
    if (pictures.empty()) {
        pictures = value_of(lookup, "XDG_PICTURES_DIR");
    }
    // A relative path would depend on the working directory, so it is passed over for Pictures
    // under the home folder.
    if (!pictures.empty() && std::filesystem::path(pictures).is_absolute()) {
        return pictures;
    }
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / "Pictures";
}

std::filesystem::path default_save_folder(const EnvironmentLookup& lookup) {
    const std::filesystem::path pictures = pictures_folder(lookup);
    // An empty path stays empty: appending the name to it would give a relative folder, and
    // SaveFolder::open could no longer report that there is no home.
    return pictures.empty() ? pictures : pictures / save_folder_name;
}

std::string folder_as_read(const std::filesystem::path& folder, const EnvironmentLookup& lookup) {
    const std::string home = value_of(lookup, "HOME");
    const std::filesystem::path inside =
        home.empty() ? std::filesystem::path() : folder.lexically_relative(home);
    // The comparison is by path parts, not by text: with home /home/kim, /home/kim/Pictures gives
    // "Pictures" and is shown as ~/Pictures, while /home/kimono gives "../kimono" and is shown in
    // full. No file system is touched, so links are not resolved.
    if (inside.empty() || *inside.begin() == "..") {
        return folder.string();
    }
    return inside == "." ? "~" : "~/" + inside.string();
}

std::string picture_stem(const std::tm& when) {
    char stem[64];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give 2026-12. Fixed widths with
    // leading zeros are what make the names sort by time.
    std::snprintf(stem, sizeof stem, "%04d-%02d-%02d %02d.%02d.%02d", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    return stem;
}

std::optional<SaveFolder> SaveFolder::open(const std::filesystem::path& folder, Message& why) {
    if (folder.empty()) {
        why = Message("no folder to save in (HOME is not set)");
        return std::nullopt;
    }
    const std::filesystem::path named =
        folder.has_filename() ? folder : folder.parent_path(); // "saves/" is "saves"
    // A bare name such as "saves" has no parent path, so it is made in the working directory.
    const std::filesystem::path parent = named.has_parent_path() ? named.parent_path() : ".";
    const auto cannot = [&](const Message& what, int cause) {
        why = Message(what, outside_path(named.string()), ": ", outside(std::strerror(cause)));
        return std::nullopt;
    };
    // The folders that lead to it are the user's, links or not; only the last is ours.
    std::error_code made;
    std::filesystem::create_directories(parent, made);
    if (made) {
        return cannot(Message("cannot create "), made.value());
    }
    const int parent_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd < 0) {
        return cannot(Message("cannot create "), errno);
    }
    const std::string leaf = named.filename().string();
    // The folder is made and opened relative to one parent descriptor, so both steps act in the
    // same parent even if its path changes meanwhile. The result is not acted on yet, as an
    // existing folder makes mkdirat fail too.
    const bool created = mkdirat(parent_fd, leaf.c_str(), 0777) == 0;
    // Kept now, because the calls that follow may overwrite errno; open_errno is kept for the same
    // reason.
    const int made_errno = errno;
    const int fd = openat(parent_fd, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int open_errno = errno;
    struct stat seen {};
    // Looks at the name itself to recognise a link, rather than rely on the error openat gives for
    // one.
    const bool link = fd < 0 && fstatat(parent_fd, leaf.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0 &&
                      S_ISLNK(seen.st_mode);
    close(parent_fd);
    // An opened folder is enough, whatever mkdirat said: one that already exists on a read-only
    // disk is accepted here, and the trouble shows when a file is written.
    if (fd >= 0) {
        return SaveFolder(fd, named);
    }
    // EEXIST means something was already there, so the useful reason is why it did not open: a
    // plain file of that name ends in "cannot open".
    if (!created && made_errno != EEXIST) {
        return cannot(Message("cannot create "), made_errno);
    }
    if (link) {
        why = Message("cannot save in ", outside_path(named.string()),
                      ": it is a link, and saves go only into a folder of their own");
        return std::nullopt;
    }
    return cannot(Message("cannot open "), open_errno);
}

SaveFolder::~SaveFolder() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

// The source is left with -1, which its destructor skips, so the descriptor is closed only once.
SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
    // Without this test a self-move would close the descriptor and then go on holding its number.
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

bool SaveFolder::removed() const {
    struct stat seen {};
    // A removed directory stays open through the descriptor but has no links left. A failing
    // fstat, as on a moved-from object with -1, counts as removed too.
    return fstat(fd_, &seen) != 0 || seen.st_nlink == 0;
}

std::optional<SavedPicture> save_picture(const Display& display, const SaveFolder& folder,
                                         const std::tm& when, Message& why) {
    if (display.mode != ScreenMode::graphics) {
        why = Message("only the graphics screen is saved");
        return std::nullopt;
    }
    // Both files are made whole first and only then take free names, each by a placing that
    // never replaces: a file or link that appears under a name meanwhile is left alone.
    const std::vector<std::uint32_t> screen = shot_pixels(display);
    const Image screen_image = saved_screen_image(screen);
    // Cut from the same rendered pixels as the screen image, so the two files show the same
    // moment.
    const Image drawing_image =
        scaled_area(screen, drawing_area_cells,
                    width_at_4_3(drawing_area_cells, saved_drawing_height), saved_drawing_height);
    const std::string stem = picture_stem(when);
    WholeFile drawing_file(folder.descriptor(), names(stem, 1).drawing);
    WholeFile screen_file(folder.descriptor(), names(stem, 1).screen);
    const auto cannot_write = [&](const WholeFile& file) {
        why = Message("cannot write in ", outside_path(folder.path().string()), ": ",
                      outside(file.error()));
        return std::nullopt;
    };
    if (!write_png_to(drawing_file, drawing_image.pixels, drawing_image.width,
                      drawing_image.height)) {
        return cannot_write(drawing_file);
    }
    if (!write_png_to(screen_file, screen_image.pixels, screen_image.width, screen_image.height)) {
        return cannot_write(screen_file);
    }
    for (int count = 1; count <= most_names_tried; ++count) {
        const SavedPicture tried = names(stem, count);
        // A screen file left without its drawing (by a save of an earlier version cut off) holds
        // its pair's name, as a lone drawing does by its own name.
        if (taken(folder, tried.screen)) {
            continue;
        }
        if (!drawing_file.place(tried.drawing, Existing::keep)) {
            // The name is held, perhaps by a lone drawing, so the same finished file is offered
            // again under the next count. Any other failure ends the save.
            if (drawing_file.error_number() == EEXIST) {
                continue;
            }
            return cannot_write(drawing_file);
        }
        if (!screen_file.place(tried.screen, Existing::keep)) {
            // Taken since it was looked at: the drawing goes again, and the save fails rather
            // than leave half a pair.
            unlinkat(folder.descriptor(), tried.drawing.c_str(), 0);
            return cannot_write(screen_file);
        }
        // The files were placed by bare name through the descriptor; the caller gets them joined
        // to the path the folder had when opened, which may be out of date if it was moved.
        return SavedPicture{folder.path() / tried.screen, folder.path() / tried.drawing};
    }
    why = Message("no free name for ", ours(stem), " in ", outside_path(folder.path().string()));
    return std::nullopt;
}

} // namespace pip
