// Page one's pictures 8 to 14 and the thumbnails of cells 8 to 14: the picture-specific checks.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

TEST(PageOneLatePictures, LeaveThePenPointsBlackAndTheDrawingStateAsFound) {
    for (int n = 8; n <= 14; ++n) {
        SCOPED_TRACE(testing::Message() << "picture " << n);
        PictureBoard e(1);
        const int foreground = e.m.foreground();
        e.draw(n);
        for (const Point p : e.changed()) {
            ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "at " << p.x << "," << p.y;
        }
        // The pen-placing points stay on the screen border in black.
        EXPECT_EQ(pixel_of(e.page(), 0, 0), 0);
        EXPECT_EQ(e.m.drawing_colour(), 7) << "every outline after the first is colour 7";
        EXPECT_EQ(e.m.foreground(), foreground);
    }
}

TEST(PageOneLatePictures, TheSpacePictureParksThePenAtTheTopBorderInBlack) {
    PictureBoard e(1);
    e.m.plot_point(100, 0, 5);
    e.before = std::make_unique<Page>(e.page());
    e.draw(8);
    EXPECT_EQ(pixel_of(e.page(), 100, 0), 0);
}

// The shoal of fish, picture 9: each arc and ellipse of its first fish, drawn alone, is all there.
TEST(PageOneLatePictures, TheFirstFishHasItsBackBellyFinEyeAndSpots) {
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

TEST(PageOneLatePictures, TheShoalStaysInsideItsClipAndLeavesNoClipBehind) {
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
TEST(PageOneLatePictures, TheFireEngineHasOneWheelAtTheBackAndTwoUnderTheCab) {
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

TEST(PageOneLateThumbnails, EachCellHasItsDrawingAndNothingLiesOutsideThePickRectangles) {
    PictureBoard e(1);
    draw_page_one_thumbnails(e.m);
    const std::vector<Point> lit = e.changed();
    for (const Point p : lit) {
        if (p.y < 132 || (p.y <= 197 && p.x < 220)) {
            continue; // cells 1 to 7
        }
        bool inside = false;
        for (int cell = 8; cell <= 14; ++cell) {
            inside = inside || pick_rectangle(cell).contains(p.x, p.y);
        }
        EXPECT_TRUE(inside) << p.x << "," << p.y;
    }
    for (int cell = 8; cell <= 14; ++cell) {
        EXPECT_GE(colours_in(e.page(), pick_rectangle(cell)).size(), 3u) << "cell " << cell;
    }
}

TEST(PageOneLateThumbnails, TheShipHasThreeMasts) {
    PictureBoard e(1);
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
}

TEST(PageOneLateThumbnails, TheShipsSunTakesTheMonogramsYellowAndTheBlocksLeaveTheForegroundAt12) {
    PictureBoard e(1);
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
