// The application icon: the title's logo on a rounded square, at each size the desktop asks for.
#include "host/file_checks.h"
#include "host/offscreen/app_icon.h"

#include <fstream>
#include <gtest/gtest.h>

namespace pip {
namespace {

TEST(AppIcon, EverySizeIsTheLogoCentredOnARoundedSquare) {
    const ScratchFolder scratch("icons");
    const auto dir = scratch.path() / "icons";
    ASSERT_EQ(write_icons(dir.string()), 0);
    for (const int size : icon_sizes) {
        const auto icon = read_png(dir / icon_file_name(size));
        ASSERT_TRUE(icon) << size;
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        const auto alpha = [&](int x, int y) { return icon->at(x, y) >> 24; };
        // Rounded corners see through; the square's middle and edge midpoints are solid.
        EXPECT_EQ(alpha(0, 0), 0u) << size;
        EXPECT_EQ(alpha(size - 1, size - 1), 0u) << size;
        EXPECT_EQ(alpha(size / 2, 0), 255u) << size;
        EXPECT_EQ(alpha(0, size / 2), 255u) << size;

        // The logo: every pixel brighter than the backdrop, framed by a box.
        int x1 = size, y1 = size, x2 = -1, y2 = -1;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if ((icon->at(x, y) & 0xFFFFFF) != 0) {
                    x1 = std::min(x1, x), y1 = std::min(y1, y);
                    x2 = std::max(x2, x), y2 = std::max(y2, y);
                }
            }
        }
        ASSERT_GE(x2, 0) << size;
        // Its width fills the room inside the padding, and it sits in the middle both ways.
        EXPECT_GE(x2 - x1 + 1, size * 3 / 4) << size;
        EXPECT_LE(x2 - x1 + 1, size * 9 / 10) << size;
        EXPECT_NEAR(x1, size - 1 - x2, size / 24 + 1) << size;
        EXPECT_NEAR(y1, size - 1 - y2, size / 24 + 1) << size;
        // At the monitor's shape the creature is about 1.6 times as long as it is tall; square
        // page pixels would make it 2.2 times.
        const double shape = double(x2 - x1 + 1) / (y2 - y1 + 1);
        EXPECT_GT(shape, 1.4) << size;
        EXPECT_LT(shape, 1.8) << size;
    }
}

TEST(AppIcon, RefusesOddSizesAndUnwritablePaths) {
    const ScratchFolder scratch("icon-errors");
    std::string error;
    EXPECT_FALSE(write_icon((scratch.path() / "tiny.png").string(), 8, error));
    EXPECT_NE(error.find("8"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "tiny.png"));
    error.clear();
    EXPECT_FALSE(write_icon((scratch.path() / "no" / "such" / "x.png").string(), 48, error));
    EXPECT_FALSE(error.empty());

    std::ofstream(scratch.path() / "a-file") << "in the way";
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_icons((scratch.path() / "a-file" / "icons").string()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create"), std::string::npos);
}

} // namespace
} // namespace pip
