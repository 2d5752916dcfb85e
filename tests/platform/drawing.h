// A machine in graphics mode over a test host: what the drawing tests draw on.
#pragma once

#include "platform/machine.h"
#include "test_host.h"

namespace pip {

struct Drawing {
    TestHost host;
    Machine m{host};
    Drawing() { m.set_screen_mode(ScreenMode::graphics); }
};

} // namespace pip
