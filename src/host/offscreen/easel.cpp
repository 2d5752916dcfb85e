/*
 * Starts a program on a script with no events and infinite length, and sets graphics mode and text
 * grid before any working screen is drawn.
 */
#include "host/offscreen/easel.h"

#include "shell/start_up.h"

#include <limits>

namespace pip {

Easel::Easel(EaselStart start)
    : endless_{{}, std::numeric_limits<double>::infinity()}, host_(endless_, {}, outputs_),
      program_(std::make_unique<Program>(host_)) {
    Machine& m = program_->machine;
    m.set_screen_mode(ScreenMode::graphics);
    m.set_text_grid(80, 43);
    if (start == EaselStart::working_screen) {
        draw_working_screen(*program_);
    }
}

} // namespace pip
