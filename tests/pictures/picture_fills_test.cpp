// Fills a child makes in particular places of the pictures: each stays in the region it was
// clicked in, reaches the parts of that region it must, and leaves its neighbours alone.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "shell/screen_checks.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

constexpr int fill_colour = 9;

// Whether an area holds p: a rectangle, or a shape no rectangle describes.
using Area = std::function<bool(Point)>;

Area within(Rect r) {
    return [r](Point p) { return r.contains(p.x, p.y); };
}

// (x/rx)^2 + (y/ry)^2 about the driving wheel's centre (233, 226) of the locomotive, whose
// ellipses have the default aspect.
double wheel_distance(Point p, double radius) {
    const double dx = (p.x - 233) / radius;
    const double dy = (p.y - 226) / (radius * default_aspect);
    return dx * dx + dy * dy;
}

struct FillCase {
    int page = 1;
    int number = 1;
    Point click{};
    const char* what = "";
    Area stays_in{};              // every pixel the fill changes lies here
    std::size_t at_least = 1;     // pixels the fill changes
    std::vector<Point> reaches{}; // pixels the fill colours
    std::vector<Point> misses{};  // pixels it leaves as they were
    std::vector<Point> outline{}; // pixels that are colour 7, the fill's border
};

// Points along the logs either side of each step of the lake cabin's roof, and the steps' points.
std::vector<Point> logs_beside_the_steps() {
    std::vector<Point> logs;
    for (const Point step : {Point{440, 195}, Point{430, 205}, Point{420, 215}, Point{410, 225}}) {
        logs.push_back({step.x + 12, step.y - 3});
        logs.push_back({step.x + 12, step.y + 3});
    }
    return logs;
}

// A fill in one of the clown's balloons colours its knot, 28 pixels below the balloon's centre,
// and nothing outside.
FillCase balloon_and_knot(Point centre) {
    return {.page = 1,
            .number = 5,
            .click = centre,
            .what = "a balloon and its knot below it",
            .stays_in = within({15, 29, 497, 297}),
            .reaches = {{centre.x, centre.y + 28}},
            .misses = {{470, 280}}};
}

const FillCase fill_cases[] = {
    {.page = 2,
     .number = 1,
     .click = {250, 40},
     .what = "the cat's sky stops at the ground",
     .stays_in = within({15, 29, 497, 239}),
     .at_least = 10000},
    {.page = 2,
     .number = 1,
     .click = {485, 35},
     .what = "the corner sun stays between its arc and the frame's corner",
     .stays_in = within({404, 29, 497, 88}),
     .at_least = 1000},
    {.page = 2,
     .number = 4,
     .click = {425, 190},
     .what = "the cabin's roof beside its steps leaves the logs alone",
     .stays_in = within({15, 29, 497, 297}),
     .misses = logs_beside_the_steps(),
     .outline = {{440, 195}, {430, 205}, {420, 215}, {410, 225}}},
    {.page = 2,
     .number = 4,
     .click = {150, 180},
     .what = "the lake and its river are one water between the two shores, below the horizon",
     .stays_in = within({15, 177, 497, 297}),
     .reaches = {{230, 290}},
     .misses = {{60, 280}, {350, 250}}},
    {.page = 2,
     .number = 13,
     .click = {233, 256},
     .what = "the driving wheel colours only the ring about its hub",
     // a small margin allows for the outline's rounding
     .stays_in =
         [](Point p) { return wheel_distance(p, 65) < 1.02 && wheel_distance(p, 20) > 0.98; },
     .at_least = static_cast<std::size_t>(0.9 * 3.14159 * (65 * 65 - 20 * 20) * default_aspect),
     .misses = {{233, 226}}},
    {.page = 2,
     .number = 13,
     .click = {31, 204},
     .what = "the locomotive's front bulge, between its upright edge and its arc",
     .stays_in = within({26, 187, 35, 221}),
     .at_least = 100},
    {.page = 2,
     .number = 11,
     .click = {250, 280},
     .what = "the penguins' snow stays below its edge",
     .stays_in = within({15, 243, 497, 297})},
    {.page = 2,
     .number = 11,
     .click = {20, 200},
     .what = "the mountains stay above the snow and out of the penguins",
     .stays_in = within({15, 29, 497, 241}),
     .at_least = 20000,
     .misses = {{136, 200}, {236, 200}, {336, 200}, {436, 200}}},
    // each of the clown's six balloons
    balloon_and_knot({370, 143}),
    balloon_and_knot({435, 133}),
    balloon_and_knot({400, 183}),
    balloon_and_knot({460, 73}),
    balloon_and_knot({411, 83}),
    balloon_and_knot({370, 63}),
};

TEST(PictureFills, StayInTheirRegionsAndReachAllOfThem) {
    for (const FillCase& c : fill_cases) {
        SCOPED_TRACE(testing::Message()
                     << "page " << c.page << " picture " << c.number << ": " << c.what);
        PictureBoard board(c.page);
        board.draw(c.number);
        board.keep();
        board.m.flood_fill_tile(c.click.x, c.click.y, solid_tile(fill_colour), 7);
        const std::vector<Point> filled = board.changed();
        EXPECT_GE(filled.size(), c.at_least);
        for (const Point p : filled) {
            ASSERT_TRUE(c.stays_in(p)) << "the fill ran out at " << p.x << "," << p.y;
        }
        for (const Point p : c.reaches) {
            EXPECT_EQ(board.at(p), fill_colour) << "not reached at " << p.x << "," << p.y;
        }
        for (const Point p : c.misses) {
            EXPECT_EQ(board.at(p), pixel_of(*board.before, p.x, p.y))
                << "filled at " << p.x << "," << p.y;
        }
        for (const Point p : c.outline) {
            EXPECT_EQ(board.at(p), 7) << "no outline at " << p.x << "," << p.y;
        }
    }
}

} // namespace
} // namespace pip
