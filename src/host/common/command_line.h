// One rule for the options of every mode: `--name value` or `--name=value` for an option that
// takes a value, `--name` alone for one that does not. A mode lists its options as OptionRules;
// adding an option is a line in that list and a look-up of its value (host/common/run_modes.h).
#pragma once

#include "host/common/report.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pip {

struct OptionRule {
    std::string_view name;  // "--scale"
    std::string_view value; // what its value is, for messages ("a folder"); empty: it takes none
};

struct GivenOption {
    std::string_view name;
    std::string_view value;
};

// The options in the order given; nothing, with why saying what is wrong, when an argument is
// not one of rules, or an option lacks its value (an empty one too) or has a value it does not
// take.
std::optional<std::vector<GivenOption>> read_options(std::span<const char* const> arguments,
                                                     std::span<const OptionRule> rules,
                                                     Message& why);

// The value given last for name, if it was given.
std::optional<std::string_view> last_value(std::span<const GivenOption> given,
                                           std::string_view name);

bool was_given(std::span<const GivenOption> given, std::string_view name);

} // namespace pip
