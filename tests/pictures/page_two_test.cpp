// Page two: the drawing state none of its pictures depends on, the fills particular to pictures 1
// and 4, and its thumbnails, every one inside its cell and cells 1 to 8 in their colours.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace pip {
namespace {

TEST(PageTwoPictures, EachDrawsOnlyColourSevenWhateverTheDrawingStateBefore) {
    for (const PictureRow& row : picture_rows()) {
        if (row.page != 2) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "picture " << row.number);
        // Another foreground and drawing colour before: the pen-placing points of picture 4 in
        // the foreground colour must be covered, and picture 2's stripes, which have no colour
        // command, must still come out colour 7.
        PictureBoard e(2);
        e.m.set_colours(13);
        e.m.draw_path("c13");
        e.draw(row.number);
        const std::vector<Point> drawn = e.changed();
        ASSERT_FALSE(drawn.empty());
        for (const Point p : drawn) {
            ASSERT_EQ(e.at(p), 7) << "at " << p.x << "," << p.y;
        }
        EXPECT_TRUE(pixels_out_of_bounds(*e.before, e.page()).empty());
        // The Clear command: blank, frame and draw again with the state the first drawing left,
        // then once more with another foreground; the outline must come out the same.
        const auto first = std::make_unique<Page>(e.page());
        clear_drawing_area(e.m);
        e.draw(row.number);
        EXPECT_TRUE(e.page() == *first);
        clear_drawing_area(e.m);
        e.m.set_colours(13);
        e.draw(row.number);
        EXPECT_TRUE(e.page() == *first) << "after another foreground";
    }
}

TEST(PageTwoPictures, TheCatsSkyStopsAtTheGroundAndItsSunAtTheCorner) {
    PictureBoard e(2);
    e.draw(1);
    e.keep();
    e.m.flood_fill_tile(250, 40, solid_tile(9), 7);
    for (const Point p : e.changed()) {
        ASSERT_LT(p.y, 240) << "the sky ran into the ground at " << p.x << "," << p.y;
    }
    e.keep();
    e.m.flood_fill_tile(485, 35, solid_tile(14), 7);
    const std::vector<Point> sun = e.changed();
    EXPECT_GT(sun.size(), 1000u);
    for (const Point p : sun) {
        ASSERT_TRUE(p.x >= 404 && p.y <= 88) << "the sun ran out at " << p.x << "," << p.y;
    }
}

TEST(PageTwoPictures, AFillBesideTheCabinsSteppedRoofStaysOffItsLogs) {
    PictureBoard e(2);
    e.draw(4);
    e.keep();
    e.m.flood_fill_tile(425, 190, solid_tile(2), 7);
    ASSERT_FALSE(e.changed().empty());
    // At each step of the roof a point sits where the step's log meets the one below; the logs
    // on both sides of it stay unfilled.
    for (const Point step : {Point{440, 195}, Point{430, 205}, Point{420, 215}, Point{410, 225}}) {
        EXPECT_EQ(e.at(step), 7);
        EXPECT_EQ(e.at({step.x + 12, step.y - 3}), 0) << "the log above " << step.y;
        EXPECT_EQ(e.at({step.x + 12, step.y + 3}), 0) << "the log below " << step.y;
    }
}

TEST(PageTwoPictures, TheLakeAndItsRiverAreOneWaterBetweenTheTwoShores) {
    PictureBoard e(2);
    e.draw(4);
    e.keep();
    e.m.flood_fill_tile(150, 180, solid_tile(9), 7);
    const std::vector<Point> water = e.changed();
    EXPECT_NE(e.at({230, 290}), 0) << "the river's front is the lake's water";
    EXPECT_EQ(e.at({60, 280}), 0) << "the land by the tree";
    EXPECT_EQ(e.at({350, 250}), 0) << "the land by the cabin";
    for (const Point p : water) {
        ASSERT_GT(p.y, 176) << "the water ran above the horizon at " << p.x << "," << p.y;
    }
}

// The chooser's frames, the foreground the page caption leaves, then the thumbnails.
struct Chooser : PictureBoard {
    explicit Chooser(int foreground) : PictureBoard(2) {
        draw_chooser_frames(m);
        m.set_colours(foreground);
        keep();
        draw_page_two_thumbnails(m);
    }
};

TEST(PageTwoThumbnails, EachCellShowsItsColoursInsideItsPickRectangle) {
    const Chooser c(11);
    std::vector<std::set<int>> drawn(std::size(pick_rectangles));
    for (const Point p : c.changed()) {
        bool inside = false;
        for (std::size_t i = 0; i < std::size(pick_rectangles); ++i) {
            if (pick_rectangles[i].contains(p.x, p.y)) {
                inside = true;
                drawn[i].insert(c.at(p));
            }
        }
        ASSERT_TRUE(inside) << "at " << p.x << "," << p.y;
    }
    const std::set<int> colours[] = {
        {6, 8, 14},                  // cat, rock and ground, sun
        {7, 8},                      // computer, vent stripes
        {6, 7, 8, 9},                // head and ears, nose, whiskers, eyes and mouth line
        {2, 4, 5, 6, 7, 8},          // tree, the logs, mountains and shore, sun
        {2, 5, 11, 14},              // ground and tree, silo, barn, sun
        {2, 4, 6, 7, 11},            // hair, grin, head, nose and teeth, eyes
        {5, 6, 7, 8, 9, 11, 14, 15}, // lighthouse, shores, pole, child, water, roof, flag, sun
        {3, 5, 6, 7, 11},            // lorry, helicopter, wheels, road and rotor hub, airliner
    };
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        EXPECT_EQ(drawn[i], colours[i]) << "cell " << i + 1;
    }
}

TEST(PageTwoThumbnails, TheCatsGroundRunsFrameToFrameAndTheLakesPenPointsAreCovered) {
    for (const int foreground : {5, 11}) {
        SCOPED_TRACE(testing::Message() << "foreground " << foreground);
        const Chooser c(foreground);
        // Cell 1's frame lines are the columns 44 and 115.
        for (int x = 45; x <= 114; ++x) {
            ASSERT_EQ(c.at({x, 106}), 8) << "cell 1's ground at " << x;
        }
        EXPECT_EQ(c.at({309, 85}), 6) << "cell 4's mountains over their first point";
        EXPECT_EQ(c.at({366, 115}), 4) << "cell 4's first log over its first point";
    }
}

} // namespace
} // namespace pip
