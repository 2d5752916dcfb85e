/*
 * Turns a folder of image files into own pictures, one file at a time. read_picture_folder lists
 * and sorts the candidates, sends each through read_picture_file, and passes the usable ones to
 * the caller's callbacks while SkippingLines reports the others. read_own_pictures runs the same
 * loop without a cache or a stop flag and gathers the results in a list.
 */
#include "host/common/own_picture_files.h"

#include "host/common/picture_file.h"
#include "host/common/report.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace pip {

namespace {

// $variable/leaf when the variable holds an absolute path, else $HOME/under_home/leaf; empty
// when neither is there.
std::string user_folder(const char* variable, const char* under_home, const char* leaf) {
    const char* set = std::getenv(variable);
    std::filesystem::path base;
    // A relative path in the variable counts as unset, so the folder never depends on the
    // directory the program was started in through it.
    if (set != nullptr && std::filesystem::path(set).is_absolute()) {
        base = set;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / under_home;
    } else {
        return "";
    }
    return (base / leaf).string();
}

// The "skipping" lines of one folder: the first few in full, the rest counted.
class SkippingLines {
  public:
    explicit SkippingLines(std::FILE* messages) : messages_(messages) {}
    // The file's name alone: the folder is the same for every line, and a long one would
    // crowd the name out of the quoted length.
    void skip(const std::filesystem::path& path, const Message& why) {
        if (++skipped_ <= most_skipping_lines) {
            report(Message("skipping ", outside(path.filename().string()), ": ", why), messages_);
        }
    }
    ~SkippingLines() {
        if (skipped_ > most_skipping_lines) {
            report(Message("skipping ", skipped_ - most_skipping_lines, " more files"), messages_);
        }
    }
    // A copy would write the closing line a second time.
    SkippingLines(const SkippingLines&) = delete;
    SkippingLines& operator=(const SkippingLines&) = delete;

  private:
    std::FILE* messages_;
    int skipped_ = 0;
};

// Relaxed order is enough, as only the flag itself is looked at; a null stop means the reading
// can't be stopped.
bool stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

} // namespace

std::string default_pictures_folder() {
    return user_folder("XDG_DATA_HOME", ".local/share", "pippaloo-colors/pictures");
}

std::string default_cache_folder() {
    return user_folder("XDG_CACHE_HOME", ".cache", "pippaloo-colors");
}

bool is_picture_name(std::string_view name) {
    if (name.empty() || name.front() == '.') {
        return false;
    }
    // Only the last dot counts: "a.b.PNG" is taken, "png" and "a.png.txt" are not.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

std::optional<Conversion> read_picture_file(const std::string& path, Message& why,
                                            const ConversionCache* cache,
                                            const std::atomic<bool>* stop) {
    std::optional<PictureFile> file = PictureFile::open(path, why);
    if (!file) {
        return std::nullopt;
    }
    // Stays empty without a cache, so a key below also means that cache is not null.
    std::optional<ContentKey> key;
    if (cache != nullptr) {
        key = file->content_key(why);
        if (!key) {
            return std::nullopt;
        }
        // A hit returns before the conversion, and so without looking at stop.
        if (std::optional<Conversion> kept = cache->find(*key)) {
            return kept;
        }
    }
    std::optional<Conversion> conversion = file->convert(why, stop);
    // A failed or stopped conversion is not kept, so the file is converted afresh next time.
    if (conversion && key) {
        cache->keep(*key, *conversion);
    }
    return conversion;
}

// True means the folder was dealt with, not that it gave pictures: an empty folder, a stopped
// reading and an unreadable folder nobody named all return true.
bool read_picture_folder(const PictureFolder& folder, const PictureArrivals& arrivals) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder.path, error), end; !error && it != end;
         it.increment(error)) {
        // Whatever the entry is, folder or FIFO or a link to nowhere, it is tried, and the
        // reader says what it is.
        if (is_picture_name(it->path().filename().string())) {
            files.push_back(it->path());
        }
    }
    // An error part way through the listing also ends here, before any file is read, so a partial
    // list is never used.
    if (error) {
        if (!folder.named) {
            return true;
        }
        report(Message("cannot read the pictures folder ", outside_path(folder.path), ": ",
                       outside(error.message())),
               folder.messages);
        return false;
    }
    // Directory order is unspecified; sorting fixes which pictures come first and which are left
    // out when there are too many.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    SkippingLines skipping(folder.messages);
    int taken = 0;
    // An upper bound on the pictures still to come from files[next] on. With three files and ample
    // room it goes 3, 2, 1, 0; a skipped file lowers the count of files but uses up no room.
    const auto coming = [&](std::size_t next) {
        return std::min(static_cast<int>(files.size() - next), most_own_pictures - taken);
    };
    arrivals.coming(coming(0));
    for (std::size_t i = 0; i < files.size() && !stopped(folder.stop); ++i) {
        const std::filesystem::path& path = files[i];
        // Tested only when another file is waiting, so a folder that fills the room exactly gets
        // no line. The files left out are not opened.
        if (taken == most_own_pictures) {
            report(Message("room for ", most_own_pictures, " own pictures; ",
                           outside(path.filename().string()), " and later left out"),
                   folder.messages);
            break;
        }
        Message why;
        std::optional<Conversion> conversion =
            read_picture_file(path.string(), why, folder.cache, folder.stop);
        // Asked again because a stop during the conversion also comes back as no conversion, which
        // would otherwise be reported as a skipped file. A picture finished just then is dropped
        // too.
        if (stopped(folder.stop)) {
            break;
        }
        // Two ways to fail: without a conversion the reason is in why; with one, a text from
        // unusable_because is the reason, and an empty text means the picture is usable.
        const std::string unusable = conversion ? unusable_because(conversion->report) : "";
        if (!conversion || !unusable.empty()) {
            skipping.skip(path, conversion ? Message(ours(unusable)) : why);
        } else {
            ++taken;
            arrivals.take(make_own_picture(path.filename().string(), std::move(*conversion)));
        }
        arrivals.coming(coming(i + 1));
    }
    return true;
}

std::optional<OwnPictures> read_own_pictures(const std::string& folder, bool named,
                                             std::FILE* messages) {
    OwnPictures own;
    // The two nulls are the cache and the stop flag: every file is converted anew and the reading
    // runs to its end. The callback may hold own by reference, as it is used only during this
    // call.
    const bool read = read_picture_folder(
        {folder, named, nullptr, nullptr, messages},
        {[](int) {}, [&own](OwnPicture picture) { own.pictures.push_back(std::move(picture)); }});
    if (!read) {
        return std::nullopt;
    }
    return own;
}

std::optional<OwnPictures>
read_named_or_usual_pictures(std::optional<std::string_view> named_folder, std::FILE* messages) {
    // What counts is whether a name was given, not whether it is empty: an empty name is still a
    // named folder, and failing to read it is an error.
    return named_folder ? read_own_pictures(std::string(*named_folder), true, messages)
                        : read_own_pictures(default_pictures_folder(), false, messages);
}

} // namespace pip
