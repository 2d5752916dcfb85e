/*
 * Draws one horizontal line on a graphics page, then checks both end pixels, the pixel just past
 * the end, and the final pen position.
 */
#include "platform/machine.h"
#include "test_host.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

TEST(Machine, LineIncludesBothEnds) {
    TestHost host;
    Machine m(host);
    m.set_screen_mode(ScreenMode::graphics);
    m.draw_line({10, 10}, {20, 10}, 7);
    EXPECT_EQ(m.pixel(10, 10), 7);
    EXPECT_EQ(m.pixel(20, 10), 7);
    EXPECT_EQ(m.pixel(21, 10), 0);
    EXPECT_EQ(m.read_pen(), (Point{20, 10}));
}

} // namespace
} // namespace pip
