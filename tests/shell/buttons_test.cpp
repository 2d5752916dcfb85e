#include "pictures/pictures.h"
#include "shell/buttons.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

// Clear, New Picture and the page button look exactly as before once their feedback is over;
// the page button keeps the caption the chooser printed on it.
TEST(PressButton, FeedbackPutsTheButtonBackAsItWas) {
    for (const Button button : {Button::clear, Button::new_picture, Button::page}) {
        SCOPED_TRACE(static_cast<int>(button));
        Session s;
        s.host.until(5.0);
        s.start();
        draw_chooser_page(s.machine(), 2); // the page button now reads "Page 2"
        const Page before = s.page(0);
        press_button(s.program, button);
        EXPECT_TRUE(before == s.page(0));
        EXPECT_TRUE(shows_text(s.page(0), 41, 57, "Page 2", 11));
        EXPECT_EQ(s.program.input.visibility_counter(), 0);
    }
}

// The Quit button's feedback starts its bevels a pixel further right than start-up drew them,
// so the button comes back shifted by one pixel inside its unchanged outline.
TEST(PressButton, QuitComesBackOnePixelRight) {
    Session s;
    s.host.until(5.0);
    s.start();
    const Page before = s.page(0);
    press_button(s.program, Button::quit);
    const Page& after = s.page(0);
    const Rect outline{11, 310, 68, 338};
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (!outline.contains(x, y)) {
                ASSERT_EQ(pixel_of(after, x, y), pixel_of(before, x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(pixel_of(before, 17, 325), 15) << "face, left edge";
    EXPECT_EQ(pixel_of(after, 18, 325), 15) << "face, left edge, shifted";
    EXPECT_EQ(pixel_of(before, 62, 325), 7) << "face, right edge";
    EXPECT_EQ(pixel_of(after, 63, 325), 7) << "face, right edge, shifted";
    EXPECT_TRUE(shows_text(after, 41, 4, "Quit", 12));
}

TEST(PressButton, HoldsThePressedLookForAThirdOfASecond) {
    Session s;
    s.host.until(5.0);
    s.start();
    const double start = s.host.spent;
    s.host.snapshot(s.host.now() + 0.2, "pressed");
    press_button(s.program, Button::clear);
    // The delay and the first rest of "T180 P24 o2 P8".
    EXPECT_GE(s.host.spent - start, 0.3 + 1.0 / 18);
    EXPECT_LT(s.host.spent - start, 0.6);
    const Page& pressed = s.host.shots.at("pressed").pages[0];
    EXPECT_EQ(pixel_of(pressed, 171, 335), 7) << "lower bevel turned light";
    EXPECT_EQ(pixel_of(pressed, 145, 325), 8) << "left bevel turned dark";
    EXPECT_EQ(pixel_of(pressed, 171, 332), 15) << "face's bottom edge turned light";
}

TEST(ShortDelay, WaitsAThirdOfASecondAlsoOverMidnight) {
    // Ends the wait with EndRequested should it never end by itself.
    struct GuardedHost : TestHost {
        void spend(double seconds, const Display& display) override {
            TestHost::spend(seconds, display);
            end = spent > 5.0;
        }
    };
    for (const double clock : {12 * 3600.0, 86399.85}) {
        SCOPED_TRACE(clock);
        GuardedHost host;
        host.clock = clock;
        Machine m(host);
        EXPECT_NO_THROW(short_delay(m));
        EXPECT_GE(host.spent, 0.29);
        EXPECT_LT(host.spent, 0.32);
    }
}

} // namespace
} // namespace pip
