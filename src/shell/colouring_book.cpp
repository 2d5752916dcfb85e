#include "shell/colouring_book.h"

#include "shell/closing.h"
#include "shell/loops.h"
#include "shell/start_up.h"

namespace pip {

namespace {

void run_loops(Program& program) {
    program.input.break_hook(0); // Ctrl-Break and Ctrl-C are ignored for the whole run
    if (!start_up(program)) {
        show_closing_screen(program); // a grown-up closed the kiosk at the title
        return;
    }
    Loop loop = Loop::chooser;
    while (loop != Loop::ended) {
        switch (loop) {
        case Loop::chooser:
            loop = chooser_loop(program);
            break;
        case Loop::picture:
            loop = picture_loop(program);
            break;
        case Loop::arrow_picture:
            loop = arrow_picture_loop(program);
            break;
        case Loop::ended:
            break;
        }
    }
}

} // namespace

RunEnd run_colouring_book(Program& program) {
    Host& host = program.machine.host();
    try {
        run_loops(program);
    } catch (const EndRequested&) {
        if (!host.closing_screen_after_end()) {
            return RunEnd::stopped;
        }
        try {
            show_closing_screen(program);
        } catch (const EndRequested&) {
            return RunEnd::stopped; // a host that asks again after saying yes
        }
    }
    host.program_ended(program.machine.display());
    return RunEnd::closing_screen;
}

} // namespace pip
