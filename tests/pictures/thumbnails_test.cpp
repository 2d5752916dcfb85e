// The thumbnails of both chooser pages: the shapes whose places and colours are fixed.
#include "pictures/picture_board.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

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

} // namespace
} // namespace pip
