// Text from outside (a script, a file name, an argument) fit to be quoted in a one-line message:
// a bad word ten megabytes long, a terminal escape sequence or a NUL must not reach the terminal
// as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pip {

constexpr std::size_t most_quoted_characters = 60;
// A folder shown whole where the whole is the point (where the pictures were saved): any path
// the system takes is shorter.
constexpr std::size_t most_path_characters = 4096;

// Which end of a long text is shown: its start (a word), or its end (a path, where the file's
// name is).
enum class Keep { start, end };

// text with the C0 and C1 control characters and bytes that are not UTF-8 as \xNN, the
// characters that turn the text's direction or break its line (U+202E, U+2028, ...) as \uNNNN,
// a backslash as \\; past most_characters characters, cut with "..." where it was cut.
std::string printable(std::string_view text, std::size_t most_characters = most_quoted_characters,
                      Keep keep = Keep::start);

} // namespace pip
