// The text grid over the graphics (8x8 cells, opaque: glyph in the foreground colour, the rest of
// the cell colour 0) and the 80x25 text mode of the closing screen.
#include "platform/font.h"
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace pip {

// Cells are written first and the time charged once at the end, so five characters cost 1 ms + 5 *
// 0.2 ms = 2 ms; an empty text still pays for the call.
void Machine::print_text(std::string_view text, LineEnd end) {
    for (const char c : text) {
        print_character(static_cast<std::uint8_t>(c));
    }
    if (end == LineEnd::yes) {
        text_line_end();
    }
    charge(pace::print_call_s + pace::print_character_s * static_cast<double>(text.size()));
}

// The colour set here stays in force for later prints.
void Machine::print_at(int row, int column, int colour, std::string_view text, LineEnd end) {
    set_colours(colour);
    move_text_cursor(row, column);
    print_text(text, end);
}

// A sign or a blank leads and a blank follows: 5 gives " 5 ", -5 gives "-5 ".
void Machine::print_number(int value) {
    std::string text = value < 0 ? "-" : " ";
    text += std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    text += ' ';
    print_text(text, LineEnd::yes);
}

void Machine::print_character(std::uint8_t code) {
    // Wrapping waits for the next character: after column 80 of 80 the cursor rests at 81, so a
    // full bottom row does not scroll yet, and a line end there advances one row, not two.
    if (cursor_column_ > text_columns_) {
        text_line_end();
    }
    if (display_.mode == ScreenMode::text) {
        // Foregrounds above 15 blink: 28 on background 1 gives 0x80 | 0x10 | 12 = 0x9C.
        const int blink = foreground_ > 15 ? 0x80 : 0;
        auto& cell = display_.text[static_cast<std::size_t>((cursor_row_ - 1) * text_mode_columns +
                                                            cursor_column_ - 1)];
        cell.code = code;
        cell.attribute = static_cast<std::uint8_t>(blink | background_ << 4 | (foreground_ & 15));
    } else {
        const Glyph& rows = glyph(code);
        const int left = 8 * (cursor_column_ - 1);
        const int top = 8 * (cursor_row_ - 1);
        for (int r = 0; r < 8; ++r) {
            std::uint8_t* line =
                &display_.pages[0][static_cast<std::size_t>((top + r) * page_width + left)];
            for (int c = 0; c < 8; ++c) {
                // Bit 7 is the leftmost pixel. Graphics has no blink, so 28 draws as 12.
                line[c] = (rows[static_cast<std::size_t>(r)] >> (7 - c)) & 1
                              ? static_cast<std::uint8_t>(foreground_ & 15)
                              : 0;
            }
        }
    }
    ++display_.version;
    ++cursor_column_;
}

// On the bottom row the cursor row stays put and the contents move instead.
void Machine::text_line_end() {
    cursor_column_ = 1;
    if (cursor_row_ < text_rows_) {
        ++cursor_row_;
        return;
    }
    // The bottom row: scroll the grid up one row and blank the new bottom row.
    if (display_.mode == ScreenMode::text) {
        auto& cells = display_.text;
        // The ranges overlap; a forward copy is sound because the destination starts first.
        std::copy(cells.begin() + text_mode_columns, cells.begin() + text_rows_ * text_mode_columns,
                  cells.begin());
        std::fill(cells.begin() + (text_rows_ - 1) * text_mode_columns,
                  cells.begin() + text_rows_ * text_mode_columns, TextCell{' ', 0x07});
    } else {
        auto& page = display_.pages[0];
        const std::size_t row_bytes = 8 * page_width;
        // Only the text rows scroll; pixel lines below the grid keep their contents.
        const std::size_t grid_bytes = static_cast<std::size_t>(text_rows_) * row_bytes;
        std::memmove(page.data(), page.data() + row_bytes, grid_bytes - row_bytes);
        std::memset(page.data() + grid_bytes - row_bytes, 0, row_bytes);
    }
    ++display_.version;
}

// In graphics only the clip area is cleared, yet the cursor goes home and the cost is charged even
// when nothing was.
void Machine::clear_screen() {
    if (display_.mode == ScreenMode::text) {
        display_.text.fill(TextCell{' ', 0x07});
    } else if (clip_area_.x1 <= clip_area_.x2) { // a clip wholly off the page clears nothing
        for (int y = clip_area_.y1; y <= clip_area_.y2; ++y) {
            std::uint8_t* line = &display_.pages[0][static_cast<std::size_t>(y * page_width)];
            // x2 is inclusive, hence the + 1.
            std::fill(line + clip_area_.x1, line + clip_area_.x2 + 1, std::uint8_t{0});
        }
    }
    cursor_row_ = 1;
    cursor_column_ = 1;
    ++display_.version;
    charge(pace::clear_screen_s);
}

} // namespace pip
