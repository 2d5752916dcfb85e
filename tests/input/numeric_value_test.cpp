#include "input/numeric_value.h"

#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

TEST(NumericValue, ReadsTheNumberAtTheStartRoundedHalfToEven) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        // The two-key entries.
        {"45", 45},
        {"7\r", 7},
        {"05", 5},
        {"a5", 0},
        {".6", 1},
        {std::string("\0H", 2), 0}, // a cursor key first
        {std::string("1\0H", 3), 1},
        {" 5", 5},
        {"-5", -5},
        {"+7", 7},
        // Reading stops where a number cannot go on.
        {"5.", 5},
        {"1e2", 100},
        {"1e", 1},
        {"2e+", 2},
        {"+-7", 0},
        {"-", 0},
        {".", 0},
        {"", 0},
        {"   ", 0},
        {"1 2", 1},
        // Halves go to the even neighbour.
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"-2.5", -2},
        {"2.51", 3},
        // Far outside the 16-bit range.
        {"99999999999999999999", 32767},
        {"1e999", 32767},
        {"-1e999", -32768},
        {"1e-999", 0},
        {"0." + std::string(400, '0') + "1", 0},
        {std::string(400, '9') + "e-390", 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numeric_value(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

} // namespace
} // namespace pip
