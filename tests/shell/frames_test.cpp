/*
 * Checks pixel by pixel what the frame and blanking routines leave on the page, using a real
 * Machine over a test host. The fixture sets up the text grid, each test draws, and the result is
 * compared in one of two ways. Boxes go through expect_frame, which writes the wanted character
 * codes into a CellMap, and expect_screen, which turns that map into pixels with the font. The
 * other drawing tests compare with pixel bounds written out by hand. The last test looks only at
 * the simulated time the calls spend.
 */
#include "platform/font.h"
#include "shell/frames.h"
#include "test_host.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace pip {
namespace {

constexpr int grid_columns = 80;
// Cells are 8 by 8 pixels, so 43 rows cover y 0 to 343; any page line below that belongs to no
// row.
constexpr int grid_rows = 43;

struct Grid : ::testing::Test {
    // The host stays declared before the machine: members are built in this order, and m is
    // constructed from it.
    TestHost host;
    Machine m{host};

    void SetUp() override {
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(grid_columns, grid_rows);
    }
    // Paints the whole page in one colour, so that blanked cells show.
    void paint_page(int colour) {
        m.draw_line({0, 0}, {page_width - 1, page_height - 1}, colour, LineShape::filled_box);
    }
};

// The character each cell of the grid should show, or 0 for a cell left alone.
using CellMap = std::array<std::array<int, grid_columns + 1>, grid_rows + 1>;

// Rows and columns count from 1, and top and bottom are both part of the frame. The width counts
// only the columns between the two sides.
struct Box {
    int top, bottom, left, width;
};

// A frame as the characters of its six kinds: corners, sides, verticals on the inner rows only.
void expect_frame(CellMap& cells, Box b, bool double_line) {
    // The right side stands one past the inner columns: left 2 and width 60 put it in column 63.
    // With width 0 it is the column next to the left side, and the horizontal loop below does
    // nothing.
    const int right = b.left + b.width + 1;
    const int horizontal = double_line ? 205 : 196;
    const int vertical = double_line ? 186 : 179;
    for (int c = b.left + 1; c < right; ++c) {
        cells[b.top][c] = horizontal;
        cells[b.bottom][c] = horizontal;
    }
    // With bottom == top + 1 this runs zero times, which is why a two-row box has corners but no
    // verticals.
    for (int r = b.top + 1; r < b.bottom; ++r) {
        cells[r][b.left] = vertical;
        cells[r][right] = vertical;
    }
    cells[b.top][b.left] = double_line ? 201 : 218;
    cells[b.top][right] = double_line ? 187 : 191;
    cells[b.bottom][b.left] = double_line ? 200 : 192;
    cells[b.bottom][right] = double_line ? 188 : 217;
}

// Every pixel of the page: framed cells show their glyph in colour on black, all other pixels
// are black.
void expect_screen(const Machine& m, const CellMap& cells, int colour) {
    int wrong = 0;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const int row = y / 8 + 1;
            const int column = x / 8 + 1;
            int want = 0;
            // The row test comes first because lines under the grid give row 44, one past the last
            // row of the map.
            if (row <= grid_rows && cells[row][column] != 0) {
                const Glyph& g = glyph(static_cast<std::uint8_t>(cells[row][column]));
                // The top bit of a glyph byte is its leftmost pixel: x 14 is pixel 6 of its cell,
                // so the byte is shifted right by 1.
                want = (g[static_cast<std::size_t>(y % 8)] >> (7 - x % 8) & 1) ? colour : 0;
            }
            // The count rises at each mismatch, but only the first five are printed, so a
            // misplaced frame does not flood the log.
            if (m.pixel(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << m.pixel(x, y)
                              << ", wants " << want;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Grid, FramedBoxPrintsExactlyItsBorderCells) {
    struct Case {
        const char* what;
        Box box;
        int colour;
        int style;
    };
    const Case cases[] = {
        {"drawing area, double", {4, 38, 2, 60}, 7, double_line},
        {"palette column, single", {6, 38, 64, 14}, 7, single_line},
        {"two rows: no vertical sides", {26, 27, 22, 7}, 15, single_line},
        {"width 0, two rows: corners only", {10, 11, 30, 0}, 12, single_line},
        {"width 0, three rows: sides touch", {10, 12, 30, 0}, 12, double_line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one page, and expect_screen looks at all of it, so ink left from the
        // case before would count as wrong.
        m.clear_screen();
        draw_framed_box(m, c.box.top, c.box.bottom, c.box.left, c.box.width, c.colour, c.style);
        CellMap cells{};
        expect_frame(cells, c.box, c.style == double_line);
        expect_screen(m, cells, c.colour);
        EXPECT_EQ(m.foreground(), c.colour) << "the frame's colour stays the text colour";
    }
}

// The pictures close their regions against these lines.
TEST_F(Grid, DrawingAreaFrameHasItsInnermostLinesWherePicturesExpectThem) {
    // The right side lands in column 63, whose pixels start at x 496, so its inner line at x 498
    // is pixel 2 of that cell. The bottom row 38 starts at y 296, which puts its inner line at y
    // 298.
    draw_framed_box(m, 4, 38, 2, 60, 7, double_line);
    for (int y = 29; y <= 297; ++y) {
        ASSERT_EQ(m.pixel(14, y), 7) << y;
        ASSERT_EQ(m.pixel(15, y), 0) << y;
        ASSERT_EQ(m.pixel(498, y), 7) << y;
        ASSERT_EQ(m.pixel(497, y), 0) << y;
    }
    for (int x = 15; x <= 497; ++x) {
        ASSERT_EQ(m.pixel(x, 28), 7) << x;
        ASSERT_EQ(m.pixel(x, 29), 0) << x;
        ASSERT_EQ(m.pixel(x, 298), 7) << x;
        ASSERT_EQ(m.pixel(x, 297), 0) << x;
    }
}

TEST_F(Grid, ClearDrawingAreaBlanksOnlyTheAreaAndRedrawsItsFrame) {
    paint_page(5);
    clear_drawing_area(m);
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            // Columns 2 to 63 and rows 4 to 38 in pixels: (2 - 1) * 8 = 8 up to 63 * 8 - 1 = 503,
            // and 24 up to 303.
            const bool in_area = x >= 8 && x <= 503 && y >= 24 && y <= 303;
            const bool interior = x >= 15 && x <= 497 && y >= 29 && y <= 297;
            const int p = m.pixel(x, y);
            if (!in_area) {
                ASSERT_EQ(p, 5) << "outside the area, (" << x << ", " << y << ")";
            } else if (interior) {
                ASSERT_EQ(p, 0) << "interior, (" << x << ", " << y << ")";
            } else {
                ASSERT_TRUE(p == 0 || p == 7) << "frame, (" << x << ", " << y << ")";
            }
        }
    }
}

// Fifteen colour-4 frames at the pixel bounds of the chooser cells, each with ink along its four
// edges and blank cells inside, room for a thumbnail.
TEST_F(Grid, ChooserFramesSurroundEveryPickRectangle) {
    paint_page(5);
    clear_drawing_area(m);
    draw_chooser_frames(m);
    // Inclusive pixel bounds on cell edges: x 40 to 119 is columns 6 to 15, and y 48 to 119 is
    // rows 7 to 15. Neighbouring frames are one blank cell apart.
    const std::array<std::array<int, 2>, 3> frame_rows = {{{48, 119}, {128, 199}, {208, 279}}};
    const std::array<std::array<int, 2>, 5> frame_columns = {
        {{40, 119}, {128, 207}, {216, 295}, {304, 383}, {392, 471}}};
    for (const auto& fr : frame_rows) {
        for (const auto& fc : frame_columns) {
            SCOPED_TRACE(::testing::Message() << "frame x " << fc[0] << ", y " << fr[0]);
            // Some ink of the frame in each of its four border strips (the cells at its edges).
            auto has_ink = [&](int x1, int y1, int x2, int y2) {
                for (int y = y1; y <= y2; ++y) {
                    for (int x = x1; x <= x2; ++x) {
                        if (m.pixel(x, y) == 4) {
                            return true;
                        }
                    }
                }
                return false;
            };
            EXPECT_TRUE(has_ink(fc[0], fr[0], fc[1], fr[0] + 7));
            EXPECT_TRUE(has_ink(fc[0], fr[1] - 7, fc[1], fr[1]));
            EXPECT_TRUE(has_ink(fc[0], fr[0], fc[0] + 7, fr[1]));
            EXPECT_TRUE(has_ink(fc[1] - 7, fr[0], fc[1], fr[1]));
            for (int y = fr[0] + 8; y <= fr[1] - 8; ++y) {
                for (int x = fc[0] + 8; x <= fc[1] - 8; ++x) {
                    ASSERT_EQ(m.pixel(x, y), 0) << "(" << x << ", " << y << ")";
                }
            }
        }
    }
    EXPECT_EQ(m.pixel(14, 150), 7) << "the drawing area keeps its double frame";
}

// Rows, columns and widths far off the grid print what lands on it and return.
TEST_F(Grid, FramesAndBlanksOffTheGridEndQuickly) {
    constexpr int big = std::numeric_limits<int>::max();
    constexpr int small = std::numeric_limits<int>::min();
    // In order: everything extreme, top below bottom with a negative width, a box enclosing the
    // whole grid, one running off its right and lower edges, and a negative width at an ordinary
    // place.
    const std::array<std::array<int, 4>, 5> boxes = {{{small, big, small, big},
                                                      {big, small, big, small},
                                                      {-5, 100, -3, 1000},
                                                      {40, 45, 75, 20},
                                                      {4, 38, 2, -7}}};
    for (const auto& b : boxes) {
        // The host's count is simulated time and runs on from box to box, so each one is measured
        // from its own start.
        const double before = host.spent;
        draw_framed_box(m, b[0], b[1], b[2], b[3], 99, 2);
        blank_cells(m, b[0], b[1], b[2], b[3]);
        EXPECT_LT(host.spent - before, 1.0) << b[0] << " " << b[1] << " " << b[2] << " " << b[3];
    }
}

} // namespace
} // namespace pip
