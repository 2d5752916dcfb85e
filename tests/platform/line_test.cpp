#include "drawing.h"
#include "page_probe.h"
#include "platform/machine.h"
#include "test_host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace pip {
namespace {

// The pixels of the page (in lit_pixels' order) that `keep` accepts.
template <typename Keep> std::vector<Point> page_pixels_where(Keep keep) {
    std::vector<Point> pixels;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (keep(x, y)) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

bool inside(const Rect& r, int x, int y) {
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

// Every pixel of the whole Bresenham walk from `from` to `to`, one step at a time however far
// off the page it goes, that lands inside `clip`.
std::vector<Point> brute_force_walk(Point from, Point to, const Rect& clip) {
    std::vector<bool> hit(page_pixels);
    const std::int64_t dx = std::abs(std::int64_t{to.x} - from.x);
    const std::int64_t dy = -std::abs(std::int64_t{to.y} - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    std::int64_t error = dx + dy;
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    for (;;) {
        if (inside(clip, static_cast<int>(std::clamp<std::int64_t>(x, -1, page_width)),
                   static_cast<int>(std::clamp<std::int64_t>(y, -1, page_height)))) {
            hit[static_cast<std::size_t>(y * page_width + x)] = true;
        }
        if (x == to.x && y == to.y) {
            break;
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return page_pixels_where(
        [&](int px, int py) { return hit[static_cast<std::size_t>(py * page_width + px)]; });
}

constexpr Rect whole_page{0, 0, page_width - 1, page_height - 1};

// A line, however long and wherever its ends, leaves exactly the pixels the whole walk would
// leave where it crosses the page (or the clip rectangle), and nothing else.
TEST(Line, LeavesWhatTheWholeWalkLeavesOnThePage) {
    struct Case {
        Point from, to;
        Rect clip = whole_page;
    };
    const Case cases[] = {
        {{10, 10}, {20, 10}},
        {{5, 5}, {5, 5}},
        {{3, 1}, {11, 5}}, // halfway ties at every other step
        {{11, 5}, {3, 1}}, // the same ties walked the other way
        {{0, 0}, {639, 349}},
        {{639, 349}, {0, 0}},
        {{100, 300}, {110, 20}},
        {{17, 200}, {401, 201}},
        {{-10, 175}, {650, 175}},
        {{320, -10}, {320, 360}},
        {{-5, -5}, {-5, 400}},           // beside the page
        {{700, 10}, {2'000'000, 400}},   // beside the page, far out
        {{-2'000'000, 100}, {600, 100}}, // far off at one end only
        {{-2'000'000, -500'000}, {700, 300}},
        {{320, -3'000'000}, {321, 3'000'000}},
        {{-1'500'000, -1'500'000}, {1'500'000, 1'500'000}},
        {{-3'000'000, 5'000}, {3'000'000, -5'000}}, // grazes row 0
        {{2'500'000, 1'000'000}, {-2'500'000, -999'900}},
        {{0, 0}, {639, 349}, {100, 50, 400, 300}},
        {{-2'000'000, -500'000}, {700, 300}, {200, 0, 639, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x
                                        << ", " << c.to.y << ")");
        Drawing drawing;
        drawing.m.set_clip_rectangle(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
        drawing.m.draw_line(c.from, c.to, 7);
        EXPECT_EQ(lit_pixels(drawing.m), brute_force_walk(c.from, c.to, c.clip));
        EXPECT_EQ(drawing.m.read_pen(), c.to);
    }
}

// Lines from one end of the integer range to the other, too long to walk in a test: the row, and
// the diagonal through the page's corner.
TEST(Line, EndsAtTheEdgesOfTheIntegerRangeStillCrossThePage) {
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    Drawing row;
    row.m.draw_line({low, 100}, {high, 100}, 7);
    EXPECT_EQ(lit_pixels(row.m), page_pixels_where([](int, int y) { return y == 100; }));
    Drawing diagonal;
    diagonal.m.draw_line({high, high}, {low, low}, 7);
    EXPECT_EQ(lit_pixels(diagonal.m), page_pixels_where([](int x, int y) { return x == y; }));
    EXPECT_TRUE(std::isfinite(diagonal.host.spent));
}

// A radius line of a huge arc is a long line from the centre to the arc's end, far off the page.
TEST(Line, AHugeArcKeepsItsRadiusLine) {
    // On a circle of radius 2,000,000 the angle of the 3-4-5 triangle ends exactly on a pixel.
    const double angle = std::atan2(3.0, 4.0);
    EllipseOptions options;
    options.colour = 7;
    options.aspect = 1.0;
    options.start = -angle;
    options.end = angle + 0.001;
    Drawing drawing;
    drawing.m.draw_ellipse({320, 175}, 2'000'000, options);
    const std::vector<Point> line =
        brute_force_walk({320, 175}, {1'600'320, -1'199'825}, whole_page);
    EXPECT_EQ(lit_pixels(drawing.m), line);
    EXPECT_GT(line.size(), 200U);
}

// Boxes are their four sides, filled boxes every pixel between the corners, both clipped; the
// corners may come in any order and lie anywhere.
TEST(Box, OutlinesAndFillsTheRectangleBetweenTheCorners) {
    struct Case {
        Point from, to;
        Rect clip = whole_page;
    };
    const Case cases[] = {
        {{10, 20}, {30, 40}},
        {{30, 40}, {10, 20}},
        {{100, 100}, {100, 100}},
        {{5, 60}, {300, 60}},
        {{-50, -50}, {700, 400}},
        {{-2'000'000, 10}, {2'000'000, 300}},
        {{600, 300}, {3'000'000, 3'000'000}},
        {{-5, -5}, {-1, 400}},
        {{std::numeric_limits<int>::min(), 10}, {std::numeric_limits<int>::max(), 300}},
        {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
         {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}},
        {{0, 0}, {639, 349}, {100, 100, 200, 200}},
        {{150, 150}, {400, 300}, {100, 100, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x
                                        << ", " << c.to.y << ")");
        const Rect box{std::min(c.from.x, c.to.x), std::min(c.from.y, c.to.y),
                       std::max(c.from.x, c.to.x), std::max(c.from.y, c.to.y)};
        const auto outline = page_pixels_where([&](int x, int y) {
            return inside(c.clip, x, y) && inside(box, x, y) &&
                   (x == box.x1 || x == box.x2 || y == box.y1 || y == box.y2);
        });
        const auto filled = page_pixels_where(
            [&](int x, int y) { return inside(c.clip, x, y) && inside(box, x, y); });
        for (const auto& [shape, expected] :
             {std::pair{LineShape::box, outline}, std::pair{LineShape::filled_box, filled}}) {
            Drawing drawing;
            drawing.m.set_clip_rectangle(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
            drawing.m.draw_line(c.from, c.to, 9, shape);
            EXPECT_EQ(lit_pixels(drawing.m), expected)
                << (shape == LineShape::box ? "box" : "filled box");
            EXPECT_EQ(drawing.m.read_pen(), c.to);
        }
    }
}

} // namespace
} // namespace pip
