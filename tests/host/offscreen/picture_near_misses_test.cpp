// Every outline picture's near misses (an outline end within two pixels of another outline), as
// the gallery lint finds them: each is allowed here by a box that says why, with the number of
// near misses it holds. A near miss outside every box, or a box holding another number, fails:
// mend the picture, or say here why the gap belongs to it.
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "host/offscreen/outline_lint.h"
#include "pictures/pictures.h"

#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pip {
namespace {

// Draws the gallery's pictures one by one, lints the outlines of each, and holds the near misses
// found against a table of the gaps allowed. The table is first walked in step with the picture
// counts of book pages 1 and 2, so a missing, extra or misplaced row shows up before any drawing.
// Each near miss is then counted in the first box of its picture's row that contains its end, and
// the counts must match the table exactly.
struct Allowed {
    Rect box;
    // An exact number, not a ceiling: fewer near misses than this fail the test too.
    int count = 0;
    const char* why = "";
};

struct PictureRow {
    int page = 0;
    int number = 0;
    std::vector<Allowed> allowed;
};

// Sorted by page, then number, without gaps, since the test finds a picture's row by counting.
// Page 1 fills indexes 0 to 13, so page 2 picture 1 must be at index 14.
const PictureRow rows[] = {
    {1, 1, {}},
    {1, 2, {}},
    {1, 3, {}},
    {1, 4, {{{40, 145, 110, 170}, 3, "the signs' letters"}}},
    {1, 5, {{{360, 80, 470, 215}, 12, "each balloon's knot: two strokes either side of it"}}},
    {1, 6, {}},
    {1,
     7,
     {{{178, 90, 192, 98}, 2, "the small QZ on the fuselage"},
      {{338, 160, 352, 168}, 2, "the small QZ on the fuselage"},
      {{108, 234, 122, 242}, 2, "the small QZ on the fuselage"}}},
    {1, 8, {}},
    {1, 9, {{{30, 40, 475, 260}, 42, "the back fins' stripes, seven on each of six fish"}}},
    {1, 10, {}},
    {1, 11, {}},
    {1, 12, {}},
    {1, 13, {}},
    {1, 14, {}},
    {2,
     1,
     {{{170, 84, 196, 88}, 3, "the cat's forehead stripes"},
      {{165, 120, 200, 132}, 8, "the cat's whiskers"},
      {{15, 240, 497, 297}, 84, "the grass tufts' blades, fanning from one root"}}},
    {2, 2, {}},
    {2, 3, {{{240, 155, 272, 164}, 4, "the rabbit's whiskers, fanning in pairs"}}},
    {2, 4, {}},
    {2, 5, {}},
    {2, 6, {}},
    {2, 7, {}},
    {2, 8, {}},
    {2, 9, {}},
    {2, 10, {}},
    {2, 11, {}},
    {2, 12, {}},
    {2, 13, {}},
    {2, 14, {}},
    {2, 15, {}},
};

// The end comes first because it is the point tested against the boxes; the other outline's point
// plays no part there.
std::string where(const NearMiss& miss) {
    return std::to_string(miss.end.x) + "," + std::to_string(miss.end.y) + " (gap " +
           std::to_string(miss.gap) + " to " + std::to_string(miss.other.x) + "," +
           std::to_string(miss.other.y) + ")";
}

TEST(PictureNearMisses, OnlyTheGapsEachPictureIsAllowed) {
    std::size_t next_row = 0;
    for (int page_number = 1; page_number <= 2; ++page_number) {
        for (int number = 1; number <= pictures_on_book_page(page_number); ++number, ++next_row) {
            // Must come before the two checks below, which index the table: a failed ASSERT leaves
            // the test, so they never read past its end.
            ASSERT_LT(next_row, std::size(rows)) << "a row for every picture";
            ASSERT_EQ(rows[next_row].page, page_number) << "rows in picture order";
            ASSERT_EQ(rows[next_row].number, number) << "rows in picture order";
        }
    }
    EXPECT_EQ(next_row, std::size(rows)) << "a row for every picture, and no more";
    for (const PictureRow& row : rows) {
        Easel easel;
        const auto before = std::make_unique<Page>();
        draw_gallery_picture(easel, row.page, row.number, *before);
        // Refers into the easel's own display, so the easel has to live as long as the lint uses
        // the page.
        const Page& page = easel.machine().display().pages[0];
        const OutlineLint lint = lint_outlines(page, region_area, find_regions(page, region_area));
        const std::string picture =
            "page " + std::to_string(row.page) + " picture " + std::to_string(row.number);
        // One counter per box, in the same order: page 2 picture 1 starts at 0, 0, 0 and must end
        // at 3, 8, 84.
        std::vector<int> held(row.allowed.size(), 0);
        for (const NearMiss& miss : lint.near_misses) {
            std::size_t box = 0;
            // Where boxes overlap, the earlier one takes the miss, so their order can change the
            // counts.
            while (box < row.allowed.size() &&
                   !row.allowed[box].box.contains(miss.end.x, miss.end.y)) {
                ++box;
            }
            if (box == row.allowed.size()) {
                ADD_FAILURE() << picture << ": a near miss at " << where(miss);
            } else {
                ++held[box];
            }
        }
        for (std::size_t box = 0; box < row.allowed.size(); ++box) {
            EXPECT_EQ(held[box], row.allowed[box].count)
                << picture << ": near misses of " << row.allowed[box].why;
        }
    }
}

} // namespace
} // namespace pip
