// Page two's pictures 9 to 15 and the thumbnails of cells 9 to 15.
#include "host/offscreen/gallery.h"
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

struct Screen : PictureBoard {
    Screen() : PictureBoard(2) {}
};

struct Picture {
    int number;
};

constexpr Picture pictures[] = {{9}, {10}, {11}, {12}, {13}, {14}, {15}};

TEST(PageTwoLatePictures, TheDispatchDrawsEachOfTheseNumbersAndNothingForOthers) {
    std::vector<std::unique_ptr<Page>> drawn;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(testing::Message() << "picture " << p.number);
        Screen s;
        s.draw(p.number);
        EXPECT_FALSE(s.changed().empty());
        for (const auto& other : drawn) {
            EXPECT_FALSE(*other == s.page()) << "the same drawing as another number";
        }
        drawn.push_back(std::make_unique<Page>(s.page()));
    }
    for (const int number : {-1, 0, 16}) {
        Screen s;
        s.draw(number);
        EXPECT_TRUE(s.changed().empty()) << "number " << number;
    }
}

TEST(PageTwoLatePictures, OnlyOutlinesInsideTheFrameWhateverTheDrawingStateBefore) {
    for (const Picture& p : pictures) {
        SCOPED_TRACE(testing::Message() << "picture " << p.number);
        Screen s;
        s.draw(p.number);
        for (const Point q : s.changed()) {
            ASSERT_EQ(pixel_of(s.page(), q.x, q.y), 7) << "at " << q.x << "," << q.y;
        }
        EXPECT_TRUE(pixels_out_of_bounds(*s.before, s.page()).empty());
        // The Clear command: blank and frame again, then draw with another foreground and the
        // pen and drawing colour the first drawing left; the outline must come out the same.
        const auto first = std::make_unique<Page>(s.page());
        clear_drawing_area(s.m);
        s.m.set_colours(13);
        s.draw(p.number);
        EXPECT_TRUE(s.page() == *first);
    }
}

// Leaks show as fewer regions than meant, one-pixel pockets between outlines as more.
TEST(PageTwoLatePictures, EveryRegionIsClosedAndNoneIsASliver) {
    struct Case {
        int number;
        std::size_t regions; // the sky or background included
        int smallest;        // pixels; 0: not checked
    };
    const Case cases[] = {
        {9, 28, 40},    // eleven shapes, the vehicles' windows, wheels, sails and fin
        {10, 38, 30},   // gores, skirts, rings, basket, the gaps between ropes, the sun's rays
        {11, 47, 30},   // eleven parts to each penguin, the sky, the snow and the sun
        {12, 31, 30},   // wings, borders, spots, stripes, the face and the antennae's knobs
        {13, 39, 0},    // the locomotive as described, rivets of one pixel and all
        {14, 13, 3000}, // twelve shapes on one background
        {15, 22, 1900}, // four discs, twenty rings and bands, the diamond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.number);
        Screen s;
        s.draw(c.number);
        const RegionMap map = find_regions(s.page(), region_area);
        EXPECT_EQ(map.regions.size(), c.regions);
        for (const Region& r : map.regions) {
            EXPECT_GE(r.pixels, c.smallest) << "region at " << r.first.x << "," << r.first.y;
        }
    }
}

TEST(PageTwoLatePictures, AFillInTheDrivingWheelColoursOnlyTheRingAroundTheHub) {
    Screen s;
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

TEST(PageTwoLatePictures, TheFourPenguinsAreOneDrawingRepeatedAHundredPixelsApart) {
    Screen s;
    s.draw(11);
    // Each penguin fits 100 pixels across its first point, below the ridge (y 104 at its
    // lowest) and the sun.
    int lit = 0;
    for (const int first_x : {316, 216, 116}) {
        for (int y = 108; y <= 280; ++y) {
            for (int x = first_x - 50; x < first_x + 50; ++x) {
                ASSERT_EQ(pixel_of(s.page(), x, y), pixel_of(s.page(), x + 100, y))
                    << "at " << x << "," << y;
                lit += pixel_of(s.page(), x, y) == 7;
            }
        }
    }
    EXPECT_GT(lit, 3 * 500);
}

// The pick rectangles of cells 9 to 15 (row 2, columns 4 and 5; row 3, columns 1 to 5).
constexpr Rect pick_rectangles[] = {
    {308, 132, 381, 197}, {396, 132, 469, 197}, {43, 212, 116, 276},  {132, 212, 205, 276},
    {220, 212, 293, 276}, {308, 212, 381, 276}, {396, 212, 469, 276},
};

// The chooser's cell frames with the foreground the page caption leaves, then the thumbnails.
struct Chooser : Screen {
    explicit Chooser(int foreground) {
        draw_chooser_frames(m);
        m.set_colours(foreground);
        keep();
        draw_page_two_thumbnails(m);
    }
};

TEST(PageTwoLateThumbnails, EachCellShowsItsColoursAndNothingLiesOutsideThePickRectangles) {
    const Chooser c(11);
    std::vector<std::set<int>> drawn(std::size(pick_rectangles));
    for (const Point p : c.changed()) {
        if (p.y <= 117 || (p.y <= 197 && p.x < 308)) {
            continue; // cells 1 to 8
        }
        bool inside = false;
        for (std::size_t i = 0; i < std::size(pick_rectangles); ++i) {
            if (pick_rectangles[i].contains(p.x, p.y)) {
                inside = true;
                drawn[i].insert(pixel_of(c.page(), p.x, p.y));
            }
        }
        ASSERT_TRUE(inside) << "at " << p.x << "," << p.y;
    }
    const std::set<int> colours[] = {
        {7, 9, 11},           // ellipse, square, triangle
        {10, 11, 13, 14, 15}, // basket, balloons, sun, ropes and the sun's eyes
        {6, 7, 11},           // foot, penguin, eye
        {4, 10, 11, 12, 13},  // head, antennae, eyes, body, wings
        {6, 7},               // wheels, engine
        {10, 12},             // dots, heart
        {7},                  // rings
    };
    for (std::size_t i = 0; i < std::size(pick_rectangles); ++i) {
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
