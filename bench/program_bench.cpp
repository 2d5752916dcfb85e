// The whole program under the headless host: real time for a stretch of virtual time, which is
// what scenario tests and the monkey run pay. Start-up with the title to the chooser, then idle
// chooser passes (whose time the host skips), then colouring clicks in a picture, and the two
// costliest things to keep doing: the light show, and a button held on the fill-set toggle.
#include "host/headless/headless_host.h"
#include "host/headless/script.h"

#include <benchmark/benchmark.h>
#include <string_view>
#include <variant>

namespace pip {
namespace {

void headless_run(benchmark::State& state, std::string_view text) {
    const Script script = std::get<Script>(parse_script(text));
    DiscardingSink sink;
    for (auto _ : state) {
        run_headless(script, {}, sink);
    }
    state.counters["virtual_s_per_s"] = benchmark::Counter(
        script.length_s * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(headless_run, title_to_chooser, "wait 2.5\nkey enter\nwait 3\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headless_run, chooser_idle_60s, "wait 2.5\nkey enter\nwait 63\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headless_run, twenty_fills,
                  "wait 2.5\nkey enter\nwait 3\nclick 80 85\nwait 1\n"
                  "click 200 150\nclick 100 60\nclick 450 280\nclick 300 200\nclick 250 100\n"
                  "click 200 150\nclick 100 60\nclick 450 280\nclick 300 200\nclick 250 100\n"
                  "click 537 75\n"
                  "click 200 150\nclick 100 60\nclick 450 280\nclick 300 200\nclick 250 100\n"
                  "click 200 150\nclick 100 60\nclick 450 280\nclick 300 200\nclick 250 100\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headless_run, light_show_60s,
                  "wait 2.5\nkey enter\nwait 3\nclick 80 85\nwait 1\nclick 10 10\nwait 60\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headless_run, fill_set_toggle_held_60s,
                  "wait 2.5\nkey enter\nwait 3\nclick 80 85\nwait 1\nclick 540 10 60\n")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pip
