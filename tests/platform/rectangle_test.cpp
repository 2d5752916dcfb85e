#include "platform/machine.h"
#include "platform/pace.h"
#include "test_host.h"

#include <climits>
#include <gtest/gtest.h>

namespace pip {
namespace {

struct Screen {
    TestHost host;
    Machine m{host};
    Screen() { m.set_screen_mode(ScreenMode::graphics); }
    const Page& page() const { return m.display().pages[0]; }
    // Every pixel a different mix of all four planes, so that a misplaced bit shows.
    void pattern() {
        const std::vector<std::uint8_t> many{0x99, 0x28, 0x43, 0x2D, 0x41, 0x29, 0x28, 0x45,
                                             0x2D, 0x42, 0x29, 0x28, 0x45, 0x2D, 0x42, 0x29};
        m.flood_fill_tile(0, 0, many, 7);
    }
};

// One row of ten pixels, 1 2 4 8 15 0 0 0 0 3: two bytes per plane, the second holding the
// last two pixels and six bits of padding, low byte first in each word.
TEST(SaveRectangle, PacksPlanesMostSignificantBitLeftmost) {
    Screen s;
    const int row[] = {1, 2, 4, 8, 15, 0, 0, 0, 0, 3};
    for (int x = 0; x < 10; ++x) {
        s.m.plot_point(20 + x, 7, row[x]);
    }
    ImageBuffer buffer(8, 0xEEEE);
    ASSERT_TRUE(s.m.save_rectangle(29, 7, 20, 7, buffer)); // corners in any order
    EXPECT_EQ(buffer, (ImageBuffer{10, 1, 0x4088, 0x4048, 0x0028, 0x0018, 0xEEEE, 0xEEEE}));
}

// The title's two buffers hold their rectangles; a word short of the need refuses, as does a
// rectangle that leaves the page. A refused save leaves the buffer as it was.
TEST(SaveRectangle, FitsTheBufferAndThePageOrSavesNothing) {
    struct Case {
        Rect r;
        std::size_t words;
        bool saved;
    };
    const Case cases[] = {
        {{160, 170, 310, 250}, 3501, true}, // the logo, 151 x 81
        {{10, 10, 245, 76}, 4501, true},    // the black block, 236 x 67
        {{160, 170, 310, 250}, 3080, true}, // 19 bytes a plane row: 2 + 81 * 38 words
        {{160, 170, 310, 250}, 3079, false},
        {{10, 10, 245, 76}, 4021, false},
        {{0, 0, 639, 349}, 2 + 350 * 160, true},
        {{0, 0, 0, 0}, 4, true}, // four plane bytes
        {{0, 0, 0, 0}, 3, false},
        {{-1, 0, 10, 10}, 4501, false},
        {{630, 340, 640, 345}, 4501, false},
        {{5, 345, 10, 350}, 4501, false},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 4501, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x1 << "," << c.r.y1 << " " << c.words);
        Screen s;
        ImageBuffer buffer(c.words, 0x1234);
        EXPECT_EQ(s.m.save_rectangle(c.r.x1, c.r.y1, c.r.x2, c.r.y2, buffer), c.saved);
        if (c.saved) {
            EXPECT_EQ(buffer[0], c.r.x2 - c.r.x1 + 1);
            EXPECT_EQ(buffer[1], c.r.y2 - c.r.y1 + 1);
        } else {
            EXPECT_EQ(buffer, ImageBuffer(c.words, 0x1234));
        }
    }
}

// Saved at one place and put with copy at another, every pixel comes back, at odd widths whose
// last byte is partly padding; the pen stays where the last drawing left it.
TEST(RestoreRectangle, CopyPutsBackEveryPixel) {
    const Rect saved[] = {{3, 7, 15, 11}, {100, 50, 250, 130}, {0, 0, 0, 0}, {630, 340, 639, 349}};
    for (const Rect r : saved) {
        SCOPED_TRACE(testing::Message() << r.x1 << "," << r.y1);
        Screen s;
        s.pattern();
        ImageBuffer buffer(20000);
        ASSERT_TRUE(s.m.save_rectangle(r.x1, r.y1, r.x2, r.y2, buffer));
        const Page before = s.page();
        s.m.draw_line({0, 0}, {639, 349}, 0, LineShape::filled_box);
        s.m.restore_rectangle(200, 180, buffer, PutAction::copy);
        EXPECT_EQ(s.m.read_pen(), (Point{639, 349}));
        for (int y = 0; y <= r.y2 - r.y1; ++y) {
            for (int x = 0; x <= r.x2 - r.x1; ++x) {
                ASSERT_EQ(s.m.pixel(200 + x, 180 + y),
                          before[static_cast<std::size_t>((r.y1 + y) * page_width + r.x1 + x)])
                    << x << "," << y;
            }
        }
        EXPECT_EQ(s.m.pixel(199, 180), 0);
        EXPECT_EQ(s.m.pixel(200 + r.x2 - r.x1 + 1, 180), 0);
        EXPECT_EQ(s.m.pixel(200, 180 + r.y2 - r.y1 + 1), 0);
    }
}

// The actions combine the 4-bit attributes bitwise: screen 1010 with saved 0110.
TEST(RestoreRectangle, ActionsCombineAttributesBitwise) {
    struct Case {
        PutAction action;
        int result;
    };
    const Case cases[] = {
        {PutAction::copy, 6}, {PutAction::and_with, 2}, {PutAction::xor_with, 12}};
    for (const Case& c : cases) {
        Screen s;
        s.m.draw_line({0, 0}, {9, 9}, 6, LineShape::filled_box);
        ImageBuffer buffer(100);
        ASSERT_TRUE(s.m.save_rectangle(0, 0, 9, 9, buffer));
        s.m.draw_line({50, 50}, {70, 70}, 10, LineShape::filled_box);
        s.m.restore_rectangle(55, 55, buffer, c.action);
        EXPECT_EQ(s.m.pixel(55, 55), c.result);
        EXPECT_EQ(s.m.pixel(64, 64), c.result);
        EXPECT_EQ(s.m.pixel(65, 64), 10);
        EXPECT_EQ(s.m.pixel(54, 55), 10);
    }
}

// The title's fly-in: XOR over itself wipes the logo, XOR twice anywhere leaves the screen as
// it was, and AND with a block saved from a blank screen wipes what it covers.
TEST(RestoreRectangle, XorTwiceRestoresAndAndWithBlackWipes) {
    Screen s;
    ImageBuffer block(4501);
    ASSERT_TRUE(s.m.save_rectangle(10, 10, 245, 76, block));
    s.pattern();
    const Page before = s.page();
    ImageBuffer logo(3501);
    ASSERT_TRUE(s.m.save_rectangle(160, 170, 310, 250, logo));

    s.m.restore_rectangle(37, 101, logo, PutAction::xor_with);
    EXPECT_NE(s.page(), before);
    s.m.restore_rectangle(37, 101, logo, PutAction::xor_with);
    EXPECT_EQ(s.page(), before);

    s.m.restore_rectangle(160, 170, logo, PutAction::xor_with);
    EXPECT_EQ(s.m.pixel(160, 170), 0);
    EXPECT_EQ(s.m.pixel(310, 250), 0);

    s.m.restore_rectangle(18, 20, block, PutAction::and_with);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool wiped = x >= 18 && x <= 253 && y >= 20 && y <= 86;
            ASSERT_EQ(s.m.pixel(x, y),
                      wiped ? 0 : before[static_cast<std::size_t>(y * page_width + x)])
                << x << "," << y;
        }
    }
}

// A put that reaches past the page keeps the part on the page, each pixel from the right place
// in the buffer, and charges only that part.
TEST(RestoreRectangle, ClipsAtThePageEdges) {
    const Point places[] = {{-5, -3},  {630, 345}, {-25, 100},         {635, -10},
                            {700, 10}, {10, 400},  {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
    Screen source;
    source.pattern();
    ImageBuffer buffer(1000);
    ASSERT_TRUE(source.m.save_rectangle(40, 30, 59, 41, buffer)); // 20 x 12
    for (const Point at : places) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        Screen s;
        const double before = s.host.spent;
        s.m.restore_rectangle(at.x, at.y, buffer, PutAction::copy);
        int covered = 0;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                const long long dx = static_cast<long long>(x) - at.x;
                const long long dy = static_cast<long long>(y) - at.y;
                const bool inside = dx >= 0 && dx < 20 && dy >= 0 && dy < 12;
                covered += inside;
                const int want =
                    inside ? source.m.pixel(40 + static_cast<int>(dx), 30 + static_cast<int>(dy))
                           : 0;
                ASSERT_EQ(s.m.pixel(x, y), want) << x << "," << y;
            }
        }
        EXPECT_NEAR(s.host.spent - before, pace::rectangle_pixel_s * covered, 1e-12);
    }
}

// A buffer that is empty, claims no pixels, or is shorter than its header says draws nothing.
TEST(RestoreRectangle, MalformedBufferDrawsNothing) {
    const ImageBuffer buffers[] = {
        {},
        {10},
        {0, 5, 0xFFFF, 0xFFFF},
        {5, 0, 0xFFFF, 0xFFFF},
        {10, 2, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, // one word short
        {0xFFFF, 0xFFFF, 0xFFFF},
    };
    for (const ImageBuffer& buffer : buffers) {
        SCOPED_TRACE(buffer.size());
        Screen s;
        s.m.restore_rectangle(0, 0, buffer, PutAction::copy);
        s.m.restore_rectangle(0, 0, buffer, PutAction::xor_with);
        EXPECT_EQ(s.page(), Page{});
    }
}

TEST(SaveRectangle, ChargesEveryPixelSaved) {
    Screen s;
    ImageBuffer logo(3501);
    const double before = s.host.spent;
    ASSERT_TRUE(s.m.save_rectangle(160, 170, 310, 250, logo));
    EXPECT_NEAR(s.host.spent - before, pace::rectangle_pixel_s * 151 * 81, 1e-12);
}

} // namespace
} // namespace pip
