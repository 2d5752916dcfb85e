#include "shell/dialog.h"

#include "program/hit_bands.h"
#include "program/screen_layout.h"
#include "shell/frames.h"

namespace pip {

namespace {

constexpr int box_colour = 15;
constexpr int body_colour = 7;
constexpr int yes_colour = 10;
constexpr int no_colour = 12;

// A single frame on the text grid: rows top-bottom, from column left, width characters between
// the corners.
struct CellBox {
    int top, bottom, left, width;
};

// A place on the text grid.
struct Cell {
    int row, column;
};

constexpr CellBox outer_box{20, 28, 20, 22};
constexpr CellBox title_box{21, 23, 23, 16};
constexpr CellBox yes_box{24, 27, 22, 7};
constexpr CellBox no_box{24, 27, 33, 7};
// A divider across each answer box, from this row down, with a coloured strip below it.
constexpr int divider_row = 26;
constexpr CellBox yes_divider{divider_row, yes_box.bottom, yes_box.left, yes_box.width};
constexpr CellBox no_divider{divider_row, no_box.bottom, no_box.left, no_box.width};

// Where the fills start: the body between the boxes, and the strips under the dividers.
constexpr Point body_seed{160, 160};
constexpr Point yes_strip_seed{182, 210};
constexpr Point no_strip_seed{268, 209};

constexpr Cell title_at{22, 25};
constexpr Cell yes_at{25, 25};
constexpr Cell no_at{25, 36};

void frame(Machine& m, const CellBox& box) {
    draw_framed_box(m, box.top, box.bottom, box.left, box.width, box_colour, single_line);
}

void print_at(Machine& m, Cell at, int colour, std::string_view text) {
    m.set_colours(colour);
    m.move_text_cursor(at.row, at.column);
    m.print_text(text);
}

void draw_dialog(Program& program, std::string_view title, int title_colour) {
    Machine& m = program.machine;
    // The frame's top row paints its own cells.
    blank_cells(m, outer_box.top + 1, outer_box.bottom, outer_box.left, outer_box.width + 1);
    frame(m, outer_box);
    frame(m, title_box);
    frame(m, yes_box);
    frame(m, no_box);
    m.flood_fill(body_seed.x, body_seed.y, body_colour, box_colour);
    frame(m, yes_divider);
    m.flood_fill(yes_strip_seed.x, yes_strip_seed.y, yes_colour, box_colour);
    frame(m, no_divider);
    m.flood_fill(no_strip_seed.x, no_strip_seed.y, no_colour, box_colour);
    print_at(m, title_at, title_colour, title);
    print_at(m, yes_at, yes_colour, "YES");
    print_at(m, no_at, no_colour, "NO");
}

} // namespace

Answer confirm(Program& program, std::string_view title, int title_colour) {
    Machine& m = program.machine;
    MouseAndKeyboard& input = program.input;
    SharedState& s = program.state;
    input.mouse_hide();
    m.copy_page(0, 1);
    draw_dialog(program, title, title_colour);
    input.mouse_show();
    for (;;) {
        program.report_pass(LoopPass::dialog);
        s.button_state = 0;
        input.mouse_read(s.pointer_x, s.pointer_y, s.button_state);
        if (s.button_state != 1) {
            program.report_idle_pass();
            continue;
        }
        if (dialog_yes_hit.contains(s.pointer_x, s.pointer_y)) {
            return Answer::yes;
        }
        if (dialog_no_hit.contains(s.pointer_x, s.pointer_y)) {
            input.mouse_hide();
            m.copy_page(1, 0);
            input.mouse_move(pointer_park.x, pointer_park.y);
            input.mouse_show();
            return Answer::no;
        }
    }
}

} // namespace pip
