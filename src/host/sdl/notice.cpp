#include "host/sdl/notice.h"

#include <array>
#include <string_view>

namespace pip {

namespace {

// What our font draws beyond ASCII, in UTF-8; every other code is a blank in the font too.
std::string_view character_text(std::uint8_t code) {
    static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 13> drawn = {{
        {179, "\u2502"},
        {191, "\u2510"},
        {192, "\u2514"},
        {196, "\u2500"},
        {217, "\u2518"},
        {218, "\u250C"},
        {186, "\u2551"},
        {187, "\u2557"},
        {188, "\u255D"},
        {200, "\u255A"},
        {201, "\u2554"},
        {205, "\u2550"},
        {219, "\u2588"},
    }};
    static constexpr std::array<char, 95> ascii = [] {
        std::array<char, 95> chars{};
        for (std::size_t i = 0; i < chars.size(); ++i) {
            chars[i] = static_cast<char>(32 + i);
        }
        return chars;
    }();
    if (code >= 32 && code < 127) {
        return {&ascii[code - 32u], 1};
    }
    for (const auto& [drawn_code, text] : drawn) {
        if (drawn_code == code) {
            return text;
        }
    }
    return " ";
}

// The adapter's colour numbers have blue in bit 0 and red in bit 2; ANSI's the other way round.
int ansi_colour(int attribute_colour) {
    return (attribute_colour & 1) << 2 | (attribute_colour & 2) | (attribute_colour & 4) >> 2;
}

std::string ansi_escape(std::uint8_t attribute) {
    const int foreground = attribute & 15;
    std::string escape = "\x1b[0;";
    if ((attribute & 0x80) != 0) {
        escape += "5;";
    }
    escape += std::to_string((foreground & 8 ? 90 : 30) + ansi_colour(foreground));
    escape += ';';
    escape += std::to_string(40 + ansi_colour((attribute >> 4) & 7));
    escape += 'm';
    return escape;
}

// A cell a terminal would show as nothing: a blank on black.
bool empty(const TextCell& cell) {
    return character_text(cell.code) == " " && (cell.attribute & 0x70) == 0;
}

} // namespace

std::string notice_text(const Display& display, TerminalColour colour) {
    std::string text;
    std::size_t kept = 0; // length of text up to the last row with something on it
    for (int row = 0; row < text_mode_rows; ++row) {
        const TextCell* cells = &display.text[static_cast<std::size_t>(row * text_mode_columns)];
        int length = text_mode_columns;
        while (length > 0 && empty(cells[length - 1])) {
            --length;
        }
        int attribute = -1;
        for (int column = 0; column < length; ++column) {
            if (colour == TerminalColour::ansi && cells[column].attribute != attribute) {
                attribute = cells[column].attribute;
                text += ansi_escape(cells[column].attribute);
            }
            text += character_text(cells[column].code);
        }
        if (attribute >= 0) {
            text += "\x1b[0m";
        }
        text += '\n';
        if (length > 0) {
            kept = text.size();
        }
    }
    text.resize(kept);
    return text;
}

} // namespace pip
