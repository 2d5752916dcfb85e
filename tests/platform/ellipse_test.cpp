/*
 * Draws ellipses and arcs on a machine in graphics mode and reads back the pixels, the pen, the
 * drawing colour and the time charged to the host. Expected positions are worked out here from the
 * radius and aspect, apart from the drawing code: an aspect up to 1 keeps the radius as the half
 * width and scales the height, a larger one keeps the height and divides the width. Loops over
 * cases start a new page for each case, because pixels left by an earlier ellipse would be counted
 * into the next outline. Exact checks cover whole outlines, while arc ends and radius lines are
 * looked for with a tolerance of about a pixel.
 */
#include "drawing.h"
#include "page_probe.h"
#include "platform/machine.h"
#include "platform/pace.h"
#include "test_host.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace pip {
namespace {

constexpr double pi = std::numbers::pi;

// An option left out stays empty rather than becoming a number, so the machine's own default is
// what gets tested; a start of 0.0 and no start at all are different inputs.
EllipseOptions shape(std::optional<int> colour, std::optional<double> aspect = {},
                     std::optional<double> start = {}, std::optional<double> end = {}) {
    EllipseOptions options;
    options.colour = colour;
    options.aspect = aspect;
    options.start = start;
    options.end = end;
    return options;
}

// Rounds the exact point and looks at the 3 by 3 block around it, in any colour but 0. That
// forgives a pixel of rounding either way, but a false result also needs the whole block black, so
// points expected dark must lie well clear of the outline.
bool lit_near(const Machine& m, double x, double y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (m.pixel(static_cast<int>(std::lround(x)) + dx,
                        static_cast<int>(std::lround(y)) + dy) != 0) {
                return true;
            }
        }
    }
    return false;
}

// The half axes are rounded to the nearest pixel: radius 50 with no aspect gives 50 * 187/256 =
// 36.5, so 37 rows, and radius 20 at 1.05 gives 20 / 1.05 = 19.05, so 19 columns. An aspect of 0
// flattens the ellipse to a horizontal line, and a huge one narrows it to a vertical line.
TEST(Ellipse, ExtremePixelsSitExactlyAtTheRadii) {
    struct Case {
        int radius;
        std::optional<double> aspect;
        int rx;
        int ry;
    };
    // The largest radius, 170, spans rows 5 to 345 around row 175, so the page edge cuts none of
    // these and the box can be compared exactly.
    const Case cases[] = {
        {50, 1.0, 50, 50}, {50, {}, 50, 37},    {100, 0.2, 100, 20},  {40, 2.0, 20, 40},
        {4, 3.0, 1, 4},    {80, 0.125, 80, 10}, {170, 1.0, 170, 170}, {1, 1.0, 1, 1},
        {2, {}, 2, 1},     {3, {}, 3, 2},       {20, 1.05, 19, 20},   {10, 0.266667, 10, 3},
        {6, 0.24, 6, 1},   {30, 0.0, 30, 0},    {30, 1e9, 0, 30},
    };
    for (const Case& c : cases) {
        // An aspect of -1 in the trace stands for none given.
        SCOPED_TRACE(testing::Message()
                     << "radius " << c.radius << " aspect " << c.aspect.value_or(-1));
        Drawing page;
        page.m.draw_ellipse({320, 175}, c.radius, shape(7, c.aspect));
        EXPECT_EQ(lit_box(page.m), (Rect{320 - c.rx, 175 - c.ry, 320 + c.rx, 175 + c.ry}));
        // The box alone would also pass if its extremes were reached off the axes; these four
        // pixels pin them to the centre's row and column.
        for (const Point p : {Point{320 + c.rx, 175}, Point{320 - c.rx, 175},
                              Point{320, 175 - c.ry}, Point{320, 175 + c.ry}}) {
            EXPECT_EQ(page.m.pixel(p.x, p.y), 7) << p.x << "," << p.y;
        }
    }
}

// Coverage is the point here: every outline of a wide range of sizes and shapes is closed
// against a 4-connected fill, symmetric about both axes, and one pixel thin (no 2x2 block).
TEST(Ellipse, OutlinesAreClosedSymmetricAndThin) {
    const double aspects[] = {1.0, default_aspect, 0.5, 0.2, 0.125, 1.05, 2.0, 3.0};
    for (const double aspect : aspects) {
        for (int radius = 1; radius <= 60; ++radius) {
            // lround takes halves away from zero, which decides the smallest shapes: at aspect
            // 0.125 radius 4 gives 0.5, so a half height of 1 and a real inside, while radius 3
            // gives 0.375, so 0, and is skipped below.
            const int rx = aspect <= 1 ? radius : static_cast<int>(std::lround(radius / aspect));
            const int ry = aspect <= 1 ? static_cast<int>(std::lround(radius * aspect)) : radius;
            if (rx < 1 || ry < 1) {
                continue; // a line, with no inside
            }
            SCOPED_TRACE(testing::Message() << "radius " << radius << " aspect " << aspect);
            Drawing page;
            const Point c{320, 175};
            page.m.draw_ellipse(c, radius, shape(7, aspect));

            const auto inside = reach(page.m, c, 7);
            ASSERT_TRUE(inside);
            // The outline itself takes the outermost row and column on each side, so the inside
            // may reach one pixel less. With both half axes 1 this is the centre pixel alone; a
            // gap in the outline would let the walk out past it.
            const Rect within{c.x - rx + 1, c.y - ry + 1, c.x + rx - 1, c.y + ry - 1};
            EXPECT_TRUE(within.contains(inside->x1, inside->y1) &&
                        within.contains(inside->x2, inside->y2));
            bool symmetric = true;
            bool thin = true;
            // Each lit pixel is mirrored about the centre, column 330 about 320 giving 310, and is
            // also tried as the top left corner of a 2x2 block, so trying them all finds a block
            // anywhere.
            for (const Point p : lit_pixels(page.m)) {
                symmetric = symmetric && page.m.pixel(2 * c.x - p.x, p.y) == 7 &&
                            page.m.pixel(p.x, 2 * c.y - p.y) == 7;
                thin = thin && !(page.m.pixel(p.x + 1, p.y) && page.m.pixel(p.x, p.y + 1) &&
                                 page.m.pixel(p.x + 1, p.y + 1));
            }
            EXPECT_TRUE(symmetric);
            EXPECT_TRUE(thin);
        }
    }
}

// An arc keeps the outline between its ends, anticlockwise as seen on the screen, and nothing
// else; its end pixels lie within a pixel of the exact end points.
TEST(Ellipse, ArcsRunAnticlockwiseFromStartToEnd) {
    struct Case {
        const char* what;
        Point centre;
        int radius;
        std::optional<double> aspect;
        std::optional<double> start;
        std::optional<double> end;
        std::vector<double> on;
        std::vector<double> off;
    };
    // Points in off keep clear of the arc's ends because of the 3 by 3 search. In the flat arc,
    // angle 0.05 falls at about (310, 169) and the start at 0.3 at about (305.5, 164), four
    // columns apart.
    const Case cases[] = {
        {"end below start runs through 0", {250, 180}, 80, {}, 2.5, 0.6, {0, pi, 4.7}, {1.57, 2.0}},
        {"both sides of 0", {320, 175}, 60, 1.0, 4.55, 1.7, {0, 1.57, 4.71}, {pi, 2.5, 3.8}},
        {"only a start ends at 2pi", {161, 150}, 20, {}, 3.2, {}, {4.71, 6.2}, {1.57, 2.9}},
        {"only an end starts at 0", {161, 141}, 14, {}, {}, 3.0, {0.2, 1.57}, {4.71}},
        {"a flat arc", {210, 170}, 100, 0.2, 0.3, 3.0, {1.57}, {4.71, 0.05, 3.3}},
        {"an upright arc", {64, 184}, 40, 2.0, 2.13, 3.25, {2.7}, {1.57, 4.71, 0}},
        {"from 0 to pi includes both sides", {320, 175}, 30, 1.0, 0.0, pi, {0, 1.57, pi}, {4.71}},
        {"from pi to 2pi", {320, 175}, 30, 1.0, pi, 2 * pi, {0, pi, 4.71}, {1.57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing page;
        page.m.draw_ellipse(c.centre, c.radius, shape(7, c.aspect, c.start, c.end));
        const double a = c.aspect.value_or(default_aspect);
        const double rx = a <= 1 ? c.radius : std::round(c.radius / a);
        const double ry = a <= 1 ? std::round(c.radius * a) : c.radius;
        // Rows grow downwards, so the sine is subtracted: pi/2 is the top of the ellipse and
        // growing angles run anticlockwise on the screen.
        auto at = [&](double t) {
            return std::pair{c.centre.x + rx * std::cos(t), c.centre.y - ry * std::sin(t)};
        };
        // The ends are tested as well as the listed angles, with 0 and 2pi standing in for a
        // missing start or end.
        std::vector<double> on = c.on;
        on.push_back(c.start.value_or(0.0));
        on.push_back(c.end.value_or(2 * pi));
        for (const double t : on) {
            const auto [x, y] = at(t);
            EXPECT_TRUE(lit_near(page.m, x, y)) << "angle " << t;
        }
        for (const double t : c.off) {
            const auto [x, y] = at(t);
            EXPECT_FALSE(lit_near(page.m, x, y)) << "angle " << t;
        }
        EXPECT_EQ(page.m.pixel(c.centre.x, c.centre.y), 0) << "no radius line";
    }
}

// Equal angles must not be taken for a full turn. The exact point is about (347.0, 132.9), and the
// single pixel may be off by one in each direction.
TEST(Ellipse, ArcOfNoLengthIsOnePixelAtItsEnd) {
    Drawing page;
    page.m.draw_ellipse({320, 175}, 50, shape(7, 1.0, 1.0, 1.0));
    const auto lit = lit_pixels(page.m);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_LE(std::abs(lit[0].x - (320 + 50 * std::cos(1.0))), 1.0);
    EXPECT_LE(std::abs(lit[0].y - (175 - 50 * std::sin(1.0))), 1.0);
}

// A negative angle draws its arc end's radius line too, and only that end's.
TEST(Ellipse, NegativeAngleAddsARadiusLineToThatEnd) {
    struct Case {
        double start;
        double end;
        bool start_line;
        bool end_line;
    };
    const Case cases[] = {{-2.5, 0.6, true, false},
                          {2.5, -0.6, false, true},
                          {-2.5, -0.6, true, true},
                          {2.5, 0.6, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        Drawing page;
        page.m.draw_ellipse({250, 180}, 80, shape(7, {}, c.start, c.end));
        const double rx = 80;
        const double ry = 58; // 80 * 187/256 = 58.4
        // The sign only asks for the line; the end itself lies at the absolute angle. The
        // fractions stay off the centre, where both lines would meet, and off the arc at 1. Even
        // at 0.2 the two ends' probes are at columns 263 and 237, so one line cannot pass for the
        // other.
        for (const auto& [angle, line] : {std::pair{std::fabs(c.start), c.start_line},
                                          std::pair{std::fabs(c.end), c.end_line}}) {
            for (const double f : {0.2, 0.5, 0.8}) {
                EXPECT_EQ(lit_near(page.m, 250 + f * rx * std::cos(angle),
                                   180 - f * ry * std::sin(angle)),
                          line)
                    << "angle " << angle << " at " << f;
            }
        }
        // The centre is lit as soon as one radius line reaches it, and the pen rests there whether
        // or not a line was drawn.
        EXPECT_EQ(page.m.pixel(250, 180), c.start_line || c.end_line ? 7 : 0);
        EXPECT_EQ(page.m.read_pen(), (Point{250, 180}));
    }
}

// The pictures close a corner region with an arc whose ends meet the frame's innermost lines.
TEST(Ellipse, ArcEndsMeetTheFrameWithoutAGap) {
    Drawing page;
    page.m.draw_line({0, 28}, {639, 28}, 7);
    page.m.draw_line({498, 0}, {498, 349}, 7);
    // The half axes are 50 and 37, so the arc starts near (414, 29), by the line on row 28, and
    // runs down the left side and along the bottom to about (498, 68), on the line at column 498.
    // Its leftmost column is 404 and its lowest row 88, so an inside reaching beyond either has
    // leaked through a gap.
    page.m.draw_ellipse({454, 51}, 50, shape(7, {}, 2.5, 5.8));
    const auto inside = reach(page.m, {454, 51}, 7);
    ASSERT_TRUE(inside);
    EXPECT_GE(inside->x1, 404);
    EXPECT_LE(inside->y2, 88);
}

TEST(Ellipse, HugeEllipsesAreClippedToThePage) {
    Drawing page;
    // A circle of radius 30000 whose top touches row 175.
    page.m.draw_ellipse({320, 30175}, 30000, shape(7, 1.0));
    const auto box = lit_box(page.m);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->y1, 175);
    EXPECT_EQ(page.m.pixel(320, 175), 7);
    // At the page's sides the circle has dropped only about 320 * 320 / 60000 = 1.7 rows, so its
    // outline must cross the full width.
    EXPECT_EQ(box->x1, 0);
    EXPECT_EQ(box->x2, 639);

    // The same shape inside a clip rectangle leaves everything outside it alone.
    Drawing clipped;
    // The clip begins one row below the circle's top, so the middle is cut away. At column 100 the
    // outline has dropped 220 * 220 / 60000 = 0.8 of a row and lies on row 176, so something is
    // still drawn to check.
    clipped.m.set_clip_rectangle(100, 176, 600, 349);
    clipped.m.draw_ellipse({320, 30175}, 30000, shape(7, 1.0));
    const auto clipped_box = lit_box(clipped.m);
    ASSERT_TRUE(clipped_box);
    const Rect clip{100, 176, 600, 349};
    EXPECT_TRUE(clip.contains(clipped_box->x1, clipped_box->y1) &&
                clip.contains(clipped_box->x2, clipped_box->y2));
}

TEST(Ellipse, AbsurdArgumentsDrawSanelyAndNeverCrash) {
    constexpr int big = std::numeric_limits<int>::max();
    constexpr int small = std::numeric_limits<int>::min();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Point centre;
        int radius;
        EllipseOptions options;
    };
    // These reach the ends of the int range, radii below 1, and angles and aspects that are
    // infinite, negative or not a number. In the last one the centre is a million columns left of
    // the page, yet the full ellipse's right edge would be at column 100.
    const Case cases[] = {
        {{small, big}, big, shape({})},
        {{320, 175}, big, shape({}, 1.0)},
        {{320, 175}, -5, shape({})},
        {{320, 175}, 0, shape({})},
        {{big, 175}, 100, shape({})},
        {{320, 175}, 100, shape({}, {}, 1e9, -1e9)},
        {{320, 175}, 100, shape({}, {}, nan, -inf)},
        {{320, 175}, 100, shape({}, nan)},
        {{320, 175}, 100, shape({}, -0.5)},
        {{320, 175}, 100, shape({}, 1e-300)},
        {{320, 175}, 100, shape({}, inf)},
        {{320, 175}, 100000, shape({}, 1e-3, -1.0, -2.0)},
        {{-1000000, 175}, 1000100, shape({}, 1.0, -0.1, -6.2)},
    };
    for (const Case& c : cases) {
        Drawing page;
        page.m.draw_ellipse(c.centre, c.radius, c.options);
        // The pen moves to the centre even for a negative radius, which draws nothing. The charged
        // time must stay finite, as one value that is not a number would spoil every later sum.
        EXPECT_EQ(page.m.read_pen(), c.centre);
        EXPECT_TRUE(std::isfinite(page.host.spent));
    }
    // A radius of 0 is the centre pixel; a negative one draws nothing.
    Drawing dot;
    dot.m.draw_ellipse({10, 10}, 0, shape(3));
    EXPECT_EQ(lit_pixels(dot.m), (std::vector<Point>{{10, 10}}));
    Drawing none;
    none.m.draw_ellipse({10, 10}, -1, shape(3));
    EXPECT_TRUE(lit_pixels(none.m).empty());
}

TEST(Ellipse, SetsTheDrawingStateAndChargesEachPixelOnce) {
    Drawing page;
    page.m.set_colours(12);
    const double before = page.host.spent;
    // With no colour given, the ellipse takes the foreground, 12, and leaves it as the drawing
    // colour.
    page.m.draw_ellipse({100, 100}, 10);
    const auto lit = lit_pixels(page.m);
    ASSERT_FALSE(lit.empty());
    EXPECT_TRUE(
        std::all_of(lit.begin(), lit.end(), [&](Point p) { return page.m.pixel(p.x, p.y) == 12; }));
    EXPECT_EQ(page.m.drawing_colour(), 12);
    EXPECT_EQ(page.m.read_pen(), (Point{100, 100}));
    // lit holds each pixel once, so a pixel charged twice, say where two quarters of the outline
    // join, would push the time over this sum.
    EXPECT_NEAR(page.host.spent - before,
                pace::ellipse_s + pace::ellipse_pixel_s * static_cast<double>(lit.size()), 1e-12);

    // Colour 17 comes out as 1, its remainder by 16.
    page.m.draw_ellipse({300, 100}, 10, shape(17));
    EXPECT_EQ(page.m.drawing_colour(), 1);
}

// The pen still moves to the centre in text mode, though no pixel changes.
TEST(Ellipse, TextModeDrawsNothing) {
    TestHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::text);
    m.draw_ellipse({100, 100}, 20, shape(7));
    EXPECT_TRUE(lit_pixels(m).empty());
    EXPECT_EQ(m.read_pen(), (Point{100, 100}));
}

} // namespace
} // namespace pip
