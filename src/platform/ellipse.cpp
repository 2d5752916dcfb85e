#include "platform/machine.h"

namespace pip {

// Placeholder until the ellipse rasteriser lands.
void Machine::draw_ellipse(Point centre, int, const EllipseOptions& options) {
    drawing_colour_ = options.colour.value_or(foreground_) & 15;
    pen_ = centre;
}

} // namespace pip
