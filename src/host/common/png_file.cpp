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

// Writes the image into the file; false with error set on failure.
bool encode_png(WholeFile& file, std::span<const std::uint32_t> pixels, int width, int height,
                int dots_per_inch, std::string& error) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, png_failed, png_warning_ignored);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Rows are built before setjmp so that nothing with a destructor lives across the jump.
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              3);
    for (std::size_t i = 0; i < pixels.size() && i * 3 + 2 < rgb.size(); ++i) {
        rgb[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = rgb.data() + y * static_cast<std::size_t>(width) * 3;
    }
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        if (error.empty()) {
            error = "out of memory";
        }
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, png_write_bytes, png_flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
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

} // namespace

bool write_png_to(WholeFile& file, std::span<const std::uint32_t> pixels, int width, int height,
                  int dots_per_inch) {
    std::string error;
    if (!encode_png(file, pixels, width, height, dots_per_inch, error)) {
        file.fail(error);
        return false;
    }
    return true;
}

bool write_png(const std::string& path, std::span<const std::uint32_t> pixels, int width,
               int height, std::string& error, int dots_per_inch) {
    WholeFile file(path);
    if (write_png_to(file, pixels, width, height, dots_per_inch) && file.commit()) {
        return true;
    }
    error = file.error();
    return false;
}

bool write_image_png(const std::string& path, const Image& image, std::string& error,
                     int dots_per_inch) {
    return write_png(path, image.pixels, image.width, image.height, error, dots_per_inch);
}

} // namespace pip
