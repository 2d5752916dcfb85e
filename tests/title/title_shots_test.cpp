// Pictures of the title for looking at: the finished title screen before the key, and a frame in
// the middle of the fly-in, written as PNGs into the folder PIPPALOO_SHOT_DIR names. Without it
// the test is skipped, so ordinary runs write nothing.
#include "host/common/frame.h"
#include "title/title.h"
#include "title/title_parts.h"
#include "title_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

namespace pip::title_test {
namespace {

bool write_png(const Display& display, const std::string& path) {
    std::vector<std::uint32_t> frame(page_pixels);
    render_frame(display, frame);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(frame.size() * 3);
    for (const std::uint32_t p : frame) {
        rgb.push_back(static_cast<std::uint8_t>(p >> 16));
        rgb.push_back(static_cast<std::uint8_t>(p >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = page_width;
    image.height = page_height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

TEST(TitleShots, FinishedScreenAndMidFlyIn) {
    const char* dir = std::getenv("PIPPALOO_SHOT_DIR");
    if (dir == nullptr) {
        GTEST_SKIP() << "set PIPPALOO_SHOT_DIR to write the title pictures";
    }
    const std::string folder(dir);

    {
        WatchingHost host;
        std::optional<Display> shot;
        host.on_spend = [&shot](WatchingHost& h, const Display& d) {
            if (!shot && h.spent >= 6.0) {
                shot = d;
                h.type(' ');
            }
        };
        Machine machine(host);
        start_screen(machine);
        show_title_sequence(machine);
        ASSERT_TRUE(shot);
        EXPECT_TRUE(write_png(*shot, folder + "/title_screen.png"));
    }

    // The fly-in twice: once to time it, once to keep the frame halfway through.
    double half_s = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        WatchingHost host;
        Machine machine(host);
        start_screen(machine);
        ImageBuffer block(block_buffer_words);
        ImageBuffer logo(logo_buffer_words);
        save_black_block(machine, block);
        draw_logo(machine);
        const double start_s = host.spent;
        std::optional<Display> shot;
        if (pass == 1) {
            host.on_spend = [&shot, at_s = start_s + half_s](WatchingHost& h, const Display& d) {
                if (!shot && h.spent >= at_s) {
                    shot = d;
                }
            };
        }
        fly_in_logo(machine, logo, block);
        half_s = (host.spent - start_s) / 2;
        if (pass == 1) {
            ASSERT_TRUE(shot);
            EXPECT_TRUE(write_png(*shot, folder + "/title_fly_in.png"));
        }
    }
}

} // namespace
} // namespace pip::title_test
