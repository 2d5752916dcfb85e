// Small picture files for the own-picture tests: PNGs through libpng's simple writer and JPEGs
// through libjpeg, with an EXIF orientation when asked.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace pip {

// A PNG of format PNG_FORMAT_*.
inline void write_png_fixture(const std::filesystem::path& path, int width, int height,
                              png_uint_32 format, const void* samples) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, samples, 0, nullptr))
        << path << ": " << image.message;
}

// The APP1 block of an EXIF orientation: a little-endian TIFF header and one directory entry.
inline std::vector<JOCTET> exif_orientation_block(int orientation) {
    return {'E',
            'x',
            'i',
            'f',
            0,
            0, // the block's name
            'I',
            'I',
            42,
            0,
            8,
            0,
            0,
            0, // TIFF, directory at 8
            1,
            0, // one entry
            0x12,
            0x01,
            3,
            0,
            1,
            0,
            0,
            0, // Orientation, SHORT, one of them
            static_cast<JOCTET>(orientation),
            0,
            0,
            0, // its value
            0,
            0,
            0,
            0}; // no next directory
}

// A grey JPEG of width x height samples; orientation > 0 writes it in an EXIF block.
inline void write_jpeg_fixture(const std::filesystem::path& path, int width, int height,
                               const std::vector<std::uint8_t>& grey, int orientation = 0,
                               int quality = 100, bool progressive = false) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    if (orientation > 0) {
        const std::vector<JOCTET> block = exif_orientation_block(orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(), static_cast<unsigned>(block.size()));
    }
    for (int y = 0; y < height; ++y) {
        auto* row = const_cast<JSAMPLE*>(&grey[static_cast<std::size_t>(y * width)]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

} // namespace pip
