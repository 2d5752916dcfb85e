// A Host with no world behind it: no time passes, nothing comes in, nothing sounds, nothing ends
// it. For drawing a screen on its own (the closing notice when the window's display is gone)
// and for measuring or fuzzing a service without the period pace it reports.
#pragma once

#include "platform/host.h"

namespace pip {

class StillHost : public Host {
  public:
    double clock_seconds() override { return 12 * 3600.0; }
    void spend(double, const Display&) override {}
    bool mouse_installed() override { return false; }
    PointerState pointer() override { return {}; }
    void warp_pointer(int, int) override {}
    void set_pointer_limits(int, int, int, int) override {}
    void set_pointer_visible(bool) override {}
    std::optional<KeyStroke> next_key() override { return std::nullopt; }
    void queue_tone(double, double, double) override {}
    double sound_queued_seconds() override { return 0.0; }
    bool end_requested() override { return false; }
    void program_ended(const Display&) override {}
};

} // namespace pip
