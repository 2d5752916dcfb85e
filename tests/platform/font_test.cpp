#include "platform/font.h"
#include "platform/machine.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

bool ink(const Glyph& g, int column, int row) {
    return (g[static_cast<std::size_t>(row)] >> (7 - column) & 1) != 0;
}

// The frame characters are only the lines the screen layout counts on: every ink pixel lies on
// one of the listed segments (pixel columns c1-c2, rows r1-r2 of the cell) and every segment is
// fully inked.
TEST(Font, FrameCharactersAreExactlyTheirLines) {
    struct Segment {
        int c1, r1, c2, r2;
    };
    struct Case {
        int code;
        const char* name;
        std::vector<Segment> lines;
    };
    const Case cases[] = {
        {179, "single vertical", {{3, 0, 4, 7}}},
        {196, "single horizontal", {{0, 3, 7, 4}}},
        {218, "single top-left", {{3, 3, 7, 4}, {3, 3, 4, 7}}},
        {191, "single top-right", {{0, 3, 4, 4}, {3, 3, 4, 7}}},
        {192, "single bottom-left", {{3, 0, 4, 4}, {3, 3, 7, 4}}},
        {217, "single bottom-right", {{3, 0, 4, 4}, {0, 3, 4, 4}}},
        {186, "double vertical", {{2, 0, 3, 7}, {5, 0, 6, 7}}},
        {205, "double horizontal", {{0, 2, 7, 2}, {0, 4, 7, 4}}},
        // Corners: outer line pair first, then the inner pair.
        {201, "double top-left", {{2, 2, 7, 2}, {2, 2, 3, 7}, {5, 4, 7, 4}, {5, 4, 6, 7}}},
        {187, "double top-right", {{0, 2, 6, 2}, {5, 2, 6, 7}, {0, 4, 3, 4}, {2, 4, 3, 7}}},
        {200, "double bottom-left", {{2, 0, 3, 4}, {2, 4, 7, 4}, {5, 0, 6, 2}, {5, 2, 7, 2}}},
        {188, "double bottom-right", {{5, 0, 6, 4}, {0, 4, 6, 4}, {2, 0, 3, 2}, {0, 2, 3, 2}}},
        {219, "full block", {{0, 0, 7, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Glyph& g = glyph(static_cast<std::uint8_t>(c.code));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                bool on_a_line = false;
                for (const Segment& s : c.lines) {
                    on_a_line = on_a_line ||
                                (column >= s.c1 && column <= s.c2 && row >= s.r1 && row <= s.r2);
                }
                EXPECT_EQ(ink(g, column, row), on_a_line) << "column " << column << " row " << row;
            }
        }
    }
}

TEST(Font, PrintableCodesHaveInkAndOthersAreBlank) {
    const std::string drawn_above_ascii = "\xB3\xBA\xBB\xBC\xBF\xC0\xC4\xC8\xC9\xCD\xD9\xDA\xDB";
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = glyph(static_cast<std::uint8_t>(code));
        const bool blank = g == Glyph{};
        const bool drawn = (code > 32 && code < 127) ||
                           drawn_above_ascii.find(static_cast<char>(code)) != std::string::npos;
        EXPECT_EQ(blank, !drawn) << "code " << code;
    }
}

// Text on the screen reads well only if glyphs keep clear of their neighbours: the right-hand
// column stays blank, and the bottom row is left to the descenders (and to the comma and the
// underscore, which sit low on purpose).
TEST(Font, GlyphsLeaveRoomForTheirNeighbours) {
    const std::string low = "gjpqy,_";
    for (int code = 33; code < 127; ++code) {
        const Glyph& g = glyph(static_cast<std::uint8_t>(code));
        const auto ch = static_cast<char>(code);
        bool right_column = false;
        for (int row = 0; row < 8; ++row) {
            right_column = right_column || ink(g, 7, row);
        }
        EXPECT_EQ(right_column, ch == '_') << ch;
        EXPECT_EQ(g[7] != 0, low.find(ch) != std::string::npos) << ch;
    }
}

// A frame as the screen's framed boxes print it: corners and horizontals on the top and bottom
// rows, a vertical at each side of the rows between.
void print_frame(Machine& m, int top, int bottom, int left, int width, bool double_line) {
    const char* parts = double_line ? "\xC9\xCD\xBB\xBA\xC8\xBC" : "\xDA\xC4\xBF\xB3\xC0\xD9";
    const auto across = [&](int row, char first, char last) {
        m.move_text_cursor(row, left);
        m.print_text(first + std::string(static_cast<std::size_t>(width), parts[1]) + last);
    };
    across(top, parts[0], parts[2]);
    across(bottom, parts[4], parts[5]);
    for (int row = top + 1; row < bottom; ++row) {
        m.move_text_cursor(row, left);
        m.print_text(std::string(1, parts[3]));
        m.move_text_cursor(row, left + width + 1);
        m.print_text(std::string(1, parts[3]));
    }
}

// The pixels of colour 0 reached from a start through up, down, left and right neighbours:
// what a flood fill bounded by the frame's colour would paint.
std::vector<bool> walk(const Machine& m, Point start) {
    std::vector<bool> reached(page_pixels, false);
    std::vector<Point> todo{start};
    while (!todo.empty()) {
        const Point p = todo.back();
        todo.pop_back();
        if (p.x < 0 || p.x >= page_width || p.y < 0 || p.y >= page_height) {
            continue;
        }
        const auto at = static_cast<std::size_t>(p.y * page_width + p.x);
        if (reached[at] || m.pixel(p.x, p.y) != 0) {
            continue;
        }
        reached[at] = true;
        todo.insert(todo.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    return reached;
}

// A fill started inside a frame stays inside it: the region reached is exactly the outline's
// inside (for the channel between double lines, a ring one pixel wide), so the innermost lines
// are where the pictures expect them and no corner lets a fill through.
TEST(Font, FramesAreClosedOutlinesWithTheirLinesInPlace) {
    struct Box {
        int top, bottom, left, width;
    };
    struct Case {
        const char* name;
        bool double_line;
        std::vector<Box> boxes;
        Point start;
        Rect region;
        std::optional<Rect> hole;
    };
    const Box drawing_area{4, 38, 2, 60};
    const Case cases[] = {
        {"inside the double drawing-area frame",
         true,
         {drawing_area},
         {200, 150},
         {15, 29, 497, 297},
         {}},
        {"between the double lines",
         true,
         {drawing_area},
         {12, 150},
         {12, 27, 500, 299},
         Rect{13, 28, 499, 298}},
        {"inside a single frame", false, {drawing_area}, {200, 150}, {13, 29, 498, 298}, {}},
        {"the strip under the YES box's divider",
         false,
         {{24, 27, 22, 7}, {26, 27, 22, 7}},
         {182, 210},
         {173, 205, 234, 210},
         {}},
        {"the strip under the NO box's divider",
         false,
         {{24, 27, 33, 7}, {26, 27, 33, 7}},
         {268, 209},
         {261, 205, 322, 210},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        Machine m(host);
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(80, 43);
        m.set_colours(7);
        for (const Box& b : c.boxes) {
            print_frame(m, b.top, b.bottom, b.left, b.width, c.double_line);
        }
        const std::vector<bool> reached = walk(m, c.start);
        int wrong = 0;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                const bool expected =
                    c.region.contains(x, y) && !(c.hole && c.hole->contains(x, y));
                if (reached[static_cast<std::size_t>(y * page_width + x)] != expected &&
                    wrong++ < 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") reached: " << !expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace pip
