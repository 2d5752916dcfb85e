// Page two's dispatch, pictures 1 to 8 and the thumbnails of cells 1 to 8.
#include "host/headless/gallery.h"
#include "pictures/picture_board.h"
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

struct Easel : PictureBoard {
    Easel() : PictureBoard(2) {}
};

// One line per picture: how many closed regions it has (the background included), the smallest
// a region may be (0: not checked, for pictures with small parts meant that way), and points in
// shapes a child colours one by one, each of which must be a region of its own.
struct PictureCase {
    int number;
    std::size_t regions;
    int smallest;
    std::vector<Point> shapes;
};

const std::vector<PictureCase>& pictures() {
    static const std::vector<PictureCase> cases = {
        // sky, ground, rock, head, body, sun, tail, paw, a cloud, a bush, a pebble, the middle
        // cloud, a butterfly's wing, an eye of the sun
        {1,
         70,
         30,
         {{250, 40},
          {200, 262},
          {250, 215},
          {182, 100},
          {280, 150},
          {485, 35},
          {320, 174},
          {140, 176},
          {72, 56},
          {44, 232},
          {56, 284},
          {186, 48},
          {333, 95},
          {450, 45}}},
        // background, casing, glass, system unit, vent panel, a drive bay, a knob, the badge, the
        // face on the screen, its mouth and an eye, two vent stripes, the latch and the slot
        {2,
         37,
         50,
         {{30, 40},
          {135, 100},
          {170, 60},
          {200, 200},
          {200, 216},
          {380, 218},
          {322, 172},
          {166, 162},
          {256, 80},
          {256, 108},
          {243, 90},
          {200, 222},
          {200, 226},
          {338, 210},
          {395, 211}}},
        // sky, head, an ear, its inside, an eye, a front leaf, a tall leaf, a flower's middle, the
        // sun
        {3,
         45,
         30,
         {{30, 200},
          {256, 120},
          {214, 80},
          {228, 80},
          {230, 130},
          {250, 260},
          {160, 150},
          {64, 76},
          {386, 36}}},
        // sky, mountains, sun, lake and river, land by the tree, land by the cabin, jetty deck,
        // tree crown, a wall log, the roof, the chimney, the door, a window pane, the boat's hull
        // and sail, the cloud; the strips between logs are meant to be thin
        {4,
         86,
         0,
         {{250, 40},
          {100, 150},
          {300, 165},
          {150, 180},
          {60, 280},
          {350, 250},
          {200, 252},
          {72, 246},
          {470, 290},
          {425, 190},
          {470, 150},
          {430, 270},
          {463, 242},
          {294, 282},
          {305, 270},
          {420, 58}}},
        // sky, sun, barn wall, roof, loft door, silo, a hill, the field, a door panel, the
        // haystack, the tree's crown, its trunk and an apple
        {5,
         51,
         40,
         {{300, 40},
          {58, 70},
          {210, 230},
          {230, 140},
          {252, 120},
          {390, 230},
          {60, 290},
          {450, 250},
          {235, 230},
          {455, 235},
          {130, 170},
          {100, 230},
          {80, 152}}},
        // background, head, hair, body, belt, bow tie, a shoe, a hand, the floor, the teeth, a
        // cheek, a window pane, the painting's sky and a hill, the balloon, the mouse hole, both
        // legs and the gap between them
        {6,
         80,
         30,
         {{30, 40},
          {256, 80},
          {240, 45},
          {256, 250},
          {225, 231},
          {235, 156},
          {200, 278},
          {139, 252},
          {100, 290},
          {250, 129},
          {202, 110},
          {65, 80},
          {420, 80},
          {400, 115},
          {90, 190},
          {450, 278},
          {243, 266},
          {269, 266},
          {256, 270}}},
        // sky, sea, beach, sun, castle keep, lighthouse, house, child's shirt, pail, the
        // lighthouse's middle band
        {7,
         42,
         30,
         {{300, 40},
          {300, 170},
          {100, 260},
          {440, 66},
          {332, 190},
          {75, 100},
          {130, 104},
          {176, 225},
          {440, 250},
          {75, 90}}},
        // sky, road, lorry box, van, building, dome, airliner, helicopter, a cloud
        {8,
         45,
         40,
         {{200, 40},
          {250, 280},
          {80, 210},
          {420, 235},
          {250, 200},
          {267, 150},
          {120, 70},
          {400, 100},
          {300, 50}}},
    };
    return cases;
}

TEST(PageTwoPictures, EachDrawsOnlyColourSevenInsideTheFrameAndClearRedrawsItExactly) {
    for (const PictureCase& c : pictures()) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        // Another foreground and drawing colour before: the pen-placing points of picture 4 in
        // the foreground colour must be covered, and picture 2's stripes, which have no colour
        // command, must still come out colour 7.
        Easel e;
        e.m.set_colours(13);
        e.m.draw_path("c13");
        e.draw(c.number);
        const std::vector<Point> drawn = e.changed();
        ASSERT_FALSE(drawn.empty());
        for (const Point p : drawn) {
            ASSERT_EQ(e.at(p), 7) << "at " << p.x << "," << p.y;
        }
        EXPECT_TRUE(pixels_out_of_bounds(*e.before, e.page()).empty());
        // The Clear command: blank, frame and draw again with the state the first drawing left.
        const auto first = std::make_unique<Page>(e.page());
        clear_drawing_area(e.m);
        e.draw(c.number);
        EXPECT_TRUE(e.page() == *first);
    }
}

TEST(PageTwoPictures, NumbersOutsideThePageDrawNothing) {
    for (const int number : {-32768, -1, 0, 16, 32767}) {
        Easel e;
        e.draw(number);
        EXPECT_TRUE(e.changed().empty()) << "number " << number;
    }
}

// Leaks show as fewer regions than meant or as two shapes in one region; one-pixel pockets between
// outlines show as more regions or as slivers.
TEST(PageTwoPictures, EveryShapeIsAClosedRegionOfItsOwnAndNoneIsASliver) {
    for (const PictureCase& c : pictures()) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        Easel e;
        e.draw(c.number);
        const RegionMap map = find_regions(e.page(), region_area);
        EXPECT_EQ(map.regions.size(), c.regions);
        for (const Region& r : map.regions) {
            EXPECT_GE(r.pixels, c.smallest) << "region at " << r.first.x << "," << r.first.y;
        }
        std::set<int> labels;
        for (const Point p : c.shapes) {
            const int label = map.labels[static_cast<std::size_t>(p.y * page_width + p.x)];
            EXPECT_NE(label, 0) << p.x << "," << p.y << " lies on an outline";
            EXPECT_TRUE(labels.insert(label).second) << p.x << "," << p.y << " shares a region";
        }
    }
}

TEST(PageTwoPictures, TheCatsSkyStopsAtTheGroundAndItsSunAtTheCorner) {
    Easel e;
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

TEST(PageTwoPictures, AFillBesideTheCabinsSteppedRoofLeavesTheStripsBetweenItsLogs) {
    Easel e;
    e.draw(4);
    e.keep();
    e.m.flood_fill_tile(425, 190, solid_tile(2), 7);
    ASSERT_FALSE(e.changed().empty());
    // The one-pixel strips under the stepped logs, closed at each step by a point where the
    // log's end is.
    for (const Point step : {Point{490, 175}, Point{448, 185}, Point{440, 195}, Point{430, 205},
                             Point{420, 215}, Point{410, 225}}) {
        EXPECT_EQ(e.at(step), 7);
        for (int x = step.x + 1; x <= 497; ++x) {
            ASSERT_EQ(e.at({x, step.y}), 0) << "strip filled at " << x << "," << step.y;
        }
    }
}

TEST(PageTwoPictures, TheLakeAndItsRiverAreOneWaterBetweenTheTwoShores) {
    Easel e;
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

// The pick rectangles of cells 1 to 8 (row 1, columns 1 to 5; row 2, columns 1 to 3).
constexpr Rect pick_rectangles[] = {
    {43, 53, 116, 117},   {132, 53, 205, 117},  {220, 53, 293, 117},  {308, 53, 381, 117},
    {396, 53, 469, 117},  {43, 132, 116, 197},  {132, 132, 205, 197}, {220, 132, 293, 197},
    {308, 132, 381, 197}, {396, 132, 469, 197}, {43, 212, 116, 276},  {132, 212, 205, 276},
    {220, 212, 293, 276}, {308, 212, 381, 276}, {396, 212, 469, 276},
};

// The chooser's frames, the foreground the page caption leaves, then the thumbnails.
struct Chooser : Easel {
    explicit Chooser(int foreground) {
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
        {2, 5, 6, 11, 14},           // ground and tree, silo, trunk, barn, sun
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
