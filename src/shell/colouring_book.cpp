#include "shell/colouring_book.h"

#include "title/title.h"

namespace pip {

// The minimal start-up that runs until the shell lands: graphics mode, text grid, the mouse
// prepared, and a polling loop.
void run_colouring_book(Program& program) {
    Machine& m = program.machine;
    m.set_screen_mode(ScreenMode::graphics);
    m.set_text_grid(80, 43);
    m.clear_screen();
    show_title_sequence(m);
    program.mouse.mouse_reset(program.state.mouse_present);
    program.mouse.mouse_set_speed(10);
    program.mouse.mouse_limit_cells(1, 1, 41, 80);
    program.mouse.mouse_show();
    for (;;) {
        auto& s = program.state;
        s.button_state = 0;
        program.mouse.mouse_read(s.pointer_x, s.pointer_y, s.button_state);
    }
}

} // namespace pip
