// Page one's pictures 8 to 14 and the thumbnails of cells 8 to 14: the picture-specific checks.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

struct Easel : PictureBoard {
    Easel() : PictureBoard(1) {}
};

constexpr int first_late_picture = 8;
constexpr int last_late_picture = 14;

TEST(PageOneLatePictures, RedrawnOverAClearedAreaTheyComeOutTheSame) {
    for (int n = first_late_picture; n <= last_late_picture; ++n) {
        SCOPED_TRACE(testing::Message() << "picture " << n);
        Easel e;
        e.draw(n);
        const auto first = std::make_unique<Page>(e.page());
        clear_drawing_area(e.m);
        e.draw(n);
        EXPECT_TRUE(e.page() == *first);
    }
}

TEST(PageOneLatePictures, DrawOnlyOutlinesInsideTheFrameAndLeaveTheDrawingStateAsFound) {
    for (int n = first_late_picture; n <= last_late_picture; ++n) {
        SCOPED_TRACE(testing::Message() << "picture " << n);
        Easel e;
        const int foreground = e.m.foreground();
        e.draw(n);
        for (const Point p : e.changed()) {
            ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "at " << p.x << "," << p.y;
        }
        EXPECT_TRUE(pixels_out_of_bounds(*e.before, e.page()).empty());
        // The pen-placing points stay on the screen border in black.
        EXPECT_EQ(pixel_of(e.page(), 0, 0), 0);
        EXPECT_EQ(e.m.drawing_colour(), 7) << "every outline after the first is colour 7";
        EXPECT_EQ(e.m.foreground(), foreground);
        EXPECT_FALSE(e.m.clip().has_value());
        EXPECT_FALSE(e.changed().empty());
    }
}

TEST(PageOneLatePictures, TheSpacePictureParksThePenAtTheTopBorderInBlack) {
    Easel e;
    e.m.plot_point(100, 0, 5);
    e.before = std::make_unique<Page>(e.page());
    e.draw(8);
    EXPECT_EQ(pixel_of(e.page(), 100, 0), 0);
}

// Points that lie in shapes a child colours one by one: each must be its own closed region, so
// a fill in one never runs into another (a leak joins two of them).
struct Shapes {
    int picture;
    std::vector<Point> points;
};

TEST(PageOneLatePictures, EveryShapeIsItsOwnRegionAndNoneIsASliver) {
    const Shapes cases[] = {
        // sky, ocean, polar cap, comet's tail and head, saucer, moon, probe's boom
        {8,
         {{30, 40},
          {230, 270},
          {256, 180},
          {450, 70},
          {300, 128},
          {415, 180},
          {215, 128},
          {20, 150}}},
        // sky, the sea behind the waves and in front of them, sun, the hull's two bands, the main
        // course, the fore topsail, the jib, the raised bow under it
        {10,
         {{250, 40},
          {250, 256},
          {250, 290},
          {75, 75},
          {300, 220},
          {300, 246},
          {280, 180},
          {375, 140},
          {430, 188},
          {420, 205}}},
        // both sides of the stack, the top block's top, A's leg and counter, B, E, F's face, D's
        // counter
        {11,
         {{30, 150},
          {470, 150},
          {250, 37},
          {225, 116},
          {247, 85},
          {172, 172},
          {230, 256},
          {400, 290},
          {130, 256}}},
        // sky, road, door window, windscreen, door, locker, ladder, reel hub, tyre, the gap under
        // each arch, a locker's handle
        {12,
         {{250, 50},
          {90, 231},
          {170, 231},
          {425, 231},
          {92, 182},
          {250, 294},
          {400, 150},
          {445, 150},
          {400, 200},
          {70, 180},
          {60, 90},
          {282, 185},
          {90, 274}}},
        // sky, inner and outer bands of the rainbow, castle tower, road, sun, the valley it sets
        // in, the castle's hill on both sides of the road, snow, the left mountain, the right one,
        // the meadows on both sides of the road
        {13,
         {{30, 50},
          {320, 88},
          {320, 33},
          {276, 160},
          {265, 260},
          {211, 160},
          {206, 185},
          {240, 185},
          {360, 190},
          {70, 95},
          {100, 200},
          {440, 210},
          {100, 270},
          {420, 270}}},
        // sky, sun, tank's nose, orbiter, booster's nose, a tower brace, pad, ground, the lamp on
        // the tower's mast
        {14,
         {{50, 150},
          {100, 80},
          {280, 60},
          {280, 180},
          {197, 95},
          {430, 55},
          {300, 270},
          {50, 270},
          {430, 36}}},
    };
    for (const Shapes& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.picture);
        Easel e;
        e.draw(c.picture);
        const RegionMap map = find_regions(e.page(), region_area);
        std::vector<int> seen;
        for (const Point p : c.points) {
            const int label = map.labels[static_cast<std::size_t>(p.y * page_width + p.x)];
            ASSERT_NE(label, 0) << p.x << "," << p.y << " lies on an outline";
            for (const int other : seen) {
                EXPECT_NE(label, other) << p.x << "," << p.y << " shares a region";
            }
            seen.push_back(label);
        }
        for (const Region& r : map.regions) {
            EXPECT_GE(r.pixels, 30) << "sliver at " << r.first.x << "," << r.first.y;
        }
    }
}

// The shoal of fish, picture 9, against the description of its first fish.
TEST(PageOneLatePictures, TheFirstFishHasItsPartsWhereTheDescriptionPutsThem) {
    Easel e;
    e.draw(9);
    struct Part {
        Point centre;
        int radius;
        EllipseOptions shape;
    };
    const Part parts[] = {
        {{210, 170}, 100, {.start = 0.3, .end = 3, .aspect = 0.2}},   // back
        {{210, 177}, 100, {.start = 3.2, .end = 6, .aspect = 0.2}},   // belly
        {{230, 152}, 50, {.start = 1, .end = 3, .aspect = 0.266667}}, // dorsal fin
        {{136, 167}, 6, {}},                                          // eye
        {{136, 167}, 6, {.aspect = 0.24}},                            // pupil
        {{242, 175}, 8, {.aspect = 0.24}},                            // spots
        {{262, 167}, 8, {.aspect = 0.24}},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(testing::Message() << "centre " << part.centre.x << "," << part.centre.y);
        Easel alone;
        EllipseOptions shape = part.shape;
        shape.colour = 7;
        alone.m.draw_ellipse(part.centre, part.radius, shape);
        for (const Point p : alone.changed()) {
            ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "missing " << p.x << "," << p.y;
        }
    }
}

TEST(PageOneLatePictures, TheShoalStaysInsideItsClipAndLeavesNoClipBehind) {
    Easel e;
    e.draw(9);
    const Rect clip{14, 29, 499, 298};
    for (const Point p : e.changed()) {
        EXPECT_TRUE(clip.contains(p.x, p.y)) << p.x << "," << p.y;
    }
    e.m.plot_point(5, 5, 9);
    EXPECT_EQ(pixel_of(e.page(), 5, 5), 9) << "drawing outside the drawing area works again";
}

// The pick rectangles of cells 8 to 14 (rows 2 and 3 of the chooser).
constexpr Rect late_cells[] = {
    {220, 132, 293, 197}, {308, 132, 381, 197}, {396, 132, 469, 197}, {43, 212, 116, 276},
    {132, 212, 205, 276}, {220, 212, 293, 276}, {308, 212, 381, 276},
};

TEST(PageOneLateThumbnails, EachCellHasItsDrawingAndNothingLiesOutsideThePickRectangles) {
    Easel e;
    draw_page_one_thumbnails(e.m);
    const std::vector<Point> lit = e.changed();
    for (const Point p : lit) {
        if (p.y < 132 || (p.y <= 197 && p.x < 220)) {
            continue; // cells 1 to 7
        }
        bool inside = false;
        for (const Rect& cell : late_cells) {
            inside = inside || cell.contains(p.x, p.y);
        }
        EXPECT_TRUE(inside) << p.x << "," << p.y;
    }
    for (const Rect& cell : late_cells) {
        const auto colours = colours_in(e.page(), cell);
        EXPECT_GE(colours.size(), 3u) << "cell at " << cell.x1 << "," << cell.y1;
    }
}

TEST(PageOneLateThumbnails, TheShipHasThreeMastsAndTheFishNoBubbles) {
    Easel e;
    draw_page_one_thumbnails(e.m);
    // Just above the deck (y 182) a mast stands at each of three places.
    for (const int x : {424, 436, 448}) {
        EXPECT_EQ(pixel_of(e.page(), x, 180), 7) << "a mast at x " << x;
    }
    int masts = 0;
    for (int x = 416; x <= 456; ++x) {
        masts += pixel_of(e.page(), x, 180) == 7;
    }
    EXPECT_EQ(masts, 3);
    // The shoal's picture has no bubbles, so nothing blue rises beside the green fish; the blue
    // is the two small fish above it.
    EXPECT_EQ(colours_in(e.page(), {308, 160, 381, 197}).count(9), 0u);
}

TEST(PageOneLateThumbnails, TheShipsSunTakesTheMonogramsYellowAndTheBlocksLeaveTheForegroundAt12) {
    Easel e;
    draw_page_one_thumbnails(e.m);
    // The sun, radius 6 about (412, 146), drawn without a colour: its rightmost pixel.
    EXPECT_EQ(pixel_of(e.page(), 418, 146), 14);
    // The letters, each inside its square (the squares' sides cross the blanks between).
    const struct {
        int row, column;
        const char* letter;
    } letters[] = {{29, 10, "A"}, {31, 9, "B"},  {31, 11, "C"},
                   {33, 8, "D"},  {33, 10, "E"}, {33, 12, "F"}};
    for (const auto& l : letters) {
        EXPECT_TRUE(shows_text(e.page(), l.row, l.column, l.letter, 12)) << l.letter;
    }
    EXPECT_EQ(e.m.foreground(), 12);
}

} // namespace
} // namespace pip
