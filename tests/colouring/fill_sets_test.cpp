/*
 * Pours each tile of both fill sets through the machine's flood fill and compares the pixels that
 * land on screen with a table, so the tile data and the way the fill lays it out are checked
 * together. A second test works on the shared state alone, with no machine, and checks what
 * switching from one set to the other and back changes there. In both, a load function overwrites
 * the swatch tiles in the state, and whatever reads them afterwards sees the set loaded last.
 */
#include "colouring/fill_sets.h"
#include "test_host.h"

#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

// Each tile poured over a black screen: the colours of the first 8 pixels of each tile line,
// as hexadecimal digits, lines separated by " / ". The solid rows are shared by both sets.
TEST(FillSets, EveryTileColoursThePixelsItShould) {
    // Row and column count from 1, as in the trace messages. The number of lines in colours
    // decides how many screen rows are compared, so a tile given one line is checked on its top
    // row only.
    struct Case {
        int set, row, column;
        const char* colours;
    };
    // Set two starts at row 3 because its first two rows equal those of set one, which the second
    // test verifies.
    const Case cases[] = {
        // "Palet1"
        {1, 1, 1, "11111111 / 11111111"},
        {1, 1, 2, "99999999 / 99999999"},
        {1, 1, 3, "AAAAAAAA / AAAAAAAA"},
        {1, 1, 4, "22222222 / 22222222"},
        {1, 1, 5, "CCCCCCCC / CCCCCCCC"},
        {1, 1, 6, "44444444 / 44444444"},
        {1, 1, 7, "BBBBBBBB / BBBBBBBB"},
        {1, 2, 1, "33333333 / 33333333"},
        {1, 2, 2, "DDDDDDDD / DDDDDDDD"},
        {1, 2, 3, "55555555 / 55555555"},
        {1, 2, 4, "EEEEEEEE / EEEEEEEE"},
        {1, 2, 5, "66666666 / 66666666"},
        {1, 2, 6, "88888888 / 88888888"},
        {1, 2, 7, "FFFFFFFF / FFFFFFFF"},
        {1, 3, 1, "EFEFEFEF / FEFEFEFE"},
        {1, 3, 2, "EDEDEDED / DEDEDEDE"},
        {1, 3, 3, "ADADADAD / DADADADA"},
        {1, 3, 4, "A5A5A5A5 / 5A5A5A5A"},
        {1, 3, 5, "B5B5B5B5 / 5B5B5B5B"},
        {1, 3, 6, "FDFDFDFD / DFDFDFDF"},
        {1, 3, 7, "E5E5E5E5 / 5E5E5E5E"},
        {1, 4, 1, "BFBFBFBF / FBFBFBFB"},
        {1, 4, 2, "FEFEFEFE / FFFFFFFF"},
        {1, 4, 3, "8F8F8F8F / 8F8F8F8F"},
        {1, 4, 4, "F9F9F9F9 / F9F9F9F9"},
        {1, 4, 5, "FAFAFAFA / FAFAFAFA"},
        {1, 4, 6, "FCFCFCFC / FCFCFCFC"},
        {1, 4, 7, "FFFFFFFF / AAAAAAAA"},
        {1, 5, 1, "FFFFFFFF / CCCCCCCC"},
        {1, 5, 2, "FFFFFFFF / BBBBBBBB"},
        {1, 5, 3, "FFFFFFFF / 88888888"},
        {1, 5, 4, "DBFBF9F9 / F3EB6BF2"},
        {1, 5, 5, "00FF000A / 01000010"},
        {1, 5, 6, "31133133"},
        {1, 5, 7, "11FF1119 / 66554446"},
        {1, 6, 1, "10011001"},
        {1, 6, 2, "66556505"},
        {1, 6, 3, "11FF1119 / 66554446"},
        {1, 6, 4, "14A1B84D / 0960680B / 02D0D125 / 05A0A34B"},
        {1, 6, 5, "EECCDCDE"},
        {1, 6, 6, "0C220A5A"},
        {1, 6, 7, "FD9BF93B"},
        // "Palet2"
        {2, 3, 1, "ECA2EEEE / EEEE6AAC / ECA2ECA2 / EEEE6AAC"},
        {2, 3, 2, "DFFFDFFF / FDFFFDFF / FFDFFFDF / FFFDFDDD"},
        {2, 3, 3, "BFFFBFFF / FBFFFBFF / FFBFFFBF / FFFBFFFB"},
        {2, 3, 4, "EDB6BDEF / 3DEFEDB6"},
        {2, 3, 5, "0FFFFFFF / FFEFFFFB / FFFF0FFF / BFFFFDFF"},
        {2, 3, 6, "66666666 / 6BBB6BBB / 6BBB6BBB / 6BBB6BBB"},
        {2, 3, 7, "CFFFFFFF / FFCFFFFF / FFFFCFFF / CFFFFFCF"},
        {2, 4, 1, "EBDEEBDE / 6DB66DB6 / 6BD66BD6 / 6DB66DB6"},
        {2, 4, 2, "DEDEDEDE / EDEDEDED / DEDEDEDE / EDEDEDED"},
        {2, 4, 3, "BEBEBEBE / EBEBEBEB / BEBEBEBE / EBEBEBEB"},
        {2, 4, 4, "A5ADA5AD / 5ADA5ADA / A5ADA5AD / DADADADA"},
        {2, 4, 5, "6F6F6F6F / F6F6F6F6 / 6F6F6F6F / F6F6F6F6"},
        {2, 4, 6, "5A5A5A5A / A5A5A5A5 / 5A5A5A5A / A5A5A5A5"},
        {2, 4, 7, "ECECECEC / CDCDCDCD / CECECECE / DCDCDCDC"},
        {2, 5, 1, "A5ADA5AD / FFFFFFFF / ADFADFAD / FFFFFFFF"},
        {2, 5, 2, "DFFDFFDF / EFEDEDEF / EFEDEDEF / FDFFFFFD"},
        {2, 5, 3, "FD6FFFF9 / CFEDEDEF / AFED6DEF / F5FFFFF5"},
        {2, 5, 4, "AD6BE3E9 / C5EDE5EB / AF6D6DAB / 65F2F2F5"},
        {2, 5, 5, "F0F0F0F0 / EDB6EDB6 / DFBFBFBD / 6BFBFBFF"},
        {2, 5, 6, "8AFA8AFA / 69966996 / A66BA66B / 12211221"},
        {2, 5, 7, "00000000 / 04C4C4C4 / 0C4C4C4C / 04C4C4C4"},
        {2, 6, 1, "E96EE9CE / EFE9EFE9 / 9E6E9EEE / F8FEF8FE"},
        {2, 6, 2, "96969696 / 50905090 / 49494949 / 14141414"},
        {2, 6, 3, "CAAA1AAA / AA1AAA1A / 1AFA1AEA / EA1AEA1A"},
        {2, 6, 4, "4E4E4E4E / E4E4E4E4 / 4E4E4E4E / E4E4E4E4"},
        {2, 6, 5, "EEDB6FFA / F6BDEFFF / FFFF6BDE / EEDB6FFA"},
        {2, 6, 6, "6F9FAF0F / EFDFBF6F / 9F6F0FAF / F6FBFDFE"},
        {2, 6, 7, "AFFFAFFF / FAFFFAFA / FFAFFFAF / FFFAFAFA"},
    };
    TestHost host;
    Program program(host);
    Machine& m = program.machine;
    m.set_screen_mode(ScreenMode::graphics);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "set " << c.set << ", swatch (" << c.row << ", " << c.column << ")");
        if (c.set == 1) {
            load_fill_set_one(program.state);
        } else {
            load_fill_set_two(program.state);
        }
        // One screen serves all the cases, so without this the previous tile's pixels would still
        // be there when the next fill starts.
        m.clear_screen();
        // The table's swatch (3, 1) is element [2][0] here.
        const Tile& tile = program.state.swatch_tiles[static_cast<std::size_t>(c.row - 1)]
                                                     [static_cast<std::size_t>(c.column - 1)];
        // The cleared screen has no outline to stop the fill, so from (100, 100) it also reaches
        // the top left corner, where the pixels are read.
        m.flood_fill_tile(100, 100, tile, 7);
        std::string seen;
        // A line is 8 digits and a separator 3 characters, with no separator after the last line.
        // Adding 3 makes every line count as 11: one line gives (8 + 3) / 11 = 1, two give (19 +
        // 3) / 11 = 2 and four give (41 + 3) / 11 = 4.
        const int lines = static_cast<int>(std::string(c.colours).size() + 3) / 11;
        // Reading starts at x 0, y 0, so the expected digits hold only while tiles line up with
        // the screen's corner and not with the point where the fill starts.
        for (int y = 0; y < lines; ++y) {
            seen += y > 0 ? " / " : "";
            for (int x = 0; x < 8; ++x) {
                // The colour number is the index of its digit, so colour 10 reads as A.
                seen += "0123456789ABCDEF"[m.pixel(x, y)];
            }
        }
        EXPECT_EQ(seen, c.colours);
    }
}

TEST(FillSets, SetTwoChangesOnlyThePatternRowsAndSetOneBringsBackTheFirst) {
    SharedState state;
    // Set before the first load, so the check at the end covers all three loads.
    state.current_fill = {0x12, 0x34};
    load_fill_set_one(state);
    // A copy, which the later loads cannot change.
    const auto first = state.swatch_tiles;
    EXPECT_EQ(state.fill_set_label, "Palet1");

    load_fill_set_two(state);
    EXPECT_EQ(state.fill_set_label, "Palet2");
    for (std::size_t row = 0; row < swatch_rows; ++row) {
        for (std::size_t column = 0; column < swatch_columns; ++column) {
            const bool solid_row = row < 2;
            // Comparing the equality with solid_row tests both directions: a solid tile that
            // changed fails, and so does a pattern tile that is the same in both sets.
            EXPECT_EQ(state.swatch_tiles[row][column] == first[row][column], solid_row)
                << "swatch (" << row + 1 << ", " << column + 1 << ")";
        }
    }

    // Loaded over set two this time, so a pattern tile that set one failed to write would keep its
    // set two value and show up in the comparison with the copy.
    load_fill_set_one(state);
    EXPECT_EQ(state.fill_set_label, "Palet1");
    EXPECT_EQ(state.swatch_tiles, first);
    EXPECT_EQ(state.current_fill, (Tile{0x12, 0x34})) << "loading a set leaves the fill alone";
}

} // namespace
} // namespace pip
