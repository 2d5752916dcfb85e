#include "pictures/pictures.h"

namespace pip {

// Placeholder until the page-two thumbnails land.
void draw_page_two_thumbnails(Machine&) {}

} // namespace pip
