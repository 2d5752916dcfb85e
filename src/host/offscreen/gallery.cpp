/*
 * Draws each picture and each chooser page on a screen of its own and writes images and texts that
 * show what the outlines enclose. For a picture, draw_gallery_picture keeps the screen from just
 * before the drawing; find_regions then labels the finished page, and the labels feed the lint,
 * the coloured map and the report, while the kept screen shows which pixels changed out of bounds.
 * write_gallery gathers one index line a picture and writes index.txt last, so a failure on the
 * way leaves no new index.
 */
#include "host/offscreen/gallery.h"

#include "host/common/frame.h"
#include "host/common/png_file.h"
#include "host/common/report.h"
#include "host/headless/outputs.h"
#include "host/offscreen/easel.h"
#include "host/offscreen/outline_lint.h"
#include "pictures/own_pages.h"
#include "pictures/pictures.h"
#include "program/screen_layout.h"
#include "shell/frames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace pip {

namespace {

constexpr int wide_width = 1280;
constexpr int wide_height = 960;
constexpr std::size_t smallest_listed = 10;
// Limits the list only; the count printed above it is the full one.
constexpr std::size_t strays_listed = 40;

// Pages, labels and shot pixels are all stored row by row, so with rows of 640 the point (5, 2) is
// at 2 * 640 + 5 = 1285. Nothing is checked here: the caller keeps x and y on the page.
std::size_t index_of(int x, int y) {
    return static_cast<std::size_t>(y * page_width + x);
}

// A distinct, bright colour for every region number: an odd multiplier is a bijection on 24
// bits, and the dark results are skipped so that no region looks like an outline.
std::vector<std::uint32_t> region_colours(std::size_t count) {
    // Entry 0 is black and belongs to label 0, the outlines, so a region's label is its index here
    // without an offset.
    std::vector<std::uint32_t> colours{0};
    // Runs until there are count + 1 entries, however many dark values are passed over. The first,
    // n = 1, gives 0x9E3779, whose red of 0x9E is bright enough to keep.
    for (std::uint32_t n = 1; colours.size() <= count; ++n) {
        const std::uint32_t c = (n * 0x9E3779u) & 0xFFFFFFu;
        const std::uint32_t brightest = std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF});
        if (brightest >= 0x80) {
            colours.push_back(c);
        }
    }
    return colours;
}

// The region map: regions in their colours, outlines black, the rest of the screen dimmed.
std::vector<std::uint32_t> region_picture(const Display& display, const RegionMap& map) {
    // Starts from the screen as shown, because the part outside region_area stays visible, only
    // darker, to give the map its surroundings.
    std::vector<std::uint32_t> pixels = shot_pixels(display);
    const std::vector<std::uint32_t> colours = region_colours(map.regions.size());
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const std::size_t i = index_of(x, y);
            if (region_area.contains(x, y)) {
                pixels[i] = colours[static_cast<std::size_t>(map.labels[i])];
            } else {
                // Quarters all three channels at once; the mask clears the two bits that each
                // channel shifts into the one below. 0xAA00AA shifts to 0x2A802A and is masked to
                // 0x2A002A.
                pixels[i] = (pixels[i] >> 2) & 0x3F3F3F;
            }
        }
    }
    return pixels;
}

std::string point_text(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

// The lint's findings on one line: each kind, its count and a point for each.
std::string lint_line(const OutlineLint& lint) {
    // Empty kinds keep their heading and a zero, so each line has the same four parts: "near
    // misses 1: 120,45; loose ends 0:; slivers 0:; small regions 0:".
    std::string line = "near misses " + std::to_string(lint.near_misses.size()) + ":";
    for (const NearMiss& miss : lint.near_misses) {
        line += " " + point_text(miss.end);
    }
    line += "; loose ends " + std::to_string(lint.loose_ends.size()) + ":";
    for (const Point end : lint.loose_ends) {
        line += " " + point_text(end);
    }
    line += "; slivers " + std::to_string(lint.slivers.size()) + ":";
    for (const Sliver& sliver : lint.slivers) {
        line += " " + point_text(sliver.first);
    }
    line += "; small regions " + std::to_string(lint.small_regions.size()) + ":";
    for (const Region& small : lint.small_regions) {
        line += " " + point_text(small.first);
    }
    return line;
}

// What the conversion of an own picture found and did, for its line of the index.
std::string conversion_line(const OwnPicture& picture) {
    const ConversionReport& r = picture.report;
    char share[16];
    // The share is a fraction: 0.123 is printed as 12.3%.
    std::snprintf(share, sizeof share, "%.1f%%", r.ink_share() * 100);
    return "own picture " + picture.name + ": regions " + std::to_string(r.regions) + ", ink " +
           share + ", lines " + std::to_string(r.line_cut_percent) +
           "% darker than the paper, gaps closed " + std::to_string(r.gaps_closed) +
           ", specks merged " + std::to_string(r.specks_merged) + ", dust dropped " +
           std::to_string(r.dust_dropped) + ", sides closed " + std::to_string(r.sides_closed);
}

// The text beside a picture's images. It takes findings already made and only sorts and formats
// them, so map, lint and strays must come from the same drawing.
std::string report(const std::string& name, const RegionMap& map, const OutlineLint& lint,
                   const std::vector<Point>& strays) {
    std::ostringstream out;
    out << name << "\n";
    out << "regions: " << map.regions.size() << "\n";
    // A copy is sorted, because a region's place in map.regions is tied to its label. The stable
    // sort leaves regions of equal size in label order, which keeps the text the same from run to
    // run.
    std::vector<Region> smallest = map.regions;
    std::stable_sort(smallest.begin(), smallest.end(),
                     [](const Region& a, const Region& b) { return a.pixels < b.pixels; });
    smallest.resize(std::min(smallest.size(), smallest_listed));
    out << "smallest regions (pixels, a point inside):\n";
    for (const Region& r : smallest) {
        out << "  " << r.pixels << " at " << r.first.x << "," << r.first.y << "\n";
    }
    out << "near misses (an outline end, the gap in pixels, the other outline): "
        << lint.near_misses.size() << "\n";
    for (const NearMiss& miss : lint.near_misses) {
        out << "  " << point_text(miss.end) << " gap " << miss.gap << " to "
            << point_text(miss.other) << "\n";
    }
    out << "loose ends (touching nothing): " << lint.loose_ends.size() << "\n";
    for (const Point end : lint.loose_ends) {
        out << "  " << point_text(end) << "\n";
    }
    out << "slivers (under " << sliver_pixels
        << " pixels or nowhere 3 thick; pixels, a point inside): " << lint.slivers.size() << "\n";
    for (const Sliver& sliver : lint.slivers) {
        out << "  " << sliver.pixels << " at " << point_text(sliver.first) << "\n";
    }
    out << "small regions (under " << small_region_pixels
        << " pixels, too small to click; pixels, a point inside): " << lint.small_regions.size()
        << "\n";
    for (const Region& small : lint.small_regions) {
        out << "  " << small.pixels << " at " << point_text(small.first) << "\n";
    }
    out << "pixels set outside x " << picture_bounds.x1 << "-" << picture_bounds.x2 << ", y "
        << picture_bounds.y1 << "-" << picture_bounds.y2 << ": " << strays.size() << "\n";
    for (std::size_t i = 0; i < std::min(strays.size(), strays_listed); ++i) {
        out << "  " << strays[i].x << "," << strays[i].y << "\n";
    }
    return out.str();
}

// Writes files into one folder and reports a failure where it happens, so callers only pass the
// bool on and must not report it again.
class GalleryWriter {
  public:
    explicit GalleryWriter(std::filesystem::path dir) : dir_(std::move(dir)) {}

    bool png(const std::string& file, std::span<const std::uint32_t> pixels, int width,
             int height) {
        std::string error;
        if (!write_png((dir_ / file).string(), pixels, width, height, error)) {
            return failed(file, error);
        }
        return true;
    }

    bool text(const std::string& file, const std::string& contents) {
        std::string error;
        // failed() returns false in every case, so the whole expression is true only when the file
        // was written.
        return write_whole_file(dir_ / file, contents, error) || failed(file, error);
    }

  private:
    // Reports the full path with the cause and returns false, to be returned directly by png() and
    // text().
    bool failed(const std::string& file, const std::string& error) {
        report(
            Message("cannot write ", outside_path((dir_ / file).string()), ": ", outside(error)));
        return false;
    }

    std::filesystem::path dir_;
};

// One picture on a fresh working screen: the four files, and its line of the index.
bool write_picture(GalleryWriter& writer, int page, int number, const OwnPictures* own,
                   std::string& index) {
    Easel easel;
    const auto before = std::make_unique<Page>(); // a page is too big for the stack
    // Must come before everything below: it draws the picture and fills before, and the display is
    // read only afterwards.
    const OwnPicture* own_picture = draw_gallery_picture(easel, page, number, *before, own);
    const Display& display = easel.machine().display();
    char name[32];
    std::snprintf(name, sizeof name, "p%d-%02d", page, number);
    // The lint gets this map together with the same page and area, since it looks its slivers up
    // in the labels.
    const RegionMap map = find_regions(display.pages[0], region_area);
    const std::vector<Point> strays = pixels_out_of_bounds(*before, display.pages[0]);
    const OutlineLint lint = lint_outlines(display.pages[0], region_area, map);
    const std::vector<std::uint32_t> screen = shot_pixels(display);
    // The line is added before the files are written; that does no harm, as a failed write ends
    // the run before the index is saved.
    index += std::string(name) + " regions " + std::to_string(map.regions.size()) + " outside " +
             std::to_string(strays.size()) + " " + lint_line(lint) +
             (own_picture != nullptr ? "; " + conversion_line(*own_picture) : "") + "\n";
    const std::string base(name);
    // Page 1, number 3 gives p1-03.png at screen size, p1-03-43.png in the monitor's shape,
    // p1-03-regions.png and p1-03.txt. The chain stops at the first file that fails.
    return writer.png(base + ".png", screen, page_width, page_height) &&
           writer.png(base + "-43.png", scale_to_4_3(screen), wide_width, wide_height) &&
           writer.png(base + "-regions.png", scale_to_4_3(region_picture(display, map)), wide_width,
                      wide_height) &&
           writer.text(base + ".txt",
                       report(own_picture != nullptr ? base + " " + own_picture->name : base, map,
                              lint, strays));
}

// Draws on its own easel, clears the area and puts the frames down before the page's contents;
// only the 4:3 size is written.
bool write_chooser(GalleryWriter& writer, int page, const OwnPictures* own) {
    Easel easel;
    Machine& m = easel.machine();
    easel.program().state.current_page = static_cast<std::int16_t>(page);
    clear_drawing_area(m);
    draw_chooser_frames(m);
    draw_any_chooser_page(m, easel.program().state.current_page, own);
    return writer.png("chooser-" + std::to_string(page) + ".png",
                      scale_to_4_3(shot_pixels(m.display())), wide_width, wide_height);
}

} // namespace

const OwnPicture* draw_gallery_picture(Easel& easel, int page, int number, Page& before,
                                       const OwnPictures* own) {
    Machine& m = easel.machine();
    easel.program().state.current_page = static_cast<std::int16_t>(page);
    easel.program().state.picture_number = static_cast<std::int16_t>(number);
    // As a child gets there: the chooser page (which labels the page button), then the picture.
    draw_any_chooser_page(m, easel.program().state.current_page, own);
    // Clears the chooser's drawing away but keeps what it put outside the drawing area. The copy
    // is taken after this, so that those marks are in both screens and are not counted as strays
    // of the picture.
    clear_drawing_area(m);
    before = m.display().pages[0];
    return draw_any_picture(m, easel.program().state.current_page,
                            easel.program().state.picture_number, own);
}

// A flood fill from each pixel that is neither outline nor labelled yet. Scanning row by row makes
// the starting pixel the leftmost of the region's top row, and numbers the regions in that order.
RegionMap find_regions(const Page& page, const Rect& area) {
    RegionMap map;
    map.labels.assign(static_cast<std::size_t>(page_pixels), 0);
    // Cut to the page so that no index leaves it; an area wholly off the page gives no regions and
    // all labels 0. The labels still cover the whole page, so index_of works on them unchanged.
    const Rect a{std::max(area.x1, 0), std::max(area.y1, 0), std::min(area.x2, page_width - 1),
                 std::min(area.y2, page_height - 1)};
    std::vector<Point> stack;
    for (int y = a.y1; y <= a.y2; ++y) {
        for (int x = a.x1; x <= a.x2; ++x) {
            if (page[index_of(x, y)] == outline_colour || map.labels[index_of(x, y)] != 0) {
                continue;
            }
            // Labels start at 1 because 0 means no region: label n is map.regions[n - 1].
            const int label = static_cast<int>(map.regions.size()) + 1;
            Region region{0, {x, y}};
            // A pixel is labelled when it is pushed, not when it is popped. Otherwise several
            // neighbours could push it and it would be counted more than once.
            map.labels[index_of(x, y)] = label;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                ++region.pixels;
                // Only the four side neighbours: with diagonals, the fill would slip through
                // outlines whose pixels touch just at their corners.
                const Point next[4] = {
                    {p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (const Point q : next) {
                    if (a.contains(q.x, q.y) && page[index_of(q.x, q.y)] != outline_colour &&
                        map.labels[index_of(q.x, q.y)] == 0) {
                        map.labels[index_of(q.x, q.y)] = label;
                        stack.push_back(q);
                    }
                }
            }
            map.regions.push_back(region);
        }
    }
    return map;
}

// Compares the two screens rather than looking for set pixels, since the working screen has its
// own drawing outside the bounds. A stroke in the colour already there goes unnoticed.
std::vector<Point> pixels_out_of_bounds(const Page& before, const Page& after) {
    std::vector<Point> strays;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const bool pen_point = y == 0 && (x == 0 || x == 100);
            if (!picture_bounds.contains(x, y) && !pen_point &&
                before[index_of(x, y)] != after[index_of(x, y)]) {
                strays.push_back({x, y});
            }
        }
    }
    return strays;
}

// Each column is doubled, while 350 rows over 960 repeat two or three times: rows 0 to 2 read
// source row 0, row 3 reads 3 * 350 / 960 = 1, and row 959 reads the last, 349.
std::vector<std::uint32_t> scale_to_4_3(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint32_t> wide(static_cast<std::size_t>(wide_width * wide_height));
    // Too few pixels give an all-zero picture of full size, so the loop below never reads past the
    // end.
    if (pixels.size() < static_cast<std::size_t>(page_pixels)) {
        return wide;
    }
    for (int y = 0; y < wide_height; ++y) {
        const int source_y = y * page_height / wide_height;
        for (int x = 0; x < wide_width; ++x) {
            wide[static_cast<std::size_t>(y * wide_width + x)] =
                pixels[index_of(x * page_width / wide_width, source_y)];
        }
    }
    return wide;
}

int write_gallery(const std::string& dir, const OwnPictures* own) {
    if (!make_output_folder(dir)) {
        return 1;
    }
    GalleryWriter writer(dir);
    std::string index;
    for (int page = 1; page <= chooser_page_count(own); ++page) {
        for (int number = 1; number <= pictures_on_chooser_page(own, page); ++number) {
            if (!write_picture(writer, page, number, own, index)) {
                return 1;
            }
        }
        // The chooser page follows its pictures, so it is written only when all of them were.
        if (!write_chooser(writer, page, own)) {
            return 1;
        }
    }
    // An existing index is replaced only here, after every picture and chooser page has been
    // written.
    return writer.text("index.txt", index) ? 0 : 1;
}

} // namespace pip
