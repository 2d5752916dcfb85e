// The animated title sequence that opens the program.
#pragma once

#include "platform/machine.h"

#include <cstdint>

namespace pip {

void show_title_sequence(Machine& machine);
// The name's colours cycle until the pass in which a key is read, or in which a click or tap that
// began during the cycling is let go, or until a grown-up asks to close.
void cycle_maker_name(Machine& machine);
void pause_seconds(Machine& machine, const std::int16_t& seconds);

// Draws the maker's logo, the little jet creature, inside (160, 170)-(310, 250); the title
// sequence starts with it, and the application icon is made from it.
void draw_logo(Machine& machine);

} // namespace pip
