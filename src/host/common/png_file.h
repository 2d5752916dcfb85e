// PNG files: 8-bit RGB images, or 1-bit grey ones for black on white, with no time stamp or other
// varying chunk, so that the same pixels always give the same bytes. The only code that needs
// libpng, apart from the own-picture reader; the browser build leaves both out.
#pragma once

#include "host/common/picture_scale.h"

#include <cstdint>
#include <span>
#include <string>

namespace pip {

class WholeFile;

// An 8-bit RGB PNG of width x height 0xRRGGBB pixels written into file (not yet placed).
// dots_per_inch > 0 records the size the image is meant to print at. On failure, file.error()
// says why.
bool write_png_to(WholeFile& file, std::span<const std::uint32_t> pixels, int width, int height,
                  int dots_per_inch = 0);

// The same PNG as the whole file path. On failure, error says why and no file is left.
bool write_png(const std::string& path, std::span<const std::uint32_t> pixels, int width,
               int height, std::string& error, int dots_per_inch = 0);

// Writes picture as a whole 1-bit greyscale PNG file, marked to print at dots_per_inch when that
// is above 0; false, with error saying why, when it cannot.
bool write_black_and_white_png(const std::string& path, const BlackAndWhite& picture,
                               std::string& error, int dots_per_inch = 0);

} // namespace pip
