#include "pictures/pictures.h"

namespace pip {

// Placeholder until the chooser pages land.
void draw_chooser_page(Machine&, std::int16_t) {}

} // namespace pip
