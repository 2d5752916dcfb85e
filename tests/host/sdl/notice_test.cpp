// The closing notice as the terminal gets it.
#include "host/sdl/notice.h"

#include <gtest/gtest.h>
#include <string_view>

namespace pip {
namespace {

// A text screen with the given cells written from (row, column), both counted from 1.
void put(Display& display, int row, int column, std::string_view text, std::uint8_t attribute) {
    for (const char c : text) {
        TextCell& cell =
            display.text[static_cast<std::size_t>((row - 1) * text_mode_columns + column - 1)];
        cell.code = static_cast<std::uint8_t>(c);
        cell.attribute = attribute;
        ++column;
    }
}

Display text_screen() {
    Display display;
    display.mode = ScreenMode::text;
    return display;
}

TEST(SdlNotice, PlainTextCutsTrailingBlanksAndEmptyRowsAtTheEnd) {
    Display display = text_screen();
    put(display, 2, 3, "Hello  ", 0x0E);
    put(display, 4, 1, "  BAR  ", 0x71); // blanks on grey are part of the bar
    put(display, 5, 80, "!", 0x07);
    EXPECT_EQ(notice_text(display, TerminalColour::none), "\n"
                                                          "  Hello\n"
                                                          "\n"
                                                          "  BAR  \n" +
                                                              std::string(79, ' ') + "!\n");
}

TEST(SdlNotice, EmptyScreenGivesNothing) {
    EXPECT_EQ(notice_text(text_screen(), TerminalColour::none), "");
    EXPECT_EQ(notice_text(text_screen(), TerminalColour::ansi), "");
}

TEST(SdlNotice, FrameCharactersBecomeTheirUnicodeShapes) {
    Display display = text_screen();
    put(display, 1, 1, "\xC9\xCD\xBB\xB3\xDB\x01", 0x07); // code 1 is blank in our font
    EXPECT_EQ(notice_text(display, TerminalColour::none), "\u2554\u2550\u2557\u2502\u2588\n");
}

TEST(SdlNotice, AnsiCarriesColoursAndBlinkPerRun) {
    Display display = text_screen();
    put(display, 1, 1, "Stay ", 0x0E);   // yellow on black
    put(display, 1, 6, "HAPPY", 0x8A);   // light green, blinking
    put(display, 2, 1, "  PIP  ", 0x71); // blue on light grey
    put(display, 3, 1, "x", 0x4C);       // light red on red
    EXPECT_EQ(notice_text(display, TerminalColour::ansi),
              "\x1b[0;93;40mStay \x1b[0;5;92;40mHAPPY\x1b[0m\n"
              "\x1b[0;34;47m  PIP  \x1b[0m\n"
              "\x1b[0;91;41mx\x1b[0m\n");
}

} // namespace
} // namespace pip
