// The host's short message over the page: a framed box of our font's text, and nothing else.
#include "host/common/overlay_message.h"
#include "platform/display.h"
#include "platform/font.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

constexpr std::uint32_t page_rgb = 0x123456;

std::vector<std::uint32_t> blank_frame() {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(page_pixels), page_rgb);
}

TEST(OverlayMessage, IsTheTextInAFramedBoxAndTouchesNothingElse) {
    std::vector<std::uint32_t> frame = blank_frame();
    draw_overlay_message(frame, "Saved");
    // Five glyphs, four pixels of room and a frame line each side: 50 x 18, centred on x 256.
    const int left = 256 - 25;
    const int top = overlay_message_top;
    const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y * 640 + x)]; };
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const bool inside = x >= left && x < left + 50 && y >= top && y < top + 18;
            if (!inside) {
                ASSERT_EQ(at(x, y), page_rgb) << x << "," << y;
                continue;
            }
            const bool edge = x == left || x == left + 49 || y == top || y == top + 17;
            const int gx = x - left - 5;
            const int gy = y - top - 5;
            bool ink = edge;
            if (gx >= 0 && gx < 40 && gy >= 0 && gy < 8) {
                const Glyph& g = glyph(static_cast<std::uint8_t>("Saved"[gx / 8]));
                ink = (g[static_cast<std::size_t>(gy)] & (0x80 >> (gx % 8))) != 0;
            }
            ASSERT_EQ(at(x, y), ink ? 0xFFFFFFu : 0x000000u) << x << "," << y;
        }
    }
}

TEST(OverlayMessage, EmptyLongAndShortFramesAreSafe) {
    std::vector<std::uint32_t> frame = blank_frame();
    draw_overlay_message(frame, "");
    EXPECT_EQ(frame, blank_frame()) << "no text, no box";
    // Wider than the page: clipped at both edges, never written past the frame.
    draw_overlay_message(frame, std::string(500, 'W'));
    EXPECT_NE(frame[static_cast<std::size_t>(overlay_message_top * 640)], page_rgb);
    std::vector<std::uint32_t> small(100, page_rgb);
    draw_overlay_message(small, "Saved");
    EXPECT_EQ(small, std::vector<std::uint32_t>(100, page_rgb));
}

} // namespace
} // namespace pip
