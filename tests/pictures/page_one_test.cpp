// Page one's pictures 1 to 7, the dispatch, and the thumbnails of cells 1 to 7.
#include "host/offscreen/gallery.h"
#include "pictures/picture_board.h"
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
struct Easel : PictureBoard {
    Easel() : PictureBoard(1) {
        m.plot_point(0, 0, 1);
        keep();
    }
    int region_at(const RegionMap& map, Point p) const {
        return map.labels[static_cast<std::size_t>(p.y * page_width + p.x)];
    }
};

// One line per picture: the colour of its pen-placing point at the origin, points in shapes a
// child colours one by one (each must be a closed region of its own), and the places where
// regions under 30 pixels are meant: the counters of letters.
struct PictureCase {
    int number;
    int origin_colour;
    std::vector<Point> shapes;
    std::vector<Rect> lettering;
};

const std::vector<PictureCase>& pictures() {
    static const std::vector<PictureCase> cases = {
        // sky, the five mountains from the back hill at the left to the widest at the right, a
        // snow cap, sun, roof, wall, door, a pane, chimney, garden path, both sides of the garden,
        // a picket, small tree's trunk and boughs, tall tree, well roof, well wall, pond, bucket,
        // the well's opening inside its rim, the far peak behind the widest mountain
        {1,
         2,
         {{250, 35},  {20, 130},  {66, 150},  {165, 120}, {290, 90},  {300, 120}, {220, 50},
          {80, 64},   {220, 130}, {170, 240}, {220, 230}, {178, 186}, {256, 115}, {220, 280},
          {50, 280},  {470, 280}, {25, 240},  {80, 208},  {80, 190},  {462, 200}, {385, 190},
          {385, 255}, {385, 275}, {385, 226}, {370, 238}, {470, 100}},
         {}},
        // sky, sun, flag, keep, both towers, wall, both gate doors, left peak's snow and slope,
        // far snow cap, far mountain, last mountain, ground by the road, road, ground beyond,
        // small castle, pine tree, the far mountain's slope left of the road under the small castle
        {2,
         2,
         {{250, 40},  {70, 60},   {188, 57},  {160, 100}, {95, 200},  {280, 230}, {140, 230},
          {170, 250}, {190, 250}, {54, 138},  {30, 185},  {348, 66},  {340, 150}, {470, 150},
          {300, 266}, {250, 279}, {400, 290}, {430, 93},  {455, 250}, {409, 110}},
         {}},
        // back wall, two stripes of each side wall, floor, top and bottom tier, tub rim and body,
        // trunk, topper, a pane, sill, shelf, a book, a present, a bauble
        {3,
         2,
         {{150, 60},
          {20, 150},
          {30, 40},
          {480, 200},
          {470, 40},
          {250, 290},
          {256, 80},
          {256, 200},
          {256, 236},
          {256, 255},
          {256, 226},
          {256, 62},
          {360, 80},
          {380, 144},
          {130, 129},
          {114, 115},
          {150, 245},
          {256, 95}},
         {}},
        // sky, sign board, post, the four buildings, bonnet side, front window, door, rear
        // window, tyre, rim, hub, road, pavement, under the car
        {4,
         2,
         {{60, 60},
          {21, 160},
          {67, 200},
          {130, 80},
          {300, 105},
          {340, 55},
          {490, 200},
          {170, 220},
          {250, 180},
          {270, 230},
          {380, 180},
          {172, 238},
          {212, 238},
          {200, 238},
          {250, 280},
          {30, 245},
          {280, 252}},
         {{24, 152, 111, 167}}},
        // outside, head, two pleats of the ruffle, collar below the chin, brim, hat band, hat top,
        // pompom, an eye, its pupil, nose, mouth, a balloon, two juggling balls
        {5,
         0,
         {{50, 50},
          {210, 200},
          {144, 235},
          {252, 255},
          {250, 245},
          {250, 145},
          {250, 125},
          {250, 90},
          {250, 43},
          {232, 160},
          {234, 171},
          {256, 190},
          {258, 222},
          {370, 140},
          {52, 160},
          {92, 95}},
         {}},
        // wall, far gutter, the board beside it, the lane ahead of the ball, the ball's trail,
        // the board below it, near gutter, floor, ball, a finger hole, a pin's body and head, the
        // deck, the wall beside the machine, the box's front, top and side, a lamp
        {6,
         0,
         {{100, 50},
          {100, 93},
          {100, 112},
          {230, 180},
          {60, 205},
          {100, 245},
          {100, 272},
          {100, 290},
          {120, 200},
          {158, 166},
          {380, 115},
          {380, 90},
          {300, 150},
          {270, 50},
          {300, 70},
          {400, 35},
          {491, 50},
          {333, 57}},
         {}},
        // sky, Q's ring, Q's counter, Z, Q's tail, fuselage, cockpit, wing, engine, badge,
        // tailplane, the three clouds
        {7,
         0,
         {{450, 50},
          {26, 60},
          {45, 58},
          {105, 41},
          {68, 85},
          {395, 163},
          {441, 163},
          {370, 110},
          {381, 123},
          {343, 158},
          {313, 151},
          {420, 85},
          {70, 170},
          {436, 280}},
         {{330, 155, 350, 170}, {170, 85, 195, 100}, {100, 228, 125, 244}}},
    };
    return cases;
}

TEST(PageOnePictures, RedrawnOverAClearedAreaTheyComeOutTheSame) {
    for (const PictureCase& c : pictures()) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        Easel e;
        e.draw(c.number);
        const auto first = std::make_unique<Page>(e.page());
        clear_drawing_area(e.m);
        e.draw(c.number);
        EXPECT_TRUE(e.page() == *first);
    }
}

TEST(PageOnePictures, SetOnlyOutlinesInsideTheFrameAndThePenPoint) {
    for (const PictureCase& c : pictures()) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        Easel e;
        e.draw(c.number);
        EXPECT_EQ(pixel_of(e.page(), 0, 0), c.origin_colour);
        for (const Point p : e.changed()) {
            if (p != Point{0, 0}) {
                ASSERT_EQ(pixel_of(e.page(), p.x, p.y), 7) << "at " << p.x << "," << p.y;
            }
        }
        EXPECT_TRUE(pixels_out_of_bounds(*e.before, e.page()).empty());
        EXPECT_FALSE(e.m.clip().has_value());
        EXPECT_GT(e.changed().size(), 1000u);
    }
}

TEST(PageOnePictures, NumbersOutsideThePageDrawNothing) {
    for (const int number : {0, 15, -1, 32767, -32768}) {
        SCOPED_TRACE(testing::Message() << "number " << number);
        Easel e;
        e.draw(number);
        EXPECT_TRUE(e.changed().empty());
    }
}

TEST(PageOnePictures, EveryShapeIsAClosedRegionOfItsOwnAndOnlyLettersHaveTinyOnes) {
    for (const PictureCase& c : pictures()) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        Easel e;
        e.draw(c.number);
        const RegionMap map = find_regions(e.page(), region_area);
        std::set<int> seen;
        for (const Point p : c.shapes) {
            const int label = e.region_at(map, p);
            ASSERT_NE(label, 0) << p.x << "," << p.y << " lies on an outline";
            EXPECT_TRUE(seen.insert(label).second) << p.x << "," << p.y << " shares a region";
        }
        for (const Region& r : map.regions) {
            if (r.pixels >= 30) {
                continue;
            }
            bool in_letters = false;
            for (const Rect& letters : c.lettering) {
                in_letters = in_letters || letters.contains(r.first.x, r.first.y);
            }
            EXPECT_TRUE(in_letters) << "sliver at " << r.first.x << "," << r.first.y;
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
        Easel e;
        e.draw(c.number);
        const RegionMap map = find_regions(e.page(), region_area);
        ASSERT_NE(e.region_at(map, c.a), 0);
        EXPECT_EQ(e.region_at(map, c.a), e.region_at(map, c.b));
    }
}

TEST(PageOnePictures, TheStreetSignIsLetteredInOutlineColourAndStopsAFill) {
    Easel e;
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
        Easel e;
        e.draw(5);
        e.m.flood_fill(b.x, b.y, 12, 7);
        EXPECT_EQ(pixel_of(e.page(), b.x, b.y + 28), 12) << "the knot";
        EXPECT_EQ(pixel_of(e.page(), 470, 280), 0) << "the fill stays in the balloon";
    }
    // Nothing is left of the head arc's radius line; the head's chin and the collar it covers
    // are different regions.
    Easel e;
    e.draw(5);
    EXPECT_EQ(colours_in(e.page(), {216, 160, 220, 165}), std::set<int>{0});
    EXPECT_EQ(colours_in(e.page(), {200, 151, 204, 156}), std::set<int>{0});
    const RegionMap map = find_regions(e.page(), region_area);
    EXPECT_NE(e.region_at(map, {250, 232}), e.region_at(map, {250, 245}));
}

// The pick rectangles of cells 1 to 7, and the colours the catalogue gives each thumbnail.
struct ThumbnailCase {
    int cell;
    Rect pick;
    std::set<int> colours;
};

const ThumbnailCase thumbnails[] = {
    {1, {43, 53, 116, 117}, {2, 14, 15}},   {2, {132, 53, 205, 117}, {3, 15}},
    {3, {220, 53, 293, 117}, {10}},         {4, {308, 53, 381, 117}, {6, 7, 12, 14}},
    {5, {396, 53, 469, 117}, {11, 12, 14}}, {6, {43, 132, 116, 197}, {11}},
    {7, {132, 132, 205, 197}, {2, 14}},
};

TEST(PageOneThumbnails, EachCellShowsItsColoursInsideItsPickRectangle) {
    Easel e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    for (const ThumbnailCase& t : thumbnails) {
        SCOPED_TRACE(testing::Message() << "cell " << t.cell);
        std::set<int> colours = colours_in(e.page(), t.pick);
        colours.erase(0);
        EXPECT_EQ(colours, t.colours);
    }
    // Outside cells 1 to 7 only the later cells' rows and columns may be drawn on.
    for (const Point p : e.changed()) {
        // The rows of cells 6 to 14, and the pine tree's pen-placing point.
        bool in_a_cell = (p.y >= 132 && p.x >= 43 && p.x <= 469) || p == Point{0, 0};
        for (const ThumbnailCase& t : thumbnails) {
            in_a_cell = in_a_cell || t.pick.contains(p.x, p.y);
        }
        EXPECT_TRUE(in_a_cell) << p.x << "," << p.y;
    }
}

TEST(PageOneThumbnails, TheClownWearsHisHatAndHoldsBalloons) {
    Easel e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    // Above the face (radius 18 about (432, 88)): the red hat, and a balloon on either side.
    EXPECT_EQ(colours_in(e.page(), {420, 58, 444, 74}).count(12), 1u) << "the hat";
    EXPECT_EQ(colours_in(e.page(), {452, 56, 466, 72}).count(11), 1u) << "the right balloon";
    EXPECT_EQ(colours_in(e.page(), {397, 58, 411, 74}).count(12), 1u) << "the left balloon";
}

TEST(PageOneThumbnails, ThePineTreeAndTheMonogramAreWhereTheyAreDescribed) {
    Easel e;
    e.m.set_colours(3);
    draw_page_one_thumbnails(e.m);
    // The worked example: the pine tree covers x 240-268, y 71-103 in light green.
    const Rect cell_3 = thumbnails[2].pick;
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
