// Our own 8x8 font: ASCII 32-126, code 0 as a blank, the box-drawing characters of the frames
// (179 191 192 196 217 218 186 187 188 200 201 205) and the full block 219. Other codes are
// blank. Each glyph is eight rows from the top, bit 7 the leftmost pixel.
//
// The box-drawing lines sit where the frames need them: the single vertical on pixel columns 3-4
// and the single horizontal on pixel row 4, the double vertical on columns 2-3 and 5-6 and the
// double horizontal on rows 2 and 4, every line running to the cell's edges.
#pragma once

#include <array>
#include <cstdint>

namespace pip {

using Glyph = std::array<std::uint8_t, 8>;

const Glyph& glyph(std::uint8_t code);

} // namespace pip
