/*
 * Feeds stroke strings to Machine::draw_path and checks the pen position, the pixels lit on page
 * 0, the drawing colour and the time charged. Outside the random-text test, plot_point comes first
 * because it places the pen and sets the drawing colour, and the string then moves on from there.
 * Both stay in the machine between calls, so the order of calls within a test matters. The
 * expected points are absolute page coordinates with y growing downwards.
 */
#include "drawing.h"
#include "page_probe.h"
#include "platform/machine.h"
#include "platform/pace.h"
#include "test_host.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace pip {
namespace {

// The strings the pictures and buttons are built from, and the points each of them must reach.
TEST(Path, PictureAndButtonStringsReachTheirPoints) {
    struct Case {
        const char* what;
        Point start;
        int placing_colour; // of the point that places the pen and sets the drawing colour
        const char* path;
        Point end;
        // Inclusive corners, compared for equality with the box of all lit pixels, so a stroke
        // that overshoots the outermost edge by one pixel fails even where no listed point lies.
        Rect box;
        int colour;
        std::vector<Point> lit;
        std::vector<Point> unlit;
    };
    // In the pine tree the blind d103 and r250 take the pen from (0,0) to (250,103), u10 and l10
    // draw to (240,93), the e and l strokes climb to the tip at (254,71), the f and l strokes come
    // down to (268,93), and l20 r10 d10 l7 finish at (251,103).
    const Case cases[] = {
        {"pine tree",
         {0, 0},
         0,
         "bd103br250c10u10l10e6l4e6l2e6l2e4f4l2f6l2f6l4f6l20r10d10l7",
         {251, 103},
         {240, 71, 268, 103},
         10,
         {{250, 103}, {250, 93}, {240, 93}, {254, 71}, {268, 93}, {258, 103}},
         {{254, 80}, {245, 103}}},
        {"Quit button outline",
         {16, 333},
         0,
         "c7 bg5r57u28l57d28",
         {11, 338},
         {11, 310, 68, 338},
         7,
         {{11, 310}, {68, 310}, {68, 338}, {11, 338}, {40, 310}, {11, 320}},
         {{16, 333}, {12, 337}, {40, 324}}},
        {"fish mouth",
         {210, 170},
         0,
         "c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4",
         {110, 177},
         {110, 168, 122, 177},
         7,
         {{110, 168}, {110, 170}, {114, 171}, {122, 175}, {110, 177}},
         {{111, 172}, {210, 170}}},
        {"fish fin stripes and tail",
         {230, 152},
         0,
         "c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1f2d2g8"
         "d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2",
         {306, 182},
         {194, 142, 336, 192},
         7,
         {{194, 148}, {256, 142}, {336, 164}, {306, 182}},
         {{230, 152}, {218, 142}}},
        {"fish gill chevrons",
         {136, 167},
         0,
         "c7br60e16g16f30br10bu2h28e16br6g16f28",
         {242, 195},
         {196, 151, 242, 197},
         7,
         {{212, 151}, {226, 197}, {224, 151}, {242, 195}},
         {{136, 167}, {230, 197}}},
        {"locomotive cab and boiler",
         {233, 226},
         0,
         "c7br40bu38u105l100u10r115d10l100d67r20u54r50d54r15l219",
         {54, 150},
         {54, 73, 288, 188},
         7,
         {{273, 188},
          {273, 83},
          {173, 73},
          {288, 73},
          {173, 83},
          {288, 83},
          {188, 150},
          {208, 150},
          {208, 96},
          {258, 96},
          {258, 150},
          {273, 150},
          {54, 150}},
         {{233, 226}, {250, 226}, {273, 200}, {230, 120}}},
        {"carriage",
         {441, 249},
         0,
         "c7bu33r36l160u8r160u8l160u8r160d24l160u94l10u8r180d8l180r170d80u20bl26l40u45r40d45bl70l40"
         "u45r40d45",
         {381, 182},
         {307, 114, 487, 216},
         7,
         {{317, 192},
          {477, 216},
          {307, 114},
          {487, 122},
          {477, 202},
          {411, 137},
          {451, 182},
          {341, 137},
          {381, 182}},
         {{441, 249}, {400, 196}, {460, 182}}},
        {"four-headed arrow without a colour command",
         {435, 255},
         14,
         "u9f3h3g3e3d18h3f3e3g3u9l9f3h3e3g3r18h3f3g3",
         {441, 258},
         {426, 246, 444, 264},
         14,
         {{435, 246}, {435, 264}, {426, 255}, {444, 255}, {432, 249}, {438, 261}},
         {{430, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing page;
        // Placing the pen with colour 0 lights nothing, so the box holds the path alone and the
        // string's own C has to supply the colour. The arrow has no C, so it is placed with 14 and
        // must draw in that.
        page.m.plot_point(c.start.x, c.start.y, c.placing_colour);
        page.m.draw_path(c.path);
        EXPECT_EQ(page.m.read_pen(), c.end);
        EXPECT_EQ(lit_box(page.m), c.box);
        const auto lit = lit_pixels(page.m);
        // Covers the lit pixels the table does not name: a stroke in any other colour fails here.
        EXPECT_TRUE(std::all_of(lit.begin(), lit.end(),
                                [&](Point p) { return page.m.pixel(p.x, p.y) == c.colour; }));
        for (const Point p : c.lit) {
            EXPECT_EQ(page.m.pixel(p.x, p.y), c.colour) << p.x << "," << p.y;
        }
        for (const Point p : c.unlit) {
            EXPECT_EQ(page.m.pixel(p.x, p.y), 0) << p.x << "," << p.y;
        }
        EXPECT_EQ(page.m.drawing_colour(), c.colour);
    }
}

// The blind g5 moves (16,333) to (11,338). A count of n spans n + 1 pixels: r57 ends at column 11
// + 57 = 68 and u28 at row 338 - 28 = 310, so l57 and d28 close the outline on its own corner.
TEST(Path, TheQuitOutlineIsExactlyARectangle) {
    Drawing page;
    page.m.plot_point(16, 333, 0);
    page.m.draw_path("c7 bg5r57u28l57d28");
    // The window leaves at least five pixels around the outline, so a corner that overshoots
    // shows, and it takes in the start point (16,333), which must stay dark.
    for (int y = 305; y <= 345; ++y) {
        for (int x = 5; x <= 75; ++x) {
            const bool edge = (x == 11 || x == 68) && y >= 310 && y <= 338;
            const bool top_or_bottom = (y == 310 || y == 338) && x >= 11 && x <= 68;
            ASSERT_EQ(page.m.pixel(x, y), edge || top_or_bottom ? 7 : 0) << x << "," << y;
        }
    }
}

// How the language is read: B, counts, blanks, case, unknown characters. Each string starts
// from (100, 100) with drawing colour 5.
TEST(Path, ReadsBlindMovesCountsAndBlanks) {
    struct Case {
        const char* path;
        Point end;
        std::vector<Point> lit;
        std::vector<Point> unlit;
    };
    // A stroke lights its starting pixel as well as its end. In bbr3r2 the second B adds nothing,
    // the pen moves unseen to 103, and r2 lights 103 to 105. The string e2f2g2h2 walks a diamond
    // through (102,98), (104,100) and (102,102) back to the start.
    const Case cases[] = {
        {"d0", {100, 100}, {}, {{100, 100}}},
        {"bd0r5", {105, 100}, {{100, 100}, {105, 100}}, {}}, // B spent on the count of 0
        {"bc4r5", {105, 100}, {}, {{100, 100}, {103, 100}}}, // B holds across a C
        {"bbr3r2", {105, 100}, {{103, 100}, {105, 100}}, {{101, 100}}},
        {"b5r3", {103, 100}, {}, {{101, 100}}}, // B takes no number
        {"r", {101, 100}, {{100, 100}, {101, 100}}, {{102, 100}}},
        {"r 5", {101, 100}, {{101, 100}}, {{102, 100}}}, // the number must follow at once
        {"  R2  d2 ", {102, 102}, {{102, 101}}, {}},
        {"x r2?!+-*", {102, 100}, {{102, 100}}, {}},
        {"e2f2g2h2", {100, 100}, {{101, 99}, {102, 98}, {103, 99}, {102, 102}, {101, 101}}, {}},
        {"U3D6L3R6", {103, 103}, {{100, 97}, {100, 103}, {97, 103}, {103, 103}}, {}},
        {"", {100, 100}, {}, {{100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Drawing page;
        page.m.plot_point(100, 100, 0);
        // Sent as a string of its own, so each case is read from its first character while
        // (100,100) is still dark.
        page.m.draw_path("c5");
        page.m.draw_path(c.path);
        EXPECT_EQ(page.m.read_pen(), c.end);
        for (const Point p : c.lit) {
            EXPECT_EQ(page.m.pixel(p.x, p.y), 5) << p.x << "," << p.y;
        }
        for (const Point p : c.unlit) {
            EXPECT_EQ(page.m.pixel(p.x, p.y), 0) << p.x << "," << p.y;
        }
    }
}

TEST(Path, PenColourAndNothingElseCarryOverBetweenStrings) {
    Drawing page;
    page.m.plot_point(50, 50, 9);
    page.m.draw_path("r3b"); // the B left over is dropped
    page.m.draw_path("d2");
    // r3 leaves the pen at (53,50). Were the B kept, d2 would pass over this pixel without
    // lighting it.
    EXPECT_EQ(page.m.pixel(53, 51), 9);
    page.m.draw_path("c12");
    page.m.draw_path("l2");
    EXPECT_EQ(page.m.pixel(51, 52), 12);
    EXPECT_EQ(page.m.read_pen(), (Point{51, 52}));

    // A line leaves the pen at its second end and its colour as the drawing colour, so d4 runs
    // from (210,200) in colour 3.
    page.m.draw_line({200, 200}, {210, 200}, 3);
    page.m.draw_path("d4");
    EXPECT_EQ(page.m.pixel(210, 204), 3);
    // An ellipse leaves the pen at its centre: from (300,100) the blind r10 reaches column 310,
    // and r2 draws on to 312 in colour 6.
    page.m.draw_ellipse({300, 100}, 5, {.colour = 6, .start = {}, .end = {}, .aspect = {}});
    page.m.draw_path("br10r2");
    EXPECT_EQ(page.m.pixel(312, 100), 6);
}

TEST(Path, StrokesAreClippedAndAbsurdCountsClamped) {
    Drawing page;
    page.m.plot_point(630, 10, 0);
    // Clipping drops pixels, not pen movement. The pen goes on to column 650, moves down five rows
    // off the page, and l20 brings it back to 630, lighting row 15 on the way.
    page.m.draw_path("c7r20d5l20");
    EXPECT_EQ(page.m.pixel(639, 10), 7);
    EXPECT_EQ(page.m.pixel(639, 15), 7);
    EXPECT_EQ(page.m.read_pen(), (Point{630, 15}));

    // The clip edges are inclusive, so column 99 is still lit and 100 is not.
    page.m.set_clip_rectangle(0, 0, 99, 349);
    page.m.plot_point(90, 50, 0);
    page.m.draw_path("c7r20");
    EXPECT_EQ(page.m.pixel(99, 50), 7);
    EXPECT_EQ(page.m.pixel(100, 50), 0);
    page.m.clear_clip_rectangle();

    // A count of many digits is clamped the same way both ways, so the pen comes back.
    page.m.plot_point(100, 200, 0);
    page.m.draw_path("c7r99999999999999999999999");
    // The exact clamp is left open; it only has to carry the pen past the last column.
    EXPECT_GT(page.m.read_pen().x, 639);
    EXPECT_EQ(page.m.pixel(639, 200), 7);
    page.m.draw_path("l99999999999999999999999");
    EXPECT_EQ(page.m.read_pen(), (Point{100, 200}));

    // A pen at the far end of the integer range stays there.
    page.m.plot_point(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0);
    // Adding to the largest int or subtracting from the smallest would be signed overflow, which
    // is undefined, so the pen has to stop at the limit on both axes.
    page.m.draw_path("r30000u5");
    EXPECT_EQ(page.m.read_pen(),
              (Point{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}));
}

// r10 and l10 light 11 pixels each, both ends counted, which makes two strokes and 22 pixels. The
// blind d5, the d0 and the two C commands must add nothing.
TEST(Path, ChargesEachDrawnStrokeInOneCall) {
    Drawing page;
    page.m.plot_point(100, 100, 0);
    const double before = page.host.spent;
    page.m.draw_path("c7r10bd5l10d0c3");
    EXPECT_NEAR(page.host.spent - before, 2 * pace::stroke_s + 22 * pace::stroke_pixel_s, 1e-12);
}

// The fixed seed gives the same strings on every run, each 0 to 79 characters long. One page
// serves them all, so each string starts with the pen and colour the earlier ones left.
TEST(Path, GarbageNeverCrashesOrLeavesTheColourRange) {
    const std::string alphabet = "UDLRFEGHBCudlrfeghbc0123456789 #+-.xyz\t\n;=";
    std::mt19937 random(7);
    Drawing page;
    for (int i = 0; i < 3000; ++i) {
        std::string text(random() % 80, ' ');
        for (char& ch : text) {
            // About one character in eight is an arbitrary byte, including zero and values that
            // are negative where char is signed.
            ch = random() % 8 == 0 ? static_cast<char>(random() % 256)
                                   : alphabet[random() % alphabet.size()];
        }
        page.m.draw_path(text);
        ASSERT_GE(page.m.drawing_colour(), 0);
        ASSERT_LE(page.m.drawing_colour(), 15);
    }
}

} // namespace
} // namespace pip
