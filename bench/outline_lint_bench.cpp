// What the gallery's lint costs for all the outline pictures of both pages: the region map and
// the lint of each, the pictures drawn once beforehand.
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "host/offscreen/outline_lint.h"
#include "pictures/pictures.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

void BM_LintEveryPicture(benchmark::State& state) {
    std::vector<std::unique_ptr<Page>> pictures;
    for (int page = 1; page <= 2; ++page) {
        for (int number = 1; number <= pictures_on_book_page(page); ++number) {
            Easel easel;
            auto before = std::make_unique<Page>();
            draw_gallery_picture(easel, page, number, *before);
            pictures.push_back(std::make_unique<Page>(easel.machine().display().pages[0]));
        }
    }
    for (auto _ : state) {
        for (const auto& picture : pictures) {
            const RegionMap map = find_regions(*picture, region_area);
            benchmark::DoNotOptimize(lint_outlines(*picture, region_area, map));
        }
    }
}
BENCHMARK(BM_LintEveryPicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pip
