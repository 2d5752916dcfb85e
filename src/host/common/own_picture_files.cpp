#include "host/common/own_picture_files.h"

#include "host/common/report.h"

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What one decoding keeps outside the function that libpng may longjmp out of, so that no
// object with a destructor lives in that function's frame; libpng's own state goes with it,
// however the decoding ends.
struct Decoding {
    Decoding() = default;
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() {
        if (png != nullptr) {
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        }
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string png_error;
    std::string why;
    std::vector<png_byte> samples;   // one row
    std::vector<png_byte> luminance; // an interlaced image, whole, a byte a pixel
};

void png_failed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void png_warning_ignored(png_structp, png_const_charp) {}

// An interlaced image comes in seven passes, each a smaller image of every so many pixels: each
// pass's pixels go to their places in the luminance plane, which then goes out row by row.
void read_passes(png_structp png, Decoding& decoding, png_uint_32 width, png_uint_32 height,
                 int channels, DecodedRows& rows) {
    decoding.luminance.assign(static_cast<std::size_t>(width) * height, 255);
    for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 pass_rows = PNG_PASS_ROWS(height, pass);
        const png_uint_32 pass_columns = PNG_PASS_COLS(width, pass);
        if (pass_rows == 0 || pass_columns == 0) {
            continue; // libpng skips an empty pass too
        }
        for (png_uint_32 r = 0; r < pass_rows; ++r) {
            png_read_row(png, decoding.samples.data(), nullptr);
            const std::size_t y = PNG_PASS_START_ROW(pass) + r * PNG_PASS_ROW_OFFSET(pass);
            for (png_uint_32 c = 0; c < pass_columns; ++c) {
                const std::size_t x = PNG_PASS_START_COL(pass) + c * PNG_PASS_COL_OFFSET(pass);
                decoding.luminance[y * width + x] = pixel_luminance(
                    &decoding.samples[c * static_cast<std::size_t>(channels)], channels);
            }
        }
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        rows.add_row({&decoding.luminance[static_cast<std::size_t>(y) * width], width}, 1);
    }
}

// Decodes the open file into rows; false with decoding.why set.
bool decode(std::FILE* file, Decoding& decoding, DecodedRows& rows) {
    decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding.png_error, png_failed,
                                          png_warning_ignored);
    decoding.info = decoding.png == nullptr ? nullptr : png_create_info_struct(decoding.png);
    if (decoding.info == nullptr) {
        decoding.why = "out of memory";
        return false;
    }
    png_structp png = decoding.png;
    png_infop info = decoding.info;
    if (setjmp(png_jmpbuf(png))) {
        decoding.why = "not a readable PNG (" + decoding.png_error + ")";
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (static_cast<std::uint64_t>(width) * height > most_picture_pixels) {
        decoding.why = "over 50 megapixels";
        return false;
    }
    // Everything as 8-bit grey or RGB, with alpha where the file has transparency, encoded as
    // sRGB: the same page saved with another gamma gives the same samples.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    decoding.samples.resize(png_get_rowbytes(png, info));
    rows.start(static_cast<int>(width), static_cast<int>(height));
    if (interlaced) {
        read_passes(png, decoding, width, height, channels, rows);
        return true;
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, decoding.samples.data(), nullptr);
        rows.add_row(decoding.samples, channels);
    }
    return true;
}

// The rows into a conversion, made once the size is known.
class ConvertedRows : public DecodedRows {
  public:
    void start(int width, int height) override { converter_.emplace(width, height); }
    void add_row(std::span<const std::uint8_t> samples, int channels) override {
        converter_->add_row(samples, channels);
    }
    Conversion finish() { return std::move(*converter_).finish(); }

  private:
    std::optional<PageConverter> converter_;
};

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
    if (data_home != nullptr && std::filesystem::path(data_home).is_absolute()) {
        base = data_home;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return "";
    }
    return (base / "pippaloo-colors" / "pictures").string();
}

bool decode_picture_file(const std::string& path, DecodedRows& rows, std::string& why) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) {
        why = error.message();
        return false;
    }
    if (bytes > largest_picture_file_bytes) {
        why = "over 64 MiB";
        return false;
    }
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    const auto decoding = std::make_unique<Decoding>();
    try {
        if (!decode(file.get(), *decoding, rows)) {
            why = decoding->why;
            return false;
        }
    } catch (const std::bad_alloc&) {
        why = "too big to read";
        return false;
    }
    return true;
}

std::optional<Conversion> read_picture_file(const std::string& path, std::string& why) {
    ConvertedRows rows;
    if (!decode_picture_file(path, rows, why)) {
        return std::nullopt;
    }
    return rows.finish();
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
    if (error) {
        if (named) {
            report(Message("cannot read the pictures folder ", outside_path(folder), ": ",
                           outside(error.message())),
                   messages);
        }
        return own;
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const std::filesystem::path& path : files) {
        if (own.pictures.size() == static_cast<std::size_t>(most_own_pictures)) {
            report(Message("room for ", most_own_pictures, " own pictures; ",
                           outside_path(path.string()), " and later left out"),
                   messages);
            break;
        }
        std::string why;
        std::optional<Conversion> conversion = read_picture_file(path.string(), why);
        if (conversion) {
            why = unusable_because(conversion->report);
        }
        if (!why.empty()) {
            report(Message("skipping ", outside_path(path.string()), ": ", outside(why)), messages);
            continue;
        }
        own.pictures.push_back(make_own_picture(path.filename().string(), std::move(*conversion)));
    }
    return own;
}

OwnPictures read_named_or_usual_pictures(std::optional<std::string_view> named_folder,
                                         std::FILE* messages) {
    return named_folder ? read_own_pictures(std::string(*named_folder), true, messages)
                        : read_own_pictures(default_pictures_folder(), false, messages);
}

} // namespace pip
