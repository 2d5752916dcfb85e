// The thumbnails of both chooser pages: each inside its cell's pick rectangle in its own colours,
// the shapes whose places and colours are fixed, and what each shows of its picture.
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>

namespace pip {
namespace {

// The chooser's cell frames, the foreground the page caption leaves, then one page's thumbnails.
struct Chooser : PictureBoard {
    Chooser(int page, int foreground) : PictureBoard(page) {
        m.plot_point(0, 0, 1); // blue, as on the working screen, so that pen points at it show
        draw_chooser_frames(m);
        m.set_colours(foreground);
        keep();
        if (page == 2) {
            draw_page_two_thumbnails(m);
        } else {
            draw_page_one_thumbnails(m);
        }
    }
};

// The colours of each cell's thumbnail, colour 0 (the background) left out; page one's cell 15,
// the arrow drawing entry, is drawn with the page, not with the thumbnails.
const std::set<int> cell_colours[2][15] = {
    {
        {2, 14, 15},             // house and windows, ground, pickets
        {3, 15},                 // castle, mountain ridge
        {10},                    // pine tree
        {6, 7, 12, 14},          // wheels and buildings, road, car, the wheels' upper halves
        {11, 12, 14},            // eyes and ruffle, nose and hat, face and gloves
        {11},                    // ball and pin
        {2, 14},                 // jets, monogram
        {12, 13, 14},            // panels, moon, planet and satellite
        {2, 9, 10},              // fish, bubbles and the two small fish, fins
        {7, 9, 14},              // ship, water, sun
        {12, 15},                // letters, blocks
        {6, 12, 13, 15},         // wheels, body and arches, lamp, ladder
        {2, 3, 4, 5, 6, 14, 15}, // the rainbow's bands, castle, mountains, sun, snow
        {7, 9, 11, 12, 14},      // tower, horizon, shuttle, tank, sun
        {},
    },
    {
        {6, 8, 14},                  // cat, rock and ground, sun
        {7, 8},                      // computer, vent stripes
        {6, 7, 8, 9},                // head and ears, nose, whiskers, eyes and mouth line
        {2, 4, 5, 6, 7, 8},          // tree, the logs, mountains and shore, sun and roof, door
        {2, 5, 11, 14},              // ground and tree, silo, barn, sun
        {2, 4, 6, 7, 11},            // hair, grin, head, nose and teeth, eyes
        {5, 6, 7, 8, 9, 11, 14, 15}, // lighthouse, shores, pole and spade, child, water, roof and
                                     // pail, flag, sun
        {3, 5, 6, 7, 11},            // lorry, helicopter, wheels, road and rotor hub, airliner
        {7, 9, 11},                  // ellipse, square, triangle
        {10, 11, 13, 14, 15},        // basket, balloons, sun, ropes and the sun's eyes
        {6, 7, 11},                  // foot, penguin, eye and scarf
        {4, 10, 11, 12, 13},         // head, antennae, eyes, body, wings
        {6, 7},                      // wheels, locomotive and carriage
        {10, 12},                    // circles, heart
        {7},                         // rings
    },
};

TEST(Thumbnails, EachCellShowsItsColoursInsideItsPickRectangle) {
    for (const int page : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const Chooser c(page, 11);
        std::vector<std::set<int>> drawn(chooser_cells);
        for (const Point p : c.changed()) {
            bool inside = p == Point{0, 0}; // the black points placing the pen at the origin
            for (int cell = 1; cell <= chooser_cells; ++cell) {
                if (pick_rectangle(cell).contains(p.x, p.y)) {
                    inside = true;
                    drawn[static_cast<std::size_t>(cell - 1)].insert(c.at(p));
                }
            }
            ASSERT_TRUE(inside) << "at " << p.x << "," << p.y;
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            drawn[i].erase(0);
            EXPECT_EQ(drawn[i], cell_colours[page - 1][i]) << "cell " << i + 1;
        }
    }
}

// A pixel a fixed shape must leave in its colour: for a circle the ends of its horizontal
// diameter, which every outline of it passes through.
struct FixedPixel {
    Point at;
    int colour;
};

struct FixedShape {
    int page;
    int cell;
    const char* what;
    std::vector<FixedPixel> pixels;
};

// Both ends of the horizontal diameter of a circle of radius r about c.
std::vector<FixedPixel> circle(Point c, int r, int colour) {
    return {{{c.x - r, c.y}, colour}, {{c.x + r, c.y}, colour}};
}

std::vector<FixedPixel> operator+(std::vector<FixedPixel> a, const std::vector<FixedPixel>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const FixedShape fixed_shapes[] = {
    {1,
     4,
     "the car's brown wheels, their upper halves yellow from end to end",
     {{{322, 95}, 14}, {{332, 95}, 14}, {{351, 95}, 14}, {{361, 95}, 14}, {{327, 99}, 6}}},
    {1, 5, "the clown's yellow face, light cyan eyes and light red nose",
     circle({432, 88}, 18, 14) + circle({428, 86}, 3, 11) + circle({436, 86}, 3, 11) +
         circle({433, 91}, 3, 12)},
    {1, 9, "three light blue bubbles, the first 30 left and 10 up of the fins' end at (346, 172)",
     circle({316, 162}, 3, 9) + circle({319, 152}, 3, 9) + circle({317, 142}, 3, 9)},
    {1, 10, "the ship's sun in the monogram's yellow", circle({412, 146}, 6, 14)},
    {1, 12,
     "the fire engine's brown wheels, one at the back and two under the cab, and the light red "
     "arches over them",
     circle({147, 257}, 5, 6) + circle({177, 257}, 5, 6) + circle({189, 257}, 5, 6) +
         std::vector<FixedPixel>{{{155, 257}, 12}, {{177, 251}, 12}, {{197, 257}, 12}}},
    {1, 14, "the shuttle's yellow sun", circle({321, 228}, 8, 14)},
    {2, 1, "the yellow corner sun", {{{85, 58}, 14}}},
    {2, 4, "the lake's green tree", circle({320, 102}, 6, 2)},
    {2, 5, "the farm's yellow sun", circle({405, 62}, 4, 14)},
    {2, 6, "the grinning figure's brown head", circle({80, 166}, 30, 6)},
    {2, 7, "the beach's white sun", circle({187, 143}, 8, 15)},
    {2, 9, "the light blue square from (321, 139) and the grey ellipse",
     std::vector<FixedPixel>{{{321, 139}, 9}, {{321, 159}, 9}, {{341, 159}, 9}, {{341, 139}, 9}} +
         circle({332, 179}, 10, 7)},
    {2, 10, "the light cyan and light magenta balloons and the yellow sun",
     circle({417, 159}, 14, 11) + circle({450, 178}, 14, 13) + circle({452, 142}, 8, 14)},
    {2, 13, "the locomotive's brown wheels, the small one in front",
     circle({242, 256}, 6, 6) + circle({267, 256}, 8, 6)},
    {2, 14,
     "a light red heart, its lobes about (335, 237) and (350, 237) and its sides meeting at "
     "(342, 261), between four light green circles",
     std::vector<FixedPixel>{{{324, 237}, 12}, {{361, 237}, 12}, {{342, 261}, 12}} +
         circle({318, 220}, 4, 10) + circle({318, 264}, 4, 10) + circle({366, 220}, 4, 10) +
         circle({366, 264}, 4, 10)},
    {2, 15, "the grey rings about the four centres",
     circle({413, 225}, 8, 7) + circle({413, 225}, 16, 7) + circle({450, 225}, 8, 7) +
         circle({450, 225}, 16, 7) + circle({413, 263}, 8, 7) + circle({413, 263}, 16, 7) +
         circle({450, 263}, 8, 7) + circle({450, 263}, 16, 7)},
};

TEST(Thumbnails, FixedShapesKeepTheirPlacesAndColours) {
    for (const FixedShape& shape : fixed_shapes) {
        SCOPED_TRACE(testing::Message()
                     << "page " << shape.page << " cell " << shape.cell << ": " << shape.what);
        PictureBoard board(shape.page);
        draw_chooser_frames(board.m);
        draw_chooser_page(board.m, static_cast<std::int16_t>(shape.page));
        for (const FixedPixel& p : shape.pixels) {
            EXPECT_EQ(board.at(p.at), p.colour) << "at " << p.at.x << "," << p.at.y;
        }
    }
}

// Pixels a picture's thumbnail must show, or must not, in a rectangle of its cell.
struct CellShows {
    int page;
    int cell;
    const char* what;
    Rect where;
    int colour;
    bool present;
};

const CellShows cells_show[] = {
    {1, 5, "the light red hat over the face", {420, 58, 444, 76}, 12, true},
    {1, 5, "the light cyan ruffle under the chin", {410, 100, 454, 110}, 11, true},
    {1, 5, "a yellow ball at the left", {396, 66, 414, 84}, 14, true},
    {1, 5, "a light cyan ball at the left", {396, 66, 414, 84}, 11, true},
    {1, 5, "the left glove under the balls", {400, 93, 410, 103}, 14, true},
    {1, 5, "a light red balloon at the right", {451, 56, 469, 76}, 12, true},
    {1, 5, "a light cyan balloon at the right", {451, 56, 469, 76}, 11, true},
    {1, 5, "the right glove holding the strings", {455, 99, 465, 109}, 14, true},
    {1, 7, "a wingman above, behind the leader", {132, 144, 156, 160}, 2, true},
    {1, 7, "a wingman below, behind the leader", {132, 182, 156, 197}, 2, true},
    {1, 13, "the castle on the middle peak under the rainbow", {252, 238, 264, 252}, 3, true},
    {1, 13, "no mountain reaching up into the rainbow", {220, 212, 293, 247}, 6, false},
    {2, 1, "no tail running into the sun", {90, 53, 116, 75}, 6, false},
    {2, 4, "the cabin's left wall", {366, 112, 366, 114}, 4, true},
    {2, 4, "the cabin's right wall", {378, 112, 378, 114}, 4, true},
    {2, 7, "the child at the left", {139, 178, 153, 195}, 8, true},
    {2, 7, "no sandcastle at the child's place", {139, 178, 153, 195}, 6, false},
    {2, 7, "the spade in the child's hand", {152, 192, 159, 197}, 7, true},
    {2, 7, "the sandcastle right of the child", {162, 182, 186, 196}, 6, true},
    {2, 7, "the pail beside the sandcastle", {189, 183, 201, 196}, 11, true},
    {2, 13, "the carriage behind the locomotive", {282, 227, 293, 250}, 7, true},
    {2, 13, "the carriage's wheel", {284, 250, 292, 258}, 6, true},
};

TEST(Thumbnails, EachShowsWhatItsPictureShows) {
    for (const CellShows& c : cells_show) {
        SCOPED_TRACE(testing::Message()
                     << "page " << c.page << " cell " << c.cell << ": " << c.what);
        ASSERT_TRUE(pick_rectangle(c.cell).contains(c.where.x1, c.where.y1));
        ASSERT_TRUE(pick_rectangle(c.cell).contains(c.where.x2, c.where.y2));
        const Chooser chooser(c.page, 11);
        EXPECT_EQ(colours_in(chooser.page(), c.where).count(c.colour), c.present ? 1u : 0u);
    }
}

TEST(Thumbnails, TheShipHasThreeMastsBehindItsSails) {
    const Chooser c(1, 11);
    // Just above the deck (y 182) a mast stands at each of three places.
    for (const int x : {424, 436, 448}) {
        EXPECT_EQ(c.at({x, 180}), 7) << "a mast at x " << x;
        EXPECT_EQ(c.at({x, 173}), 0) << "the lower sail of the mast at " << x;
        EXPECT_EQ(c.at({x, 165}), 0) << "the upper sail of the mast at " << x;
    }
    int masts = 0;
    for (int x = 416; x <= 456; ++x) {
        masts += c.at({x, 180}) == 7;
    }
    EXPECT_EQ(masts, 3);
}

TEST(Thumbnails, ThePineTreeFillsItsBoxAndTheMonogramIsYellow) {
    const Chooser c(1, 3);
    // Cell 3 holds the pine tree alone: x 240-268, y 71-103, in light green.
    const Rect cell_3 = pick_rectangle(3);
    Rect box{page_width, page_height, -1, -1};
    for (const Point p : c.changed()) {
        if (cell_3.contains(p.x, p.y)) {
            box = {std::min(box.x1, p.x), std::min(box.y1, p.y), std::max(box.x2, p.x),
                   std::max(box.y2, p.y)};
        }
    }
    EXPECT_EQ(box, (Rect{240, 71, 268, 103}));
    EXPECT_EQ(c.at({250, 93}), 10) << "the trunk's top left";
    // The monogram of cell 7, whose colour the ship's sun of cell 10 takes.
    EXPECT_TRUE(shows_text(c.page(), 19, 21, "QZ", 14));
}

TEST(Thumbnails, TheShipsSunTakesTheMonogramsYellowAndTheBlocksLeaveTheForegroundAt12) {
    const Chooser c(1, 3);
    // The sun, radius 6 about (412, 146), drawn without a colour: its rightmost pixel.
    EXPECT_EQ(c.at({418, 146}), 14);
    // The letters, each inside its square (the squares' sides cross the blanks between).
    const struct {
        int row, column;
        const char* letter;
    } letters[] = {{29, 10, "A"}, {31, 9, "B"},  {31, 11, "C"},
                   {33, 8, "D"},  {33, 10, "E"}, {33, 12, "F"}};
    for (const auto& l : letters) {
        EXPECT_TRUE(shows_text(c.page(), l.row, l.column, l.letter, 12)) << l.letter;
    }
    EXPECT_EQ(c.m.foreground(), 12);
}

TEST(Thumbnails, TheCatsGroundRunsFrameToFrame) {
    for (const int foreground : {5, 11}) {
        SCOPED_TRACE(testing::Message() << "foreground " << foreground);
        const Chooser c(2, foreground);
        // Cell 1's frame lines are the columns 44 and 115.
        for (int x = 45; x <= 114; ++x) {
            ASSERT_EQ(c.at({x, 106}), 8) << "cell 1's ground at " << x;
        }
    }
}

TEST(Thumbnails, PointsPlacingThePenInTheForegroundColourAreCoveredByTheFirstStroke) {
    const struct {
        Point at;
        int colour;
        const char* what;
    } points[] = {
        {{309, 85}, 6, "cell 4's mountains over their first point"},
        {{366, 115}, 4, "cell 4's cabin over its first point"},
        {{321, 139}, 9, "cell 9's square over its colour-10 point"},
        {{414, 175}, 10, "cell 10's basket over its first point"},
    };
    for (const int foreground : {5, 11}) {
        SCOPED_TRACE(testing::Message() << "foreground " << foreground);
        const Chooser c(2, foreground);
        for (const auto& p : points) {
            EXPECT_EQ(c.at(p.at), p.colour) << p.what;
        }
    }
}

} // namespace
} // namespace pip
