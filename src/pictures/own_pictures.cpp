/*
 * Reduces image rows to a grid of ink flags that fits a screen area. OutlineShrinker fixes the box
 * and each box column's span of image columns when constructed, then add_row tests one image row
 * for dark pixels and mark_row merges the result into the grid. Rows must come top first, and
 * finish comes last because it moves the grid out. outline_of feeds a whole buffer through this,
 * and make_own_picture sends the finished outline through a second shrinker to get the thumbnail.
 */
#include "pictures/own_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pip {

namespace {

// A screen row is taller than a screen column is wide: the 640x350 page fills a 4:3 monitor.
constexpr double screen_rows_per_square = 350.0 / 480.0;

// Luminance in thousandths (Rec. 601 weights) composited over white by alpha, against half:
// all in integers, so that the rule is exact and the same on every machine.
constexpr int luma_white = 255 * 1000;
// Both sides are scaled by 255, so no division rounds the result. Opaque grey 127 gives 64,770,000
// against 65,025,000 and is dark; 128 gives 65,280,000 and is not. The largest left side, about
// 130 million, fits in an int.
constexpr bool dark(int luma, int alpha) {
    return 2 * (luma * alpha + luma_white * (255 - alpha)) < luma_white * 255;
}

// The colour weights add up to 1000, so grey is multiplied by 1000 to reach the same scale. The
// branch is chosen at compile time, and a pixel is read no further than its own channels.
template <int Channels> bool dark_at(const std::uint8_t* p) {
    if constexpr (Channels == 1) {
        return dark(1000 * p[0], 255);
    } else if constexpr (Channels == 2) {
        return dark(1000 * p[0], p[1]);
    } else if constexpr (Channels == 3) {
        return dark(299 * p[0] + 587 * p[1] + 114 * p[2], 255);
    } else {
        return dark(299 * p[0] + 587 * p[1] + 114 * p[2], p[3]);
    }
}

// Box cell t of count cells over an image side of length pixels covers the image's
// [t * length / count, (t + 1) * length / count): the pixels it touches, first and last.
std::int64_t first_touched(std::int64_t t, std::int64_t length, std::int64_t count) {
    // With 10 pixels over 4 cells, cell 1 covers 2.5 to 5, so it touches pixels 2 to 4. Cell 0
    // ends at pixel 2 as well: neighbours share a straddled pixel, so no dark pixel falls between
    // cells. The 64-bit type leaves room for the products.
    return t * length / count;
}
std::int64_t last_touched(std::int64_t t, std::int64_t length, std::int64_t count) {
    return ((t + 1) * length - 1) / count;
}

// For every box column, whether any pixel of its footprint in this row is dark.
template <int Channels>
void mark_dark_columns(std::span<const std::uint8_t> samples, int width,
                       const std::vector<int>& first, const std::vector<int>& last,
                       std::vector<std::uint8_t>& marks) {
    // Counts whole pixels only, so a partial pixel at the end of a short row is not read.
    const int given = std::min<int>(width, static_cast<int>(samples.size() / Channels));
    const std::uint8_t* row = samples.data();
    for (std::size_t t = 0; t < marks.size(); ++t) {
        const int end = std::min(last[t], given - 1);
        bool any = false;
        for (int x = first[t]; x <= end && !any; ++x) {
            any = dark_at<Channels>(row + static_cast<std::ptrdiff_t>(x) * Channels);
        }
        // Written for every column, light or dark, so nothing carries over from the previous image
        // row.
        marks[t] = any ? 1 : 0;
    }
}

} // namespace

bool Outline::inked(int x, int y) const {
    if (!box.contains(x, y)) {
        return false;
    }
    // The grid is stored row by row without gaps, so ink must hold width() * height() entries.
    return ink[static_cast<std::size_t>((y - box.y1) * width() + (x - box.x1))] != 0;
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

OutlineShrinker::OutlineShrinker(int width, int height, const Rect& area, SourcePixels pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    outline_.box = fitted_box(width, height, area, pixels);
    const int columns = std::max(outline_.width(), 0);
    const int rows = std::max(outline_.height(), 0);
    outline_.ink.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    row_marks_.assign(static_cast<std::size_t>(columns), 0);
    first_column_.resize(static_cast<std::size_t>(columns));
    last_column_.resize(static_cast<std::size_t>(columns));
    // Entry t holds the first and last image columns under box column t. Computing them once
    // spares each row the divisions, and with no columns the loop never divides by zero.
    for (int t = 0; t < columns; ++t) {
        first_column_[static_cast<std::size_t>(t)] =
            static_cast<int>(first_touched(t, width_, columns));
        last_column_[static_cast<std::size_t>(t)] =
            static_cast<int>(last_touched(t, width_, columns));
    }
}

void OutlineShrinker::add_row(std::span<const std::uint8_t> samples, int channels) {
    // Past this test height_ is above zero, which mark_row needs for its divisions.
    if (next_row_ >= height_ || row_marks_.empty()) {
        return;
    }
    switch (channels) {
    case 1:
        mark_dark_columns<1>(samples, width_, first_column_, last_column_, row_marks_);
        break;
    case 2:
        mark_dark_columns<2>(samples, width_, first_column_, last_column_, row_marks_);
        break;
    case 3:
        mark_dark_columns<3>(samples, width_, first_column_, last_column_, row_marks_);
        break;
    case 4:
        mark_dark_columns<4>(samples, width_, first_column_, last_column_, row_marks_);
        break;
    default:
        std::fill(row_marks_.begin(), row_marks_.end(), 0); // not an image row: white
        break;
    }
    mark_row();
    // Advances even for a row taken as white, so later rows keep their vertical place.
    ++next_row_;
}

void OutlineShrinker::mark_row() {
    // The box rows whose footprints hold this image row: one or two when shrinking, more when
    // a small image is enlarged.
    const std::int64_t rows = outline_.height();
    const auto y = static_cast<std::int64_t>(next_row_);
    // The footprint rule seen from the image side: with 10 image rows and 4 box rows, row 2 lands
    // in box rows 0 and 1; with 2 image rows and 5 box rows, row 0 fills 0 to 2.
    const std::int64_t first = y * rows / height_;
    const std::int64_t last = std::min(((y + 1) * rows - 1) / height_, rows - 1);
    const std::size_t columns = row_marks_.size();
    for (std::int64_t r = first; r <= last; ++r) {
        std::uint8_t* ink = outline_.ink.data() + static_cast<std::size_t>(r) * columns;
        for (std::size_t t = 0; t < columns; ++t) {
            // Several image rows can share a box row, so marks are merged; plain assignment would
            // let a later white row erase a line.
            ink[t] |= row_marks_[t];
        }
    }
}

// Callable only on an rvalue, since it empties the shrinker; add no rows afterwards.
Outline OutlineShrinker::finish() && {
    return std::move(outline_);
}

Outline outline_of(const ImageView& image, const Rect& area) {
    OutlineShrinker shrinker(image.width, image.height, area, SourcePixels::square);
    // A missing dimension returns an empty outline, an unsupported channel count a fitted box
    // without ink.
    if (image.width <= 0 || image.height <= 0 || image.channels < 1 || image.channels > 4) {
        return std::move(shrinker).finish();
    }
    const std::size_t stride =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.channels);
    for (int y = 0; y < image.height; ++y) {
        // If the buffer ends inside a row, the part that exists is still passed on.
        const std::size_t start = static_cast<std::size_t>(y) * stride;
        if (start >= image.samples.size()) {
            break; // the rest stays white
        }
        shrinker.add_row(
            image.samples.subspan(start, std::min(stride, image.samples.size() - start)),
            image.channels);
    }
    return std::move(shrinker).finish();
}

OwnPicture make_own_picture(std::string name, Outline outline) {
    const Rect thumbnail_area{0, 0, own_thumbnail_width - 1, own_thumbnail_height - 1};
    // The outline's rows already have screen proportions, so SourcePixels::screen keeps them from
    // being flattened a second time.
    OutlineShrinker shrinker(outline.width(), outline.height(), thumbnail_area,
                             SourcePixels::screen);
    // The outline as a grey image: ink black, paper white.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(std::max(outline.width(), 0)));
    for (int y = outline.box.y1; y <= outline.box.y2; ++y) {
        for (int x = outline.box.x1; x <= outline.box.x2; ++x) {
            grey[static_cast<std::size_t>(x - outline.box.x1)] = outline.inked(x, y) ? 0 : 255;
        }
        shrinker.add_row(grey, 1);
    }
    // The shrinker keeps its own copy of the sizes and marks, so moving the outline out first does
    // not disturb the thumbnail.
    return {std::move(name), std::move(outline), std::move(shrinker).finish()};
}

} // namespace pip
