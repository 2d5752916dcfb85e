// The own-picture corpus table: every PNG page of the folders given, converted by the fixed
// mid-grey rule the program used before (every screen pixel whose footprint holds a pixel darker
// than half is outline) and by today's conversion, each as the fill sees it in the drawing
// area: regions, regions under 40 pixels, and the share of the picture's box that is outline.
// Where a folder's expected.txt names the regions a page should give, or the clean page a
// photograph was simulated from, the targets are checked: the regions given; no region under
// 40 pixels; a photograph within 15% of its clean page's regions with at most 20% outline.
//   pippaloo_corpus_measure FOLDER...
#include "host/common/own_picture_files.h"
#include "host/common/picture_file.h"
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "pictures/own_pages.h"
#include "shell/frames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pip {
namespace {

// The conversion this one replaced, kept here to compare with: the fitted box, no stretch, and
// a screen pixel is outline when any image pixel of its footprint is below half luminance.
class MidGreyRows : public DecodedRows {
  public:
    // Must come before add_row: it fixes the sizes and allots a blank ink map with one byte per
    // screen pixel of the fitted box.
    void start(int width, int height) override {
        width_ = width;
        height_ = height;
        outline_.box = fitted_box(width, height, own_picture_area, SourcePixels::square);
        // The clamp to 0 matters for an empty box, whose negative side would otherwise turn into a
        // huge std::size_t.
        outline_.ink.assign(static_cast<std::size_t>(std::max(outline_.width(), 0) *
                                                     std::max(outline_.height(), 0)),
                            0);
    }
    // Works from image to screen: each image row marks the screen pixels it touches, so no row has
    // to be kept once it has been added.
    bool add_row(std::span<const std::uint8_t> samples, int channels) override {
        const int columns = outline_.width(), rows = outline_.height();
        // Nothing to mark, or more rows than announced. It also catches a height of 0 before the
        // divisions by height_ below.
        if (columns <= 0 || row_ >= height_) {
            return true;
        }
        // A row with fewer samples than the width counts only for the pixels it has.
        const int given = std::min<int>(width_, static_cast<int>(samples.size()) / channels);
        const auto first_row = static_cast<int>(first_touched(row_, rows, height_));
        // The last screen row this image row reaches into. With 2 image rows on 5 screen rows, row
        // 0 gives (1 * 5 - 1) / 2 = 2 and row 1 gives (2 * 5 - 1) / 2 = 4. The 1LL makes the
        // product 64 bits wide.
        const int last_row =
            std::min(static_cast<int>(((row_ + 1LL) * rows - 1) / height_), rows - 1);
        for (int t = 0; t < columns; ++t) {
            const auto end =
                std::min(static_cast<int>(last_touched(t, width_, columns)), given - 1);
            bool dark = false;
            // One dark pixel settles the column, so the search stops there.
            for (auto x = static_cast<int>(first_touched(t, width_, columns)); x <= end && !dark;
                 ++x) {
                dark = pixel_luminance(&samples[static_cast<std::size_t>(x * channels)], channels) <
                       128;
            }
            // Ink is only ever set, never cleared, so image rows sharing a screen row add to each
            // other's marks.
            for (int r = first_row; r <= last_row && dark; ++r) {
                outline_.ink[static_cast<std::size_t>(r * columns + t)] = 1;
            }
        }
        ++row_;
        return true;
    }
    // Moves the outline out, so call it once, after the last row.
    Outline finish() { return std::move(outline_); }

  private:
    int width_ = 0, height_ = 0, row_ = 0;
    Outline outline_;
};

// Both conversions from one decoding.
class BothRows : public DecodedRows {
  public:
    // The converter needs the picture's size to be built, so `after` stays empty until here and
    // add_row may only follow start.
    void start(int width, int height) override {
        before.start(width, height);
        after.emplace(width, height);
    }
    // Both results are dropped, so neither conversion can end the decoding early for the other.
    bool add_row(std::span<const std::uint8_t> samples, int channels) override {
        before.add_row(samples, channels);
        after->add_row(samples, channels);
        return true;
    }
    MidGreyRows before;
    std::optional<PageConverter> after;
};

struct Figures {
    int regions = 0;
    int small = 0;
    // A fraction of the box from 0 to 1; cell turns it into a percentage.
    double ink = 0;
};

// Draws the outline on a cleared drawing area and counts regions on the resulting screen page, not
// on the ink map. Only the ink share comes from the outline itself.
Figures figures_of(const Outline& outline) {
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), make_own_picture("page", Conversion{outline, {}}));
    const RegionMap map = find_regions(easel.machine().display().pages[0], region_area);
    Figures f;
    f.regions = static_cast<int>(map.regions.size());
    for (const Region& r : map.regions) {
        f.small += r.pixels < smallest_region_pixels ? 1 : 0;
    }
    // An empty box has no pixels to divide by and counts as 0.
    f.ink = outline.ink.empty() ? 0
                                : static_cast<double>(outline.inked_pixels()) /
                                      static_cast<double>(outline.ink.size());
    return f;
}

std::string cell(const Figures& f) {
    char text[64];
    std::snprintf(text, sizeof text, "%5d %5d %5.1f%%", f.regions, f.small, f.ink * 100);
    return text;
}

} // namespace
} // namespace pip

int main(int argc, char** argv) {
    using namespace pip;
    if (argc < 2) {
        std::fprintf(stderr, "usage: pippaloo_corpus_measure FOLDER...\n");
        return 2;
    }
    std::printf("| page | before: regions, under 40, ink | after: regions, under 40, ink | "
                "target |\n|---|---|---|---|\n");
    // Targets and misses add up over all folders, while the expectations and figures below start
    // afresh for each one.
    int targets = 0;
    std::vector<std::string> missed;
    for (int a = 1; a < argc; ++a) {
        const std::filesystem::path folder = argv[a];
        std::map<std::string, std::string> expected;
        std::ifstream list(folder / "expected.txt");
        // Each line is a page name without .png, then its target: "cat like dog" stores "like dog"
        // under "cat". Without the file the loop never runs and the table stays empty.
        for (std::string line; std::getline(list, line);) {
            std::istringstream words(line);
            std::string name, rest;
            words >> name;
            std::getline(words >> std::ws, rest);
            expected[name] = rest;
        }
        std::vector<std::filesystem::path> pages;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".png") {
                pages.push_back(entry.path());
            }
        }
        // Directory order is unspecified; sorting keeps the table the same from run to run.
        std::sort(pages.begin(), pages.end());
        struct Page {
            std::string name, why, note;
            Figures before, after;
        };
        std::vector<Page> measured;
        std::map<std::string, Figures> after_of;
        for (const auto& path : pages) {
            Page page{path.stem().string(), "", "", {}, {}};
            BothRows rows;
            Message why;
            std::optional<PictureFile> file = PictureFile::open(path.string(), why);
            if (file && file->decode(rows, why)) {
                page.before = figures_of(rows.before.finish());
                const Conversion conversion = std::move(*rows.after).finish();
                page.after = figures_of(conversion.outline);
                page.note = unusable_because(conversion.report);
                // Filled for the whole folder before any target is checked, because a photograph
                // may sort ahead of its clean page.
                after_of[page.name] = page.after;
            }
            page.why = why.text();
            measured.push_back(page);
        }
        for (const Page& page : measured) {
            // A page that could not be read gets a row with the reason and counts towards no
            // target.
            if (!page.why.empty()) {
                std::printf("| %s | %s | | |\n", page.name.c_str(), page.why.c_str());
                continue;
            }
            std::string target;
            // Counts every target and lists the missed ones, so the difference of the two is the
            // number met.
            const auto check = [&](bool met, const std::string& what) {
                ++targets;
                if (!met) {
                    missed.push_back(page.name + ": " + what);
                }
                target += (target.empty() ? "" : ", ") + what + (met ? "" : " (missed)");
            };
            const Figures& after = page.after;
            check(after.small == 0, "none under 40");
            const auto e = expected.find(page.name);
            if (e != expected.end() && e->second.starts_with("like ")) {
                const std::string source = e->second.substr(5);
                const auto clean = after_of.find(source);
                if (clean != after_of.end()) {
                    // Signed share of the clean page's regions: 22 against 20 gives 0.10 and
                    // passes, 24 gives 0.20 and misses. The max avoids dividing by 0.
                    const double off = (after.regions - clean->second.regions) /
                                       static_cast<double>(std::max(clean->second.regions, 1));
                    char what[96];
                    // The label is rounded but the check is not: 277 regions against 240 is 15.4%
                    // off, prints as +15% and still misses.
                    std::snprintf(what, sizeof what, "%+.0f%% regions of %s", off * 100,
                                  source.c_str());
                    check(std::abs(off) <= 0.15, what);
                    check(after.ink <= 0.20, "ink at most 20%");
                }
            } else if (e != expected.end()) {
                check(after.regions == std::stoi(e->second), e->second + " regions");
            }
            std::printf("| %s | %s | %s | %s%s |\n", page.name.c_str(), cell(page.before).c_str(),
                        cell(after).c_str(), target.c_str(),
                        page.note.empty() ? "" : ("; left out: " + page.note).c_str());
        }
    }
    std::printf("\ntargets met: %d of %d\n", targets - static_cast<int>(missed.size()), targets);
    for (const std::string& m : missed) {
        std::printf("  missed %s\n", m.c_str());
    }
    // Missed targets are only reported; they do not change the exit status.
    return 0;
}
