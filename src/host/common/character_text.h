// What a text-mode character code looks like as Unicode text: printable ASCII as itself, the
// frame lines and the full block as their box-drawing equivalents, everything else our font
// leaves blank as a space. The headless text screen and the closing notice in a terminal both
// read the text screen through it.
#pragma once

#include <cstdint>
#include <string_view>

namespace pip {

// The UTF-8 text of code: one to three bytes, never empty.
std::string_view character_text(std::uint8_t code);

} // namespace pip
