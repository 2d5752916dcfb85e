#include "pictures/own_pages.h"

#include "pictures/chooser_cells.h"
#include "pictures/pictures.h"
#include "program/screen_layout.h"

#include <algorithm>
#include <array>

namespace pip {

static_assert(pictures_on_book_page(1) == chooser_cells - 1 &&
              pictures_on_book_page(2) == chooser_cells);

namespace {

// Bright colours of the thumbnails' palette, a different one in each neighbouring cell.
constexpr std::array<int, 7> thumbnail_colours = {14, 11, 10, 13, 12, 9, 15};

// Where a thumbnail goes: inside its cell's red frame, whose lines run through the pick
// rectangle (in the first column at x 43-44 and 115-116). The frames are boxes of text cells, the
// vertical lines on pixels 3-4 of their cell and the horizontal ones on rows 3-4, so the inside
// runs from pixel 5 of the frame's first cell to pixel 2 of its last.
constexpr std::array<int, chooser_cell_columns> frame_first_text_column = {6, 17, 28, 39, 50};
constexpr int frame_text_columns = 10;
constexpr std::array<int, 3> frame_first_text_row = {7, 17, 27};
constexpr int frame_text_rows = 9;

constexpr Range inside_frame(int first_cell, int cells) {
    return {(first_cell - 1) * cell_pixels + 5, (first_cell + cells - 2) * cell_pixels + 2};
}

constexpr Rect thumbnail_rectangle(int cell) {
    const Rect pick = chooser_pick_rectangle(cell);
    const Range x = inside_frame(
        frame_first_text_column[static_cast<std::size_t>((cell - 1) % chooser_cell_columns)],
        frame_text_columns);
    const Range y = inside_frame(
        frame_first_text_row[static_cast<std::size_t>((cell - 1) / chooser_cell_columns)],
        frame_text_rows);
    return {std::max(pick.x1, x.low), std::max(pick.y1, y.low), std::min(pick.x2, x.high),
            std::min(pick.y2, y.high)};
}

constexpr bool every_thumbnail_fits() {
    for (int cell = 1; cell <= chooser_cells; ++cell) {
        const Rect r = thumbnail_rectangle(cell);
        if (r.x2 - r.x1 + 1 < own_thumbnail_width || r.y2 - r.y1 + 1 < own_thumbnail_height) {
            return false;
        }
    }
    return true;
}
static_assert(every_thumbnail_fits());

// The inked pixels of an outline, offset by (dx, dy), as one line per run of a row: a scan
// has far fewer runs than pixels.
void draw_ink(Machine& machine, const Outline& outline, int dx, int dy, int colour) {
    for (int y = outline.box.y1; y <= outline.box.y2; ++y) {
        int x = outline.box.x1;
        while (x <= outline.box.x2) {
            if (!outline.inked(x, y)) {
                ++x;
                continue;
            }
            const int run_start = x;
            while (x <= outline.box.x2 && outline.inked(x, y)) {
                ++x;
            }
            // x has already moved one past the run, so the line ends at x - 1: ink at 10, 11 and
            // 12 gives a line from 10 to 12.
            machine.draw_line({run_start + dx, y + dy}, {x - 1 + dx, y + dy}, colour);
        }
    }
}

// The thumbnail of cell's picture, centred in the cell's rectangle, in the cell's colour.
void draw_thumbnail(Machine& machine, int cell, const OwnPicture& picture) {
    // The thumbnail box sits at the top left of the thumbnails' box; centre it in this cell's
    // rectangle.
    const Rect inside = thumbnail_rectangle(cell);
    const int dx = inside.x1 + (inside.x2 - inside.x1 + 1 - own_thumbnail_width) / 2;
    const int dy = inside.y1 + (inside.y2 - inside.y1 + 1 - own_thumbnail_height) / 2;
    const int colour =
        thumbnail_colours[static_cast<std::size_t>(cell - 1) % thumbnail_colours.size()];
    draw_ink(machine, picture.thumbnail, dx, dy, colour);
}

// Where cell 1-15 of an own page finds its picture among the own pictures.
std::size_t picture_index(int page, int cell) {
    return static_cast<std::size_t>((page - book_chooser_pages - 1) * chooser_cells + cell - 1);
}

} // namespace

int chooser_page_count(const OwnPictures* own) {
    const int pictures =
        own == nullptr ? 0 : static_cast<int>(own->pictures.size()) + std::max(own->coming, 0);
    return book_chooser_pages + (pictures + chooser_cells - 1) / chooser_cells;
}

// True implies that own is not null and holds pictures, because a null own gives a count of 2.
// Callers rely on this when they dereference own without a test.
bool is_own_page(const OwnPictures* own, int page) {
    return page > book_chooser_pages && page <= chooser_page_count(own);
}

int pictures_on_chooser_page(const OwnPictures* own, int page) {
    if (page == 1 || page == 2) {
        return pictures_on_book_page(page);
    }
    if (!is_own_page(own, page)) {
        return 0;
    }
    // The pictures on earlier own pages: with 20 pictures, page 4 has 15 before it and shows the
    // remaining 5.
    const int before = (page - book_chooser_pages - 1) * chooser_cells;
    return std::min(chooser_cells, static_cast<int>(own->pictures.size()) - before);
}

const OwnPicture* own_picture_in_cell(const OwnPictures* own, int page, int cell) {
    if (!is_own_page(own, page) || cell < 1 || cell > chooser_cells) {
        return nullptr;
    }
    const std::size_t index = picture_index(page, cell);
    return index < own->pictures.size() ? &own->pictures[index] : nullptr;
}

void draw_own_chooser_page(Machine& machine, int page, const OwnPictures& own) {
    print_page_caption(machine, page);
    for (int cell = 1; cell <= chooser_cells; ++cell) {
        if (const OwnPicture* picture = own_picture_in_cell(&own, page, cell)) {
            draw_thumbnail(machine, cell, *picture);
        }
    }
}

void redraw_own_cells_from(Machine& machine, int page, const OwnPictures& own,
                           std::size_t first_changed) {
    for (int cell = 1; cell <= chooser_cells; ++cell) {
        if (picture_index(page, cell) < first_changed) {
            continue;
        }
        const Rect inside = thumbnail_rectangle(cell);
        machine.draw_line({inside.x1, inside.y1}, {inside.x2, inside.y2}, 0, LineShape::filled_box);
        if (const OwnPicture* picture = own_picture_in_cell(&own, page, cell)) {
            draw_thumbnail(machine, cell, *picture);
        }
    }
}

void draw_own_picture(Machine& machine, const OwnPicture& picture) {
    draw_ink(machine, picture.outline, 0, 0, outline_colour);
}

void draw_any_chooser_page(Machine& machine, std::int16_t page, const OwnPictures* own) {
    if (is_own_page(own, page)) {
        draw_own_chooser_page(machine, page, *own);
    } else {
        // A page that is neither 2 nor an own page, such as one past the end, is drawn as page
        // one.
        draw_chooser_page(machine, page);
    }
}

const OwnPicture* draw_any_picture(Machine& machine, std::int16_t page, const std::int16_t& number,
                                   const OwnPictures* own) {
    if (is_own_page(own, page)) {
        const OwnPicture* picture = own_picture_in_cell(own, page, number);
        if (picture != nullptr) {
            draw_own_picture(machine, *picture);
        }
        return picture;
    }
    if (page == 1) {
        draw_page_one_picture(machine, number);
    } else if (page == 2) {
        draw_page_two_picture(machine, number);
    }
    return nullptr;
}

} // namespace pip
