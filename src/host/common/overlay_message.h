// A short message a host shows over the page for a moment ("Saved"), drawn into the frame it
// presents the way the pointer is: never into the machine's pages, so the program and a saved
// picture never see it. Our own 8x8 font, white on black in a white frame, centred near the top
// of the drawing area.
#pragma once

#include "platform/machine.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace pip {

constexpr double overlay_message_s = 2.0;     // how long a message stays
constexpr int overlay_message_centre_x = 256; // the drawing area's middle
constexpr int overlay_message_top = 36;
constexpr int overlay_message_height = 18; // the glyph, the padding and the frame

// Draws text into a frame of page_width x page_height pixels, clipped at its edges. An empty
// text draws nothing.
void draw_overlay_message(std::span<std::uint32_t> frame, std::string_view text);

// A box of the message's look (black, a white frame) over the pixels of box, both corners
// included, with text centred in it, cut to what fits; clipped at the frame's edges.
void draw_label_box(std::span<std::uint32_t> frame, Rect box, std::string_view text);

} // namespace pip
