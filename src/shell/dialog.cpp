#include "shell/dialog.h"

#include "shell/frames.h"

namespace pip {

namespace {

constexpr int box_colour = 15;

constexpr Rect yes_hit{172, 188, 239, 215};
constexpr Rect no_hit{260, 188, 326, 215};

void draw_dialog(Program& program, std::string_view title, int title_colour) {
    Machine& m = program.machine;
    blank_cells(m, 21, 28, 20, 23);
    draw_framed_box(m, 20, 28, 20, 22, box_colour, single_line); // outer box
    draw_framed_box(m, 21, 23, 23, 16, box_colour, single_line); // title box
    draw_framed_box(m, 24, 27, 22, 7, box_colour, single_line);  // YES box
    draw_framed_box(m, 24, 27, 33, 7, box_colour, single_line);  // NO box
    m.flood_fill(160, 160, 7, box_colour);                       // the body between the boxes
    // A divider across each answer box, and a coloured strip below it.
    draw_framed_box(m, 26, 27, 22, 7, box_colour, single_line);
    m.flood_fill(182, 210, 10, box_colour);
    draw_framed_box(m, 26, 27, 33, 7, box_colour, single_line);
    m.flood_fill(268, 209, 12, box_colour);
    m.set_colours(title_colour);
    m.move_text_cursor(22, 25);
    m.print_text(title);
    m.set_colours(10);
    m.move_text_cursor(25, 25);
    m.print_text("YES");
    m.set_colours(12);
    m.move_text_cursor(25, 36);
    m.print_text("NO");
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
            continue;
        }
        if (yes_hit.contains(s.pointer_x, s.pointer_y)) {
            return Answer::yes;
        }
        if (no_hit.contains(s.pointer_x, s.pointer_y)) {
            input.mouse_hide();
            m.copy_page(1, 0);
            input.mouse_move(380, 308);
            input.mouse_show();
            return Answer::no;
        }
    }
}

} // namespace pip
