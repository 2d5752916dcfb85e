// `pippaloo --pages DIR`: the outline pictures as colouring pages to print. Each picture is
// drawn as the chooser pick draws it, then its drawing area (frame included) is turned black on
// white: colour-7 pixels black, everything else white. The page is 7.2 inches tall at 300 dots
// an inch and as wide as the monitor's shape makes it, so it fits an A4 or a Letter sheet in
// landscape with a margin of at least half an inch all round.
#pragma once

#include "host/common/picture_scale.h"

#include <string>

namespace pip {

constexpr int print_dots_per_inch = 300;
constexpr int colouring_page_height = 2160;

struct OwnPictures;

// Picture number of chooser page page (1 or 2, or 3 and on with own pictures) as a colouring
// page; numbers that are no picture give the empty frame.
Image colouring_page(int page, int number, const OwnPictures* own = nullptr);

// Writes p1-01.png ... p2-15.png (and p3-01.png on for own pictures) and the booklet
// colouring-pages.pdf (A4 landscape, a page a picture, at 300 dots an inch) into dir, creating
// it when missing. Returns the exit status: 0, or 1 with a line on standard error when
// something cannot be written.
int write_colouring_pages(const std::string& dir, const OwnPictures* own = nullptr);

} // namespace pip
