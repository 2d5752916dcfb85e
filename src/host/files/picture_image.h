// Pictures of the screen for people, as PNG files: the 4:3 scaling is host/common's, shared with
// the browser's downloads.
#pragma once

#include "host/common/picture_scale.h"

#include <string>

namespace pip {

// Writes image as an 8-bit RGB PNG, marked to print at dots_per_inch when that is above 0; false,
// with error saying why, when it cannot.
bool write_image_png(const std::string& path, const Image& image, std::string& error,
                     int dots_per_inch = 0);

} // namespace pip
