#include "platform/machine.h"
#include "platform/pace.h"
#include "test_host.h"

#include <climits>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace pip {
namespace {

using Tile = std::vector<std::uint8_t>;

struct Screen {
    TestHost host;
    Machine m{host};
    Screen() { m.set_screen_mode(ScreenMode::graphics); }
    const Page& page() const { return m.display().pages[0]; }
    void box(Rect r, int colour = 7) {
        m.draw_line({r.x1, r.y1}, {r.x2, r.y2}, colour, LineShape::box);
    }
    void paint(Rect r, int colour) {
        m.draw_line({r.x1, r.y1}, {r.x2, r.y2}, colour, LineShape::filled_box);
    }
};

int hex_digit(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The colours a tile gives, one string of 8 hexadecimal digits per tile line.
int tile_colour(const std::vector<std::string>& lines, int x, int y) {
    return hex_digit(
        lines[static_cast<std::size_t>(y) % lines.size()][static_cast<std::size_t>(x % 8)]);
}

struct TileCase {
    const char* name;
    Tile bytes;
    std::vector<std::string> colours;
};

// Tiles of both fill sets beside the colours their pixels must show.
const TileCase tile_cases[] = {
    {"one byte", {0x99}, {"10011001"}},
    {"two bytes", {0xFF, 0x9B}, {"31133133"}},
    {"three bytes", {0x35, 0xC8, 0xFD}, {"66556505"}},
    {"five bytes", {0x30, 0x31, 0x30, 0x31, 0x42}, {"00FF000A", "01000010"}},
    {"seven bytes", {0xFF, 0x30, 0x30, 0x31, 0x30, 0xC1, 0xFF}, {"11FF1119", "66554446"}},
    {"eight bytes", {0xFF, 0x7A, 0xAA, 0xFF, 0xD6, 0xFF, 0xAA, 0xB6}, {"DBFBF9F9", "F3EB6BF2"}},
    {"sixteen bytes",
     {0x99, 0x28, 0x43, 0x2D, 0x41, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29, 0x28, 0x45, 0x2D, 0x42,
      0x29},
     {"14A1B84D", "0960680B", "02D0D125", "05A0A34B"}},
    {"fourteen bytes",
     {0x22, 0x77, 0x22, 0xFF, 0x66, 0x99, 0x99, 0x66, 0x11, 0xFF, 0x66, 0x99, 0x99, 0x66},
     {"8AFA8AFA", "69966996", "A66BA66B", "12211221"}},
};

// The pattern sits on the screen, not on the start point: a box at odd coordinates, filled from
// an odd point, shows at each pixel (x, y) line y mod lines, digit x mod 8 of its tile.
TEST(FloodFillTile, PixelsShowTheTileAnchoredToTheScreen) {
    const Rect outline{13, 5, 93, 46};
    for (const TileCase& c : tile_cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.box(outline);
        s.m.flood_fill_tile(51, 27, c.bytes, 7);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 110; ++x) {
                const bool inside =
                    x > outline.x1 && x < outline.x2 && y > outline.y1 && y < outline.y2;
                const bool on_outline = !inside && outline.contains(x, y);
                const int want = inside ? tile_colour(c.colours, x, y) : on_outline ? 7 : 0;
                ASSERT_EQ(s.m.pixel(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST(FloodFillTile, SolidTileIsTwoEqualLinesOfPlaneBytes) {
    EXPECT_EQ(solid_tile(5), (Tile{0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}));
    EXPECT_EQ(solid_tile(8), (Tile{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}));
}

// Bytes past the 255th are not part of the tile: 300 bytes with only byte 0 set would repeat
// every 75 rows, but the tile is 64 lines long.
TEST(FloodFillTile, LongTileUsesItsFirst255Bytes) {
    Screen s;
    Tile tile(300, 0);
    tile[0] = 0xFF;
    s.m.flood_fill_tile(5, 5, tile, 7);
    EXPECT_EQ(s.m.pixel(3, 0), 1);
    EXPECT_EQ(s.m.pixel(3, 64), 1);
    EXPECT_EQ(s.m.pixel(3, 75), 0);
    EXPECT_EQ(s.m.pixel(3, 63), 0);
}

TEST(FloodFillTile, EmptyTileDrawsNothingButMovesThePen) {
    Screen s;
    s.paint({0, 0, 639, 349}, 3);
    const Page before = s.page();
    s.m.flood_fill_tile(40, 30, {}, 7);
    EXPECT_EQ(s.page(), before);
    EXPECT_EQ(s.m.read_pen(), (Point{40, 30}));
}

// A start on the border, outside the page or outside the clip changes no pixel, yet moves the
// pen there and (for the solid fill) takes the colour as the drawing colour.
TEST(FloodFill, StartOnBorderOrOffTheAreaDrawsNothing) {
    const Point starts[] = {{20, 10}, {-1, 5}, {640, 0}, {5, 350}, {INT_MIN, INT_MAX}, {300, 300}};
    for (const Point start : starts) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        Screen s;
        s.box({20, 10, 60, 40});
        s.m.set_clip_rectangle(0, 0, 400, 200);
        const Page before = s.page();
        s.m.flood_fill(start.x, start.y, 12, 7);
        EXPECT_EQ(s.page(), before);
        EXPECT_EQ(s.m.read_pen(), start);
        EXPECT_EQ(s.m.drawing_colour(), 12);
        s.m.flood_fill_tile(start.x, start.y, tile_cases[0].bytes, 7);
        EXPECT_EQ(s.page(), before);
    }
}

// The fill reads eight pixels at a time: whatever colour stands beside the border, and wherever
// the border falls within the eight, the runs must end exactly at the border.
TEST(FloodFill, RunsEndExactlyAtTheBorderWhateverStandsBesideIt) {
    for (const int border : {0, 7, 15}) {
        for (int beside = 0; beside < 16; ++beside) {
            for (int shift = 0; shift < 8; ++shift) {
                if (beside == border) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << border << " " << beside << " " << shift);
                const Rect outline{20 + shift, 10, 70 + shift, 14};
                const int colour = beside == 12 || border == 12 ? 9 : 12;
                Screen s;
                s.paint({0, 0, 100, 20}, beside);
                s.box(outline, border);
                s.m.flood_fill(45, 12, colour, border);
                for (int x = outline.x1 - 1; x <= outline.x2 + 1; ++x) {
                    const bool inside = x > outline.x1 && x < outline.x2;
                    const bool edge = x == outline.x1 || x == outline.x2;
                    ASSERT_EQ(s.m.pixel(x, 12), inside ? colour : edge ? border : beside) << x;
                }
            }
        }
    }
}

// A 4-connected fill cannot pass between the pixels of a diagonal line: a diamond of four
// diagonals holds it inside, and a fill outside does not get in.
TEST(FloodFill, DiagonalLinesHoldTheFill) {
    Screen s;
    const Point top{100, 50}, right{150, 100}, bottom{100, 150}, left{50, 100};
    s.m.draw_line(top, right, 7);
    s.m.draw_line(right, bottom, 7);
    s.m.draw_line(bottom, left, 7);
    s.m.draw_line(left, top, 7);
    s.m.flood_fill(100, 100, 4, 7);
    s.m.flood_fill(10, 10, 2, 7);
    for (int y = 40; y < 160; ++y) {
        for (int x = 40; x < 160; ++x) {
            const int d = std::abs(x - 100) + std::abs(y - 100);
            ASSERT_EQ(s.m.pixel(x, y), d < 50 ? 4 : d == 50 ? 7 : 2) << x << "," << y;
        }
    }
}

// The clip rectangle bounds the fill, its edges included, even where it leaves the page.
TEST(FloodFill, ClipRectangleBoundsTheFill) {
    const Rect clips[] = {{100, 100, 200, 150}, {-50, -50, 20, 20}, {600, 300, 700, 400}};
    for (const Rect clip : clips) {
        SCOPED_TRACE(testing::Message() << clip.x1 << "," << clip.y1);
        Screen s;
        s.m.set_clip_rectangle(clip.x1, clip.y1, clip.x2, clip.y2);
        s.m.flood_fill(std::max(clip.x1, 0) + 3, std::max(clip.y1, 0) + 3, 9, 7);
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                ASSERT_EQ(s.m.pixel(x, y), clip.contains(x, y) ? 9 : 0) << x << "," << y;
            }
        }
    }
}

// Rows 11-19 of the box already show colour 12, rows 20-29 are black: a run that already shows
// the fill stops it there, unless the fill's line is all zero bytes.
TEST(FloodFill, RunThatAlreadyShowsTheFillStopsIt) {
    struct Case {
        const char* name;
        Point start;
        Tile tile;
        int top_rows, bottom_rows; // the colours after the fill
    };
    const Case cases[] = {
        {"start in the filled part", {30, 15}, solid_tile(12), 12, 0},
        {"start in the black part", {30, 25}, solid_tile(12), 12, 12},
        {"colour 0 is all zero lines", {30, 25}, solid_tile(0), 0, 0},
        {"colour 0 from the filled part", {30, 15}, solid_tile(0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.box({10, 10, 50, 30});
        s.paint({11, 11, 49, 19}, 12);
        s.m.flood_fill_tile(c.start.x, c.start.y, c.tile, 7);
        EXPECT_EQ(s.m.pixel(30, 11), c.top_rows);
        EXPECT_EQ(s.m.pixel(49, 19), c.top_rows);
        EXPECT_EQ(s.m.pixel(11, 20), c.bottom_rows);
        EXPECT_EQ(s.m.pixel(30, 29), c.bottom_rows);
    }
}

// A tile whose even lines are all zero bytes: on a black box those rows already show it, yet
// the fill goes through them and stripes the whole box.
TEST(FloodFillTile, AllZeroLineStillFillsAndSpreads) {
    const Tile stripes{0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
    Screen s;
    s.box({10, 10, 50, 30});
    s.m.flood_fill_tile(30, 20, stripes, 7);
    for (int y = 11; y < 30; ++y) {
        EXPECT_EQ(s.m.pixel(30, y), y % 2) << y;
    }
}

// A second click with the same fill changes nothing, wherever in the region it lands.
TEST(FloodFillTile, SecondClickWithTheSameTileChangesNothing) {
    for (const TileCase& c : tile_cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.box({10, 10, 200, 100});
        s.m.draw_line({60, 10}, {60, 100}, 7);
        s.m.flood_fill_tile(30, 50, c.bytes, 7);
        const Page once = s.page();
        s.m.flood_fill_tile(30, 50, c.bytes, 7);
        s.m.flood_fill_tile(45, 90, c.bytes, 7);
        EXPECT_EQ(s.page(), once);
        // The neighbouring region takes the same tile and joins without a seam.
        s.m.flood_fill_tile(100, 50, c.bytes, 7);
        EXPECT_EQ(s.m.pixel(59, 50), tile_colour(c.colours, 59, 50));
        EXPECT_EQ(s.m.pixel(61, 50), tile_colour(c.colours, 61, 50));
    }
}

// The fill is worked out on the area as it was: a tile that draws the border colour, or the
// border colour itself, covers the whole area once and stops.
TEST(FloodFillTile, TileHoldingTheBorderColourFillsTheAreaOnce) {
    const std::vector<std::string> grey_and_black{"70707070", "07070707"};
    Screen s;
    s.box({10, 10, 50, 30});
    s.m.flood_fill_tile(30, 20, Tile{0xAA, 0xAA, 0xAA, 0x00, 0x55, 0x55, 0x55, 0x00}, 7);
    for (int y = 11; y < 30; ++y) {
        for (int x = 11; x < 50; ++x) {
            ASSERT_EQ(s.m.pixel(x, y), tile_colour(grey_and_black, x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(s.m.pixel(5, 5), 0);

    Screen grey;
    grey.box({10, 10, 50, 30});
    grey.m.flood_fill(30, 20, 7, 7);
    EXPECT_EQ(grey.m.pixel(11, 11), 7);
    EXPECT_EQ(grey.m.pixel(49, 29), 7);
    EXPECT_EQ(grey.m.pixel(5, 5), 0);
}

// Every pixel a 4-connected walk from start reaches without crossing a border pixel, within the
// clip area; worked out one pixel at a time, as a check on the run walk.
std::vector<bool> reached(const Page& page, Point start, int border, Rect clip) {
    std::vector<bool> seen(page_pixels);
    const auto at = [](Point p) { return static_cast<std::size_t>(p.y * page_width + p.x); };
    if (!clip.contains(start.x, start.y) || page[at(start)] == border) {
        return seen;
    }
    std::deque<Point> todo{start};
    seen[at(start)] = true;
    while (!todo.empty()) {
        const Point p = todo.front();
        todo.pop_front();
        for (const Point n :
             {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
            if (clip.contains(n.x, n.y) && !seen[at(n)] && page[at(n)] != border) {
                seen[at(n)] = true;
                todo.push_back(n);
            }
        }
    }
    return seen;
}

// Scribbles of random lines make regions of every shape: bays, spirals, one-pixel gaps and
// runs that meet their neighbours above and below at many places. Each fill must cover exactly
// what the pixel walk reaches, and the solid fill must match the tile fill of solid_tile.
TEST(FloodFill, CoversExactlyWhatAFourConnectedWalkReaches) {
    const Rect clips[] = {{0, 0, 639, 349}, {60, 40, 180, 130}};
    for (const Rect clip : clips) {
        SCOPED_TRACE(testing::Message() << "clip " << clip.x1 << "," << clip.y1);
        Screen solid, tiled;
        std::mt19937 random(17);
        std::uniform_int_distribution<int> across(0, 240), down(0, 180);
        for (int i = 0; i < 70; ++i) {
            const Point from{across(random), down(random)}, to{across(random), down(random)};
            solid.m.draw_line(from, to, 7);
            tiled.m.draw_line(from, to, 7);
        }
        solid.m.set_clip_rectangle(clip.x1, clip.y1, clip.x2, clip.y2);
        tiled.m.set_clip_rectangle(clip.x1, clip.y1, clip.x2, clip.y2);
        // Fourteen colours, none of them 7: no region shows the colour it is about to get.
        const int colours[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        for (const int colour : colours) {
            const Point start{across(random), down(random)};
            Page want = solid.page();
            const std::vector<bool> area = reached(want, start, 7, clip);
            for (std::size_t i = 0; i < area.size(); ++i) {
                if (area[i]) {
                    want[i] = static_cast<std::uint8_t>(colour);
                }
            }
            solid.m.flood_fill(start.x, start.y, colour, 7);
            tiled.m.flood_fill_tile(start.x, start.y, solid_tile(colour), 7);
            ASSERT_EQ(solid.page(), want) << "colour " << colour;
            ASSERT_EQ(tiled.page(), want) << "colour " << colour;
        }
    }
}

// Each fill keeps its own marks of where it has been; hundreds of fills in a row must not
// mistake one fill's marks for another's.
TEST(FloodFill, ManyFillsInARowEachCoverTheArea) {
    Screen s;
    s.box({10, 10, 50, 30});
    for (int i = 0; i < 600; ++i) {
        const int colour = 1 + i % 2;
        s.m.flood_fill(30, 20, colour, 7);
        ASSERT_EQ(s.m.pixel(11, 29), colour) << i;
        ASSERT_EQ(s.m.pixel(49, 11), colour) << i;
    }
}

// The cost is the fixed part and one share per pixel reached, whether it was written or not.
TEST(FloodFill, ChargesFixedCostAndEveryPixelReached) {
    Screen s;
    s.box({10, 10, 50, 30}); // 39 x 19 inside
    double before = s.host.spent;
    s.m.flood_fill(30, 20, 4, 7);
    EXPECT_NEAR(s.host.spent - before, pace::fill_s + pace::fill_pixel_s * 39 * 19, 1e-12);
    before = s.host.spent;
    s.m.flood_fill(10, 10, 4, 7);
    EXPECT_NEAR(s.host.spent - before, pace::fill_s, 1e-12);
}

} // namespace
} // namespace pip
