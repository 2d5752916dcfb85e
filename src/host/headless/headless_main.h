#pragma once

#include "host/common/command_line.h"

#include <array>

namespace pip {

inline constexpr std::array<OptionRule, 5> headless_option_rules = {{
    {"--headless", "a value (a script, or - for standard input)"},
    {"--clock", "a time HH:MM:SS"},
    {"--tones", "a file"},
    {"--no-mouse", ""},
    {"--pictures", "a folder"},
}};

// `pippaloo --headless SCRIPT ...`, its options read by headless_option_rules; returns the exit
// status.
int headless_main(int argc, char** argv);

} // namespace pip
