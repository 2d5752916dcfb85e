#include "host/offscreen/easel.h"

#include "shell/start_up.h"

#include <limits>

namespace pip {

namespace {

// A script with nothing in it that never ends, so that the program draws on until it is left.
Script endless() {
    Script script;
    script.length_s = std::numeric_limits<double>::infinity();
    return script;
}

} // namespace

Easel::Easel(EaselStart start)
    : endless_(endless()), host_(endless_, {}, outputs_),
      program_(std::make_unique<Program>(host_)) {
    Machine& m = program_->machine;
    m.set_screen_mode(ScreenMode::graphics);
    m.set_text_grid(80, 43);
    if (start == EaselStart::working_screen) {
        draw_working_screen(*program_);
    }
}

} // namespace pip
