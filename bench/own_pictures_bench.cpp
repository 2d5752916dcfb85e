// What an own picture costs to make: a 4000x3000 scan (a page scanned at about 350 dots an inch)
// shrunk into the drawing area from a buffer, and the same read from its PNG file as the
// program reads it, a row at a time. The scan is white with one-pixel lines, the slowest kind:
// every pixel of a white footprint has to be looked at.
#include "host/common/own_picture_files.h"
#include "host/common/png_file.h"
#include "pictures/own_pictures.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace pip {
namespace {

constexpr int scan_width = 4000;
constexpr int scan_height = 3000;

// A grid of one-pixel lines every 97 pixels, as RRGGBB.
std::vector<std::uint32_t> scan_pixels() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(scan_width * scan_height), 0xFFFFFF);
    for (int y = 0; y < scan_height; ++y) {
        for (int x = 0; x < scan_width; ++x) {
            if (x % 97 == 0 || y % 97 == 0) {
                pixels[static_cast<std::size_t>(y * scan_width + x)] = 0x202020;
            }
        }
    }
    return pixels;
}

std::vector<std::uint8_t> scan_samples(int channels) {
    const std::vector<std::uint32_t> pixels = scan_pixels();
    std::vector<std::uint8_t> samples;
    samples.reserve(pixels.size() * static_cast<std::size_t>(channels));
    for (const std::uint32_t p : pixels) {
        const auto grey = static_cast<std::uint8_t>(p & 0xFF);
        for (int c = 0; c < channels; ++c) {
            samples.push_back(c == 3 ? 255 : grey); // alpha, when there is one, opaque
        }
    }
    return samples;
}

void report_memory(benchmark::State& state, const Outline& outline, std::size_t row_bytes) {
    // The outline kept for the run, and the one row the file reader holds while it decodes.
    state.counters["outline_bytes"] = static_cast<double>(outline.ink.size());
    state.counters["row_bytes"] = static_cast<double>(row_bytes);
}

void BM_ScanToOutline(benchmark::State& state) {
    const int channels = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> samples = scan_samples(channels);
    const ImageView scan{scan_width, scan_height, channels, samples};
    Outline outline;
    for (auto _ : state) {
        outline = convert_image(scan).outline;
        benchmark::DoNotOptimize(outline.ink.data());
    }
    report_memory(state, outline, static_cast<std::size_t>(scan_width * channels));
    state.SetItemsProcessed(state.iterations() * scan_width * scan_height);
}
BENCHMARK(BM_ScanToOutline)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ScanFileToOutline(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("pippaloo-bench-scan-" + std::to_string(getpid()) + ".png");
    std::string error;
    if (!write_png(path.string(), scan_pixels(), scan_width, scan_height, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Outline outline;
    for (auto _ : state) {
        std::string why;
        outline = read_picture_file(path.string(), why).value_or(Conversion{}).outline;
        benchmark::DoNotOptimize(outline.ink.data());
    }
    std::filesystem::remove(path);
    report_memory(state, outline, static_cast<std::size_t>(scan_width * 3));
    state.SetItemsProcessed(state.iterations() * scan_width * scan_height);
}
BENCHMARK(BM_ScanFileToOutline)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pip
