#include "pictures/own_pictures.h"

#include "pictures/own_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

namespace pip {

namespace {

// A screen row is taller than a screen column is wide: the 640x350 page fills a 4:3 monitor.
constexpr double screen_rows_per_square = 350.0 / 480.0;

// The outline shrunk into the thumbnail box. A thumbnail pixel stands for some forty picture
// pixels, so "any ink there" would turn a detailed page into a blob: the pixels that hold the
// most ink are kept, as many as give the thumbnail the picture's own share of ink, and with
// them the pixels of half as much ink that carry their lines on, so that a line stays a line.
Outline thumbnail_of(const Outline& outline) {
    const Rect area{0, 0, own_thumbnail_width - 1, own_thumbnail_height - 1};
    Outline thumbnail;
    thumbnail.box = fitted_box(outline.width(), outline.height(), area, SourcePixels::screen);
    if (thumbnail.box.x2 < thumbnail.box.x1 || outline.ink.empty()) {
        thumbnail.ink.assign(static_cast<std::size_t>(std::max(thumbnail.width(), 0) *
                                                      std::max(thumbnail.height(), 0)),
                             0);
        return thumbnail;
    }
    const int columns = thumbnail.width(), rows = thumbnail.height();
    // Ink in each thumbnail pixel's footprint, in 4096ths of the footprint.
    std::vector<int> coverage(static_cast<std::size_t>(columns * rows), 0);
    for (int v = 0; v < rows; ++v) {
        const auto top = static_cast<int>(first_touched(v, outline.height(), rows));
        const auto bottom = static_cast<int>(last_touched(v, outline.height(), rows));
        for (int u = 0; u < columns; ++u) {
            const auto left = static_cast<int>(first_touched(u, outline.width(), columns));
            const auto right = static_cast<int>(last_touched(u, outline.width(), columns));
            int inked = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    inked += outline.ink[static_cast<std::size_t>(y * outline.width() + x)];
                }
            }
            coverage[static_cast<std::size_t>(v * columns + u)] =
                inked * 4096 / ((bottom - top + 1) * (right - left + 1));
        }
    }
    const double share =
        static_cast<double>(outline.inked_pixels()) / static_cast<double>(outline.ink.size());
    const auto wanted = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::lround(share * static_cast<double>(coverage.size()))), 1,
        coverage.size());
    std::vector<int> ranked = coverage;
    std::nth_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(wanted - 1),
                     ranked.end(), std::greater<>());
    const int least = std::max(ranked[wanted - 1], 1);
    Mask kept(columns, rows, 0);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        kept.values[i] = coverage[i] >= (least + 1) / 2 ? 1 : 0;
    }
    const Parts lines = connected_parts(kept, 1, Neighbours::eight);
    std::vector<bool> strong(lines.pixels.size(), false);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        if (coverage[i] >= least) {
            strong[static_cast<std::size_t>(lines.part.values[i])] = true;
        }
    }
    thumbnail.ink.resize(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const int part = lines.part.values[i];
        thumbnail.ink[i] = part >= 0 && strong[static_cast<std::size_t>(part)] ? 1 : 0;
    }
    return thumbnail;
}

} // namespace

bool Outline::inked(int x, int y) const {
    if (!box.contains(x, y)) {
        return false;
    }
    // The grid is stored row by row without gaps, so ink must hold width() * height() entries.
    return ink[static_cast<std::size_t>((y - box.y1) * width() + (x - box.x1))] != 0;
}

int Outline::inked_pixels() const {
    return static_cast<int>(std::count_if(ink.begin(), ink.end(), [](auto i) { return i != 0; }));
}

Rect fitted_box(int width, int height, const Rect& area, SourcePixels pixels) {
    const int area_width = area.x2 - area.x1 + 1;
    const int area_height = area.y2 - area.y1 + 1;
    if (width <= 0 || height <= 0 || area_width <= 0 || area_height <= 0) {
        // This box has width and height 0, so loops over it do not run and its grid is empty.
        return {0, 0, -1, -1};
    }
    const double row_scale = pixels == SourcePixels::square ? screen_rows_per_square : 1.0;
    // The tighter side sets the scale. A 1000 x 1000 square-pixel image in a 74 x 65 area counts
    // as about 729 rows high; the width allows 0.074 and the height 0.089, so the box becomes 74 x
    // 54.
    const double scale = std::min(static_cast<double>(area_width) / width,
                                  static_cast<double>(area_height) / (height * row_scale));
    // A very thin image can round to 0 pixels; the lower bound keeps it visible as one.
    const int box_width = std::clamp(static_cast<int>(std::lround(width * scale)), 1, area_width);
    const int box_height =
        std::clamp(static_cast<int>(std::lround(height * row_scale * scale)), 1, area_height);
    const int x1 = area.x1 + (area_width - box_width) / 2;
    const int y1 = area.y1 + (area_height - box_height) / 2;
    return {x1, y1, x1 + box_width - 1, y1 + box_height - 1};
}

OwnPicture make_own_picture(std::string name, Conversion conversion) {
    Outline thumbnail = thumbnail_of(conversion.outline);
    return {std::move(name), std::move(conversion.outline), std::move(thumbnail),
            conversion.report};
}

std::string unusable_because(const ConversionReport& report) {
    if (report.regions < 2) {
        return std::to_string(report.regions) + (report.regions == 1 ? " region" : " regions") +
               " to colour, fewer than 2";
    }
    if (report.ink_pixels * 100 > most_ink_percent * report.box_pixels) {
        return std::to_string(static_cast<int>(std::lround(report.ink_share() * 100))) +
               "% outline, over " + std::to_string(most_ink_percent) + "%";
    }
    return "";
}

} // namespace pip
