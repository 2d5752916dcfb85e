// Fills a child starts in the pictures stay inside the shape they start in: every pixel a fill
// changes lies in the shape's box, the shape fills (so many pixels at least), and the points
// named beside take the colour or keep theirs.
#include "pictures/picture_board.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

TEST(PictureFills, StayInsideTheShapeTheyStartIn) {
    struct Case {
        const char* what;
        int page;
        int picture;
        Point start;
        int colour;
        Rect shape; // where every changed pixel lies
        std::size_t fewest;
        std::vector<Point> filled_too;
        std::vector<Point> left_alone;
    };
    const Case cases[] = {
        {"the cat's sky stops at the ground", 2, 1, {250, 40}, 9, {0, 0, 639, 239}, 1, {}, {}},
        {"the cat's corner sun", 2, 1, {485, 35}, 14, {404, 0, 639, 88}, 1001, {}, {}},
        {"the lake and its river are one water between the two shores",
         2,
         4,
         {150, 180},
         9,
         {0, 177, 639, 349},
         1,
         {{230, 290}},             // the river's front
         {{60, 280}, {350, 250}}}, // the land by the tree and by the cabin
        {"the locomotive's front bulge, between the upright edge at x 36 and its arc",
         2,
         13,
         {31, 204},
         4,
         {26, 187, 35, 221},
         101,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureBoard board(c.page);
        board.draw(c.picture);
        board.keep();
        board.m.flood_fill_tile(c.start.x, c.start.y, solid_tile(c.colour), outline_colour);
        const std::vector<Point> filled = board.changed();
        EXPECT_GE(filled.size(), c.fewest);
        for (const Point p : filled) {
            ASSERT_TRUE(c.shape.contains(p.x, p.y)) << "ran out at " << p.x << "," << p.y;
        }
        for (const Point p : c.filled_too) {
            EXPECT_EQ(board.at(p), c.colour) << p.x << "," << p.y;
        }
        for (const Point p : c.left_alone) {
            EXPECT_EQ(board.at(p), 0) << p.x << "," << p.y;
        }
    }
}

} // namespace
} // namespace pip
