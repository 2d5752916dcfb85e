// An easel: one run of the colouring book on a headless host that never ends and keeps nothing,
// for drawing the program's own screens offscreen (the gallery, the colouring pages, the icons).
#pragma once

#include "host/headless/headless_host.h"
#include "program/program.h"

#include <memory>

namespace pip {

enum class EaselStart {
    blank,          // the blank graphics screen with the 80x43 text grid, as the title finds it
    working_screen, // the same with start-up's working screen drawn on it
};

class Easel {
  public:
    explicit Easel(EaselStart start = EaselStart::working_screen);
    Program& program() { return *program_; }
    Machine& machine() { return program_->machine; }

  private:
    Script endless_;
    DiscardingSink outputs_;
    HeadlessHost host_;
    std::unique_ptr<Program> program_; // two pages and more: too much for the stack
};

} // namespace pip
