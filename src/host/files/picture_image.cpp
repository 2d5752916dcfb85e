/*
 * Forwards an image's pixels and size to write_png(), whose result and error text pass straight
 * back.
 */
#include "host/files/picture_image.h"

#include "host/headless/outputs.h"

namespace pip {

bool write_image_png(const std::string& path, const Image& image, std::string& error,
                     int dots_per_inch) {
    return write_png(path, image.pixels, image.width, image.height, error, dots_per_inch);
}

} // namespace pip
