// The pointer the window and browser hosts draw over the page, as the period mouse driver drew its
// dart-shaped arrow in page pixels, light inside a dark outline so that it shows on every colour.
// Page pixels are taller than wide on the 4:3 screen, which the art allows for.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pip {

// '#' outline, 'o' inside, '.' see-through. The hot spot is the top-left pixel.
constexpr std::array<std::string_view, 14> pointer_art = {
    "#........", //
    "##.......", //
    "#o#......", //
    "#oo#.....", //
    "#ooo#....", //
    "#oooo#...", //
    "#ooooo#..", //
    "#oooooo#.", //
    "#ooooooo#", //
    "#ooo#####", //
    "#oo#.....", //
    "#o#......", //
    "##.......", //
    "#........", //
};

constexpr std::uint32_t pointer_outline_rgb = 0x000000;
constexpr std::uint32_t pointer_inside_rgb = 0xFFFFFF;

// Draws the pointer with its hot spot at (x, y) into a frame of page_width x page_height pixels,
// clipped at the frame's edges.
void draw_pointer(std::span<std::uint32_t> frame, int x, int y);

} // namespace pip
