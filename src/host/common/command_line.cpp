/*
 * Turns an argument list into name and value pairs against a mode's rules, stopping at the first
 * argument that breaks one. The views handed back point at the rules' and the arguments' own
 * characters, so both must outlive the list. The look-ups scan that list from its end, so a
 * repeated option counts by its last value.
 */
#include "host/common/command_line.h"

#include <algorithm>

namespace pip {

std::optional<std::vector<GivenOption>> read_options(std::span<const char* const> arguments,
                                                     std::span<const OptionRule> rules,
                                                     Message& why) {
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        // Only an argument starting with -- is split, at its first =: "--scale=a=b" gives the name
        // "--scale" and the value "a=b".
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule& r) { return r.name == name; });
        if (rule == rules.end()) {
            why = Message("unknown option '", outside(argument), "'");
            return std::nullopt;
        }
        const bool takes_value = !rule->value.empty();
        if (!takes_value && equals != argument.npos) {
            why = Message(ours(rule->name), " takes no value");
            return std::nullopt;
        }
        std::string_view value;
        if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (takes_value && i + 1 < arguments.size() && arguments[i + 1] != nullptr) {
            // The next argument is taken even if it starts with --, and ++i keeps the loop from
            // reading it again as an option.
            value = arguments[++i];
        }
        // A value still empty here means the option came last, was followed by an empty argument,
        // or ended in a bare =.
        if (takes_value && value.empty()) {
            why = Message(ours(rule->name), " needs ", ours(rule->value));
            return std::nullopt;
        }
        given.push_back({rule->name, value});
    }
    return given;
}

std::optional<std::string_view> last_value(std::span<const GivenOption> given,
                                           std::string_view name) {
    const auto last = std::find_if(given.rbegin(), given.rend(),
                                   [&](const GivenOption& g) { return g.name == name; });
    return last == given.rend() ? std::nullopt : std::optional<std::string_view>(last->value);
}

bool was_given(std::span<const GivenOption> given, std::string_view name) {
    return last_value(given, name).has_value();
}

} // namespace pip
