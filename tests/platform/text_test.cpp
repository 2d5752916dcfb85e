#include "platform/font.h"
#include "platform/machine.h"
#include "test_host.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace pip {
namespace {

constexpr char block = '\xDB';

// A machine in the working screen's text set-up: graphics, 80x43 cells over the page.
struct Grid {
    TestHost host;
    Machine m{host};
    Grid() {
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(80, 43);
    }
    void paint_all(int colour) { m.draw_line({0, 0}, {639, 349}, colour, LineShape::filled_box); }
    void print_at(int row, int column, std::string_view text, int colour,
                  LineEnd end = LineEnd::no) {
        m.set_colours(colour);
        m.move_text_cursor(row, column);
        m.print_text(text, end);
    }
    // The colour of a cell when all its 64 pixels share one, else -1.
    int cell(int row, int column) const {
        const int x0 = 8 * (column - 1), y0 = 8 * (row - 1);
        const int colour = m.pixel(x0, y0);
        for (int y = y0; y < y0 + 8; ++y) {
            for (int x = x0; x < x0 + 8; ++x) {
                if (m.pixel(x, y) != colour) {
                    return -1;
                }
            }
        }
        return colour;
    }
};

TEST(TextGrid, PrintPaintsWholeCellsGlyphInForegroundRestBlack) {
    Grid g;
    g.paint_all(9);
    g.print_at(2, 3, "Hg", 12);
    for (int i = 0; i < 2; ++i) {
        const Glyph& rows = glyph(static_cast<std::uint8_t>("Hg"[i]));
        const int x0 = 16 + 8 * i;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const bool ink = (rows[static_cast<std::size_t>(r)] >> (7 - c) & 1) != 0;
                EXPECT_EQ(g.m.pixel(x0 + c, 8 + r), ink ? 12 : 0) << i << ": " << c << "," << r;
            }
        }
    }
    // The cells around keep what was there.
    for (const Point p : {Point{15, 12}, Point{32, 12}, Point{20, 7}, Point{20, 16}}) {
        EXPECT_EQ(g.m.pixel(p.x, p.y), 9) << p.x << "," << p.y;
    }
    // A blank glyph still paints its cell black; colours above 15 wrap into the 16 attributes.
    g.print_at(5, 5, std::string_view("\0", 1), 12);
    g.print_at(5, 6, std::string(1, block), 28);
    EXPECT_EQ(g.cell(5, 5), 0);
    EXPECT_EQ(g.cell(5, 6), 12);
}

TEST(TextGrid, LineEndAndWrapping) {
    Grid g;
    // Without a line end the next print continues on the same row; with one, it starts the
    // next row at column 1.
    g.print_at(5, 10, std::string(2, block), 2);
    g.m.print_text(std::string(1, block), LineEnd::yes);
    g.m.print_text(std::string(1, block), LineEnd::no);
    EXPECT_EQ(g.cell(5, 12), 2);
    EXPECT_EQ(g.cell(6, 1), 2);
    EXPECT_EQ(g.cell(6, 2), 0);

    // A print running past column 80 goes on at the start of the next row.
    g.print_at(10, 79, std::string(3, block), 4);
    EXPECT_EQ(g.cell(10, 80), 4);
    EXPECT_EQ(g.cell(11, 1), 4);
    EXPECT_EQ(g.cell(11, 2), 0);

    // A full row of 80 followed by a line end moves down one row, not two: the palette show
    // blanks the screen that way, line by line.
    g.print_at(20, 1, std::string(80, block), 5, LineEnd::yes);
    g.m.print_text(std::string(1, block), LineEnd::no);
    EXPECT_EQ(g.cell(21, 1), 5);
    EXPECT_EQ(g.cell(22, 1), 0);
}

TEST(TextGrid, LineEndOnTheBottomRowScrollsTheGridUp) {
    Grid g;
    for (int x = 0; x < page_width; ++x) {
        g.m.plot_point(x, 347, 9); // below the grid's 43 rows
    }
    g.print_at(1, 1, std::string(1, block), 3);
    g.print_at(2, 1, std::string(1, block), 4);
    g.print_at(43, 5, std::string(1, block), 6);
    g.print_at(43, 1, std::string(1, block), 2, LineEnd::yes);

    EXPECT_EQ(g.cell(1, 1), 4); // row 1 scrolled off, row 2 took its place
    EXPECT_EQ(g.cell(42, 1), 2);
    EXPECT_EQ(g.cell(42, 5), 6);
    for (int column = 1; column <= 80; ++column) {
        ASSERT_EQ(g.cell(43, column), 0) << column;
    }
    EXPECT_EQ(g.m.pixel(100, 347), 9);
    // The cursor stays on the bottom row, at its start.
    g.m.print_text(std::string(1, block), LineEnd::no);
    EXPECT_EQ(g.cell(43, 1), 2);
}

// print_number prints exactly what print_text prints for the text "blank or minus, digits,
// blank" followed by a line end.
TEST(TextGrid, PrintNumberIsSignDigitsBlank) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {5, " 5 "},         {-12, "-12 "},       {0, " 0 "},
        {32767, " 32767 "}, {-32768, "-32768 "}, {INT_MIN, "-2147483648 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Grid numbered, printed;
        for (Grid* g : {&numbered, &printed}) {
            g->paint_all(9); // so that the blanks show
            g->m.set_colours(13);
            g->m.move_text_cursor(40, 71);
        }
        numbered.m.print_number(c.value);
        printed.m.print_text(c.text, LineEnd::yes);
        for (Grid* g : {&numbered, &printed}) {
            g->m.print_text("x", LineEnd::no);
        }
        EXPECT_TRUE(numbered.m.display().pages[0] == printed.m.display().pages[0]);
    }
}

// clear_screen blanks only the clip rectangle's pixels that are on the page, and homes the
// cursor.
TEST(TextGrid, ClearScreenHonoursTheClipAndHomesTheCursor) {
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        Rect cleared; // x1 > x2: nothing
    };
    const Case cases[] = {
        {"no clip", {}, {0, 0, 639, 349}},
        {"inside the page", Rect{100, 50, 200, 120}, {100, 50, 200, 120}},
        {"over the top-left corner", Rect{-20, -30, 30, 40}, {0, 0, 30, 40}},
        {"over the bottom-right corner", Rect{600, 300, 900, 500}, {600, 300, 639, 349}},
        {"left of the page", Rect{-100, 10, -50, 20}, {1, 0, 0, 0}},
        {"below the page", Rect{10, 400, 20, 500}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        g.paint_all(5);
        if (c.clip) {
            g.m.set_clip_rectangle(c.clip->x1, c.clip->y1, c.clip->x2, c.clip->y2);
        }
        g.m.move_text_cursor(30, 40);
        g.m.clear_screen();
        int wrong = 0;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                wrong += g.m.pixel(x, y) != (c.cleared.contains(x, y) ? 0 : 5);
            }
        }
        EXPECT_EQ(wrong, 0);
        g.m.clear_clip_rectangle();
        g.m.set_colours(14);
        g.m.print_text(std::string(1, block), LineEnd::no);
        EXPECT_EQ(g.cell(1, 1), 14);
    }
}

// No cursor position, grid size or text reaches outside the grid: the rows of the page below
// the 43 rows stay as they were.
TEST(TextGrid, OutlandishCursorsAndGridsStayOnTheGrid) {
    Grid g;
    g.paint_all(9);
    const std::string long_text(500, block);
    for (const auto& [columns, rows] : {std::pair{0, 0}, {-5, 1000}, {1000, 43}, {80, 43}}) {
        g.m.set_text_grid(columns, rows);
        for (const auto& [row, column] :
             {std::pair{0, 0}, {-7, 90}, {44, 81}, {INT_MAX, INT_MIN}}) {
            g.m.move_text_cursor(row, column);
            g.m.print_text(long_text, LineEnd::yes);
            g.m.print_number(-1);
        }
    }
    for (int x = 0; x < page_width; ++x) {
        ASSERT_EQ(g.m.pixel(x, 344), 9) << x;
    }
}

// The 80x25 text mode of the closing screen keeps characters and attributes, not pixels.
TEST(TextMode, CellsTakeCodesAndAttributes) {
    TestHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::text);
    m.set_text_grid(80, 25);
    const auto cell = [&](int row, int column) {
        return m.display().text[static_cast<std::size_t>((row - 1) * 80 + column - 1)];
    };

    m.set_colours(1, 7);
    m.move_text_cursor(4, 31);
    m.print_text("PIP", LineEnd::no);
    m.set_colours(26, 0); // colour 10, blinking
    m.print_text("!", LineEnd::yes);
    EXPECT_EQ(cell(4, 31).code, 'P');
    EXPECT_EQ(cell(4, 31).attribute, 0x71);
    EXPECT_EQ(cell(4, 33).code, 'P');
    EXPECT_EQ(cell(4, 34).code, '!');
    EXPECT_EQ(cell(4, 34).attribute, 0x8A);
    EXPECT_EQ(cell(4, 35).code, ' ');
    EXPECT_TRUE(m.display().pages[0] == Page{});

    // The bottom row scrolls like the graphics grid.
    m.set_colours(14, 4);
    m.move_text_cursor(25, 1);
    m.print_text("Z", LineEnd::yes);
    EXPECT_EQ(cell(24, 1).code, 'Z');
    EXPECT_EQ(cell(24, 1).attribute, 0x4E);
    EXPECT_EQ(cell(25, 1).code, ' ');
    EXPECT_EQ(cell(3, 34).code, '!');

    // Clearing blanks every cell and homes the cursor.
    m.clear_screen();
    for (const TextCell& c : m.display().text) {
        ASSERT_EQ(c.code, ' ');
    }
    m.print_text("Q", LineEnd::no);
    EXPECT_EQ(cell(1, 1).code, 'Q');
}

} // namespace
} // namespace pip
