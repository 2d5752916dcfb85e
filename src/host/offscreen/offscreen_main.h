// The modes that draw the program's screens into files: `--gallery DIR`, `--pages DIR` and
// `--icons DIR`. Each returns the exit status.
#pragma once

#include "host/common/run_modes.h"

namespace pip {

int run_gallery(const GalleryOptions& options);
int run_pages(const PagesOptions& options);
int run_icons(const IconsOptions& options);

} // namespace pip
