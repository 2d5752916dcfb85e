// Page two's pictures: the drawing state none of them depends on and the checks particular to
// some of them.
#include "host/offscreen/gallery.h"
#include "host/offscreen/outline_lint.h"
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

TEST(PageTwoPictures, TheCabinsLogsKeepTheirRoundEndsWithNoStripsBetweenThem) {
    PictureBoard s(2);
    s.draw(4);
    const RegionMap map = find_regions(s.page(), region_area);
    const auto outline = [&](int x, int y) { return s.at({x, y}) == 7; };
    // The centre of each log's end, from the log of 8 under the roof's top to the lowest; every
    // log runs from its end to the frame.
    const Point ends[] = {{490, 170}, {448, 180}, {440, 190}, {430, 200}, {420, 210},
                          {410, 220}, {398, 230}, {398, 240}, {398, 250}, {398, 260},
                          {398, 270}, {398, 280}, {398, 290}};
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        const Point c = ends[i];
        SCOPED_TRACE(testing::Message() << "the log from " << c.x << "," << c.y);
        // The end is round in the pixel grid, radius 4, and a region of its own.
        const int end = region_at(map, c);
        ASSERT_NE(end, 0);
        for (const Point inside :
             {Point{c.x - 3, c.y}, Point{c.x + 3, c.y}, Point{c.x, c.y - 3}, Point{c.x, c.y + 3}}) {
            EXPECT_EQ(region_at(map, inside), end) << "at " << inside.x << "," << inside.y;
        }
        EXPECT_TRUE(outline(c.x - 4, c.y) && outline(c.x + 4, c.y) && outline(c.x, c.y - 4) &&
                    outline(c.x, c.y + 4));
        // Its edges are 8 rows apart up to the frame, the log between them 7 rows tall; the log
        // of 8 has no room for one beside its end and is outline there.
        EXPECT_TRUE(outline(497, c.y - 4) && outline(497, c.y + 4));
        const int body = region_at(map, {497, c.y});
        if (i == 0) {
            EXPECT_EQ(body, 0);
        } else {
            EXPECT_NE(body, 0);
            EXPECT_EQ(region_at(map, {497, c.y - 3}), body);
            EXPECT_EQ(region_at(map, {497, c.y + 3}), body);
        }
        // The row between this log and the next is outline where both logs run, open only where
        // the door or the window is cut out of both.
        if (i + 1 < std::size(ends)) {
            const int between = c.y + 5;
            int strip = 0;
            for (int x = c.x; x <= 497; ++x) {
                strip +=
                    !outline(x, between) && (outline(x, between - 1) || outline(x, between + 1));
            }
            EXPECT_EQ(strip, 0) << "open pixels between the logs on row " << between;
        }
    }
    for (const Sliver& sliver : lint_outlines(s.page(), region_area, map).slivers) {
        ADD_FAILURE() << "a sliver of " << sliver.pixels << " pixels at " << sliver.first.x << ","
                      << sliver.first.y;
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
