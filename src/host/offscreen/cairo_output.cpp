/*
 * Hands each run of bytes from cairo to the WholeFile behind closure and turns a failed write into
 * cairo's error status.
 */
#include "host/offscreen/cairo_output.h"

#include <string_view>

namespace pip {

cairo_status_t write_to_whole_file(void* closure, const unsigned char* data, unsigned int length) {
    auto* file = static_cast<WholeFile*>(closure);
    return file->write(std::string_view(reinterpret_cast<const char*>(data), length))
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace pip
