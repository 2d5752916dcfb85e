#include "colouring/palette_show.h"

namespace pip {

// Placeholder until the palette show lands.
void run_palette_show(Program&) {}

} // namespace pip
