#include "scenario.h"
#include "shell/screen_checks.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pip {
namespace {

// Past the title, then a click on chooser cell 15 of page one, which opens arrow drawing mode;
// the mode waits for its starting click from 9 s on.
constexpr std::string_view to_arrow_mode = R"(
    wait 4
    key space
    wait 4
    click 432 244
    wait 0.8
)";

// The interior of the drawing area, inside the single frame the mode draws on.
constexpr Rect sheet{13, 29, 498, 298};

struct Drawing {
    ScenarioResult result;
    const Page& page(std::size_t capture) const {
        return result.captures.at(capture).display.pages[0];
    }
};

// Starts at (x, y), types the keys (script key names), then Q; dumps after the keys and once more
// after `after`, a script of its own for the arrow picture loop.
Drawing draw(int x, int y, const std::string& keys, const std::string& after = "") {
    std::string script = std::string(to_arrow_mode) + "dump waiting\n";
    script += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.2\n";
    // A few keys at a time: the mode reads one key a pass, and the type-ahead buffer holds 15.
    std::istringstream words(keys);
    std::string word;
    for (int n = 0; words >> word; ++n) {
        script += (n % 8 == 0 ? "wait 0.05\nkey " : " ") + word + (n % 8 == 7 ? "\n" : "");
    }
    script += "\n";
    script += "wait 0.2\nkey q\nwait 0.5\ndump drawn\n" + after + "dump end\n";
    Drawing d{run_scenario(script)};
    EXPECT_EQ(d.result.exit_code, 0) << d.result.error;
    EXPECT_EQ(d.result.captures.size(), 3u);
    return d;
}

struct Pixel {
    int x, y, colour;
};

int lit_pixels(const Page& page, Rect r) {
    int lit = 0;
    for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
            lit += pixel_of(page, x, y) != 0;
        }
    }
    return lit;
}

TEST(ArrowDrawing, StepsAtThePenLimitsComeBackInColourSix) {
    // The frame already shows colour 7 at x 499, y 28 and y 299, so those cases draw in colour 8.
    struct Case {
        const char* what;
        int x, y;
        std::string keys;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"left at x 14", 14, 100, "left", {{13, 100, 7}, {14, 100, 6}}},
        {"right at x 498", 498, 100, "space right", {{499, 100, 8}, {498, 100, 6}}},
        {"up at y 29", 200, 29, "space up", {{200, 28, 8}, {200, 29, 6}}},
        {"down at y 298: outside the clip", 200, 298, "space down", {{200, 299, 7}, {200, 298, 6}}},
        {"home at (14, 29)", 14, 29, "space home", {{13, 28, 8}, {14, 28, 6}, {14, 29, 6}}},
        {"page down inside the limits", 100, 100, "pgdn", {{100, 100, 7}, {101, 101, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawing d = draw(c.x, c.y, c.keys);
        for (const Pixel& p : c.pixels) {
            EXPECT_EQ(pixel_of(d.page(1), p.x, p.y), p.colour)
                << "at (" << p.x << ", " << p.y << ")";
        }
    }
}

// The single frame keeps the arrow picture closed: a colour-8 step at the top limit opens only the
// inner row of the frame's top line, and the lowest row the picture loop fills from, y 300, lies
// on its bottom line. Either opening would let a fill run out over the whole background.
TEST(ArrowDrawing, TheSingleFrameStaysClosedAtTheTopAndTheBottom) {
    const Drawing d = draw(200, 29, "space up",
                           "click 537 75\nwait 0.2\nclick 300 150\nwait 0.3\n"  // colour 9
                           "click 552 75\nwait 0.2\nclick 76 300\nwait 0.3\n"); // colour 10
    const Page& filled = d.page(2);
    EXPECT_EQ(pixel_of(filled, 200, 28), 9) << "the step, filled over";
    EXPECT_EQ(pixel_of(filled, 300, 150), 9) << "the sheet";
    EXPECT_EQ(pixel_of(filled, 200, 27), 7) << "the frame's top line";
    EXPECT_EQ(pixel_of(filled, 76, 300), 7) << "the frame's bottom line";
    EXPECT_EQ(pixel_of(filled, 636, 200), 1) << "the background";
}

TEST(ArrowDrawing, StartingClickOutsideTheSheetBringsThePenToTheNearestLimit) {
    // On the palette column: no starting pixel there; the pen goes to (498, 100) in colour 6 and
    // the first step starts from there.
    std::string script = std::string(to_arrow_mode) + "dump waiting\nclick 600 100\nwait 0.2\n" +
                         "dump started\nkey left\nwait 0.2\nkey q\nwait 0.2\ndump drawn\n";
    const ScenarioResult r = run_scenario(script);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 3u);
    const Page& waiting = r.captures[0].display.pages[0];
    const Page& started = r.captures[1].display.pages[0];
    const Page& drawn = r.captures[2].display.pages[0];
    EXPECT_EQ(pixel_of(started, 600, 100), pixel_of(waiting, 600, 100));
    EXPECT_EQ(pixel_of(started, 498, 100), 6);
    EXPECT_EQ(pixel_of(drawn, 498, 100), 7);
    EXPECT_EQ(pixel_of(drawn, 497, 100), 7);
}

TEST(ArrowDrawing, SpaceTogglesThePenBetweenSevenAndEight) {
    // Each step draws both its ends, so the colour-8 step also recolours the end of the step
    // before it.
    const Drawing d = draw(100, 100, "right space right space right");
    const int expected[] = {7, 8, 7, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pixel_of(d.page(1), 100 + i, 100), expected[i]) << "x " << 100 + i;
    }
}

TEST(ArrowDrawing, ColourEightStepsOverAnOutlineLetAFillThrough) {
    const std::string square = "right right right right right right right right right right "
                               "down down down down down down down down down down "
                               "left left left left left left left left left left "
                               "up up up up up up up up up up ";
    const std::string retrace = "right right right right right right right right right right";
    // In the arrow picture loop: a fill inside the square.
    const std::string fill = "click 105 105\nwait 0.5\n";
    struct Case {
        const char* what;
        std::string keys;
        bool leaks;
    };
    const Case cases[] = {
        {"top retraced in colour 7", square + retrace, false},
        {"top retraced in colour 8", square + "space " + retrace, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawing d = draw(100, 100, c.keys, fill);
        const Page& filled = d.page(2);
        const int inside = pixel_of(filled, 105, 105);
        EXPECT_NE(inside, 0);
        EXPECT_EQ(pixel_of(filled, 105, 95) == inside, c.leaks);
        EXPECT_EQ(pixel_of(d.page(1), 105, 100), c.leaks ? 8 : 7) << "the top before the fill";
    }
}

TEST(ArrowDrawing, KeypadDigitsWithNumLockOnAreIgnored) {
    std::string script = std::string(to_arrow_mode) + "click 100 100\nwait 0.2\n" +
                         "numlock on\nkey kp8 kp4 kp6 kp2 kp7 kp9 kp1 kp3\nwait 0.2\n" +
                         "dump digits\nkey up\nwait 0.2\nkey q\nwait 0.2\ndump drawn\n";
    const ScenarioResult r = run_scenario(script);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 2u);
    EXPECT_EQ(lit_pixels(r.captures[0].display.pages[0], sheet), 1) << "the starting pixel only";
    EXPECT_EQ(lit_pixels(r.captures[1].display.pages[0], sheet), 2);
    EXPECT_EQ(pixel_of(r.captures[1].display.pages[0], 100, 99), 7);
}

TEST(ArrowDrawing, QAtOnceLeavesTheStartingPixelAndTheScreenAroundIt) {
    const Drawing d = draw(250, 150, "");
    const Page& waiting = d.page(0);
    const Page& drawn = d.page(1);
    const Page& end = d.page(2);

    // Waiting for the start: the prompt in the top bar, the countdown label and corner box gone.
    EXPECT_TRUE(shows_text(waiting, 2, 6, "       Select Starting Position      ", 15));
    EXPECT_TRUE(shows_text(waiting, 2, 43, "     Arrow Draw  ", 14));
    EXPECT_TRUE(shows_text(waiting, 40, 70, "       ", 14));
    EXPECT_EQ(colours_in(waiting, {2, 2, 20, 20}), std::set<int>{1});

    EXPECT_EQ(lit_pixels(drawn, sheet), 1);
    EXPECT_EQ(pixel_of(drawn, 250, 150), 7);

    // After Q: the maker's label, the version and the name; the corner box is back, and the
    // arrow picture loop shows the countdown label again.
    for (const Page* page : {&drawn, &end}) {
        EXPECT_TRUE(shows_text(*page, 2, 6, " Marblefox Dotworks Co ", 13));
        EXPECT_TRUE(shows_text(*page, 2, 29, " Version 4.1a  ", 6));
        EXPECT_TRUE(shows_text(*page, 2, 43, " PIPPALOO COLORS ", 14));
        EXPECT_TRUE(shows_text(*page, 2, 2, "S", 3));
        EXPECT_EQ(colours_in(*page, {2, 2, 20, 2}), std::set<int>{7});
        EXPECT_EQ(colours_in(*page, {3, 3, 19, 19}), (std::set<int>{0, 3}));
        EXPECT_TRUE(shows_text(*page, 40, 70, " Timer ", 13));
    }
}

TEST(ArrowDrawing, ButtonStillHeldFromTheChooserStartsThePenAtThePointer) {
    const ScenarioResult r = run_scenario(R"(
        wait 4
        key space
        wait 4
        move 432 244
        press
        wait 1.5
        release
        key right
        wait 0.2
        key q
        wait 0.2
        dump drawn
    )");
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 1u);
    const Page& drawn = r.captures[0].display.pages[0];
    EXPECT_EQ(pixel_of(drawn, 432, 244), 7);
    EXPECT_EQ(pixel_of(drawn, 433, 244), 7);
    EXPECT_EQ(lit_pixels(drawn, sheet), 2);
}

} // namespace
} // namespace pip
