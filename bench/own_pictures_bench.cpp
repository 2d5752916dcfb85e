// What an own picture costs to make. A 12-megapixel phone photo of a worksheet (4000x3000 RGB:
// lines on paper under falling light, with sensor noise), converted from a buffer, from its
// PNG file and from its JPEG file as the program reads them, a row at a time, and read back
// from the cache; and a 4000x3000 scan of one-pixel lines in grey and RGB.
#include "host/common/own_picture_files.h"
#include "host/common/png_file.h"
#include "pictures/own_conversion.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace pip {
namespace {

constexpr int photo_width = 4000;
constexpr int photo_height = 3000;

// RRGGBB pixels: a grid of lines, six pixels wide (a felt pen) for the photo or one for the
// scan, every 97 pixels; the photo's light falls to half on the right and every channel has
// noise of about eight levels.
std::vector<std::uint32_t> page_pixels(bool photo) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(photo_width * photo_height));
    std::uint32_t seed = 1;
    for (int y = 0; y < photo_height; ++y) {
        for (int x = 0; x < photo_width; ++x) {
            const int pen = photo ? 6 : 1;
            const bool line = x % 97 < pen || y % 97 < pen;
            const int ink = line ? 40 : 240;
            std::uint32_t rgb = 0;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = photo ? static_cast<int>(seed >> 28) - 8 : 0;
                const int light = photo ? 100 - 50 * x / photo_width : 100;
                const int v = std::clamp(ink * light / 100 + noise, 0, 255);
                rgb = rgb << 8 | static_cast<std::uint32_t>(v);
            }
            pixels[static_cast<std::size_t>(y * photo_width + x)] = rgb;
        }
    }
    return pixels;
}

std::vector<std::uint8_t> samples_of(const std::vector<std::uint32_t>& pixels, int channels) {
    std::vector<std::uint8_t> samples;
    samples.reserve(pixels.size() * static_cast<std::size_t>(channels));
    for (const std::uint32_t p : pixels) {
        if (channels == 1) {
            samples.push_back(static_cast<std::uint8_t>(p & 0xFF));
        } else {
            samples.insert(samples.end(),
                           {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                            static_cast<std::uint8_t>(p)});
        }
    }
    return samples;
}

void report(benchmark::State& state, const Conversion& conversion) {
    state.counters["regions"] = conversion.report.regions;
    state.counters["ink_percent"] = conversion.report.ink_share() * 100;
    state.SetItemsProcessed(state.iterations() * photo_width * photo_height);
}

void BM_BufferToOutline(benchmark::State& state) {
    const bool photo = state.range(0) != 0;
    const int channels = static_cast<int>(state.range(1));
    const std::vector<std::uint8_t> samples = samples_of(page_pixels(photo), channels);
    const ImageView image{photo_width, photo_height, channels, samples};
    Conversion conversion;
    for (auto _ : state) {
        conversion = convert_image(image);
        benchmark::DoNotOptimize(conversion.outline.ink.data());
    }
    report(state, conversion);
}
BENCHMARK(BM_BufferToOutline)
    ->ArgNames({"photo", "channels"})
    ->Args({1, 3})
    ->Args({0, 1})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond);

void BM_PhotoFileToOutline(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("pippaloo-bench-photo-" + std::to_string(getpid()) + ".png");
    std::string error;
    if (!write_png(path.string(), page_pixels(true), photo_width, photo_height, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Conversion conversion;
    for (auto _ : state) {
        Message why;
        conversion = read_picture_file(path.string(), why).value_or(Conversion{});
        benchmark::DoNotOptimize(conversion.outline.ink.data());
    }
    std::filesystem::remove(path);
    report(state, conversion);
}
BENCHMARK(BM_PhotoFileToOutline)->Unit(benchmark::kMillisecond);

// The photo as a phone writes it: an RGB JPEG of quality 90 with its colour halved across.
bool write_photo_jpeg(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = photo_width;
    info.image_height = photo_height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::vector<std::uint8_t> rgb = samples_of(page_pixels(true), 3);
    for (int y = 0; y < photo_height; ++y) {
        auto* row = const_cast<JSAMPLE*>(&rgb[static_cast<std::size_t>(y) * photo_width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// From the photo's JPEG file; with a cache, as the window reads it again on its next start.
void BM_PhotoJpegToOutline(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pippaloo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "photo.jpg";
    if (!write_photo_jpeg(path)) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    const ConversionCache cache(folder / "cache");
    Conversion conversion;
    Message why;
    if (cached) {
        read_picture_file(path.string(), why, &cache);
    }
    for (auto _ : state) {
        conversion =
            read_picture_file(path.string(), why, cached ? &cache : nullptr).value_or(Conversion{});
        benchmark::DoNotOptimize(conversion.outline.ink.data());
    }
    std::filesystem::remove_all(folder);
    report(state, conversion);
}
BENCHMARK(BM_PhotoJpegToOutline)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pip
