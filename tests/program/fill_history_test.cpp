// The history of fills on small made-up pages: what a step keeps, what taking it back gives, and
// how many steps there are room for.
#include "program/fill_history.h"

#include <gtest/gtest.h>
#include <memory>

namespace pip {
namespace {

// Colours colour into row y from x, count pixels.
void paint(Page& page, int y, int x, int count, std::uint8_t colour) {
    for (int i = 0; i < count; ++i) {
        page[static_cast<std::size_t>(y * page_width + x + i)] = colour;
    }
}

void put_back(Page& page, const std::vector<FillHistory::Run>& runs) {
    for (const FillHistory::Run& run : runs) {
        for (std::size_t i = 0; i < run.colours.size(); ++i) {
            page[static_cast<std::size_t>(run.y * page_width + run.x) + i] = run.colours[i];
        }
    }
}

class FillHistoryTest : public testing::Test {
  protected:
    // One fill: before, the change, after.
    void fill(int y, int x, int count, std::uint8_t colour) {
        history.before_fill(*page);
        paint(*page, y, x, count, colour);
        history.after_fill(*page);
    }

    FillHistory history;
    std::unique_ptr<Page> page = std::make_unique<Page>();
};

TEST_F(FillHistoryTest, TakingTheStepsBackGivesEachPageBeforeInTurn) {
    // A patterned page under the fills, so that every old colour counts, odd runs and the page's
    // last pixel among them.
    for (int i = 0; i < page_pixels; ++i) {
        (*page)[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 % 16);
    }
    const Page start = *page;
    fill(0, 0, 3, 10);
    fill(349, 637, 3, 12);
    const Page after_two = *page;
    fill(100, 5, 201, 15);
    fill(101, 5, 1, 15);
    ASSERT_EQ(history.steps(), 4u);

    put_back(*page, history.take_newest());
    put_back(*page, history.take_newest());
    EXPECT_TRUE(*page == after_two);
    put_back(*page, history.take_newest());
    put_back(*page, history.take_newest());
    EXPECT_TRUE(*page == start);
    EXPECT_TRUE(history.take_newest().empty()) << "nothing left to take back";
}

TEST_F(FillHistoryTest, AStepKeepsWhatItsFillChangedHalfAByteAPixel) {
    fill(10, 20, 1000, 9); // a run across two rows
    EXPECT_LT(history.bytes(), 2 * 6 + 1000 / 2 + 64);
    fill(10, 20, 1000, 9); // the same fill again changes nothing
    EXPECT_EQ(history.steps(), 1u) << "a fill that changed nothing is no step";
}

TEST_F(FillHistoryTest, TheOldestStepsGoOnceTheHistoryIsFull) {
    for (std::size_t i = 0; i < FillHistory::most_steps + 5; ++i) {
        fill(static_cast<int>(i), 0, 1, 1);
    }
    EXPECT_EQ(history.steps(), FillHistory::most_steps);
    std::size_t taken = 0;
    int oldest_row = -1;
    for (auto runs = history.take_newest(); !runs.empty(); runs = history.take_newest()) {
        oldest_row = runs.front().y;
        ++taken;
    }
    EXPECT_EQ(taken, FillHistory::most_steps);
    EXPECT_EQ(oldest_row, 5) << "the first five fills went";
    history.clear();
    EXPECT_EQ(history.steps(), 0u);
}

} // namespace
} // namespace pip
