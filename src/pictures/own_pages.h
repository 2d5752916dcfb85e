// The chooser pages of own pictures (page 3 and on, fifteen pictures a page) and the pictures
// themselves on the screen. With no own pictures there are no such pages: the page button
// toggles between the book's two pages as it always has.
#pragma once

#include "pictures/own_pictures.h"

#include <cstddef>
#include <cstdint>

namespace pip {

constexpr int book_chooser_pages = 2;

// The chooser pages in all: the book's two and one for every fifteen own pictures (or part).
int chooser_page_count(const OwnPictures* own);
// Whether page is a page of own pictures.
bool is_own_page(const OwnPictures* own, int page);
// The pictures of chooser page page: 14 on page 1 (its last cell is the arrow drawing), 15 on
// page 2, up to 15 on an own page, none on any other.
int pictures_on_chooser_page(const OwnPictures* own, int page);
// The own picture of cell 1-15 of chooser page page; none on the book's pages and in cells
// past the last picture.
const OwnPicture* own_picture_in_cell(const OwnPictures* own, int page, int cell);

// Caption and thumbnails of an own chooser page, over the framed, blank drawing area; cells
// without a picture stay empty.
void draw_own_chooser_page(Machine& machine, int page, const OwnPictures& own);
// The cells of own page page from picture first_changed on, blanked inside their frames and
// drawn again with their thumbnails (none where the picture has not come or is gone).
void redraw_own_cells_from(Machine& machine, int page, const OwnPictures& own,
                           std::size_t first_changed);
// The picture's colour-7 outline in the drawing area.
void draw_own_picture(Machine& machine, const OwnPicture& picture);

// Caption and thumbnails of chooser page page, the book's or an own one, over the framed, blank
// drawing area.
void draw_any_chooser_page(Machine& machine, std::int16_t page, const OwnPictures* own);
// Picture number of chooser page page, the book's or an own one, in the drawing area; the own
// picture drawn, or none (a book picture; an empty own cell or a page there is not draws
// nothing).
const OwnPicture* draw_any_picture(Machine& machine, std::int16_t page, const std::int16_t& number,
                                   const OwnPictures* own);

} // namespace pip
