// The speed of the platform's heavy services: flood fills of the whole drawing area and of busy
// outlines, beside a whole-page copy, the plainest operation that touches as many pixels.
// Items are pixels, so items per second gives the time per pixel.
#include "host/common/still_host.h"
#include "platform/machine.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace pip {
namespace {

using Tile = std::vector<std::uint8_t>;

// Two sixteen-byte tiles of the fill sets, used in turn so that every fill repaints its area.
const Tile tiles[2] = {
    {0x99, 0x28, 0x43, 0x2D, 0x41, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29, 0x28, 0x45, 0x2D, 0x42,
     0x29},
    {0x00, 0xBF, 0xCF, 0xEF, 0x00, 0xFE, 0xF9, 0xF7, 0x00, 0xBB, 0xCC, 0xEE, 0x00, 0xFE, 0xF9,
     0xF7},
};

constexpr Point start{200, 150};

// The drawing area's frame, as its innermost pixel lines: x 14 and 498, y 28 and 298.
struct DrawingArea {
    StillHost host;
    Machine m{host};
    DrawingArea() {
        m.set_screen_mode(ScreenMode::graphics);
        m.draw_line({14, 28}, {498, 298}, 7, LineShape::box);
    }
    // The pixels a fill from start reaches, counted from what a first fill paints.
    std::int64_t reached() {
        m.flood_fill(start.x, start.y, 15, 7);
        std::int64_t count = 0;
        for (const std::uint8_t pixel : m.display().pages[0]) {
            count += pixel == 15;
        }
        return count;
    }
};

void tile_fills(benchmark::State& state, DrawingArea& area) {
    const std::int64_t pixels = area.reached();
    std::size_t turn = 0;
    for (auto _ : state) {
        area.m.flood_fill_tile(start.x, start.y, tiles[turn++ % 2], 7);
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}

void BM_CopyPage(benchmark::State& state) {
    DrawingArea area;
    for (auto _ : state) {
        area.m.copy_page(0, 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * page_pixels);
}
BENCHMARK(BM_CopyPage);

void BM_FloodFillDrawingArea(benchmark::State& state) {
    DrawingArea area;
    const std::int64_t pixels = area.reached();
    int turn = 0;
    for (auto _ : state) {
        area.m.flood_fill(start.x, start.y, 1 + turn++ % 2, 7);
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_FloodFillDrawingArea);

void BM_FloodFillTileDrawingArea(benchmark::State& state) {
    DrawingArea area;
    tile_fills(state, area);
}
BENCHMARK(BM_FloodFillTileDrawingArea);

// A grid of circles 24 pixels apart: one fill flows round all of them, in short runs.
void BM_FloodFillTileAroundCircles(benchmark::State& state) {
    DrawingArea area;
    EllipseOptions grey;
    grey.colour = 7;
    for (int y = 40; y < 298; y += 24) {
        for (int x = 27; x < 490; x += 24) {
            area.m.draw_ellipse({x, y}, 10, grey);
        }
    }
    tile_fills(state, area);
}
BENCHMARK(BM_FloodFillTileAroundCircles);

// Walls every 4 pixels, open at the top and the bottom in turn: one winding passage three
// pixels wide, so every run is three pixels long.
void BM_FloodFillTileWindingPassage(benchmark::State& state) {
    DrawingArea area;
    for (int x = 18, turn = 0; x < 498; x += 4, ++turn) {
        area.m.draw_line({x, turn % 2 == 0 ? 29 : 31}, {x, turn % 2 == 0 ? 295 : 297}, 7);
    }
    tile_fills(state, area);
}
BENCHMARK(BM_FloodFillTileWindingPassage);

} // namespace
} // namespace pip

BENCHMARK_MAIN();
