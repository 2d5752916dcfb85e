// The picture books: the chooser pages and the outline pictures of each page.
#pragma once

#include "platform/machine.h"

#include <cstdint>

namespace pip {

// The outline pictures on the book's chooser page page: 14 on page one, whose last cell is the
// arrow drawing mode, 15 on page two, none on any other.
constexpr int pictures_on_book_page(int page) {
    return page == 1 ? 14 : page == 2 ? 15 : 0;
}

// Caption on the page button and the fifteen cell contents of chooser page current_page
// (2: page two, anything else: page one). Draws over the framed, blank drawing area.
void draw_chooser_page(Machine& machine, std::int16_t current_page);
// "Page N" on the page button, in its colour.
void print_page_caption(Machine& machine, int page);
void draw_page_one_thumbnails(Machine& machine);
void draw_page_two_thumbnails(Machine& machine);

// The colour-7 outline of a picture; numbers outside the page's pictures draw nothing.
void draw_page_one_picture(Machine& machine, const std::int16_t& picture_number);
void draw_page_two_picture(Machine& machine, const std::int16_t& picture_number);

} // namespace pip
