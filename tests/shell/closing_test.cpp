#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace pip {
namespace {

const TextCell& cell(const Display& d, int row, int column) {
    return d.text[static_cast<std::size_t>((row - 1) * text_mode_columns + column - 1)];
}

std::string text_of(const Display& d, int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(cell(d, row, column + i).code);
    }
    return text;
}

// Quit on a chooser page ends at once on the closing notice.
TEST(ClosingScreen, NoticeInTheTextModeAfterQuit) {
    Session s;
    s.host.click(0.2, 30, 312).until(10.0);
    ASSERT_TRUE(s.run());
    const Display& d = s.machine().display();
    ASSERT_EQ(d.mode, ScreenMode::text);
    EXPECT_LT(s.host.now(), 2.0) << "no key is waited for";
    EXPECT_EQ(s.host.programs_ended, 1) << "the host is told once";
    EXPECT_EQ(text_of(d, 4, 31, 19), "  PIPPALOO COLORS  ");

    // The first cell of every line, in its colours: background in bits 4-6, blink in bit 7.
    struct Line {
        int row, column, attribute;
    };
    const Line lines[] = {
        {2, 31, 0x4E},  {4, 31, 0x71},  {7, 20, 0x06},  {10, 20, 0x0B}, {11, 20, 0x0B},
        {13, 27, 0x0E}, {13, 32, 0x8A}, {13, 36, 0x8A}, {13, 37, 0x0E}, {17, 23, 0x0F},
        {18, 23, 0x0F}, {20, 28, 0x0C}, {21, 28, 0x0C}, {23, 28, 0x0C},
    };
    for (const Line& l : lines) {
        EXPECT_EQ(cell(d, l.row, l.column).attribute, l.attribute)
            << "row " << l.row << ", column " << l.column;
    }
    EXPECT_EQ(cell(d, 4, 30).attribute, 0x07) << "the grey bar starts at column 31";
    EXPECT_EQ(cell(d, 4, 50).attribute, 0x07) << "and ends at column 49";

    // Nothing on the rows the notice leaves free.
    const std::set<int> notice_rows = {2, 4, 7, 10, 11, 13, 17, 18, 20, 21, 22, 23};
    for (int row = 1; row <= text_mode_rows; ++row) {
        if (!notice_rows.count(row)) {
            EXPECT_EQ(text_of(d, row, 1, 80), std::string(80, ' ')) << "row " << row;
        }
    }
}

// An end request (the window's close, SIGTERM) ends through the same notice when the host asks
// for it, and stops the program where it is when the host does not (a script run to its end).
TEST(ClosingScreen, AnEndRequestGoesThroughTheNoticeWhenTheHostAsks) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closes" : "stops");
        Session s;
        s.host.closes_after_end = closes;
        s.host.move(0.5, 300, 200).until(1.0);
        EXPECT_EQ(s.run(), closes);
        const Display& d = s.machine().display();
        EXPECT_EQ(d.mode, closes ? ScreenMode::text : ScreenMode::graphics);
        EXPECT_EQ(s.host.programs_ended, closes ? 1 : 0);
        if (closes) {
            EXPECT_EQ(text_of(d, 4, 31, 19), "  PIPPALOO COLORS  ");
        }
    }
}

// The grown-ups' lines tell where saved pictures went, and say nothing of files when none were
// saved; a long place keeps its end and stays on its own row.
TEST(ClosingScreen, GrownUpsLinesSayWherePicturesWereSaved) {
    const std::string long_place = "/srv/" + std::string(70, 'x') + "/Pippaloo Colors";
    struct Case {
        std::string place;
        std::string row_17;
        std::string row_18;
    };
    const Case cases[] = {
        {"", "Grown-ups: nothing to set up and nothing",
         "to tidy away. Just start the book again."},
        {"~/Pictures/Pippaloo Colors", "Grown-ups: the pictures saved today are in",
         "~/Pictures/Pippaloo Colors"},
        {long_place, "Grown-ups: the pictures saved today are in",
         "..." + long_place.substr(long_place.size() - 54)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Session s;
        s.host.saved_place = c.place;
        s.host.click(0.2, 30, 312).until(10.0);
        ASSERT_TRUE(s.run());
        const Display& d = s.machine().display();
        auto row_text = [&d](int row) {
            std::string text = text_of(d, row, 23, 58);
            return text.substr(0, text.find_last_not_of(' ') + 1);
        };
        EXPECT_EQ(row_text(17), c.row_17);
        EXPECT_EQ(row_text(18), c.row_18);
        EXPECT_EQ(text_of(d, 18, 1, 22), std::string(22, ' '));
        EXPECT_EQ(text_of(d, 19, 1, 80), std::string(80, ' ')) << "nothing runs over";
        EXPECT_EQ(text_of(d, 4, 31, 19), "  PIPPALOO COLORS  ") << "nothing scrolled";
        EXPECT_EQ(cell(d, 18, 23).attribute, 0x0F);
    }
}

} // namespace
} // namespace pip
