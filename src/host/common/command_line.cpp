/*
 * Matches each argument against the caller's rules and collects names and values in the order
 * given, stopping at the first argument that breaks a rule. The look-ups then work on that list.
 * No text is copied: names are views into the rules and values views into the arguments, so both
 * must outlive the list.
 */
#include "host/common/command_line.h"

#include "host/common/printable.h"

#include <algorithm>

namespace pip {

std::optional<std::vector<GivenOption>> read_options(std::span<const char* const> arguments,
                                                     std::span<const OptionRule> rules,
                                                     std::string& error) {
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        // The first equals sign splits the argument: "--scale=2" has it at 7, giving "--scale" and
        // "2". Without one, npos makes the name the whole argument.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule& r) { return r.name == name; });
        if (rule == rules.end()) {
            error = "unknown option '" + printable(argument) + "'";
            return std::nullopt;
        }
        const bool takes_value = !rule->value.empty();
        if (!takes_value && equals != argument.npos) {
            error = std::string(name) + " takes no value";
            return std::nullopt;
        }
        std::string_view value;
        if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (takes_value) {
            if (i + 1 == arguments.size() || arguments[i + 1] == nullptr) {
                error = std::string(name) + " needs " + std::string(rule->value);
                return std::nullopt;
            }
            // Takes the next argument even if it starts with "--"; the increment keeps the loop
            // from reading it again as an option.
            value = arguments[++i];
        }
        given.push_back({rule->name, value});
    }
    return given;
}

std::optional<std::string_view> last_value(std::span<const GivenOption> given,
                                           std::string_view name) {
    // Searches from the back, so a repeated option's last value wins.
    const auto last = std::find_if(given.rbegin(), given.rend(),
                                   [&](const GivenOption& g) { return g.name == name; });
    // An option without a value yields an empty view, not nullopt, which was_given relies on.
    return last == given.rend() ? std::nullopt : std::optional<std::string_view>(last->value);
}

bool was_given(std::span<const GivenOption> given, std::string_view name) {
    return last_value(given, name).has_value();
}

} // namespace pip
