#include "colouring/palette.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <optional>

namespace pip {
namespace {

constexpr Point cell_1{80, 85};
constexpr Point palette_header{540, 10};
constexpr Rect palette_column{504, 40, 631, 303};

TEST(SwatchAt, HitBandsAndTheGapsBetweenThem) {
    struct Case {
        int x, y;
        std::optional<Swatch> swatch;
    };
    const Case cases[] = {
        {517, 55, Swatch{1, 1}},
        {528, 90, Swatch{1, 1}},
        {606, 290, Swatch{6, 7}},
        {618, 255, Swatch{6, 7}},
        {531, 95, Swatch{2, 2}},
        {558, 170, Swatch{3, 3}},
        {561, 175, Swatch{4, 4}},
        {588, 251, Swatch{5, 5}},
        {591, 215, Swatch{5, 6}},
        // Between the crayons of a row.
        {529, 70, {}},
        {530, 70, {}},
        {544, 70, {}},
        {559, 70, {}},
        {560, 70, {}},
        {574, 70, {}},
        {575, 70, {}},
        {589, 70, {}},
        {590, 70, {}},
        {604, 70, {}},
        {605, 70, {}},
        // Between the rows.
        {522, 91, {}},
        {522, 94, {}},
        {522, 132, {}},
        {522, 134, {}},
        {522, 171, {}},
        {522, 174, {}},
        {522, 212, {}},
        {522, 214, {}},
        {522, 252, {}},
        {522, 254, {}},
        // Inside the palette click area but beside or beyond the crayons.
        {509, 70, {}},
        {516, 70, {}},
        {619, 70, {}},
        {628, 70, {}},
        {522, 29, {}},
        {522, 54, {}},
        {522, 291, {}},
        {522, 300, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swatch_at(c.x, c.y), c.swatch) << "(" << c.x << ", " << c.y << ")";
    }
}

// A click on a crayon makes its tile the fill and moves the white mark to it; a click in a gap
// changes nothing; the drawing area then fills with the chosen colour.
TEST(PaletteColumn, ChosenCrayonIsMarkedAndFills) {
    Session s;
    Tile after_gap;
    s.host.click(0.2, cell_1.x, cell_1.y)
        .click(2.5, 552, 114) // crayon (2, 3): solid magenta
        .click(3.5, 544, 114) // the gap right of it
        .call(4.5, [&] { after_gap = s.state().current_fill; })
        .click(5.0, 17, 30) // the top-left corner of the drawing area
        .until(6.0);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(after_gap, solid_tile(5));
    const Page& screen = s.page(0);
    EXPECT_EQ(pixel_of(screen, 546, 120), 15) << "crayon (2, 3) marked";
    EXPECT_EQ(pixel_of(screen, 516, 75), 7) << "crayon (1, 1) no longer marked";
    EXPECT_EQ(pixel_of(screen, 17, 30), 5);
}

// Two clicks on the palette header bring back the start-up swatches, which page 1 still holds,
// without the white mark; the fill chosen before is kept throughout.
TEST(PaletteColumn, TogglingTwiceBringsBackTheFirstSet) {
    Session s;
    bool second_set_shown = false;
    s.host.click(0.2, cell_1.x, cell_1.y)
        .click(2.5, 552, 114)
        .click(3.5, palette_header.x, palette_header.y)
        .call(5.0,
              [&] {
                  second_set_shown =
                      s.state().fill_set_label == "Palet2" &&
                      !same_area(s.page(0), s.page(1), palette_column) &&
                      same_area(s.page(0), s.page(1), {504, 40, 631, 130}); // solid rows
              })
        .click(5.5, palette_header.x, palette_header.y)
        .until(7.0);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(second_set_shown);
    EXPECT_EQ(s.state().fill_set_label, "Palet1");
    EXPECT_TRUE(same_area(s.page(0), s.page(1), palette_column));
    EXPECT_EQ(s.state().current_fill, solid_tile(5));
}

} // namespace
} // namespace pip
