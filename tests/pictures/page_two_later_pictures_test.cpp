// Page two's pictures 9 to 15 and the thumbnails of cells 9 to 15: the checks particular to them.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace pip {
namespace {

TEST(PageTwoLatePictures, AFillInTheDrivingWheelColoursOnlyTheRingAroundTheHub) {
    PictureBoard s(2);
    s.draw(13);
    s.keep();
    s.m.flood_fill_tile(233, 256, solid_tile(4), 7);
    // The wheel (radius 65) and its hub (radius 20) about (233, 226), squashed by the default
    // aspect; a small margin allows for the outline's rounding.
    const auto inside = [](Point p, double rx, double ry) {
        const double dx = (p.x - 233) / rx;
        const double dy = (p.y - 226) / ry;
        return dx * dx + dy * dy;
    };
    const std::vector<Point> filled = s.changed();
    for (const Point p : filled) {
        ASSERT_LT(inside(p, 65, 65 * default_aspect), 1.02) << "at " << p.x << "," << p.y;
        ASSERT_GT(inside(p, 20, 20 * default_aspect), 0.98) << "at " << p.x << "," << p.y;
    }
    const double ring_area = 3.14159 * (65 * 65 - 20 * 20) * default_aspect;
    EXPECT_GT(static_cast<double>(filled.size()), 0.9 * ring_area) << "the whole ring is filled";
    EXPECT_EQ(pixel_of(s.page(), 233, 226), 0) << "the hub";
}

TEST(PageTwoLatePictures, TheBalloonsSunHasEightPointedRaysOfItsOwnAndTheCloudsClose) {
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

TEST(PageTwoLatePictures, TheHeartsAndOvalsTouchAndCutTheBackgroundIntoCells) {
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

TEST(PageTwoLatePictures, AFillInTheLocomotivesFrontBulgeStaysInsideIt) {
    PictureBoard s(2);
    s.draw(13);
    s.keep();
    s.m.flood_fill_tile(31, 204, solid_tile(4), 7);
    // The bulge lies between the upright edge at x 36 and the arc about (47, 204).
    for (const Point p : s.changed()) {
        ASSERT_TRUE(p.x >= 26 && p.x <= 35 && p.y >= 187 && p.y <= 221)
            << "at " << p.x << "," << p.y;
    }
    EXPECT_GT(s.changed().size(), 100u);
}

TEST(PageTwoLatePictures, TheFourPenguinsAreOneDrawingRepeatedAHundredPixelsApart) {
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

TEST(PageTwoLatePictures, ThePenguinsStandOnSnowThatIsNotTheMountains) {
    PictureBoard s(2);
    s.draw(11);
    s.keep();
    s.m.flood_fill_tile(250, 280, solid_tile(15), 7);
    for (const Point p : s.changed()) {
        ASSERT_GT(p.y, 242) << "the snow ran up at " << p.x << "," << p.y;
    }
    s.keep();
    s.m.flood_fill_tile(20, 200, solid_tile(1), 7);
    const std::vector<Point> mountains = s.changed();
    EXPECT_GT(mountains.size(), 20000u);
    for (const Point p : mountains) {
        ASSERT_LT(p.y, 242) << "the mountains ran into the snow at " << p.x << "," << p.y;
    }
    for (const int x : {116, 216, 316, 416}) {
        EXPECT_EQ(s.at({x + 20, 200}), 0) << "the mountains ran into the penguin at " << x;
    }
}

// The chooser's cell frames with the foreground the page caption leaves, then the thumbnails.
struct Chooser : PictureBoard {
    explicit Chooser(int foreground) : PictureBoard(2) {
        draw_chooser_frames(m);
        m.set_colours(foreground);
        keep();
        draw_page_two_thumbnails(m);
    }
};

TEST(PageTwoLateThumbnails, EachCellShowsItsColoursAndNothingLiesOutsideThePickRectangles) {
    const Chooser c(11);
    std::vector<std::set<int>> drawn(7);
    for (const Point p : c.changed()) {
        if (p.y <= 117 || (p.y <= 197 && p.x < 308)) {
            continue; // cells 1 to 8
        }
        bool inside = false;
        for (int cell = 9; cell <= 15; ++cell) {
            if (pick_rectangle(cell).contains(p.x, p.y)) {
                inside = true;
                drawn[static_cast<std::size_t>(cell - 9)].insert(pixel_of(c.page(), p.x, p.y));
            }
        }
        ASSERT_TRUE(inside) << "at " << p.x << "," << p.y;
    }
    const std::set<int> colours[] = {
        {7, 9, 11},           // ellipse, square, triangle
        {10, 11, 13, 14, 15}, // basket, balloons, sun, ropes and the sun's eyes
        {6, 7, 11},           // foot, penguin, eye and scarf
        {4, 10, 11, 12, 13},  // head, antennae, eyes, body, wings
        {6, 7},               // wheels, engine
        {10, 12},             // circles, heart
        {7},                  // rings
    };
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        EXPECT_EQ(drawn[i], colours[i]) << "cell " << i + 9;
    }
}

TEST(PageTwoLateThumbnails, ThePointsPlacingThePenAreCoveredByTheFirstStroke) {
    // Cell 10's basket starts on a point in the foreground colour, which must not show.
    for (const int foreground : {5, 11}) {
        SCOPED_TRACE(testing::Message() << "foreground " << foreground);
        const Chooser c(foreground);
        EXPECT_EQ(pixel_of(c.page(), 321, 139), 9) << "cell 9's square over its colour-10 point";
        EXPECT_EQ(pixel_of(c.page(), 414, 175), 10) << "cell 10's basket";
    }
}

} // namespace
} // namespace pip
