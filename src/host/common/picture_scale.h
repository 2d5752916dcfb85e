// Pictures of the screen for people: parts of a 640x350 frame scaled to the 4:3 shape of the
// period monitor, so that circles drawn with the default aspect come out round on paper, in
// picture viewers and in downloads as they did on the screen. The window's saves and the
// browser's downloads both make their pixels here.
#pragma once

#include "platform/machine.h"
#include "program/screen_layout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pip {

constexpr Rect whole_screen{0, 0, page_width - 1, page_height - 1};

// The height of a saved whole screen, 1280 x 960.
constexpr int saved_screen_height = 960;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row from the top left
};

// A black-and-white picture at a bit a dot, eight dots to a byte from the left, each row
// starting on a byte of its own: 0 black, 1 white, as 1-bit grey PNG and PDF images hold them.
struct BlackAndWhite {
    int width = 0;
    int height = 0;
    std::size_t stride = 0; // bytes a row
    std::vector<std::uint8_t> bytes;
};

// image's 0x000000 pixels black and every other pixel white.
BlackAndWhite black_and_white(const Image& image);

// The width that gives area the monitor's shape at the given height: a page pixel shows 35/48
// as wide as it is tall.
int width_at_4_3(const Rect& area, int height);

// area of a page_width x page_height frame, each output pixel the frame pixel under its centre.
// An area reaching past the frame takes the frame's edge pixels there.
Image scaled_area(std::span<const std::uint32_t> frame, const Rect& area, int width, int height);

// The whole screen of a frame as a saved picture shows it: saved_screen_height tall at 4:3.
Image saved_screen_image(std::span<const std::uint32_t> frame);

} // namespace pip
