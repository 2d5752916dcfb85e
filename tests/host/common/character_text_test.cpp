#include "host/common/character_text.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

// The headless text screen and the terminal's closing notice read every cell through this one
// table, so a wrong entry shows in both.
TEST(CharacterText, GivesAsciiTheFramesAndTheBlockAndABlankForTheRest) {
    const struct {
        std::uint8_t code;
        std::string_view text;
    } cases[] = {
        {32, " "},       {65, "A"},       {126, "~"},      {179, "\u2502"}, {186, "\u2551"},
        {187, "\u2557"}, {188, "\u255D"}, {191, "\u2510"}, {192, "\u2514"}, {196, "\u2500"},
        {200, "\u255A"}, {201, "\u2554"}, {205, "\u2550"}, {217, "\u2518"}, {218, "\u250C"},
        {219, "\u2588"}, {0, " "},        {31, " "},       {127, " "},      {178, " "},
        {220, " "},      {255, " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(character_text(c.code), c.text) << "code " << int{c.code};
    }
}

} // namespace
} // namespace pip
