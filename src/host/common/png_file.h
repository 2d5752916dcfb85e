// PNG files: 8-bit RGB images with no time stamp or other varying chunk, so that the same pixels
// always give the same bytes. The only code that needs libpng, apart from the own-picture reader;
// the browser build leaves both out.
#pragma once

#include "host/common/picture_image.h"

#include <cstdint>
#include <span>
#include <string>

namespace pip {

// Writes width x height 0xRRGGBB pixels as a PNG. On failure, error says why.
// dots_per_inch > 0 records the size the image is meant to print at.
bool write_png(const std::string& path, std::span<const std::uint32_t> pixels, int width,
               int height, std::string& error, int dots_per_inch = 0);

// Writes image as a PNG, marked to print at dots_per_inch when that is above 0; false, with
// error saying why, when it cannot.
bool write_image_png(const std::string& path, const Image& image, std::string& error,
                     int dots_per_inch = 0);

} // namespace pip
