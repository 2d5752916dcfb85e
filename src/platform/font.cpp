#include "platform/font.h"

namespace pip {

// Placeholder until the font is drawn.
const Glyph& glyph(std::uint8_t) {
    static const Glyph blank{};
    return blank;
}

} // namespace pip
