#include "input/numeric_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace pip {

namespace {

bool is_digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int numeric_value(std::string_view text) {
    std::size_t i = std::min(text.find_first_not_of(' '), text.size());
    const auto at = [&](auto... characters) {
        return i < text.size() && ((text[i] == characters) || ...);
    };
    const auto take_digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
        }
        return text.substr(from, i - from);
    };

    const bool negative = at('-');
    if (at('+', '-')) {
        ++i;
    }
    const std::size_t start = i;
    const std::string_view whole = take_digits();
    std::string_view fraction;
    if (at('.')) {
        ++i;
        fraction = take_digits();
    }
    if (whole.empty() && fraction.empty()) {
        return 0;
    }
    std::size_t end = i;
    long exponent = 0;
    if (at('e', 'E')) {
        ++i;
        const bool negative_exponent = at('-');
        if (at('+', '-')) {
            ++i;
        }
        const std::string_view exponent_digits = take_digits();
        if (!exponent_digits.empty()) {
            end = i;
            for (const char c : exponent_digits) {
                exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L); // far enough
            }
            exponent = negative_exponent ? -exponent : exponent;
        }
    }

    // The value lies in [10^(magnitude - 1), 10^magnitude). Values far outside the 16-bit range
    // are settled here, so the conversion never meets one it cannot hold.
    long magnitude = 0;
    if (const std::size_t lead = whole.find_first_not_of('0'); lead != std::string_view::npos) {
        magnitude = static_cast<long>(whole.size() - lead) + exponent;
    } else if (const std::size_t zeros = fraction.find_first_not_of('0');
               zeros != std::string_view::npos) {
        magnitude = exponent - static_cast<long>(zeros);
    } else {
        return 0; // all zeros
    }
    if (magnitude < 0) {
        return 0; // below 0.1
    }
    double value = std::numeric_limits<double>::max();
    if (magnitude <= 6) {
        // strtod rather than from_chars, which the browser build's library has only for integers.
        // The program keeps the "C" locale, so the decimal point is '.'.
        const std::string number(text.substr(start, end - start));
        value = std::strtod(number.c_str(), nullptr);
    }
    value = negative ? -value : value;

    const double below = std::floor(value);
    const double fraction_part = value - below;
    const bool odd_below = std::fmod(below, 2.0) != 0.0;
    const double rounded =
        fraction_part > 0.5 || (fraction_part == 0.5 && odd_below) ? below + 1 : below;
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(std::clamp(rounded, low, high));
}

} // namespace pip
