#include "pictures/own_conversion.h"

#include "pictures/own_raster.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace pip {

namespace {

// The shrunk image is twice the picture's size on the screen each way.
constexpr int work_scale = 2;
// A 2x2 sum of white.
constexpr std::uint16_t white = 4 * 255;
// Lines up to 2 * area_radius + 1 work pixels wide (about eight screen pixels) are lines; wider
// dark parts are areas, with their own paper.
constexpr int area_radius = 8;
// How far a drop in the paper's light is looked for: a step blurred over a few pixels counts.
constexpr int edge_radius = 2;
// The line cut-off in 256ths of the paper's light: the paper's median darkness twice over plus
// this much, and within these bounds.
constexpr int line_cut_base = 12;
constexpr int line_cut_least = 20;
constexpr int line_cut_most = 110;
// And never less than this many levels (of 255) below the paper, so the grain of a black fill
// is not ink.
constexpr int line_least_depth = 4 * 12;
// An edge: the light drops by 30% within edge_radius, and by 40 levels at least.
constexpr int edge_cut = 77;
constexpr int edge_least_depth = 4 * 40;
// Lone specks of ink this small are dust.
constexpr int dust_pixels = 3;
// The margins that are stretched away rather than kept, in hundredths of the area's side.
constexpr int thin_margin_percent = 4;

constexpr int luma_weight_red = 299, luma_weight_green = 587, luma_weight_blue = 114;

// How much darker than its paper each work pixel is, in 256ths of the paper's light.
int darkness(int paper, int value) {
    return paper > 0 ? std::max(paper - value, 0) * 256 / paper : 0;
}

// The line cut-off of a page: a little above the darkness most of its paper shows.
int line_cut(const Plane<std::uint16_t>& work, const Plane<std::uint16_t>& paper) {
    std::array<std::size_t, 257> histogram{};
    for (std::size_t i = 0; i < work.values.size(); ++i) {
        ++histogram[static_cast<std::size_t>(darkness(paper.values[i], work.values[i]))];
    }
    std::size_t seen = 0;
    int median = 0;
    while (median < 256 &&
           (seen += histogram[static_cast<std::size_t>(median)]) * 2 < work.values.size()) {
        ++median;
    }
    return std::clamp(line_cut_base + 2 * median, line_cut_least, line_cut_most);
}

// The work pixels that are ink: lines darker than their paper, and the dark side of a sharp drop
// in the paper's light.
Mask work_ink(const Plane<std::uint16_t>& work, int& cut_percent) {
    const Plane<std::uint16_t> paper =
        min_filter(max_filter(work, area_radius, white), area_radius);
    const Plane<std::uint16_t> lit = max_filter(paper, edge_radius, white);
    const int cut = line_cut(work, paper);
    cut_percent = (cut * 100 + 128) / 256;
    Mask ink(work.width, work.height, 0);
    for (std::size_t i = 0; i < work.values.size(); ++i) {
        const int value = work.values[i];
        const int light = paper.values[i];
        const int around = lit.values[i];
        const bool line = light - value >= line_least_depth && darkness(light, value) > cut;
        const bool edge = around - light >= edge_least_depth && darkness(around, light) > edge_cut;
        ink.values[i] = line || edge ? 1 : 0;
    }
    return ink;
}

// The work ink on the drawing area's pixels, the box placed where it lies in the area.
Mask area_ink(const Mask& work, const Rect& box) {
    const Rect& area = own_picture_area;
    Mask mask(area.x2 - area.x1 + 1, area.y2 - area.y1 + 1, 0);
    for (int y = 0; y < work.height / work_scale; ++y) {
        for (int x = 0; x < work.width / work_scale; ++x) {
            bool any = false;
            for (int dy = 0; dy < work_scale; ++dy) {
                for (int dx = 0; dx < work_scale; ++dx) {
                    any = any || work.at(x * work_scale + dx, y * work_scale + dy) != 0;
                }
            }
            mask.at(box.x1 - area.x1 + x, box.y1 - area.y1 + y) = any ? 1 : 0;
        }
    }
    return mask;
}

// Sides of the box with room before the frame, drawn as a line where ink touches them: the
// pieces of a jigsaw cut to the image's edge close there. Returns the sides drawn.
int close_touched_sides(Mask& mask, const Rect& box) {
    const Rect& area = own_picture_area;
    const int x1 = box.x1 - area.x1, x2 = box.x2 - area.x1;
    const int y1 = box.y1 - area.y1, y2 = box.y2 - area.y1;
    struct Side {
        bool room;
        int fixed; // the side's column (vertical) or row
        bool vertical;
    };
    const Side sides[] = {
        {x1 > 0, x1, true},
        {x2 < mask.width - 1, x2, true},
        {y1 > 0, y1, false},
        {y2 < mask.height - 1, y2, false},
    };
    int drawn = 0;
    for (const Side& side : sides) {
        if (!side.room) {
            continue;
        }
        const int from = side.vertical ? y1 : x1;
        const int to = side.vertical ? y2 : x2;
        const auto pixel = [&](int along) -> std::uint8_t& {
            return side.vertical ? mask.at(side.fixed, along) : mask.at(along, side.fixed);
        };
        bool touched = false;
        for (int along = from; along <= to && !touched; ++along) {
            touched = pixel(along) != 0;
        }
        if (touched) {
            for (int along = from; along <= to; ++along) {
                pixel(along) = 1;
            }
            ++drawn;
        }
    }
    return drawn;
}

// Joins breaks of one or two pixels, the frame counting as ink; returns the joins made.
int close_gaps(Mask& mask) {
    const Mask closed = close_mask(mask, Beyond::ink);
    Mask added(mask.width, mask.height, 0);
    for (std::size_t i = 0; i < mask.values.size(); ++i) {
        added.values[i] = closed.values[i] != 0 && mask.values[i] == 0 ? 1 : 0;
    }
    mask = closed;
    return static_cast<int>(connected_parts(added, 1, Neighbours::eight).pixels.size());
}

// Takes out lone specks of ink that touch nothing; returns how many.
int drop_dust(Mask& mask) {
    const Parts parts = connected_parts(mask, 1, Neighbours::eight);
    int dropped = 0;
    for (std::size_t p = 0; p < parts.pixels.size(); ++p) {
        dropped += parts.pixels[p] <= dust_pixels && !parts.at_edge[p] ? 1 : 0;
    }
    for (std::size_t i = 0; i < mask.values.size(); ++i) {
        const int p = parts.part.values[i];
        if (p >= 0 && parts.pixels[static_cast<std::size_t>(p)] <= dust_pixels &&
            !parts.at_edge[static_cast<std::size_t>(p)]) {
            mask.values[i] = 0;
        }
    }
    return dropped;
}

// Makes every region under smallest_region_pixels outline. Returns how many; regions counts
// those left that reach into the box.
int merge_specks(Mask& mask, const Rect& box, int& regions) {
    const Parts parts = connected_parts(mask, 0, Neighbours::four);
    int merged = 0;
    for (std::size_t i = 0; i < mask.values.size(); ++i) {
        const int p = parts.part.values[i];
        if (p >= 0 && parts.pixels[static_cast<std::size_t>(p)] < smallest_region_pixels) {
            mask.values[i] = 1;
        }
    }
    std::vector<bool> in_box(parts.pixels.size(), false);
    const Rect& area = own_picture_area;
    for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) {
            const int p = parts.part.at(x - area.x1, y - area.y1);
            if (p >= 0) {
                in_box[static_cast<std::size_t>(p)] = true;
            }
        }
    }
    regions = 0;
    for (std::size_t p = 0; p < parts.pixels.size(); ++p) {
        const bool small = parts.pixels[p] < smallest_region_pixels;
        merged += small ? 1 : 0;
        regions += !small && in_box[p] ? 1 : 0;
    }
    return merged;
}

// The mask's ink as an outline of the smallest box holding the picture's box and every ink pixel.
Outline outline_of(const Mask& mask, const Rect& box) {
    const Rect& area = own_picture_area;
    Rect bounds = box;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y) != 0) {
                bounds = {std::min(bounds.x1, x + area.x1), std::min(bounds.y1, y + area.y1),
                          std::max(bounds.x2, x + area.x1), std::max(bounds.y2, y + area.y1)};
            }
        }
    }
    Outline outline;
    outline.box = bounds;
    outline.ink.assign(static_cast<std::size_t>(outline.width() * outline.height()), 0);
    for (int y = bounds.y1; y <= bounds.y2; ++y) {
        for (int x = bounds.x1; x <= bounds.x2; ++x) {
            outline.ink[static_cast<std::size_t>((y - bounds.y1) * outline.width() +
                                                 (x - bounds.x1))] =
                mask.at(x - area.x1, y - area.y1);
        }
    }
    return outline;
}

} // namespace

Rect picture_box(int width, int height) {
    const Rect& area = own_picture_area;
    Rect box = fitted_box(width, height, area, SourcePixels::square);
    if (box.x2 < box.x1) {
        return box;
    }
    const int area_width = area.x2 - area.x1 + 1;
    const int area_height = area.y2 - area.y1 + 1;
    if ((area_width - (box.x2 - box.x1 + 1)) * 100 <= area_width * thin_margin_percent) {
        box.x1 = area.x1;
        box.x2 = area.x2;
    }
    if ((area_height - (box.y2 - box.y1 + 1)) * 100 <= area_height * thin_margin_percent) {
        box.y1 = area.y1;
        box.y2 = area.y2;
    }
    return box;
}

std::uint8_t pixel_luminance(const std::uint8_t* p, int channels) {
    int luma = 0;
    int alpha = 255;
    if (channels <= 2) {
        luma = 1000 * p[0];
        alpha = channels == 2 ? p[1] : 255;
    } else {
        luma = luma_weight_red * p[0] + luma_weight_green * p[1] + luma_weight_blue * p[2];
        alpha = channels == 4 ? p[3] : 255;
    }
    // Over white, in thousandths, rounded.
    const int over_white = luma * alpha + 255'000 * (255 - alpha);
    return static_cast<std::uint8_t>((over_white + 127'500) / 255'000);
}

PageConverter::PageConverter(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), box_(picture_box(width_, height_)) {
    if (box_.x2 < box_.x1) {
        return;
    }
    work_width_ = (box_.x2 - box_.x1 + 1) * work_scale;
    work_height_ = (box_.y2 - box_.y1 + 1) * work_scale;
    work_.assign(static_cast<std::size_t>(work_width_) * static_cast<std::size_t>(work_height_),
                 white);
    pair_columns_ = width_ >= work_width_;
    pair_rows_ = height_ >= work_height_;
    first_column_.resize(static_cast<std::size_t>(work_width_));
    last_column_.resize(static_cast<std::size_t>(work_width_));
    for (int t = 0; t < work_width_; ++t) {
        first_column_[static_cast<std::size_t>(t)] =
            static_cast<int>(first_touched(t, width_, work_width_));
        last_column_[static_cast<std::size_t>(t)] =
            static_cast<int>(last_touched(t, width_, work_width_));
    }
    const auto columns = static_cast<std::size_t>(width_);
    luminance_.resize(columns);
    pairs_.resize(columns);
    previous_pairs_.resize(columns);
    sums_.resize(columns);
}

void PageConverter::add_row(std::span<const std::uint8_t> samples, int channels) {
    if (next_row_ >= height_ || work_.empty()) {
        return;
    }
    const bool known = channels >= 1 && channels <= 4;
    const int given =
        known ? std::min<int>(width_,
                              static_cast<int>(samples.size() / static_cast<std::size_t>(channels)))
              : 0;
    for (int x = 0; x < width_; ++x) {
        luminance_[static_cast<std::size_t>(x)] =
            x < given ? pixel_luminance(samples.data() + static_cast<std::ptrdiff_t>(x) * channels,
                                        channels)
                      : 255;
    }
    for (int x = 0; x < width_; ++x) {
        const std::uint16_t here = luminance_[static_cast<std::size_t>(x)];
        const std::uint16_t right =
            pair_columns_ ? luminance_[static_cast<std::size_t>(std::min(x + 1, width_ - 1))]
                          : here;
        pairs_[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(here + right);
    }
    const bool pair_with_previous = pair_rows_ && next_row_ > 0;
    for (std::size_t x = 0; x < pairs_.size(); ++x) {
        sums_[x] = static_cast<std::uint16_t>(
            pairs_[x] + (pair_with_previous ? previous_pairs_[x] : pairs_[x]));
    }
    std::swap(pairs_, previous_pairs_);
    // The work rows whose footprints hold this row: one or two when shrinking, more when a
    // small image is enlarged.
    const auto y = static_cast<std::int64_t>(next_row_);
    const std::int64_t first = y * work_height_ / height_;
    const std::int64_t last =
        std::min<std::int64_t>(((y + 1) * work_height_ - 1) / height_, work_height_ - 1);
    for (int t = 0; t < work_width_; ++t) {
        std::uint16_t darkest = white;
        for (int x = first_column_[static_cast<std::size_t>(t)];
             x <= last_column_[static_cast<std::size_t>(t)]; ++x) {
            darkest = std::min(darkest, sums_[static_cast<std::size_t>(x)]);
        }
        for (std::int64_t r = first; r <= last; ++r) {
            std::uint16_t& cell =
                work_[static_cast<std::size_t>(r) * static_cast<std::size_t>(work_width_) +
                      static_cast<std::size_t>(t)];
            cell = std::min(cell, darkest);
        }
    }
    ++next_row_;
}

Conversion PageConverter::finish() && {
    Conversion conversion;
    ConversionReport& report = conversion.report;
    const Rect& area = own_picture_area;
    Mask mask(area.x2 - area.x1 + 1, area.y2 - area.y1 + 1, 0);
    if (!work_.empty()) {
        Plane<std::uint16_t> work;
        work.width = work_width_;
        work.height = work_height_;
        work.values = std::move(work_);
        mask = area_ink(work_ink(work, report.line_cut_percent), box_);
        report.sides_closed = close_touched_sides(mask, box_);
    }
    report.gaps_closed = close_gaps(mask);
    report.dust_dropped = drop_dust(mask);
    report.specks_merged = merge_specks(mask, box_, report.regions);
    if (box_.x2 >= box_.x1) {
        conversion.outline = outline_of(mask, box_);
        report.box_pixels = (box_.x2 - box_.x1 + 1) * (box_.y2 - box_.y1 + 1);
        for (int y = box_.y1; y <= box_.y2; ++y) {
            for (int x = box_.x1; x <= box_.x2; ++x) {
                report.ink_pixels += mask.at(x - area.x1, y - area.y1);
            }
        }
    }
    return conversion;
}

Conversion convert_image(const ImageView& image) {
    PageConverter converter(image.width, image.height);
    if (image.width <= 0 || image.height <= 0 || image.channels < 1 || image.channels > 4) {
        return std::move(converter).finish();
    }
    const std::size_t stride =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.channels);
    for (int y = 0; y < image.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * stride;
        if (start >= image.samples.size()) {
            break; // the rest stays white
        }
        converter.add_row(
            image.samples.subspan(start, std::min(stride, image.samples.size() - start)),
            image.channels);
    }
    return std::move(converter).finish();
}

} // namespace pip
