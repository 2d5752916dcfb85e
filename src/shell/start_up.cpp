#include "shell/start_up.h"

namespace pip {

// Placeholders until the working screen lands.
void start_up(Program&) {}
void draw_working_screen(Program&) {}

} // namespace pip
