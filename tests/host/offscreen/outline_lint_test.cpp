#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "host/offscreen/outline_lint.h"
#include "host/offscreen/page_rows.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace pip {
namespace {

std::string text_of(const std::vector<Point>& points) {
    std::string text;
    for (const Point p : points) {
        text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    }
    return text;
}

// Regions as "pixels at x,y", so that a test can spell them.
template <typename Found> std::string text_of_regions(const std::vector<Found>& found) {
    std::string text;
    for (const Found& r : found) {
        text += std::to_string(r.pixels) + " at " + text_of({r.first});
    }
    return text;
}

// The lint of page inside area, over the regions found there.
OutlineLint lint_in(const Page& page, const Rect& area) {
    return lint_outlines(page, area, find_regions(page, area));
}

// A near miss as "end gap other", so that a table can spell it.
std::string text_of(const std::vector<NearMiss>& misses) {
    std::string text;
    for (const NearMiss& m : misses) {
        text += text_of({m.end}) + "gap " + std::to_string(m.gap) + " to " + text_of({m.other});
    }
    return text;
}

struct EndCase {
    const char* what;
    std::initializer_list<const char*> rows;
    const char* near_misses; // as text_of gives them, at the rows' offset (100, 100)
    const char* loose_ends;
};

// In each, a long upright line in column 4 stands for another outline; the area leaves out its
// own ends, so only the strokes beside it can report.
const EndCase end_cases[] = {
    {"a gap of one pixel leaks",
     {"....7.........", "....7.........", "....7.77777...", "....7.........", "....7........."},
     "106,102 gap 1 to 104,102 ",
     "110,102 "},
    {"a gap of two pixels leaks",
     {"....7.........", "....7.........", "....7..77777..", "....7.........", "....7........."},
     "107,102 gap 2 to 104,102 ",
     "111,102 "},
    {"three pixels away is no miss, just a loose line",
     {"....7.........", "....7.........", "....7...77777.", "....7.........", "....7........."},
     "",
     "108,102 112,102 "},
    {"a stroke meeting the line has no end there",
     {"....7.........", "....7.........", "....7777777...", "....7.........", "....7........."},
     "",
     "110,102 "},
    {"a diagonal stroke stopping short leaks too",
     {"....7.........", "....7.........", "....7.........", "....7.7.......", "....7..7......",
      "....7...7.....", "....7.........", "....7........."},
     "106,103 gap 1 to 104,103 ",
     "108,105 "},
    {"an overshoot of two pixels past a crossing is part of the join",
     {"....7.........", "....7.........", "..777777777...", "....7.........", "....7........."},
     "",
     "110,102 "},
    {"a longer stub past a crossing is a loose end",
     {"....7.........", "....7.........", "7777777777....", "....7.........", "....7........."},
     "",
     "100,102 109,102 "},
    {"a ring with a gap leaks into itself",
     {"..............", "..777.777.....", "..7.....7.....", "..7.....7.....", "..7777777....."},
     "104,101 gap 1 to 106,101 106,101 gap 1 to 104,101 ",
     ""},
};

TEST(OutlineLint, EndsThatStopShortAndEndsThatTouchNothing) {
    for (const EndCase& c : end_cases) {
        const auto page = page_of(c.rows, 100, 100);
        const Rect area{97, 101, 115, 100 + static_cast<int>(c.rows.size()) - 2};
        const OutlineLint lint = lint_in(*page, area);
        EXPECT_EQ(text_of(lint.near_misses), c.near_misses) << c.what;
        EXPECT_EQ(text_of(lint.loose_ends), c.loose_ends) << c.what;
    }
}

TEST(OutlineLint, MachineStrokesThatMeetLeaveNoEnds) {
    // Bresenham lines at many angles crowding into one thick knot at the centre and each
    // crossing a circle a pixel or two, and an ellipse cut into slices by its radius lines.
    Easel easel(EaselStart::blank);
    Machine& m = easel.machine();
    const Point centre{200, 150};
    m.draw_ellipse(centre, 80, {.colour = 7});
    for (int spoke = 0; spoke < 24; ++spoke) {
        const double angle = spoke * std::numbers::pi / 12 + 0.1;
        m.draw_line(centre,
                    {centre.x + static_cast<int>(std::lround(82 * std::cos(angle))),
                     centre.y - static_cast<int>(std::lround(82 * 0.73 * std::sin(angle)))},
                    7);
    }
    for (int slice = 0; slice < 5; ++slice) {
        m.draw_ellipse({420, 150}, 50,
                       {.colour = 7,
                        .start = -(0.01 + slice * 1.25),
                        .end = -(1.25 + slice * 1.25),
                        .aspect = 1.2});
    }
    const Page& page = m.display().pages[0];
    const Rect area{100, 60, 480, 240};
    const OutlineLint lint = lint_in(page, area);
    EXPECT_EQ(text_of(lint.near_misses), "");
    EXPECT_EQ(text_of(lint.loose_ends), "");
}

TEST(OutlineLint, SliversAreTinyOrNowhereThreeThick) {
    // Left to right: a 5x5 inside (25 pixels, thick but tiny), a 2-pixel channel of 40 pixels,
    // and a 3-pixel channel of 36: only the last is a region a child can hit.
    const auto page = page_of(
        {
            "7777777.7777777777777777777777.77777777777777",
            "7.....7.7....................7.7............7",
            "7.....7.7....................7.7............7",
            "7.....7.7777777777777777777777.7............7",
            "7.....7........................77777777777777",
            "7.....7......................................",
            "7777777......................................",
        },
        100, 100);
    EXPECT_EQ(text_of_regions(lint_in(*page, {99, 99, 146, 108}).slivers),
              "25 at 101,101 40 at 109,101 ");
}

TEST(OutlineLint, RegionsUnderSixtyPixelsAreTooSmallToClick) {
    // Left to right: a box of 7x8 inside (56 pixels) and one of 6x10 (60), and below them a
    // 2-pixel channel of 44, which is a sliver as well. The background runs round them all.
    const auto page = page_of(
        {
            "777777777.77777777",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "7.......7.7......7",
            "777777777.7......7",
            "..........7......7",
            "..........77777777",
            "777777777777777777777777",
            "7......................7",
            "7......................7",
            "777777777777777777777777",
        },
        100, 100);
    EXPECT_EQ(text_of_regions(lint_in(*page, {98, 98, 130, 117}).small_regions),
              "56 at 101,101 44 at 101,113 ");
}

} // namespace
} // namespace pip
