// Page one's pictures 1 to 7 and the thumbnails of cells 1 to 7: the checks particular to them.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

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

TEST(PageOnePictures, EachLeavesThePenPlacingPointInItsColourAndDrawsNoMoreThere) {
    // The colour each of pictures 1 to 7 leaves at the origin.
    const struct {
        int number;
        int origin_colour;
    } cases[] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 0}, {6, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        BlueCornerBoard e;
        e.draw(c.number);
        EXPECT_EQ(pixel_of(e.page(), 0, 0), c.origin_colour);
        for (const Point p : e.changed()) {
            if (p != Point{0, 0}) {
                ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "at " << p.x << "," << p.y;
            }
        }
    }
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
    EXPECT_EQ(e.m.foreground(), 7);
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

TEST(PageOnePictures, TheClownsBalloonsFillWithTheirKnotsAndHisHeadStaysWhole) {
    // Each balloon's centre and its knot, one below the other.
    const Point balloons[] = {{370, 143}, {435, 133}, {400, 183}, {460, 73}, {411, 83}, {370, 63}};
    for (const Point b : balloons) {
        SCOPED_TRACE(testing::Message() << "balloon " << b.x << "," << b.y);
        BlueCornerBoard e;
        e.draw(5);
        e.m.flood_fill(b.x, b.y, 12, 7);
        EXPECT_EQ(pixel_of(e.page(), b.x, b.y + 28), 12) << "the knot";
        EXPECT_EQ(pixel_of(e.page(), 470, 280), 0) << "the fill stays in the balloon";
    }
    // Nothing is left of the head arc's radius line; the head's chin and the collar it covers
    // are different regions.
    BlueCornerBoard e;
    e.draw(5);
    EXPECT_EQ(colours_in(e.page(), {216, 160, 220, 165}), std::set<int>{0});
    EXPECT_EQ(colours_in(e.page(), {200, 151, 204, 156}), std::set<int>{0});
    const RegionMap map = find_regions(e.page(), region_area);
    EXPECT_NE(region_at(map, {250, 232}), region_at(map, {250, 245}));
}

// The colours of cells 1 to 7's thumbnails, colour 0 (the background) left out.
struct ThumbnailCase {
    int cell;
    std::set<int> colours;
};

const ThumbnailCase thumbnails[] = {
    {1, {2, 14, 15}},  {2, {3, 15}}, {3, {10}},    {4, {6, 7, 12, 14}},
    {5, {11, 12, 14}}, {6, {11}},    {7, {2, 14}},
};

TEST(PageOneThumbnails, EachCellShowsItsColoursInsideItsPickRectangle) {
    BlueCornerBoard e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    for (const ThumbnailCase& t : thumbnails) {
        SCOPED_TRACE(testing::Message() << "cell " << t.cell);
        std::set<int> colours = colours_in(e.page(), pick_rectangle(t.cell));
        colours.erase(0);
        EXPECT_EQ(colours, t.colours);
    }
    // Outside cells 1 to 7 only the later cells' rows and columns may be drawn on.
    for (const Point p : e.changed()) {
        // The rows of cells 6 to 14, and the pine tree's pen-placing point.
        bool in_a_cell = (p.y >= 132 && p.x >= 43 && p.x <= 469) || p == Point{0, 0};
        for (const ThumbnailCase& t : thumbnails) {
            in_a_cell = in_a_cell || pick_rectangle(t.cell).contains(p.x, p.y);
        }
        EXPECT_TRUE(in_a_cell) << p.x << "," << p.y;
    }
}

TEST(PageOneThumbnails, TheClownWearsHisHatAndHoldsBalloons) {
    BlueCornerBoard e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    // Above the face (radius 18 about (432, 88)): the red hat, and a balloon on either side.
    EXPECT_EQ(colours_in(e.page(), {420, 58, 444, 74}).count(12), 1u) << "the hat";
    EXPECT_EQ(colours_in(e.page(), {452, 56, 466, 72}).count(11), 1u) << "the right balloon";
    EXPECT_EQ(colours_in(e.page(), {397, 58, 411, 74}).count(12), 1u) << "the left balloon";
}

TEST(PageOneThumbnails, ThePineTreeFillsItsBoxAndTheMonogramIsYellow) {
    BlueCornerBoard e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    // Cell 3 holds the pine tree alone: x 240-268, y 71-103, in light green.
    const Rect cell_3 = pick_rectangle(3);
    Rect box{page_width, page_height, -1, -1};
    for (const Point p : e.changed()) {
        if (cell_3.contains(p.x, p.y)) {
            box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
                   std::max(box.y2, p.y)};
        }
    }
    EXPECT_EQ(box, (Rect{240, 71, 268, 103}));
    EXPECT_EQ(pixel_of(e.page(), 250, 93), 10) << "the trunk's top left";
    // The monogram of cell 7, whose colour the ship's sun of cell 10 takes.
    EXPECT_TRUE(shows_text(e.page(), 19, 21, "QZ", 14));
    EXPECT_EQ(pixel_of(e.page(), 418, 146), 14);
}

} // namespace
} // namespace pip
