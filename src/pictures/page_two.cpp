#include "pictures/pictures.h"

namespace pip {

// Placeholder until the page-two pictures land.
void draw_page_two_picture(Machine&, const std::int16_t&) {}

} // namespace pip
