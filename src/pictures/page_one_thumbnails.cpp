#include "pictures/pictures.h"

namespace pip {

// Placeholder until the page-one thumbnails land.
void draw_page_one_thumbnails(Machine&) {}

} // namespace pip
