// What a picture costs to draw in real time, for every picture of both pages and the two chooser
// pages, each drawn on the cleared drawing area as a pick draws it.
#include "host/common/still_host.h"
#include "pictures/pictures.h"
#include "shell/frames.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace pip {
namespace {

// The graphics screen with the 80x43 grid and the cleared drawing area, kept on page 1 so that
// each run starts from it.
struct Sheet {
    StillHost host;
    std::unique_ptr<Machine> m = std::make_unique<Machine>(host);
    Sheet() {
        m->set_screen_mode(ScreenMode::graphics);
        m->set_text_grid(80, 43);
        clear_drawing_area(*m);
        m->copy_page(0, 1);
    }
};

template <class Draw> void drawing(benchmark::State& state, Draw draw) {
    Sheet sheet;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.m->copy_page(1, 0);
        state.ResumeTiming();
        draw(*sheet.m);
    }
}

void BM_PageOnePicture(benchmark::State& state) {
    const auto number = static_cast<std::int16_t>(state.range(0));
    drawing(state, [&](Machine& m) { draw_page_one_picture(m, number); });
}
BENCHMARK(BM_PageOnePicture)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);

void BM_PageTwoPicture(benchmark::State& state) {
    const auto number = static_cast<std::int16_t>(state.range(0));
    drawing(state, [&](Machine& m) { draw_page_two_picture(m, number); });
}
BENCHMARK(BM_PageTwoPicture)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond);

void BM_ChooserPage(benchmark::State& state) {
    const auto page = static_cast<std::int16_t>(state.range(0));
    drawing(state, [&](Machine& m) {
        draw_chooser_frames(m);
        draw_chooser_page(m, page);
    });
}
BENCHMARK(BM_ChooserPage)->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pip
