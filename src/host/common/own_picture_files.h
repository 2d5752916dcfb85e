// The own pictures' files: PNG and JPEG images in a folder, converted into outlines
// (pictures/own_conversion.h). The headless runner, the gallery and the colouring pages read
// them all before they run, so that their runs are the same every time; the window reads them
// one by one in the background (host/common/own_picture_worker.h), through a cache.
#pragma once

#include "host/common/conversion_cache.h"
#include "host/common/report.h"
#include "pictures/own_pictures.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pip {

// At most this many "skipping" lines; one more line says how many files were skipped besides.
constexpr int most_skipping_lines = 10;

// The folder of own pictures when none is named: $XDG_DATA_HOME/pippaloo-colors/pictures, else
// ~/.local/share/pippaloo-colors/pictures; empty when the environment names neither.
std::string default_pictures_folder();
// The cache of converted outlines: $XDG_CACHE_HOME/pippaloo-colors, else
// ~/.cache/pippaloo-colors; empty when the environment names neither.
std::string default_cache_folder();

// Whether a file of this name is taken as a picture: *.png, *.jpg and *.jpeg, any case, not
// hidden.
bool is_picture_name(std::string_view name);

// One picture file converted into an outline in the drawing area, from the cache when it holds
// the file's content (and kept there when converted); nothing, with the reason in why, when it
// cannot be read or stop was set meanwhile.
std::optional<Conversion> read_picture_file(const std::string& path, Message& why,
                                            const ConversionCache* cache = nullptr,
                                            const std::atomic<bool>* stop = nullptr);

// How a folder of own pictures is read.
struct PictureFolder {
    std::string path;
    bool named = false; // the user named it: a folder that cannot be read is an error
    const ConversionCache* cache = nullptr;
    const std::atomic<bool>* stop = nullptr; // set: the reading ends at the next row
    std::FILE* messages = stderr;
};

// What reading a folder hands on as it goes: how many pictures may still come (once the
// folder is listed, and after each file), and each picture that is ready.
struct PictureArrivals {
    std::function<void(int coming)> coming;
    std::function<void(OwnPicture picture)> take;
};

// Reads the pictures files of folder in name order (byte order), handing on every picture that
// is a colouring page, at most most_own_pictures of them. A file that cannot be read, or that
// gives no colouring page (unusable_because), is left out with a line on messages (the first
// most_skipping_lines of them, then one line for the rest), and so are the files past the last
// one there is room for. A folder that is not there gives no pictures; false, with a line,
// when the user named it and it cannot be read.
bool read_picture_folder(const PictureFolder& folder, const PictureArrivals& arrivals);

// The whole folder at once; nothing when a named folder cannot be read.
std::optional<OwnPictures> read_own_pictures(const std::string& folder, bool named,
                                             std::FILE* messages);

// The pictures of the named folder when one is named, else of the usual one.
std::optional<OwnPictures>
read_named_or_usual_pictures(std::optional<std::string_view> named_folder, std::FILE* messages);

} // namespace pip
