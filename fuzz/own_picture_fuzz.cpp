// The own-picture reader with any bytes as the file, PNG or JPEG: it either refuses them with a
// reason, or gives an outline that lies inside the drawing area, its ink the size of its box.
// Run with a memory limit of 256 MB (mk/gates.mk): any file the reader accepts costs far less.
#include "host/common/own_picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pip;
    // The reader opens a path; a memory file's path keeps the disk out of the loop.
    const int fd = memfd_create("own-picture", 0);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    Message why;
    const auto conversion = read_picture_file("/proc/self/fd/" + std::to_string(fd), why);
    close(fd);
    if (!conversion) {
        if (why.empty()) {
            std::abort();
        }
        return 0;
    }
    const Outline& outline = conversion->outline;
    const Rect& box = outline.box;
    const bool empty = box.x2 < box.x1 || box.y2 < box.y1;
    const bool inside = box.x1 >= own_picture_area.x1 && box.x2 <= own_picture_area.x2 &&
                        box.y1 >= own_picture_area.y1 && box.y2 <= own_picture_area.y2;
    if (!empty && (!inside || outline.ink.size() !=
                                  static_cast<std::size_t>(outline.width() * outline.height()))) {
        std::abort();
    }
    return 0;
}
