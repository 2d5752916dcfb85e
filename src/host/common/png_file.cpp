#include "host/common/png_file.h"

#include "host/common/whole_file.h"

#include <cmath>
#include <png.h>
#include <string_view>
#include <vector>

namespace pip {

namespace {

// libpng reports errors by longjmp; the message is kept for our caller first.
void png_failed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void png_warning_ignored(png_structp, png_const_charp) {}

// Bytes go through the WholeFile so that a failed write keeps its cause ("No space left on
// device"), which libpng's own writer would turn into "Write Error".
void png_write_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<WholeFile*>(png_get_io_ptr(png));
    if (!file->write(std::string_view(reinterpret_cast<const char*>(data), length))) {
        png_error(png, file->error().c_str());
    }
}

void png_flush_nothing(png_structp) {}

// How a PNG's rows are laid out in memory.
struct PngLayout {
    int width = 0;
    int height = 0;
    int bit_depth = 8;
    int colour_type = PNG_COLOR_TYPE_RGB;
    std::size_t stride = 0; // bytes a row
};

std::vector<png_byte> rgb_rows(std::span<const std::uint32_t> pixels, int width, int height) {
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              3);
    for (std::size_t i = 0; i < pixels.size() && i * 3 + 2 < rgb.size(); ++i) {
        rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    return rgb;
}

// Writes the rows at bytes into the file; false with error set on failure.
bool encode_png(WholeFile& file, const PngLayout& layout, const png_byte* bytes, int dots_per_inch,
                std::string& error) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, png_failed, png_warning_ignored);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // The row pointers are made before setjmp so that nothing with a destructor lives across the
    // jump. libpng only reads the rows.
    std::vector<png_bytep> rows(static_cast<std::size_t>(layout.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(bytes + y * layout.stride);
    }
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        if (error.empty()) {
            error = "out of memory";
        }
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, png_write_bytes, png_flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width),
                 static_cast<png_uint_32>(layout.height), layout.bit_depth, layout.colour_type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dots_per_inch > 0) {
        const auto per_metre = static_cast<png_uint_32>(std::lround(dots_per_inch / 0.0254));
        png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
    }
    // Screens are flat areas of a few colours: filtering only costs time there.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the rows into file (not yet placed); on failure, file.error() says why.
bool encode_into(WholeFile& file, const PngLayout& layout, const png_byte* bytes,
                 int dots_per_inch) {
    std::string error;
    if (!encode_png(file, layout, bytes, dots_per_inch, error)) {
        file.fail(error);
        return false;
    }
    return true;
}

// The rows as the whole file path; false with error set on failure, and no file left.
bool write_rows(const std::string& path, const PngLayout& layout, const png_byte* bytes,
                int dots_per_inch, std::string& error) {
    WholeFile file(path);
    if (encode_into(file, layout, bytes, dots_per_inch) && file.commit()) {
        return true;
    }
    error = file.error();
    return false;
}

PngLayout rgb_layout(int width, int height) {
    return {width, height, 8, PNG_COLOR_TYPE_RGB, static_cast<std::size_t>(width) * 3};
}

} // namespace

bool write_png_to(WholeFile& file, std::span<const std::uint32_t> pixels, int width, int height,
                  int dots_per_inch) {
    return encode_into(file, rgb_layout(width, height), rgb_rows(pixels, width, height).data(),
                       dots_per_inch);
}

bool write_png(const std::string& path, std::span<const std::uint32_t> pixels, int width,
               int height, std::string& error, int dots_per_inch) {
    return write_rows(path, rgb_layout(width, height), rgb_rows(pixels, width, height).data(),
                      dots_per_inch, error);
}

bool write_black_and_white_png(const std::string& path, const BlackAndWhite& picture,
                               std::string& error, int dots_per_inch) {
    return write_rows(path, {picture.width, picture.height, 1, PNG_COLOR_TYPE_GRAY, picture.stride},
                      picture.bytes.data(), dots_per_inch, error);
}

} // namespace pip
