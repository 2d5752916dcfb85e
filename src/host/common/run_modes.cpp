/*
 * Turns the program's arguments into one RunMode, or into a refusal with its reason.
 * parse_command_line reads them against the joined option tables, answers --help and --version,
 * lets picked_mode settle which entry of modes applies, and calls that entry's reader to fill in
 * the options. A refused command line travels back as an empty optional with why set, and the
 * first fault found ends the work. script_options and folder_options depend on that order: they
 * fetch their mode's own option without checking that it was given.
 */
#include "host/common/run_modes.h"

#include "host/common/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace pip {

namespace {

// One constant for the four tables that take --pictures, so that the joined list in
// parse_command_line describes the option the same way each time.
constexpr std::string_view pictures_value = "a folder";

static_assert(largest_scale == 16, "the --scale rule below names the largest scale");
constexpr std::array<OptionRule, 6> window_rules = {{
    {"--fullscreen", ""},
    {"--scale", "a number from 1 to 16"},
    {"--mute", ""},
    {"--kiosk", ""},
    {"--save-dir", "a folder"},
    {"--pictures", pictures_value},
}};
constexpr std::array<OptionRule, 5> script_rules = {{
    {"--headless", "a value (a script, or - for standard input)"},
    {"--clock", "a time HH:MM:SS"},
    {"--tones", "a file"},
    {"--no-mouse", ""},
    {"--pictures", pictures_value},
}};
constexpr std::array<OptionRule, 2> gallery_rules = {
    {{"--gallery", "a folder"}, {"--pictures", pictures_value}}};
constexpr std::array<OptionRule, 2> pages_rules = {
    {{"--pages", "a folder"}, {"--pictures", pictures_value}}};
constexpr std::array<OptionRule, 1> icons_rules = {{{"--icons", "a folder"}}};
// Kept out of modes: parse_command_line answers both before a mode is picked, so picked_mode never
// has to find an owner for them.
constexpr std::array<OptionRule, 2> information_rules = {{{"--help", ""}, {"--version", ""}}};

std::optional<std::string> given_text(std::span<const GivenOption> given, std::string_view name) {
    const auto value = last_value(given, name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<int> scale_value(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: for "2x" from_chars reads 2 and stops at the x. It also
    // takes no leading blank or plus sign, and reports a number too large for int through status.
    // 0 and 17 parse, but fall to the range check.
    if (status != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > largest_scale) {
        return std::nullopt;
    }
    return value;
}

std::optional<RunMode> window_options(std::span<const GivenOption> given, std::string_view,
                                      Message& why) {
    WindowOptions options;
    options.kiosk = was_given(given, "--kiosk");
    // The kiosk implies fullscreen, so kiosk has to be set before this line reads it.
    options.fullscreen = was_given(given, "--fullscreen") || options.kiosk;
    options.mute = was_given(given, "--mute");
    options.save_dir = given_text(given, "--save-dir").value_or("");
    options.pictures_dir = given_text(given, "--pictures");
    if (const auto text = last_value(given, "--scale")) {
        const std::optional<int> scale = scale_value(*text);
        if (!scale) {
            why = Message("--scale needs a number from 1 to ", largest_scale, ", not '",
                          outside(*text), "'");
            return std::nullopt;
        }
        options.scale = *scale;
    }
    return options;
}

std::optional<RunMode> script_options(std::span<const GivenOption> given, std::string_view mode,
                                      Message& why) {
    ScriptOptions options;
    // Dereferenced unchecked: this reader runs only when picked_mode found the mode's option among
    // those given.
    options.script = *last_value(given, mode);
    if (const auto text = last_value(given, "--clock")) {
        const auto clock = parse_clock(*text);
        if (!clock) {
            why = Message("--clock needs a time HH:MM:SS, not '", outside(*text), "'");
            return std::nullopt;
        }
        options.clock_s = *clock;
    }
    options.tones_file = given_text(given, "--tones");
    options.mouse = !was_given(given, "--no-mouse");
    options.pictures_dir = given_text(given, "--pictures");
    return options;
}

// A mode that writes files into a folder, with own pictures or without.
template <class Options, bool with_pictures>
std::optional<RunMode> folder_options(std::span<const GivenOption> given, std::string_view mode,
                                      Message&) {
    Options options;
    options.folder = *last_value(given, mode);
    // Has to be decided at compile time: IconsOptions has no pictures_dir, so an ordinary if would
    // not compile for it.
    if constexpr (with_pictures) {
        options.pictures_dir = given_text(given, "--pictures");
    }
    return options;
}

// A mode's options from what was given; mode is the option that picked it.
using ReadOptions = std::optional<RunMode> (*)(std::span<const GivenOption> given,
                                               std::string_view mode, Message& why);

// A kind of run, picked by its option; the window when no other is given.
struct Mode {
    std::string_view option; // empty for the window
    std::span<const OptionRule> rules;
    ReadOptions read;
    std::string_view shown() const { return option.empty() ? "the window" : option; }
};

constexpr std::array<Mode, 5> modes = {{
    {"--headless", script_rules, script_options},
    {"--gallery", gallery_rules, folder_options<GalleryOptions, true>},
    {"--pages", pages_rules, folder_options<PagesOptions, true>},
    {"--icons", icons_rules, folder_options<IconsOptions, false>},
    {"", window_rules, window_options},
}};
// The window has to stay the last entry of modes. picked_mode compares addresses with this
// reference to tell whether a mode option was seen yet.
constexpr const Mode& window_mode = modes.back();

bool has_rule(const Mode& mode, std::string_view name) {
    return std::any_of(mode.rules.begin(), mode.rules.end(),
                       [&](const OptionRule& rule) { return rule.name == name; });
}

// The mode the options pick, or nothing with why set: two modes, or one given twice, are
// refused rather than one of them quietly winning, and an option must belong to its mode.
const Mode* picked_mode(std::span<const GivenOption> given, Message& why) {
    const Mode* picked = &window_mode;
    // All options are searched for a mode before any is checked against it, so the order on the
    // command line does not matter: --scale before --headless is refused just as after it.
    for (const GivenOption& option : given) {
        for (const Mode& mode : modes) {
            if (mode.option.empty() || option.name != mode.option) {
                continue;
            }
            if (picked != &window_mode) {
                why = picked == &mode ? Message(ours(mode.option), " given twice")
                                      : Message(ours(picked->option), " and ", ours(mode.option),
                                                " are separate runs");
                return nullptr;
            }
            picked = &mode;
        }
    }
    for (const GivenOption& option : given) {
        if (has_rule(*picked, option.name)) {
            continue;
        }
        const auto owns = [&](const Mode& mode) { return has_rule(mode, option.name); };
        const auto owner = std::find_if(modes.begin(), modes.end(), owns);
        // An owner is named only when exactly one mode has the option, which is also what makes
        // owner valid to dereference. --scale with --headless is told that it goes with the
        // window; --pictures with --icons has four possible owners, so the message only says that
        // it does not fit.
        why = std::count_if(modes.begin(), modes.end(), owns) == 1
                  ? Message(ours(option.name), " goes with ", ours(owner->shown()), ", not ",
                            ours(picked->shown()))
                  : Message(ours(option.name), " does not go with ", ours(picked->shown()));
        return nullptr;
    }
    return picked;
}

} // namespace

std::optional<RunMode> parse_command_line(std::span<const char* const> arguments, Message& why) {
    // The rules of every mode are joined so that an option of the wrong mode gets past the reading
    // and reaches picked_mode, which can say where it belongs.
    std::vector<OptionRule> every_rule(information_rules.begin(), information_rules.end());
    for (const Mode& mode : modes) {
        every_rule.insert(every_rule.end(), mode.rules.begin(), mode.rules.end());
    }
    const auto given = read_options(arguments, every_rule, why);
    if (!given) {
        return std::nullopt;
    }
    // Answered before picked_mode, so --help together with two modes still gives the help; with
    // both --help and --version, the help wins.
    if (was_given(*given, "--help")) {
        return HelpRequest{};
    }
    if (was_given(*given, "--version")) {
        return VersionRequest{};
    }
    const Mode* mode = picked_mode(*given, why);
    if (mode == nullptr) {
        return std::nullopt;
    }
    return mode->read(*given, mode->option, why);
}

Message usage_error(const Message& why) {
    return Message(why, " (see pippaloo --help)");
}

// Cuts one field off the front of text on each pass. "12:30:05" gives 12, 30 and 5, so 43200 +
// 1800 + 5 = 45005. Single digits pass too: "1:2:3" is 3723.
std::optional<double> parse_clock(std::string_view text) {
    int field[3] = {0, 0, 0};
    constexpr int most[3] = {23, 59, 59};
    for (int i = 0; i < 3; ++i) {
        // The last field runs to the end of the text, so a fourth field stays inside it: in
        // "12:30:05:10" the third part is "05:10", which is too long and refused.
        const std::size_t colon = i < 2 ? text.find(':') : text.size();
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view part = text.substr(0, colon);
        const bool digits =
            !part.empty() && part.size() <= 2 && std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            });
        if (!digits) {
            return std::nullopt;
        }
        // With one or two digits assured above, std::stoi can neither throw nor overflow.
        field[i] = std::stoi(std::string(part));
        if (field[i] > most[i]) {
            return std::nullopt;
        }
        // After the last field colon + 1 is one past the size, and remove_prefix must not be given
        // more than the view holds.
        text.remove_prefix(std::min(colon + 1, text.size()));
    }
    return field[0] * 3600.0 + field[1] * 60.0 + field[2];
}

} // namespace pip
