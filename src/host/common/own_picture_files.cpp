/*
 * Finds PNG files in a folder, decodes them with libpng and feeds their rows to an
 * OutlineShrinker, whose outline becomes an own picture. read_own_pictures lists and sorts the
 * candidates, then hands them one by one to read_picture_file, which checks the size, opens the
 * file and owns the Decoding that decode fills. A failure comes back as an empty result with a
 * reason, which ends as a line on messages while the loop goes on to the next file.
 */
#include "host/common/own_picture_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <png.h>
#include <system_error>
#include <vector>

namespace pip {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What one decoding keeps outside the function that libpng may longjmp out of, so that no
// object with a destructor lives in that function's frame; libpng's own state goes with it,
// however the decoding ends.
struct Decoding {
    Decoding() = default;
    // Two copies would destroy the same libpng structs.
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() {
        // info can still be null here, when png was created but its info struct was not.
        if (png != nullptr) {
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        }
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    // libpng holds this string's address as its error pointer, so a Decoding must stay where it is
    // while png lives.
    std::string png_error;
    std::string why;
    std::optional<OutlineShrinker> shrinker;
    std::vector<png_byte> samples; // one row, or the whole image when it is interlaced
    std::vector<png_bytep> rows;
};

// libpng requires that its error handler not return. The message is stored first, then the jump
// lands in decode's setjmp branch, which builds why from it.
void png_failed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void png_warning_ignored(png_structp, png_const_charp) {}

// Decodes the open file row by row into decoding.shrinker; false with decoding.why set.
bool decode(std::FILE* file, Decoding& decoding) {
    decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding.png_error, png_failed,
                                          png_warning_ignored);
    decoding.info = decoding.png == nullptr ? nullptr : png_create_info_struct(decoding.png);
    // info stays null when either creation fails, so one test covers both; what was created is
    // freed by ~Decoding.
    if (decoding.info == nullptr) {
        decoding.why = "out of memory";
        return false;
    }
    png_structp png = decoding.png;
    png_infop info = decoding.info;
    // Set before the first read, because an error in any libpng call below comes back here with a
    // nonzero value. Locals changed after setjmp are indeterminate after the jump, so anything
    // this branch needs must live in decoding.
    if (setjmp(png_jmpbuf(png))) {
        decoding.why = "not a readable PNG (" + decoding.png_error + ")";
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits. The test comes before
    // any buffer is sized from these numbers.
    if (static_cast<std::uint64_t>(width) * height > most_picture_pixels) {
        decoding.why = "over 50 megapixels";
        return false;
    }
    // Everything as 8-bit grey or RGB, with alpha where the file has transparency.
    png_set_expand(png);
    png_set_strip_16(png);
    const int passes = png_set_interlace_handling(png);
    // Must follow the transformations requested above, so that channels and stride describe the
    // converted rows. An RGBA image 100 pixels wide then has a stride of 400 bytes.
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t stride = png_get_rowbytes(png, info);
    decoding.shrinker.emplace(static_cast<int>(width), static_cast<int>(height), own_picture_area,
                              SourcePixels::square);
    if (passes == 1) {
        decoding.samples.resize(stride);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, decoding.samples.data(), nullptr);
            decoding.shrinker->add_row(decoding.samples, channels);
        }
    } else {
        // An interlaced image comes in passes over the whole of it.
        decoding.samples.resize(stride * height);
        // These pointers lead into samples, so samples must not be resized once they are set.
        decoding.rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            decoding.rows[y] = decoding.samples.data() + stride * y;
        }
        png_read_image(png, decoding.rows.data());
        // Rows are handed on only after the whole read, since a row may be incomplete until the
        // last pass.
        for (png_uint_32 y = 0; y < height; ++y) {
            decoding.shrinker->add_row({decoding.rows[y], stride}, channels);
        }
    }
    return true;
}

// Takes "Cat.PNG" but not "._cat.png". tolower needs an unsigned char value, as a negative one is
// undefined.
bool is_png_name(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" && !name.starts_with(".");
}

} // namespace

std::string default_pictures_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative or empty XDG_DATA_HOME is passed over and HOME is tried instead.
    if (data_home != nullptr && std::filesystem::path(data_home).is_absolute()) {
        base = data_home;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return "";
    }
    return (base / "pippaloo-colors" / "pictures").string();
}

std::optional<Outline> read_picture_file(const std::string& path, std::string& why) {
    std::error_code error;
    // The error_code form reports a missing file or dead link as a reason instead of throwing.
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    if (bytes > largest_picture_file_bytes) {
        why = "over 64 MiB";
        return std::nullopt;
    }
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    // Declared after file, so it is destroyed first and libpng's state goes before the stream is
    // closed.
    const auto decoding = std::make_unique<Decoding>();
    try {
        if (!decode(file.get(), *decoding)) {
            why = decoding->why;
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        why = "too big to read";
        return std::nullopt;
    }
    // decode returned true, so the shrinker has been set and has received every row.
    return std::move(*decoding->shrinker).finish();
}

OwnPictures read_own_pictures(const std::string& folder, bool named, std::FILE* messages) {
    OwnPictures own;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A link that leads nowhere is kept, to be reported as a file that cannot be opened.
        std::error_code not_a_folder;
        if (is_png_name(it->path()) && !it->is_directory(not_a_folder)) {
            files.push_back(it->path());
        }
    }
    // An error partway through the listing also ends up here, and the names gathered so far are
    // dropped.
    if (error) {
        if (named) {
            std::fprintf(messages, "pippaloo: cannot read the pictures folder %s: %s\n",
                         folder.c_str(), error.message().c_str());
        }
        return own;
    }
    // Directory order is unspecified, and this order also decides which pictures fit. Names
    // compare as strings, so "10.png" comes before "2.png".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const std::filesystem::path& path : files) {
        // Counts the pictures made, not the files tried, so a skipped file takes up no room.
        if (own.pictures.size() == static_cast<std::size_t>(most_own_pictures)) {
            std::fprintf(messages, "pippaloo: room for %d own pictures; %s and later left out\n",
                         most_own_pictures, path.string().c_str());
            break;
        }
        std::string why;
        std::optional<Outline> outline = read_picture_file(path.string(), why);
        if (!outline) {
            std::fprintf(messages, "pippaloo: skipping %s: %s\n", path.string().c_str(),
                         why.c_str());
            continue;
        }
        own.pictures.push_back(make_own_picture(path.filename().string(), std::move(*outline)));
    }
    return own;
}

OwnPictures read_named_or_usual_pictures(std::optional<std::string_view> named_folder,
                                         std::FILE* messages) {
    // A named folder counts as named even when its string is empty, so trouble reading it is
    // reported.
    return named_folder ? read_own_pictures(std::string(*named_folder), true, messages)
                        : read_own_pictures(default_pictures_folder(), false, messages);
}

} // namespace pip
