// The pointer drawn over the page.
#include "host/common/pointer_art.h"
#include "platform/display.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

// Checks the pointer's picture and the routine that paints it, both through one lookup that treats
// everything outside the art as see-through. One test walks the art looking for gaps in its
// outline; the other draws at several positions and compares the whole frame with what the lookup
// predicts. Each row is bounded by its own length, so the rows need not be equally long.
char art_at(int x, int y) {
    if (y < 0 || y >= static_cast<int>(pointer_art.size()) || x < 0 ||
        x >= static_cast<int>(pointer_art[static_cast<std::size_t>(y)].size())) {
        return '.';
    }
    return pointer_art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// Shows on every colour: the light inside never touches a see-through pixel, so the dark
// outline always stands between it and the page.
TEST(SdlPointer, InsideIsClosedByTheOutline) {
    ASSERT_EQ(art_at(0, 0), '#'); // the hot spot is drawn
    for (int y = 0; y < static_cast<int>(pointer_art.size()); ++y) {
        for (int x = 0; x < static_cast<int>(pointer_art[static_cast<std::size_t>(y)].size());
             ++x) {
            const char c = art_at(x, y);
            ASSERT_TRUE(c == '#' || c == 'o' || c == '.') << x << "," << y;
            if (c == 'o') {
                // Only the four edge neighbours count, not the diagonals. A light pixel on the
                // art's own border fails too, since the lookup gives '.' past it.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    EXPECT_NE(art_at(x + dx, y + dy), '.') << x << "," << y;
                }
            }
        }
    }
}

TEST(SdlPointer, DrawnWithItsHotSpotAtThePositionAndClippedAtTheEdges) {
    constexpr std::uint32_t page = 0x123456;
    constexpr std::uint32_t guard = 0xABCDEF;
    struct Case {
        int x;
        int y;
    };
    // Besides the middle of the page: the last pixel, where only the hot spot shows, the corners,
    // and a place so far off that nothing may be drawn.
    for (const Case c : {Case{300, 200}, Case{639, 349}, Case{0, 0}, Case{-4, -6}, Case{635, 340},
                         Case{-100000, 100000}}) {
        // Guards on both sides of the frame catch writes outside it.
        std::vector<std::uint32_t> buffer(page_pixels + 2 * page_width, guard);
        std::fill(buffer.begin() + page_width, buffer.end() - page_width, page);
        const std::span frame(buffer.data() + page_width, page_pixels);
        draw_pointer(frame, c.x, c.y);
        for (int i = 0; i < page_width; ++i) {
            ASSERT_EQ(buffer[static_cast<std::size_t>(i)], guard);
            ASSERT_EQ(buffer[buffer.size() - 1 - static_cast<std::size_t>(i)], guard);
        }
        int wrong = 0;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                // Shifts the page pixel into the art: with the hot spot at 300,200, pixel 301,202
                // reads column 1 of row 2.
                const char art = art_at(x - c.x, y - c.y);
                const std::uint32_t expected = art == '#'   ? pointer_outline_rgb
                                               : art == 'o' ? pointer_inside_rgb
                                                            : page;
                // Mismatches are counted, so a misplaced pointer gives one failure per position
                // instead of one per pixel.
                wrong += frame[static_cast<std::size_t>(y * page_width + x)] != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << c.x << "," << c.y;
    }
}

} // namespace
} // namespace pip
