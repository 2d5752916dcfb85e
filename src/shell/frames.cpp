#include "shell/frames.h"

#include <string>

namespace pip {

namespace {

struct FrameCharacters {
    char top_left, top_right, bottom_left, vertical, horizontal, bottom_right;
};

// Code page 437.
constexpr FrameCharacters double_frame{'\xC9', '\xBB', '\xC8', '\xBA', '\xCD', '\xBC'};
constexpr FrameCharacters single_frame{'\xDA', '\xBF', '\xC0', '\xB3', '\xC4', '\xD9'};

} // namespace

void draw_framed_box(Machine& machine, int top, int bottom, int left, int width, int colour,
                     int style) {
    const FrameCharacters& c = style == double_line ? double_frame : single_frame;
    // A negative width would ask for a string of billions of characters.
    const auto across = static_cast<std::size_t>(width > 0 ? width : 0);
    machine.set_colours(colour);
    machine.move_text_cursor(top, left);
    machine.print_text(c.top_left + std::string(across, c.horizontal) + c.top_right);
    machine.move_text_cursor(bottom, left);
    machine.print_text(c.bottom_left + std::string(across, c.horizontal) + c.bottom_right);
    const std::string side(1, c.vertical);
    for (int row = top + 1; row <= bottom - 1; ++row) {
        machine.move_text_cursor(row, left);
        machine.print_text(side);
    }
    for (int row = top + 1; row <= bottom - 1; ++row) {
        machine.move_text_cursor(row, left + width + 1);
        machine.print_text(side);
    }
}

void blank_cells(Machine& machine, int first_row, int last_row, int column, int count) {
    const std::string blanks(static_cast<std::size_t>(count > 0 ? count : 0), '\0');
    for (int row = first_row; row <= last_row; ++row) {
        machine.move_text_cursor(row, column);
        machine.print_text(blanks);
    }
}

void clear_drawing_area(Machine& machine) {
    blank_cells(machine, 4, 38, 2, 62);
    draw_framed_box(machine, 4, 38, 2, 60, 7, double_line);
}

void draw_chooser_frames(Machine& machine) {
    draw_framed_box(machine, 4, 38, 2, 60, 7, double_line);
    draw_cell_frame_row(machine, 7, 15);
    draw_cell_frame_row(machine, 17, 25);
    draw_cell_frame_row(machine, 27, 35);
}

void draw_cell_frame_row(Machine& machine, int top, int bottom) {
    for (int left = 6; left < 51; left += 11) {
        draw_framed_box(machine, top, bottom, left, 8, 4, single_line);
    }
}

} // namespace pip
