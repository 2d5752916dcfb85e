// Undo of fills: the time one undo takes with a full history of 50 steps, and what the history
// holds then, for a picture coloured region by region (the house) and for the largest fills
// there are (the whole empty drawing area, again and again).
#include "colouring/palette.h"
#include "host/common/still_host.h"
#include "pictures/pictures.h"
#include "program/program.h"
#include "program/screen_layout.h"
#include "shell/frames.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

// 50 fill points over the drawing area, in rows of ten.
std::vector<Point> fill_points() {
    std::vector<Point> points;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 10; ++column) {
            points.push_back({30 + column * 46, 45 + row * 55});
        }
    }
    return points;
}

// A program showing the house (or the empty area), with 50 fills made in two colours by turns,
// so that every fill changes what it pours over.
std::unique_ptr<Program> coloured(StillHost& host, bool picture) {
    auto program = std::make_unique<Program>(host);
    program->machine.set_screen_mode(ScreenMode::graphics);
    program->machine.set_text_grid(80, 43);
    clear_drawing_area(program->machine);
    if (picture) {
        const std::int16_t house = 1;
        draw_page_one_picture(program->machine, house);
    }
    int turn = 0;
    for (const Point p : fill_points()) {
        program->state.current_fill = solid_tile(++turn % 2 == 0 ? 10 : 12);
        fill_at_pointer(*program, picture ? p.x : 200, picture ? p.y : 150);
    }
    return program;
}

void undo_with_fifty_steps(benchmark::State& state) {
    StillHost host;
    const bool picture = state.range(0) == 1;
    const auto program = coloured(host, picture);
    const double steps = static_cast<double>(program->fills.steps());
    const double held_bytes = static_cast<double>(program->fills.bytes());
    for (auto _ : state) {
        undo_fill(*program);
        state.PauseTiming();
        fill_at_pointer(*program, picture ? 30 : 200, picture ? 45 : 150);
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["history_KiB"] = held_bytes / 1024.0;
    state.counters["with_page_kept_KiB"] = (held_bytes + sizeof(Page)) / 1024.0;
}

BENCHMARK(undo_with_fifty_steps)
    ->ArgName("house_not_empty_area")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pip
