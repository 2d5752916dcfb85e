// Where a click counts: the y bands and x ranges the three loops look a pointer sample up in (y
// band first, then the x ranges of that band), and the dialog's answers. The chooser cells' pick
// rectangles are with the chooser (pictures/chooser_cells.h); the drawing area's with the area
// (program/screen_layout.h). The loops, the dialog and the tests that aim at a button all take
// their figures from here.
#pragma once

#include "program/screen_layout.h"

namespace pip {

// The drawing area's band, in the main loops and on the chooser pages.
constexpr Range drawing_area_x{drawing_area_click.x1, drawing_area_click.x2};
constexpr Range drawing_area_y{drawing_area_click.y1, drawing_area_click.y2};
// Beside the drawing area, in its band: the palette column of a picture.
constexpr Range palette_column_x{509, 628};

// A picture's top bar: the corner box (the palette show) and the palette header (the fill set).
constexpr Range top_bar_y{3, 20};
constexpr Range corner_box_x{4, 20};
constexpr Range palette_header_x{535, 609};

// Quit stands at the same columns in both bottom bars.
constexpr Range quit_x{18, 62};

// The chooser pages' bottom bar.
constexpr Range chooser_buttons_y{309, 320};
constexpr Range page_button_x{437, 503};
constexpr Range countdown_box_x{540, 620};

// A picture's bottom bar; the pointer reaches its rows down to y 320 only.
constexpr Range picture_buttons_y{317, 332};
constexpr Range clear_x{149, 194};
constexpr Range new_picture_x{228, 343};

// The dialog's answers.
constexpr Rect dialog_yes_hit{172, 188, 239, 215};
constexpr Rect dialog_no_hit{260, 188, 326, 215};

constexpr Rect hit_rect(Range x, Range y) {
    return {x.low, y.low, x.high, y.high};
}

} // namespace pip
