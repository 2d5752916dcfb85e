// Text from outside (a script, a file name, an argument) fit to be quoted in a one-line message:
// a bad word ten megabytes long, a terminal escape sequence or a NUL must not reach the terminal
// as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pip {

constexpr std::size_t most_quoted_characters = 60;

// text with the C0 and C1 control characters and bytes that are not UTF-8 as \xNN, the
// characters that turn the text's direction or break its line (U+202E, U+2028, ...) as \uNNNN,
// a backslash as \\; cut after most_quoted_characters characters with "..." after it.
std::string printable(std::string_view text);

} // namespace pip
