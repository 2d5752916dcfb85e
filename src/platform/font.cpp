// The glyphs are drawn here as ASCII art, '#' for ink and '.' for paper, several side by side in
// a band so that a reader sees letters next to their neighbours, and turned into bytes when the
// program is compiled. A band that is not well formed (a row of the wrong length, a stray
// character, a code drawn twice) stops the build.
//
// Letters are drawn in pixel columns 1-6 with two-pixel stems, so a stem sits on columns 3-4
// like the single vertical frame line, and columns 0 and 7 stay blank between letters (a few wide
// letters use column 0). Capitals and digits stand on row 6, seven pixels tall; small letters
// are five tall (rows 2-6); g j p q y reach down to row 7, which every other glyph leaves blank.
#include "platform/font.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace pip {
namespace {

// Glyphs side by side, one column of blanks between neighbours: codes[i] is drawn in columns
// 9i to 9i+7 of every row.
struct Band {
    std::string_view codes;
    std::array<std::string_view, 8> rows;
};

constexpr void require(bool drawn_well) {
    if (!drawn_well) {
        throw std::logic_error("badly drawn glyph band");
    }
}

constexpr Glyph glyph_of(const Band& band, std::size_t index) {
    Glyph glyph{};
    for (std::size_t r = 0; r < 8; ++r) {
        const std::string_view row = band.rows[r];
        require(row.size() == 9 * band.codes.size() - 1);
        for (std::size_t c = 0; c < 8; ++c) {
            const char dot = row[9 * index + c];
            require(dot == '#' || dot == '.');
            if (dot == '#') {
                glyph[r] = static_cast<std::uint8_t>(glyph[r] | 0x80 >> c);
            }
        }
        require(index + 1 == band.codes.size() || row[9 * index + 8] == ' ');
    }
    return glyph;
}

// The frame characters. Single lines: the vertical on columns 3-4, the horizontal on row 4.
// Double lines: verticals on columns 2-3 and 5-6, horizontals on rows 2 and 4. Each corner joins
// its two lines and runs them to the cell's edges, inner line to inner line and outer to outer,
// so that a frame is a closed outline for a fill through up, down, left and right neighbours.
constexpr Band frame_single = {"\xDA\xC4\xBF\xB3\xC0\xD9", // top-left, horizontal, top-right,
                                                           // vertical, bottom-left, bottom-right
                               {
                                   "........ ........ ........ ...##... ...##... ...##...",
                                   "........ ........ ........ ...##... ...##... ...##...",
                                   "........ ........ ........ ...##... ...##... ...##...",
                                   "........ ........ ........ ...##... ...##... ...##...",
                                   "...##### ######## #####... ...##... ...##### #####...",
                                   "...##... ........ ...##... ...##... ........ ........",
                                   "...##... ........ ...##... ...##... ........ ........",
                                   "...##... ........ ...##... ...##... ........ ........",
                               }};

constexpr Band frame_double = {"\xC9\xCD\xBB\xBA\xC8\xBC", // the same six, doubled
                               {
                                   "........ ........ ........ ..##.##. ..##.##. ..##.##.",
                                   "........ ........ ........ ..##.##. ..##.##. ..##.##.",
                                   "..###### ######## #######. ..##.##. ..##.### ####.##.",
                                   "..##.... ........ .....##. ..##.##. ..##.... .....##.",
                                   "..##.### ######## ####.##. ..##.##. ..###### #######.",
                                   "..##.##. ........ ..##.##. ..##.##. ........ ........",
                                   "..##.##. ........ ..##.##. ..##.##. ........ ........",
                                   "..##.##. ........ ..##.##. ..##.##. ........ ........",
                               }};

constexpr Band full_block = {"\xDB",
                             {
                                 "########",
                                 "########",
                                 "########",
                                 "########",
                                 "########",
                                 "########",
                                 "########",
                                 "########",
                             }};

constexpr Band bands[] = {frame_single, frame_double, full_block};

// Every code not drawn in a band, code 0 among them, stays blank.
constexpr std::array<Glyph, 256> font = [] {
    std::array<Glyph, 256> glyphs{};
    std::array<bool, 256> drawn{};
    for (const Band& band : bands) {
        for (std::size_t i = 0; i < band.codes.size(); ++i) {
            const auto code = static_cast<std::uint8_t>(band.codes[i]);
            require(!drawn[code]);
            drawn[code] = true;
            glyphs[code] = glyph_of(band, i);
        }
    }
    return glyphs;
}();

} // namespace

const Glyph& glyph(std::uint8_t code) {
    return font[code];
}

} // namespace pip
