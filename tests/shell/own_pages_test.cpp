/*
 * Drives the whole program with scripted clicks to check the chooser pages that hold own pictures,
 * from page 3 on. A test hands the program its pictures through a pointer or a feed, then lays
 * clicks and looks at the screen on the host's time line. Nothing happens until run() plays that
 * line. The lambdas then store what they saw in locals, which are checked after the run. Times
 * matter: a look has to fall after the click it judges and before the next one.
 */
#include "pictures/chooser_cells.h"
#include "pictures/own_pages.h"
#include "pictures/sheet.h"
#include "shell/click_points.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

using namespace click_points;

// Either side of the first picture's diagonal.
constexpr Point upper_right{450, 60};
// Stays 0 when upper_right is filled, which shows that the diagonal holds the fill back.
constexpr Point lower_left{60, 270};

// What a cell's pick rectangle shows: its frame's lines in colour 4 run through it.
std::set<int> cell_colours(const Page& page, int cell) {
    std::set<int> colours = colours_in(page, chooser_pick_rectangle(cell));
    // With the frame colour gone, an empty cell gives {0} and a cell with a picture gives 0 plus
    // its drawing colour. A picture drawn in colour 4 would therefore count as empty.
    colours.erase(4);
    return colours;
}

// Sixteen own pictures, so pages 3 (full) and 4 (one picture, fourteen empty cells). The first
// is a frame cut in two by its diagonal; the rest are single dots.
OwnPictures sixteen_pictures() {
    OwnPictures own;
    Sheet frame(400, 300);
    frame.box(0, 0, 399, 299);
    frame.line(0, 0, 399, 299);
    own.pictures.push_back(make_own_picture("frame", convert_image(frame.view())));
    Sheet dot(3, 3);
    dot.ink(1, 1);
    // Adds fifteen dots after the frame, so the indices run from 0 to 15: page 3 shows 0 to 14,
    // and index 15 is the one in cell 1 of page 4.
    for (int i = 2; i <= 16; ++i) {
        own.pictures.push_back(make_own_picture("dot", convert_image(dot.view())));
    }
    return own;
}

// The picture's outline in colour 7 and nothing else, no fill, in the drawing area.
bool shows_alone(const Page& page, const OwnPicture& picture) {
    for (int y = own_picture_area.y1; y <= own_picture_area.y2; ++y) {
        for (int x = own_picture_area.x1; x <= own_picture_area.x2; ++x) {
            // The outline is asked with screen coordinates, without an offset. A pixel fails both
            // when ink is missing and when a fill or leftover colour stands where there is no ink.
            if (pixel_of(page, x, y) != (picture.outline.inked(x, y) ? 7 : 0)) {
                return false;
            }
        }
    }
    return true;
}

TEST(OwnPages, PageButtonRunsThroughTheOwnPagesAndBackToPageOne) {
    const OwnPictures own = sixteen_pictures();
    Session s;
    s.program.own_pictures = &own;
    std::vector<int> seen;
    bool page_four_checked = false;
    for (int i = 0; i < 4; ++i) {
        // Clicks fall at 0.2, 3.2, 6.2 and 9.2, and each page is read 2.8 s later, at 3.0, 6.0,
        // 9.0 and 12.0, just before the next click.
        const double t = 0.2 + 3.0 * i;
        s.host.click(t, page_button.x, page_button.y).call(t + 2.8, [&s, &seen] {
            const int page = s.state().current_page;
            seen.push_back(page);
            EXPECT_TRUE(shows_text(s.page(0), 41, 57, "Page " + std::to_string(page), 11));
        });
    }
    // 9.1 lies between the third reading at 9.0 and the fourth click at 9.2, the only gap in which
    // page 4 is known to be up. The host sorts events by time, so adding this one after the loop
    // does no harm.
    s.host.call(9.1, [&] {
        // Page 4 holds the sixteenth picture in cell 1 and leaves the other cells empty.
        page_four_checked = true;
        EXPECT_EQ(cell_colours(s.page(0), 1).size(), 2u) << "a dot on black";
        for (int cell = 2; cell <= chooser_cells; ++cell) {
            EXPECT_EQ(cell_colours(s.page(0), cell), (std::set<int>{0})) << "cell " << cell;
        }
    });
    s.host.until(13.0);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1}));
    // The checks for page 4 sit in a callback; if it never ran they would fail nothing, so the
    // flag proves that it did.
    EXPECT_TRUE(page_four_checked);
}

TEST(OwnPages, AnEmptyCellDoesNothingAndAFullOneOpensItsPicture) {
    // Declared before the session because the program keeps only a pointer to it; locals are
    // destroyed in reverse order, so the pictures outlast the program.
    const OwnPictures own = sixteen_pictures();
    Session s;
    s.program.own_pictures = &own;
    bool still_choosing = false;
    s.host.click(0.2, page_button.x, page_button.y)
        .click(3.2, page_button.x, page_button.y)
        .click(6.2, page_button.x, page_button.y)
        .click(9.2, cell_2.x, cell_2.y)
        .call(10.0,
              [&] {
                  // Taken at 10.0, after the click on empty cell 2 and before the one on cell 1,
                  // so a picture opened by the wrong click can't be mistaken for the right one.
                  still_choosing = s.state().picture_number == 0 &&
                                   shows_text(s.page(0), 41, 57, "Page 4", 11) &&
                                   cell_colours(s.page(0), 1).size() == 2;
              })
        .click(10.2, cell_1.x, cell_1.y)
        .until(11.0);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(still_choosing);
    EXPECT_EQ(s.state().current_page, 4);
    // The number is the cell within the page, not the place in the whole list: the sixteenth
    // picture, index 15, is number 1 of page 4.
    EXPECT_EQ(s.state().picture_number, 1);
    EXPECT_TRUE(shows_alone(s.page(0), own.pictures[15]));
}

TEST(OwnPages, APictureFillsRegionByRegionClearRedrawsItAndNewPictureGoesBackToItsPage) {
    const OwnPictures own = sixteen_pictures();
    Session s;
    s.program.own_pictures = &own;
    bool drawn = false, filled_alone = false, cleared = false, back_on_page_three = false;
    s.host.click(0.2, page_button.x, page_button.y)
        .click(3.2, page_button.x, page_button.y)
        .click(6.2, cell_1.x, cell_1.y)
        .call(7.0, [&] { drawn = shows_alone(s.page(0), own.pictures[0]); })
        .click(7.2, upper_right.x, upper_right.y)
        .call(8.0,
              [&] {
                  // Any colour but 0 will do for the filled side, so the check doesn't depend on
                  // which fill is current.
                  filled_alone = pixel_of(s.page(0), upper_right.x, upper_right.y) != 0 &&
                                 pixel_of(s.page(0), lower_left.x, lower_left.y) == 0;
              })
        .click(8.2, clear_button.x, clear_button.y)
        .click(9.7, yes.x, yes.y)
        .call(12.0, [&] { cleared = shows_alone(s.page(0), own.pictures[0]); })
        .click(12.2, new_picture_button.x, new_picture_button.y)
        .click(13.7, yes.x, yes.y)
        .call(16.0,
              [&] {
                  // The last cell is looked at too, so the page must have been redrawn to its end
                  // and not just had its label changed.
                  back_on_page_three = shows_text(s.page(0), 41, 57, "Page 3", 11) &&
                                       cell_colours(s.page(0), 15).size() == 2;
              })
        .until(16.1);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(filled_alone);
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(back_on_page_three);
    EXPECT_EQ(s.state().current_page, 3);
}

TEST(OwnPages, APageOpenedBeforeItsPicturesCameShowsWhatHasComeAndTheRestAsTheyCome) {
    // Sixteen pictures on their way, handed over in two lots at times the test sets.
    class Feed final : public OwnPictureFeed {
      public:
        Feed() { pictures_.coming = 16; }
        const OwnPictures& pictures() const override { return pictures_; }
        void begin() override {}
        // Moves the waiting lot into the list and returns the index of its first picture, or
        // nothing when no lot waits. The two lots here give 0 and then 3.
        std::optional<std::size_t> take_changes() override {
            if (ready.empty()) {
                return std::nullopt;
            }
            // Read before the loop, since the appending changes the size.
            const std::size_t first = pictures_.pictures.size();
            for (OwnPicture& picture : ready) {
                pictures_.pictures.push_back(std::move(picture));
                // Keeps the pictures that are here plus those still coming at 16: 3 and 13 after
                // the first lot, 16 and 0 after the second.
                --pictures_.coming;
            }
            // The entries have been moved from; left in place, they would be appended again at the
            // next call.
            ready.clear();
            return first;
        }
        std::vector<OwnPicture> ready;

      private:
        OwnPictures pictures_;
    } feed;
    OwnPictures all = sixteen_pictures();
    const auto hand_over = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // Copies, so the full set stays whole; from is included and to is not, which makes
            // lots of three and thirteen.
            feed.ready.push_back(all.pictures[i]);
        }
    };
    Session s;
    s.program.own_picture_feed = &feed;
    // Points at the feed's own list, the one take_changes() appends to, so the program sees it
    // grow without the pointer being set again.
    s.program.own_pictures = &feed.pictures();
    std::vector<std::size_t> filled_cells_seen;
    const auto filled_cells = [&] {
        std::size_t filled = 0;
        for (int cell = 1; cell <= chooser_cells; ++cell) {
            // The comparison is made first, then 1 or 0 is added; a cell counts as filled when it
            // shows anything besides 0 and the frame's 4.
            filled += cell_colours(s.page(0), cell) != std::set<int>{0} ? 1 : 0;
        }
        filled_cells_seen.push_back(filled);
    };
    s.host.click(0.2, page_button.x, page_button.y)
        .click(3.2, page_button.x, page_button.y)
        .call(6.0, filled_cells)
        .call(6.1, [&] { hand_over(0, 3); })
        .call(7.0, filled_cells)
        .click(7.2, cell_7.x, cell_7.y) // not come yet: nothing happens
        .call(8.0, [&] { hand_over(3, 16); })
        .call(9.0, filled_cells)
        .call(9.1, [&] { EXPECT_TRUE(shows_text(s.page(0), 41, 57, "Page 3", 11)); })
        .click(9.2, page_button.x, page_button.y)
        .call(12.0, filled_cells)
        .until(12.1);
    EXPECT_FALSE(s.run());
    // Page 3 empty, then three cells, then all fifteen; page 4 has its one.
    EXPECT_EQ(filled_cells_seen, (std::vector<std::size_t>{0, 3, 15, 1}));
    EXPECT_EQ(s.state().picture_number, 0) << "the empty cell opened nothing";
    EXPECT_EQ(s.state().current_page, 4);
}

} // namespace
} // namespace pip
