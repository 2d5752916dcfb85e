// cairo's stream writer (the icons' PNGs) writing into a WholeFile, so that what cairo makes is
// whole or absent like every other file, and a failed write keeps its cause.
#pragma once

#include "host/common/whole_file.h"

#include <cairo.h>

namespace pip {

// A cairo_write_func_t; closure is the WholeFile.
cairo_status_t write_to_whole_file(void* closure, const unsigned char* data, unsigned int length);

} // namespace pip
