#include "platform/machine.h"

namespace pip {

// Placeholders until the span fill lands.
void Machine::flood_fill(int x, int y, int colour, int) {
    drawing_colour_ = colour & 15;
    pen_ = {x, y};
}

void Machine::flood_fill_tile(int x, int y, std::span<const std::uint8_t>, int) {
    pen_ = {x, y};
}

} // namespace pip
