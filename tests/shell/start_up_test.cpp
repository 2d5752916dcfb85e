/*
 * Checks what start-up leaves behind: the painted working screen, the hidden page beside it, and
 * the state and pointer settings. The fixture runs the program once for each test with no clicks
 * at all, and the tests then only read the result. Screen checks compare colour sets of
 * rectangles, text cells or single pixels at fixed coordinates, so moving a part of the layout
 * means changing the numbers here.
 */
#include "colouring/palette.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <set>

namespace pip {
namespace {

using Colours = std::set<int>;

// The working screen as start-up leaves it, before anything is clicked.
struct WorkingScreen : ::testing::Test {
    // The test framework builds a new fixture for each test, so no test sees another's screen or
    // state.
    Session s;
    void SetUp() override {
        // An event that does nothing at 0.1 s; the host asks for the end 0.5 s later, counted from
        // the first showing of the pointer.
        s.host.until(0.1);
        // A fatal failure in SetUp keeps the test body from running, so a failed start-up is
        // reported once and not as a row of wrong pixels.
        ASSERT_FALSE(s.run());
        ASSERT_TRUE(s.host.started()) << "start-up never showed the pointer";
    }
    const Page& screen() const { return s.page(0); }
};

TEST_F(WorkingScreen, BackgroundIsBlueAllRoundTheLayout) {
    // Comparing with the set {1} demands that every pixel in the strip is blue, both corners
    // included; one stray pixel adds a second colour and fails it.
    EXPECT_EQ(colours_in(screen(), {632, 0, 639, 349}), Colours{1}) << "right of the palette";
    EXPECT_EQ(colours_in(screen(), {0, 344, 639, 349}), Colours{1}) << "below the text grid";
    EXPECT_EQ(colours_in(screen(), {0, 22, 7, 309}), Colours{1}) << "left of the drawing area";
    EXPECT_EQ(colours_in(screen(), {21, 1, 31, 21}), Colours{1}) << "beside the corner box";
    EXPECT_EQ(colours_in(screen(), {69, 339, 141, 343}), Colours{1}) << "between the buttons";
    // Left light grey by the swatch painting's pen, then black by the pine tree thumbnail's.
    EXPECT_EQ(colours_in(screen(), {0, 0, 0, 0}), Colours{0}) << "pixel (0, 0)";
}

TEST_F(WorkingScreen, InteriorsStayBlack) {
    // The corner box holds only its letter; the drawing area no background colour.
    EXPECT_EQ(colours_in(screen(), {3, 3, 19, 19}), (Colours{0, 3}));
    EXPECT_TRUE(shows_text(screen(), 2, 2, "S", 3));
    // Only blue is ruled out here; other colours in the area are left to other checks.
    EXPECT_EQ(colours_in(screen(), {15, 29, 497, 297}).count(1), 0u);
    struct Face {
        const char* label;
        int x1, x2, colour;
    };
    const Face faces[] = {{"Quit", 18, 61, 12},
                          {"Clear", 149, 192, 11},
                          {"New Picture", 238, 341, 10},
                          {"Page 1", 443, 496, 11}};
    for (const Face& f : faces) {
        // Both colours must turn up and no third one may: a missing label gives {0}, and a bevel
        // or outline reaching into the face adds its own colour.
        EXPECT_EQ(colours_in(screen(), {f.x1, 317, f.x2, 331}), (Colours{0, f.colour})) << f.label;
    }
}

TEST_F(WorkingScreen, TextsStandInTheirCellsInTheirColours) {
    struct Text {
        int row, column;
        const char* text;
        int colour;
    };
    // Rows and columns count from 1 in cells of 8 by 8 pixels, so "Quit" at row 41, column 4
    // starts at x 24, y 320. Blanks in a text are checked as well and must be all 0. A text has
    // one colour, which is why the letters of "Colors" are separate entries.
    const Text texts[] = {
        {2, 6, "       QW&B       ", 13},
        {2, 24, " Version 4.1a      ", 6},
        {2, 43, " PIPPALOO COLORS ", 14},
        {2, 69, "C", 15},
        {2, 70, "o", 10},
        {2, 71, "l", 11},
        {2, 72, "o", 12},
        {2, 73, "r", 13},
        {2, 74, "s", 14},
        {40, 70, " Timer ", 13},
        {41, 4, "Quit", 12},
        {41, 20, "Clear", 11},
        {41, 32, "New Picture", 10},
        {41, 57, "Page 1", 11},
        {29, 53, "Arrow", 14},
        {30, 53, "Draw", 14},
    };
    for (const Text& t : texts) {
        EXPECT_TRUE(shows_text(screen(), t.row, t.column, t.text, t.colour))
            << '"' << t.text << "\" at row " << t.row << ", column " << t.column;
    }
}

// The raised Quit button, pixel by pixel where its pieces meet.
TEST_F(WorkingScreen, QuitButtonIsRaised) {
    struct Probe {
        int x, y, colour;
        const char* what;
    };
    // Going right along y 325, the pieces read 7 at 11 (outline), 7 at 14 (bevel), 15 at 17 (lit
    // face edge), 7 at 62 (face edge) and 8 at 65 (dark bevel). Light on the upper left and dark
    // on the lower right make the button look raised.
    const Probe probes[] = {
        {11, 310, 7, "outline, top left"}, {68, 338, 7, "outline, bottom right"},
        {40, 310, 7, "outline, top"},      {11, 325, 7, "outline, left"},
        {40, 335, 8, "lower bevel"},       {65, 325, 8, "right bevel"},
        {14, 325, 7, "left bevel"},        {40, 313, 7, "upper bevel"},
        {40, 332, 7, "face, bottom edge"}, {62, 325, 7, "face, right edge"},
        {40, 316, 15, "face, top edge"},   {17, 325, 15, "face, left edge"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(pixel_of(screen(), p.x, p.y), p.colour) << p.what;
    }
}

TEST_F(WorkingScreen, FirstCrayonIsMarkedOnTheScreenOnly) {
    // Neighbouring crayons lie 15 pixels apart: the left side at 516 has its counterpart at 531,
    // and the paint at 522 at 537.
    const Rect first_crayon{516, 54, 528, 90};
    EXPECT_EQ(pixel_of(screen(), 516, 75), 15) << "left side";
    EXPECT_EQ(pixel_of(screen(), 528, 75), 15) << "right side";
    EXPECT_EQ(pixel_of(screen(), 531, 75), 7) << "the next crayon";
    EXPECT_EQ(pixel_of(screen(), 522, 75), 1) << "painted with its solid blue";
    EXPECT_EQ(pixel_of(screen(), 537, 75), 9) << "the next one light blue";

    // Page 1 is the finished layout without the mark.
    const Page& hidden = s.page(1);
    int marked = 0;
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (pixel_of(screen(), x, y) == pixel_of(hidden, x, y)) {
                continue;
            }
            ++marked;
            // Fatal, so the loop stops at the first stray pixel; otherwise a shifted page could
            // report thousands.
            ASSERT_TRUE(first_crayon.contains(x, y)) << "(" << x << ", " << y << ")";
            ASSERT_EQ(pixel_of(screen(), x, y), 15);
            ASSERT_EQ(pixel_of(hidden, x, y), 7);
        }
    }
    // Two identical pages would pass the loop without a single check, so the mark must have been
    // found. The rim of the 13 by 37 rectangle alone has 96 pixels.
    EXPECT_GT(marked, 60);
}

TEST_F(WorkingScreen, StateAndPointerAreReadyForTheChooser) {
    const SharedState& st = s.state();
    EXPECT_EQ(st.current_page, 1);
    // 0 means that no picture has been opened yet.
    EXPECT_EQ(st.picture_number, 0);
    EXPECT_EQ(st.arrow_mode, 0);
    EXPECT_FALSE(st.timer_on);
    EXPECT_EQ(st.fill_set_label, "Palet1");
    // The same solid blue that the marked first crayon shows.
    EXPECT_EQ(st.current_fill, solid_tile(1));
    EXPECT_TRUE(s.host.pointer_visible);
    EXPECT_EQ(s.program.input.visibility_counter(), 0);
    // In the order min x, max x, min y, max y. The pointer's range ends short of the screen's last
    // pixel, 639 across and 349 down.
    EXPECT_EQ((std::array{s.host.limits.min_x, s.host.limits.max_x, s.host.limits.min_y,
                          s.host.limits.max_y}),
              (std::array{0, 632, 0, 320}));
    EXPECT_TRUE(s.program.input.break_suppressed());
}

} // namespace
} // namespace pip
