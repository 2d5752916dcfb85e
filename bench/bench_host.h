// A Host for benchmarks: spend() does nothing, so a benchmark measures the service alone and not
// the period pace it reports.
#pragma once

#include "platform/host.h"

namespace pip {

class BenchHost : public Host {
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
