// What a viewer sees of the machine's display, as 0xRRGGBB pixels: page 0 through the palette in
// graphics mode, or the 80x25 text screen in text mode (8x14 cells, our 8x8 glyphs centred in
// them, as the period adapter drew its text). Every host presents through this, so a headless
// shot and a window frame show the same pixels.
#pragma once

#include "platform/display.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pip {

constexpr int text_cell_height = 14;

// out holds page_width * page_height pixels. blink_on: whether blinking characters show now.
void render_frame(const Display& display, std::span<std::uint32_t> out, bool blink_on = true);

// The same for the page rows first_row up to (not including) end_row only; the rest of out is
// left as it was.
void render_frame_rows(const Display& display, std::span<std::uint32_t> out, bool blink_on,
                       int first_row, int end_row);

// What a shot shows: the whole frame as a new image, without the pointer.
std::vector<std::uint32_t> shot_pixels(const Display& display);

} // namespace pip
