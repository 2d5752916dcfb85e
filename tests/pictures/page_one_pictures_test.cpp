// Page one's pictures: the drawing state they leave and the checks particular to some of them.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace pip {
namespace {

// The board with the screen's top-left pixel blue as on the working screen, so that the
// pen-placing point shows.
struct BlueCornerBoard : PictureBoard {
    BlueCornerBoard() : PictureBoard(1) {
        m.plot_point(0, 0, 1);
        keep();
    }
};

TEST(PageOnePictures, EachLeavesThePenPlacingPointInItsColourAndTheDrawingStateAsFound) {
    for (int number = 1; number <= 14; ++number) {
        SCOPED_TRACE(testing::Message() << "picture " << number);
        BlueCornerBoard e;
        const int foreground = e.m.foreground();
        e.draw(number);
        // Pictures 1 to 4 place the pen with a green point, the others with a black one.
        EXPECT_EQ(pixel_of(e.page(), 0, 0), number <= 4 ? 2 : 0);
        for (const Point p : e.changed()) {
            if (p != Point{0, 0}) {
                ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "at " << p.x << "," << p.y;
            }
        }
        EXPECT_EQ(e.m.drawing_colour(), 7) << "every outline after the first is colour 7";
        // The street's sign is lettered in the outline colour, which stays the foreground.
        EXPECT_EQ(e.m.foreground(), number == 4 ? 7 : foreground);
    }
}

TEST(PageOnePictures, TheSpacePictureParksThePenAtTheTopBorderInBlack) {
    PictureBoard e(1);
    e.m.plot_point(100, 0, 5);
    e.before = std::make_unique<Page>(e.page());
    e.draw(8);
    EXPECT_EQ(pixel_of(e.page(), 100, 0), 0);
}

// Two points in one shape a child fills with one click: no line behind the shape may cut it.
struct OneShape {
    int number;
    Point a, b;
    const char* what;
};

TEST(PageOnePictures, ShapesInFrontAreDrawnWhole) {
    const OneShape cases[] = {
        {1, {385, 250}, {362, 258}, "the well's wall, by its middle and its left foot"},
        {4, {150, 220}, {150, 241}, "the car's front, above and below the kerb's height"},
        {4, {415, 220}, {415, 241}, "the car's rear, above and below the kerb's height"},
        {5, {250, 232}, {300, 200}, "the head, below the grin and beside it"},
        {6, {230, 150}, {230, 205}, "the lane ahead of the ball, above and below it"},
    };
    for (const OneShape& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number << ": " << c.what);
        BlueCornerBoard e;
        e.draw(c.number);
        const RegionMap map = find_regions(e.page(), region_area);
        ASSERT_NE(region_at(map, c.a), 0);
        EXPECT_EQ(region_at(map, c.a), region_at(map, c.b));
    }
}

TEST(PageOnePictures, TheStreetSignIsLetteredInOutlineColourAndStopsAFill) {
    BlueCornerBoard e;
    e.draw(4);
    EXPECT_TRUE(shows_text(e.page(), 20, 4, "CITY LIMITS", 7));
    EXPECT_TRUE(shows_text(e.page(), 21, 6, "Pop. 10", 7));
    // A fill in the board runs round the letters and between the words, through the opaque
    // cells, and no further than the board.
    e.m.flood_fill(21, 160, 9, 7);
    EXPECT_FALSE(shows_text(e.page(), 20, 4, "CITY LIMITS", 7)) << "the cells are filled round";
    EXPECT_EQ(pixel_of(e.page(), 59, 155), 9) << "the blank between the words";
    EXPECT_EQ(pixel_of(e.page(), 21, 160), 9);
    EXPECT_EQ(pixel_of(e.page(), 60, 140), 0) << "above the board";
    EXPECT_EQ(pixel_of(e.page(), 67, 200), 0) << "the post";
}

TEST(PageOnePictures, TheClownsHeadLeavesNoRadiusLineAndHidesTheCollar) {
    BlueCornerBoard e;
    e.draw(5);
    // Nothing is left of the head arc's radius line; the head's chin and the collar it covers
    // are different regions.
    EXPECT_EQ(colours_in(e.page(), {216, 160, 220, 165}), std::set<int>{0});
    EXPECT_EQ(colours_in(e.page(), {200, 151, 204, 156}), std::set<int>{0});
    const RegionMap map = find_regions(e.page(), region_area);
    EXPECT_NE(region_at(map, {250, 232}), region_at(map, {250, 245}));
}

// The shoal of fish, picture 9: each arc and ellipse of its first fish, drawn alone, is all there.
TEST(PageOnePictures, TheFirstFishHasItsBackBellyFinEyeAndSpots) {
    PictureBoard e(1);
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
        PictureBoard alone(1);
        EllipseOptions shape = part.shape;
        shape.colour = 7;
        alone.m.draw_ellipse(part.centre, part.radius, shape);
        for (const Point p : alone.changed()) {
            ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "missing " << p.x << "," << p.y;
        }
    }
}

TEST(PageOnePictures, TheShoalStaysInsideItsClipAndLeavesNoClipBehind) {
    PictureBoard e(1);
    e.draw(9);
    const Rect clip{14, 29, 499, 298};
    for (const Point p : e.changed()) {
        EXPECT_TRUE(clip.contains(p.x, p.y)) << p.x << "," << p.y;
    }
    e.m.plot_point(5, 5, 9);
    EXPECT_EQ(pixel_of(e.page(), 5, 5), 9) << "drawing outside the drawing area works again";
}

// As its thumbnail shows it: one wheel under the body at the back, two under the cab.
TEST(PageOnePictures, TheFireEngineHasOneWheelAtTheBackAndTwoUnderTheCab) {
    PictureBoard e(1);
    e.draw(12);
    const RegionMap map = find_regions(e.page(), region_area);
    const int body = region_at(map, {250, 240});
    const int cab = region_at(map, {336, 200});
    ASSERT_NE(body, 0);
    ASSERT_NE(cab, 0);
    ASSERT_NE(body, cab);
    // Just above each wheel's arch (radius 32 about the hub, the bottom edge at y 256).
    EXPECT_EQ(region_at(map, {96, 230}), body) << "the rear wheel";
    EXPECT_EQ(region_at(map, {366, 230}), cab) << "the first wheel under the cab";
    EXPECT_EQ(region_at(map, {434, 230}), cab) << "the front wheel";
    for (const int hub : {96, 366, 434}) {
        EXPECT_EQ(e.at({hub + 26, 256}), 7) << "the tyre of the wheel at " << hub;
    }
}

} // namespace
} // namespace pip
