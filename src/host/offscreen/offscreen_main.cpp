#include "host/offscreen/offscreen_main.h"

#include "host/common/own_picture_files.h"
#include "host/offscreen/app_icon.h"
#include "host/offscreen/colouring_pages.h"
#include "host/offscreen/gallery.h"

#include <cstdio>

namespace pip {

namespace {

// A named pictures folder that cannot be read is a bad command line.
constexpr int status_bad_folder = 2;

} // namespace

// The gallery and the colouring pages show the user's own pictures too: those of the named
// folder, else those of the usual one, all read before anything is written.
int run_gallery(const GalleryOptions& options) {
    const std::optional<OwnPictures> own =
        read_named_or_usual_pictures(options.pictures_dir, stderr);
    return own ? write_gallery(options.folder, &*own) : status_bad_folder;
}

int run_pages(const PagesOptions& options) {
    const std::optional<OwnPictures> own =
        read_named_or_usual_pictures(options.pictures_dir, stderr);
    return own ? write_colouring_pages(options.folder, &*own) : status_bad_folder;
}

int run_icons(const IconsOptions& options) {
    return write_icons(options.folder);
}

} // namespace pip
