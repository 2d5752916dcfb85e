// The colouring book in a browser page: the whole program over the web host.
#include "host/web/web_host.h"
#include "shell/colouring_book.h"

#include <memory>

int main() {
    // The host and the run live as long as the page: the closing screen stays on it.
    const auto host = std::make_unique<pip::WebHost>();
    const auto program = std::make_unique<pip::Program>(*host);
    // A save is taken in a main loop, not halfway through a dialog, a pick or the title.
    program->on_pass = [&page = *host](pip::LoopPass pass) {
        page.set_saving_allowed(pip::is_main_loop_pass(pass));
    };
    pip::run_colouring_book(*program);
    host->program_ended(program->machine.display());
}
