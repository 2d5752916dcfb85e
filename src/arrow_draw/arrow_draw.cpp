#include "arrow_draw/arrow_draw.h"

namespace pip {

// Placeholder until arrow drawing lands.
void run_arrow_drawing(Program&) {}

} // namespace pip
