#include "host/sdl/window_main.h"

#include "host/common/own_picture_files.h"
#include "host/common/report.h"
#include "host/sdl/window_host.h"
#include "shell/closing.h"
#include "shell/colouring_book.h"

#include <cstdio>
#include <memory>

namespace pip {

int run_window(const WindowOptions& options) {
    const OwnPictures own = read_named_or_usual_pictures(options.pictures_dir, stderr);
    Message why;
    const std::unique_ptr<WindowHost> host = WindowHost::open(options, why);
    if (!host) {
        report(Message("cannot open a window: ", why));
        return 1;
    }
    // The run holds two pages and more: too much for the stack.
    const auto program = std::make_unique<Program>(*host);
    program->own_pictures = &own;
    program->kiosk = options.kiosk;
    // The loops' passes say when a save may be taken: in a main loop, not halfway through a
    // dialog, a pick or the title.
    program->on_pass = [&window = *host](LoopPass pass) {
        window.set_saving_allowed(is_main_loop_pass(pass));
    };
    try {
        run_colouring_book(*program);
        host->program_ended(program->machine.display());
    } catch (const EndRequested&) {
        // The window was closed or the program was told to stop: a normal end, with the closing
        // notice as after Quit.
        host->allow_finishing();
        try {
            show_closing_screen(*program);
        } catch (const EndRequested&) {
        }
        host->finish(program->machine.display());
    }
    return host->notice_written() ? 0 : 1;
}

} // namespace pip
