/*
 * Builds frames and blank areas out of characters printed on the text grid, with draw_framed_box
 * and blank_cells doing the printing and the other functions supplying fixed positions. Row ranges
 * for sides and blanks are clipped to the grid first. Nothing is remembered between calls except
 * the machine's own cursor and colours, which stay as the last print left them.
 */
#include "shell/frames.h"

#include "program/screen_layout.h"

#include <algorithm>
#include <string>

namespace pip {

namespace {

struct FrameCharacters {
    char top_left, top_right, bottom_left, vertical, horizontal, bottom_right;
};

// Code page 437.
constexpr FrameCharacters double_frame{'\xC9', '\xBB', '\xC8', '\xBA', '\xCD', '\xBC'};
constexpr FrameCharacters single_frame{'\xDA', '\xBF', '\xC0', '\xB3', '\xC4', '\xD9'};

// No frame or blank line is wider than the grid, and only rows on the grid are printed: bounds
// far outside them would otherwise cost billions of prints.
constexpr int widest = 80;

// Both ends are included; first greater than last means no rows.
struct Rows {
    int first, last;
};

// The rows from first to last that lie on the grid (long long: first and last may be an int
// bound plus or minus one).
Rows rows_on_grid(const Machine& machine, long long first, long long last) {
    // The clamps differ by one so that a range wholly off the grid comes out empty: with 43 rows,
    // 50 to 60 becomes 44 to 43, and -5 to -1 becomes 1 to 0.
    const long long rows = machine.text_rows();
    return {static_cast<int>(std::clamp(first, 1LL, rows + 1)),
            static_cast<int>(std::clamp(last, 0LL, rows))};
}

} // namespace

void draw_framed_box(Machine& machine, int top, int bottom, int left, int width, int colour,
                     int style) {
    const FrameCharacters& c = style == double_line ? double_frame : single_frame;
    const auto across = static_cast<std::size_t>(std::clamp(width, 0, widest));
    // Sides fill only the rows between the corners, so a box over rows 26 to 27 gets 27 to 26 and
    // prints none.
    const Rows sides = rows_on_grid(machine, top + 1LL, bottom - 1LL);
    const auto right = static_cast<int>(std::clamp<long long>(left + width + 1LL, 0, widest + 1));
    machine.set_colours(colour);
    machine.move_text_cursor(top, left);
    machine.print_text(c.top_left + std::string(across, c.horizontal) + c.top_right);
    machine.move_text_cursor(bottom, left);
    machine.print_text(c.bottom_left + std::string(across, c.horizontal) + c.bottom_right);
    const std::string side(1, c.vertical);
    for (int row = sides.first; row <= sides.last; ++row) {
        machine.move_text_cursor(row, left);
        machine.print_text(side);
    }
    for (int row = sides.first; row <= sides.last; ++row) {
        machine.move_text_cursor(row, right);
        machine.print_text(side);
    }
}

// Sets no colours itself; a count of zero or less prints empty strings.
void blank_cells(Machine& machine, int first_row, int last_row, int column, int count) {
    const std::string blanks(static_cast<std::size_t>(std::clamp(count, 0, widest)), '\0');
    const Rows rows = rows_on_grid(machine, first_row, last_row);
    for (int row = rows.first; row <= rows.last; ++row) {
        machine.move_text_cursor(row, column);
        machine.print_text(blanks);
    }
}

void draw_drawing_area_frame(Machine& machine, int style) {
    draw_framed_box(machine, drawing_area_top_row, drawing_area_bottom_row,
                    drawing_area_left_column, drawing_area_frame_width, 7, style);
}

void clear_drawing_area(Machine& machine) {
    blank_cells(machine, drawing_area_top_row, drawing_area_bottom_row, drawing_area_left_column,
                drawing_area_columns);
    // The blanks start at the frame's own top row and left column and run to its bottom row, so
    // the frame has to be drawn after them.
    draw_drawing_area_frame(machine, double_line);
}

void draw_chooser_frames(Machine& machine) {
    draw_drawing_area_frame(machine, double_line);
    draw_cell_frame_row(machine, 7, 15);
    draw_cell_frame_row(machine, 17, 25);
    draw_cell_frame_row(machine, 27, 35);
}

void draw_cell_frame_row(Machine& machine, int top, int bottom) {
    // Left edges fall at 6, 17, 28, 39 and 50; each frame spans ten columns, 6 to 15 for the
    // first, leaving one column free before the next.
    for (int left = 6; left < 51; left += 11) {
        draw_framed_box(machine, top, bottom, left, 8, 4, single_line);
    }
}

} // namespace pip
