// Reading the two command languages, path strings and music strings: one character at a time,
// letters in either case, a decimal number directly after its letter. Numbers are clamped as
// they are read, so a string of any length and any digits is read in one pass and never
// overflows.
#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pip {

class CommandReader {
  public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    bool at_end() const { return at_ == text_.size(); }

    // The next character, letters in upper case; at the end, 0.
    char next() {
        if (at_end()) {
            return 0;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
    }

    // Takes the next character if it is c.
    bool take(char c) {
        if (at_end() || text_[at_] != c) {
            return false;
        }
        ++at_;
        return true;
    }

    // The decimal number right here, at most `most` (0 <= most); none if no digit follows.
    std::optional<int> number(int most) {
        if (at_end() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            return std::nullopt;
        }
        int value = 0;
        while (!at_end() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            const long long grown = value * 10LL + (text_[at_++] - '0');
            value = grown > most ? most : static_cast<int>(grown);
        }
        return value;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace pip
