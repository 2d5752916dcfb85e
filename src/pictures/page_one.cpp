#include "pictures/pictures.h"

namespace pip {

// Placeholder until the page-one pictures land.
void draw_page_one_picture(Machine&, const std::int16_t&) {}

} // namespace pip
