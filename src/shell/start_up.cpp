#include "shell/start_up.h"

#include "colouring/fill_sets.h"
#include "colouring/palette.h"
#include "pictures/pictures.h"
#include "platform/version.h"
#include "shell/buttons.h"
#include "shell/frames.h"
#include "title/title.h"

#include <string>
#include <string_view>

namespace pip {

bool start_up(Program& program) {
    Machine& m = program.machine;
    m.set_screen_mode(ScreenMode::graphics);
    m.set_text_grid(80, 43);
    m.clear_screen();
    show_title_sequence(m); // leaves its loading message on row 2, under the coming top bar
    if (m.host().closing_requested()) {
        return false;
    }
    program.input.mouse_reset(program.state.mouse_present);
    program.input.mouse_set_speed(10);
    program.input.mouse_limit_cells(1, 1, 41, 80); // x 0-632, y 0-320
    draw_working_screen(program);
    program.input.mouse_show();
    return true;
}

void draw_working_screen(Program& program) {
    Machine& m = program.machine;
    SharedState& s = program.state;
    // The state start-up owns; setting it after the mouse is prepared changes nothing visible.
    s.timer_on = false;
    s.arrow_mode = 0;
    s.picture_number = 0;

    draw_drawing_area_frame(m, double_line);
    draw_framed_box(m, 6, 38, 64, 14, 7, single_line); // palette column
    draw_framed_box(m, 39, 41, 68, 9, 7, single_line); // countdown box

    draw_swatch_outlines(m);
    load_fill_set_one(s);
    paint_swatches(program);
    s.current_fill = s.swatch_tiles[0][0];

    draw_raised_button(program, Button::quit);
    draw_raised_button(program, Button::clear);
    draw_raised_button(program, Button::new_picture);

    draw_framed_box(m, 1, 3, 5, 54, 7, double_line); // top bar
    m.print_at(2, 6, 13, "       QW&B       ");
    m.print_at(2, 24, 6, std::string(" Version ") + program_version + "      ");
    m.print_at(2, 43, 14, " PIPPALOO COLORS ");

    draw_raised_button(program, Button::page);
    m.print_at(41, 57, 11, "Page 1");

    draw_framed_box(m, 1, 3, 67, 8, 7, double_line); // palette header
    constexpr std::string_view word = "Colors";
    constexpr int letter_colours[] = {15, 10, 11, 12, 13, 14};
    for (int i = 0; i < 6; ++i) {
        m.print_at(2, 69 + i, letter_colours[i], word.substr(static_cast<std::size_t>(i), 1));
    }

    m.draw_line({2, 2}, {20, 20}, 7, LineShape::box); // corner box
    m.flood_fill(1, 1, 1, 7);                         // blue all round the outlines
    m.print_at(2, 2, 3, "S");
    m.print_at(40, 70, 13, " Timer ");

    draw_chooser_frames(m);
    s.current_page = 1;
    draw_chooser_page(m, s.current_page);

    // The hidden page keeps the layout without the mark drawn next.
    m.copy_page(0, 1);
    mark_swatch(m, {1, 1});
}

} // namespace pip
