#include "host/offscreen/offscreen_main.h"

#include "host/common/own_picture_files.h"
#include "host/offscreen/app_icon.h"
#include "host/offscreen/colouring_pages.h"
#include "host/offscreen/gallery.h"

#include <cstdio>

namespace pip {

// The gallery and the colouring pages show the user's own pictures too: those of the named
// folder, else those of the usual one.
int run_gallery(const GalleryOptions& options) {
    const OwnPictures own = read_named_or_usual_pictures(options.pictures_dir, stderr);
    return write_gallery(options.folder, &own);
}

int run_pages(const PagesOptions& options) {
    const OwnPictures own = read_named_or_usual_pictures(options.pictures_dir, stderr);
    return write_colouring_pages(options.folder, &own);
}

int run_icons(const IconsOptions& options) {
    return write_icons(options.folder);
}

} // namespace pip
