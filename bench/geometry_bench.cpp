// What ellipses and path strings cost in real time: the pictures draw hundreds of each, and a
// huge or far-off ellipse must cost no more than the rows it can show.
#include "host/common/still_host.h"
#include "platform/machine.h"

#include <benchmark/benchmark.h>

namespace pip {
namespace {

struct Shape {
    Point centre;
    int radius;
    EllipseOptions options;
};

void ellipse(benchmark::State& state, Shape shape) {
    StillHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::graphics);
    for (auto _ : state) {
        m.draw_ellipse(shape.centre, shape.radius, shape.options);
    }
}

EllipseOptions options(std::optional<double> aspect, std::optional<double> start = {},
                       std::optional<double> end = {}) {
    EllipseOptions o;
    o.colour = 7;
    o.aspect = aspect;
    o.start = start;
    o.end = end;
    return o;
}

BENCHMARK_CAPTURE(ellipse, circle_r50, Shape{{250, 160}, 50, options({})});
BENCHMARK_CAPTURE(ellipse, arc_r80, Shape{{250, 180}, 80, options({}, -2.5, 0.6)});
BENCHMARK_CAPTURE(ellipse, lane_r350, Shape{{250, 400}, 350, options(0.16)});
BENCHMARK_CAPTURE(ellipse, huge_r30000_crossing, Shape{{320, 30175}, 30000, options(1.0)});
BENCHMARK_CAPTURE(ellipse, huge_r30000_off_page, Shape{{-40000, 175}, 30000, options(1.0)});
BENCHMARK_CAPTURE(ellipse, largest_radius, Shape{{320, 175}, 2147483647, options(1.0)});

void pine_tree_path(benchmark::State& state) {
    StillHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::graphics);
    for (auto _ : state) {
        m.plot_point(0, 0, 0);
        m.draw_path("bd103br250c10u10l10e6l4e6l2e6l2e4f4l2f6l2f6l4f6l20r10d10l7");
    }
}
BENCHMARK(pine_tree_path);

} // namespace
} // namespace pip
