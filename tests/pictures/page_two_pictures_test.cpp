// Page two's pictures: the drawing state none of them depends on and the checks particular to
// some of them.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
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

TEST(PageTwoPictures, TheBalloonsSunHasEightPointedRaysOfItsOwnAndTheCloudsClose) {
    PictureBoard s(2);
    s.draw(10);
    const RegionMap map = find_regions(s.page(), region_area);
    const int sky = region_at(map, {300, 200});
    const int face = region_at(map, {430, 100});
    // A point inside each ray, clockwise from the upper right, and each ray's tip.
    const Point rays[] = {{444, 46},  {472, 64},  {472, 100}, {444, 118},
                          {416, 118}, {388, 100}, {388, 64},  {416, 46}};
    const Point tips[] = {{448, 38},  {480, 61},  {480, 103}, {448, 126},
                          {412, 126}, {380, 103}, {380, 61},  {412, 38}};
    std::set<int> seen{sky, face};
    for (std::size_t i = 0; i < std::size(rays); ++i) {
        SCOPED_TRACE(testing::Message() << "ray " << i);
        const int ray = region_at(map, rays[i]);
        ASSERT_NE(ray, 0);
        EXPECT_TRUE(seen.insert(ray).second) << "the sky, the face or another ray";
        EXPECT_GE(map.regions[static_cast<std::size_t>(ray - 1)].pixels, 40);
        EXPECT_EQ(pixel_of(s.page(), tips[i].x, tips[i].y), 7) << "the tip";
        // Pointed: beside the tip, toward the face, the ray is no more than a pixel or two wide.
        int near_tip = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                near_tip += region_at(map, {tips[i].x + dx, tips[i].y + dy}) == ray;
            }
        }
        EXPECT_LE(near_tip, 6);
    }
    for (const Point cloud : {Point{315, 68}, Point{72, 262}}) {
        const int puffs = region_at(map, cloud);
        EXPECT_TRUE(puffs != 0 && puffs != sky) << "the cloud at " << cloud.x << "," << cloud.y;
        EXPECT_GT(map.regions[static_cast<std::size_t>(puffs - 1)].pixels, 2500);
    }
}

TEST(PageTwoPictures, TheHeartsAndOvalsTouchAndCutTheBackgroundIntoCells) {
    PictureBoard s(2);
    s.draw(14);
    const RegionMap map = find_regions(s.page(), region_area);
    // The middle of every four shapes: the background there is closed off from the border and
    // from every other such cell, where the shapes touch without crossing.
    std::set<int> seen{region_at(map, {20, 35})};
    for (const Point cell : {Point{150, 128}, Point{256, 128}, Point{362, 128}, Point{150, 197},
                             Point{256, 197}, Point{362, 197}}) {
        SCOPED_TRACE(testing::Message() << "the cell at " << cell.x << "," << cell.y);
        const int label = region_at(map, cell);
        ASSERT_NE(label, 0);
        EXPECT_TRUE(seen.insert(label).second) << "joins the border or another cell";
        const int pixels = map.regions[static_cast<std::size_t>(label - 1)].pixels;
        EXPECT_GT(pixels, 800);
        EXPECT_LT(pixels, 2500);
    }
}

TEST(PageTwoPictures, TheFourPenguinsAreOneDrawingRepeatedAHundredPixelsApart) {
    PictureBoard s(2);
    s.draw(11);
    // Each penguin fits 100 pixels across its first point, below the ridge (y 104 at its
    // lowest) and the sun, above the snowdrifts in front (y 266 at their highest).
    int lit = 0;
    for (const int first_x : {316, 216, 116}) {
        for (int y = 108; y <= 262; ++y) {
            for (int x = first_x - 50; x < first_x + 50; ++x) {
                ASSERT_EQ(pixel_of(s.page(), x, y), pixel_of(s.page(), x + 100, y))
                    << "at " << x << "," << y;
                lit += pixel_of(s.page(), x, y) == 7;
            }
        }
    }
    EXPECT_GT(lit, 3 * 500);
}

} // namespace
} // namespace pip
