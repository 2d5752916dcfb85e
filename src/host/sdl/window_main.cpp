#include "host/sdl/window_main.h"

#include "host/common/own_picture_files.h"
#include "host/sdl/window_host.h"
#include "host/sdl/window_options.h"
#include "shell/closing.h"
#include "shell/colouring_book.h"

#include <cstdio>
#include <memory>

namespace pip {

int window_main(int argc, char** argv) {
    std::string error;
    const std::optional<WindowOptions> options = parse_window_options(
        std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0)),
        error);
    if (!options) {
        std::fprintf(stderr, "pippaloo: %s\n", error.c_str());
        return 2;
    }
    // An empty folder is refused with the options, so empty here means none was named.
    const OwnPictures own = read_named_or_usual_pictures(
        options->own_pictures_dir.empty()
            ? std::nullopt
            : std::optional<std::string_view>(options->own_pictures_dir),
        stderr);
    const std::unique_ptr<WindowHost> host = WindowHost::open(*options, error);
    if (!host) {
        std::fprintf(stderr, "pippaloo: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    // The run holds two pages and more: too much for the stack.
    const auto program = std::make_unique<Program>(*host);
    program->own_pictures = &own;
    program->kiosk = options->kiosk;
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
