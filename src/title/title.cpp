#include "title/title.h"

namespace pip {

// Placeholders until the title sequence lands.
void show_title_sequence(Machine&) {}
void cycle_maker_name(Machine&) {}
void pause_seconds(Machine&, const std::int16_t&) {}

} // namespace pip
