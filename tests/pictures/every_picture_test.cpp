// The checks every outline picture of both chooser pages must pass, over the picture rows.
#include "host/offscreen/outline_lint.h"
#include "pictures/chooser_cells.h"
#include "pictures/picture_board.h"
#include "pictures/picture_rows.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace pip {
namespace {

// Given to SCOPED_TRACE in the loops below, so that a failed check says which row it was on.
testing::Message picture_name(const PictureRow& row) {
    return testing::Message() << "page " << row.page << " picture " << row.number;
}

// The highest picture number among the page's rows, or 0 if the page has none. One more than this
// is the first number past the page's end.
int pictures_on(int page) {
    int last = 0;
    for (const PictureRow& row : picture_rows()) {
        last = row.page == page ? std::max(last, row.number) : last;
    }
    return last;
}

// The second drawing goes onto the same board, so state that the first one left in the machine
// shows up as a difference. The whole page is compared, not just the drawing area.
TEST(EveryPicture, RedrawnOverAClearedAreaItComesOutTheSame) {
    for (const PictureRow& row : picture_rows()) {
        SCOPED_TRACE(picture_name(row));
        PictureBoard board(row.page);
        board.draw(row.number);
        // A copy, because the clearing and the second drawing change the board's own page.
        const auto first = std::make_unique<Page>(board.page());
        clear_drawing_area(board.m);
        board.draw(row.number);
        EXPECT_TRUE(board.page() == *first);
    }
}

TEST(EveryPicture, SetsOnlyColourSevenInsideTheFrameAndLeavesNoClip) {
    for (const PictureRow& row : picture_rows()) {
        SCOPED_TRACE(picture_name(row));
        PictureBoard board(row.page);
        board.draw(row.number);
        const std::vector<Point> drawn = board.changed();
        // Without this an empty picture would pass, since the loop below would have nothing to
        // look at.
        EXPECT_GT(drawn.size(), 1000u);
        for (const Point p : drawn) {
            // Pixels outside the bounds are passed over here and left to the out-of-bounds check
            // after the loop.
            if (picture_bounds.contains(p.x, p.y)) {
                ASSERT_EQ(board.at(p), 7) << "at " << p.x << "," << p.y;
            }
        }
        EXPECT_TRUE(pixels_out_of_bounds(*board.before, board.page()).empty());
        EXPECT_FALSE(board.m.clip().has_value());
    }
}

// Each page's numbers draw pictures of their own, and the numbers around them nothing.
TEST(EveryPicture, EachNumberOfAPageDrawsItsOwnPictureAndOthersNothing) {
    for (const int page : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        std::vector<std::unique_ptr<Page>> drawn;
        for (const PictureRow& row : picture_rows()) {
            if (row.page != page) {
                continue;
            }
            PictureBoard board(page);
            board.draw(row.number);
            // Each picture is compared with the earlier ones of its page, which covers every pair
            // once. Pictures of different pages are not compared.
            for (const auto& other : drawn) {
                EXPECT_FALSE(*other == board.page()) << "picture " << row.number << " again";
            }
            drawn.push_back(std::make_unique<Page>(board.page()));
        }
        // Both ends of the signed 16-bit range, and the numbers just below the first picture and
        // just above the last.
        for (const int number : {-32768, -1, 0, pictures_on(page) + 1, 32767}) {
            PictureBoard board(page);
            board.draw(number);
            EXPECT_TRUE(board.changed().empty()) << "number " << number;
        }
    }
}

// Leaks show as fewer regions than meant or as two shapes in one region; one-pixel pockets
// between outlines show as more regions or as regions too small to click.
TEST(EveryPicture, EveryShapeIsAClosedRegionOfItsOwnAndOnlyMeantRegionsAreSmall) {
    for (const PictureRow& row : picture_rows()) {
        SCOPED_TRACE(picture_name(row));
        // A row may raise its own limit for a small region but not lower it below the common one.
        EXPECT_GE(row.smallest, small_region_pixels);
        PictureBoard board(row.page);
        board.draw(row.number);
        const RegionMap map = find_regions(board.page(), region_area);
        // A row with 0 regions states no count, so none is checked.
        if (row.regions != 0) {
            EXPECT_EQ(map.regions.size(), row.regions);
        }
        // One counter for each allowed box, in the same order as row.allowed_small.
        std::vector<int> held(row.allowed_small.size(), 0);
        for (const Region& r : map.regions) {
            if (r.pixels >= row.smallest) {
                continue;
            }
            std::size_t box = 0;
            // Finds the first allowed box holding the region's first point. If boxes overlap, the
            // earlier one takes the region; an index equal to the size means that none holds it.
            while (box < row.allowed_small.size() &&
                   !row.allowed_small[box].box.contains(r.first.x, r.first.y)) {
                ++box;
            }
            if (box == row.allowed_small.size()) {
                ADD_FAILURE() << r.pixels << " pixels at " << r.first.x << "," << r.first.y;
            } else {
                ++held[box];
            }
        }
        for (std::size_t box = 0; box < row.allowed_small.size(); ++box) {
            // The count must match exactly, so an allowed small region that has vanished fails as
            // well as an extra one.
            EXPECT_EQ(held[box], row.allowed_small[box].count)
                << "small regions of " << row.allowed_small[box].why;
        }
        // Label 0 means the point hit an outline. An insert that finds its label already there
        // means two shapes have run together.
        std::set<int> seen;
        for (const Point p : row.shapes) {
            const int label = region_at(map, p);
            EXPECT_NE(label, 0) << p.x << "," << p.y << " lies on an outline";
            EXPECT_TRUE(seen.insert(label).second) << p.x << "," << p.y << " shares a region";
        }
    }
}

// The chooser pick looks for cells 1 to 15 where the thumbnails are drawn, row by row, five
// cells to a row.
TEST(PickRectangles, StandWhereTheThumbnailsAre) {
    // Written out because the spacing is uneven: columns start 89 pixels apart, then 88, and rows
    // 79, then 80. Cell 7 is entry 6, the second in the second row, starting at 132,132.
    constexpr Rect thumbnails[] = {
        {43, 53, 116, 117},   {132, 53, 205, 117},  {220, 53, 293, 117},  {308, 53, 381, 117},
        {396, 53, 469, 117},  {43, 132, 116, 197},  {132, 132, 205, 197}, {220, 132, 293, 197},
        {308, 132, 381, 197}, {396, 132, 469, 197}, {43, 212, 116, 276},  {132, 212, 205, 276},
        {220, 212, 293, 276}, {308, 212, 381, 276}, {396, 212, 469, 276},
    };
    static_assert(std::size(thumbnails) == chooser_cells);
    for (int cell = 1; cell <= chooser_cells; ++cell) {
        EXPECT_EQ(chooser_pick_rectangle(cell), thumbnails[cell - 1]) << "cell " << cell;
    }
}

} // namespace
} // namespace pip
