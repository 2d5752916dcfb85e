// Which clicks count: a press is kept for the next read of the mouse only within a display
// frame, on every host's clock; on the headless host's virtual clock through whole runs.
#include "host/common/click_latch.h"
#include "host/headless/headless_host.h"
#include "host/headless/script.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pip {
namespace {

TEST(ClickLatch, APressIsSeenByEveryReadWithinAFrameAndNoLater) {
    struct Case {
        double read_after_s;
        int held;
        int seen;
    };
    for (const Case c : {Case{0.0, 0, 1}, Case{0.01, 0, 1}, Case{0.016, 0, 1}, Case{0.05, 0, 0},
                         Case{2.0, 0, 0}, Case{2.0, 1, 1}}) {
        ClickLatch latch;
        latch.press(1, 10.0);
        EXPECT_EQ(latch.read(c.held, 10.0 + c.read_after_s), c.seen) << c.read_after_s;
        EXPECT_EQ(latch.read(c.held, 10.0 + c.read_after_s), c.seen)
            << "a second read at once (the palette's own) sees what the first saw";
    }
}

TEST(ClickLatch, ANewPressDoesNotBringBackAnOldOne) {
    ClickLatch latch;
    latch.press(2, 10.0);
    latch.press(1, 11.0);
    EXPECT_EQ(latch.read(0, 11.0), 1);
}

Display run(const std::string& text) {
    const auto parsed = parse_script(text);
    EXPECT_TRUE(std::holds_alternative<Script>(parsed));
    DiscardingSink sink;
    Display last;
    run_headless(std::get<Script>(parsed), {}, sink, &last);
    return last;
}

constexpr const char* to_chooser = "wait 9\nkey enter\nwait 3\n";

TEST(ClickLatch, AClickDuringTheTitleOpensNothingInTheChooser) {
    // Chooser cell 1 lies under the click; the chooser must still show, no picture opened.
    const Display clicked = run(std::string("wait 1\nclick 80 85 0.05\n") + to_chooser);
    const Display untouched = run(std::string("wait 1.15\n") + to_chooser);
    EXPECT_TRUE(clicked.pages[0] == untouched.pages[0]);
}

TEST(ClickLatch, ATapShorterThanALoopPassStillFills) {
    const std::string picture = std::string(to_chooser) + "click 80 85 0.15\nwait 2\n";
    const Display shown = run(picture);
    // A point inside a blank region: colour 0 all round it.
    int fill_x = -1;
    int fill_y = -1;
    for (int y = 40; y <= 290 && fill_x < 0; y += 10) {
        for (int x = 30; x <= 480 && fill_x < 0; x += 10) {
            bool blank = true;
            for (int dy = -3; dy <= 3 && blank; ++dy) {
                for (int dx = -3; dx <= 3 && blank; ++dx) {
                    blank =
                        shown.pages[0][static_cast<std::size_t>((y + dy) * page_width + x + dx)] ==
                        0;
                }
            }
            if (blank) {
                fill_x = x;
                fill_y = y;
            }
        }
    }
    ASSERT_GE(fill_x, 0) << "picture 1 has a blank region";
    // Swatch (1, 3), solid colour 10, then a tap of a tenth of a millisecond: a main loop pass
    // is 2.5 ms.
    const Display filled =
        run(picture + "click 550 75 0.15\nwait 1\nclick " + std::to_string(fill_x) + " " +
            std::to_string(fill_y) + " 0.0001\nwait 1\n");
    EXPECT_EQ(filled.pages[0][static_cast<std::size_t>(fill_y * page_width + fill_x)], 10);
}

// A tap of a tenth of a millisecond does what a click held a tenth of a second does: once, and
// where the read that acts on it is not the loop's own (the palette reads the mouse again).
TEST(ClickLatch, ATapActsAsAClickDoesOnce) {
    struct Case {
        const char* what;
        std::string before;
        std::vector<std::pair<int, int>> points;
    };
    const std::string in_picture = std::string(to_chooser) + "click 80 85 0.15\nwait 2\n";
    const Case cases[] = {
        {"a crayon", in_picture, {{566, 114}}},
        {"the palette header, one toggle", in_picture, {{540, 10}}},
        {"the page button, one switch", to_chooser, {{470, 312}}},
        {"New Picture, then YES", in_picture, {{250, 318}, {200, 200}}},
    };
    for (const Case& c : cases) {
        std::string tapped = c.before;
        std::string clicked = c.before;
        for (const auto& [x, y] : c.points) {
            const std::string at = std::to_string(x) + " " + std::to_string(y);
            // The same time line: the tap is let go at once, the click after a tenth of a second.
            tapped += "click " + at + " 0.0001\nwait 0.0999\nwait 1\n";
            clicked += "click " + at + "\nwait 1\n";
        }
        const Display by_tap = run(tapped);
        const Display by_click = run(clicked);
        const Display untouched = run(c.before + "wait 1\n");
        EXPECT_TRUE(by_tap.pages[0] == by_click.pages[0]) << c.what;
        EXPECT_FALSE(by_tap.pages[0] == untouched.pages[0]) << c.what << ": the tap did something";
    }
}

} // namespace
} // namespace pip
