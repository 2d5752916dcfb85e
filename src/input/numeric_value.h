// The reader of numbers in text: the keys typed into the countdown box and the fields of the time
// of day become numbers through it.
#pragma once

#include <string_view>

namespace pip {

// The number written at the start of a text (leading blanks skipped, reading stopped at the first
// character that cannot continue it), rounded half to even and held to the 16-bit range; 0 when
// the text does not start with a number.
int numeric_value(std::string_view text);

} // namespace pip
