// Where the page sits in the window, and how window points map back to page pixels.
#include "host/common/view.h"
#include "platform/display.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace pip {
namespace {

TEST(SdlView, PageFillsTheLargest43AreaCentred) {
    struct Case {
        Size output;
        Viewport expected;
    };
    const Case cases[] = {
        {{640, 480}, {0, 0, 640, 480}},       // exact shape
        {{1920, 1080}, {240, 0, 1440, 1080}}, // wide: bars left and right
        {{800, 800}, {0, 100, 800, 600}},     // tall: bars above and below
        {{1087, 816}, {0, 0, 1087, 815}},     // rounding stays inside the output
        {{0, 0}, {0, 0, 0, 0}},               // minimised
        {{-5, 100}, {0, 50, 0, 0}},           // nonsense sizes stay harmless
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fit_viewport(c.output), c.expected) << c.output.width << "x" << c.output.height;
    }
}

TEST(SdlView, OutputPointsMapToPagePixels) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Viewport view;
        OutputPoint point;
        PagePixel expected;
    };
    const Case cases[] = {
        // 640x480: one output pixel across, 480/350 down per page pixel.
        {{0, 0, 640, 480}, {0.0, 0.0}, {0, 0}},
        {{0, 0, 640, 480}, {639.9, 479.9}, {639, 349}},
        {{0, 0, 640, 480}, {100.0, 1.37}, {100, 0}},
        {{0, 0, 640, 480}, {100.0, 1.38}, {100, 1}},
        // Twice as large: the second output pixel still belongs to page pixel 0.
        {{0, 0, 1280, 960}, {1.99, 2.0}, {0, 0}},
        {{0, 0, 1280, 960}, {2.0, 2.75}, {1, 1}},
        // Letterboxed 1920x1080: the page starts at x 240.
        {{240, 0, 1440, 1080}, {240.0, 0.0}, {0, 0}},
        {{240, 0, 1440, 1080}, {242.25, 3.09}, {1, 1}},
        {{240, 0, 1440, 1080}, {1679.9, 1079.9}, {639, 349}},
        // In the bars, off the window and nonsense: the nearest edge pixel.
        {{240, 0, 1440, 1080}, {10.0, 500.0}, {0, 162}},
        {{240, 0, 1440, 1080}, {1900.0, -40.0}, {639, 0}},
        {{240, 0, 1440, 1080}, {1e300, -1e300}, {639, 0}},
        {{240, 0, 1440, 1080}, {nan, nan}, {0, 0}},
        {{0, 0, 0, 0}, {10.0, 10.0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_pixel(c.view, c.point), c.expected)
            << "view " << c.view.x << "," << c.view.y << " " << c.view.width << "x" << c.view.height
            << " point " << c.point.x << "," << c.point.y;
    }
}

// A warp goes to output_point and comes back through page_pixel: every pixel must survive the
// trip, or mouse_move would land beside its target.
TEST(SdlView, EveryPagePixelSurvivesTheRoundTrip) {
    const Viewport views[] = {fit_viewport({640, 480}), fit_viewport({1088, 816}),
                              fit_viewport({1920, 1080}), fit_viewport({333, 777}),
                              fit_viewport({3840, 2160})};
    for (const Viewport& view : views) {
        int wrong = 0;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                wrong += page_pixel(view, output_point(view, {x, y})) != PagePixel{x, y};
            }
        }
        EXPECT_EQ(wrong, 0) << view.width << "x" << view.height;
    }
}

TEST(SdlView, PrescaleIsTheWholeFactorAtOrAboveTheFinalScale) {
    struct Case {
        Viewport view;
        Size expected;
    };
    const Case cases[] = {
        {{0, 0, 640, 480}, {1, 2}},   // 1 across, 1.37 down
        {{0, 0, 1088, 816}, {2, 3}},  // 1.7 and 2.33
        {{0, 0, 1280, 1050}, {2, 3}}, // exact multiples stay exact
        {{0, 0, 2880, 2160}, {5, 7}}, // 4.5 and 6.17
        {{0, 0, 320, 240}, {1, 1}},   // a window smaller than the page
        {{0, 0, 0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prescale_factors(c.view), c.expected) << c.view.width << "x" << c.view.height;
    }
}

TEST(SdlView, InitialWindowIsAScaleOrMostOfTheDesktopAt43) {
    struct Case {
        Size desktop;
        int scale;
        Size expected;
    };
    const Case cases[] = {
        {{1920, 1080}, 2, {1280, 960}}, // --scale wins, whatever the desktop
        {{1280, 1024}, 0, {1088, 816}}, // width-bound
        {{1920, 1040}, 0, {1178, 883}}, // height-bound
        {{300, 200}, 0, {320, 240}},    // never smaller than usable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(initial_window_size(c.desktop, c.scale), c.expected)
            << c.desktop.width << "x" << c.desktop.height << " scale " << c.scale;
    }
}

} // namespace
} // namespace pip
