// Text from outside (a script, a file name, an argument) fit to be quoted in a one-line message:
// a bad word ten megabytes long, a terminal escape sequence or a NUL must not reach the terminal
// as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pip {

constexpr std::size_t most_quoted_characters = 60;

// text with control characters and bytes that are not UTF-8 as \xNN (a backslash as \\), cut
// after most_quoted_characters characters with "..." after it.
std::string printable(std::string_view text);

} // namespace pip
