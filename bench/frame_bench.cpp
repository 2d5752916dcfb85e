// The present conversion: the display as 0xRRGGBB pixels, which every frame of the window and
// every headless shot goes through. Items are the 640x350 output pixels.
#include "host/common/frame.h"
#include "host/common/still_host.h"
#include "shell/start_up.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

void BM_RenderFrameWorkingScreen(benchmark::State& state) {
    StillHost host;
    auto program = std::make_unique<Program>(host);
    program->machine.set_screen_mode(ScreenMode::graphics);
    program->machine.set_text_grid(80, 43);
    draw_working_screen(*program);
    std::vector<std::uint32_t> out(page_pixels);
    for (auto _ : state) {
        render_frame(program->machine.display(), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * page_pixels);
}
BENCHMARK(BM_RenderFrameWorkingScreen);

// The closing notice: the 80x25 text screen in 8x14 cells.
void BM_RenderFrameTextScreen(benchmark::State& state) {
    StillHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::text);
    m.set_text_grid(80, 25);
    for (int row = 1; row <= 25; ++row) {
        m.set_colours(row % 16 + 1, row % 8);
        m.move_text_cursor(row, 1);
        m.print_text(std::string(79, static_cast<char>('A' + row)));
    }
    std::vector<std::uint32_t> out(page_pixels);
    for (auto _ : state) {
        render_frame(m.display(), out, state.iterations() % 2 == 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * page_pixels);
}
BENCHMARK(BM_RenderFrameTextScreen);

} // namespace
} // namespace pip
