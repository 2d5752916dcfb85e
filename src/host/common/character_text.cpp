/*
 * Looks codes 32 to 126 up by position in an ASCII table and searches a short list of pairs for
 * the rest.
 */
#include "host/common/character_text.h"

#include <array>
#include <utility>

namespace pip {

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
    // Static because the returned views point into it; a local array would be gone once the
    // function returned.
    static constexpr std::array<char, 95> ascii = [] {
        std::array<char, 95> chars{};
        for (std::size_t i = 0; i < chars.size(); ++i) {
            chars[i] = static_cast<char>(32 + i);
        }
        return chars;
    }();
    if (code >= 32 && code < 127) {
        // Code 65 gives index 33, which holds "A"; the length is explicit because the table has no
        // terminating zero.
        return {&ascii[code - 32u], 1};
    }
    for (const auto& [drawn_code, text] : drawn) {
        if (drawn_code == code) {
            return text;
        }
    }
    return " ";
}

} // namespace pip
