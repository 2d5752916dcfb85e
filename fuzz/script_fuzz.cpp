// The headless runner's script parser with any text: it either names a line of the text in a
// short message free of raw control bytes, or gives a time line in order, within the script's
// length and its limits, with sane events. The command line's reader takes the text's words
// too: a mode, or one short printable line that says why not.
#include "host/common/run_modes.h"
#include "host/headless/script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

bool printable_line(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pip;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto parsed = parse_script(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        // The command word, a quoted word of at most 60 characters (up to 4 bytes each) and the
        // words around it.
        constexpr std::size_t longest_message = 400;
        const std::string& message = error->message.text();
        if (error->line < 1 || error->line > lines || message.empty() ||
            message.size() > longest_message || !printable_line(message)) {
            std::abort();
        }
    } else {
        const Script& script = std::get<Script>(parsed);
        if (!std::isfinite(script.length_s) || script.length_s < 0.0 ||
            script.length_s > most_script_s || text.size() > most_script_bytes) {
            std::abort();
        }
        double last_s = 0.0;
        for (const ScriptEvent& e : script.events) {
            const bool in_order = e.at_s >= last_s && e.at_s <= script.length_s;
            const bool buttons = e.kind != EventKind::press || (e.buttons >= 1 && e.buttons <= 3);
            const bool page = e.kind != EventKind::dump || e.page == 0 || e.page == 1;
            const bool output = e.kind == EventKind::shot || e.kind == EventKind::dump;
            const bool file = !output || (e.count > 0 && e.first + e.count <= script.names.size() &&
                                          script.file_of(e).find('\0') == std::string_view::npos);
            const bool keys = e.kind != EventKind::keys || e.first + e.count <= script.keys.size();
            if (!std::isfinite(e.at_s) || !in_order || !buttons || !page || !file || !keys ||
                e.line < 1 || e.line > lines) {
                std::abort();
            }
            last_s = e.at_s;
        }
    }
    // The clock option and the key names take words of any kind too.
    if (const auto clock = parse_clock(text)) {
        if (!(*clock >= 0.0 && *clock < seconds_per_day)) {
            std::abort();
        }
    }
    (void)key_strokes(text, size % 2 == 0);
    // The first line's words, split at blanks, as a command line.
    std::vector<std::string> words;
    const std::string_view first = text.substr(0, text.find('\n'));
    for (std::size_t i = 0; i < first.size() && words.size() < 16;) {
        const std::size_t end = std::min(first.find(' ', i), first.size());
        words.emplace_back(first.substr(i, end - i));
        i = end + 1;
    }
    std::vector<const char*> arguments;
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    Message why;
    if (!parse_command_line(arguments, why)) {
        constexpr std::size_t longest_refusal = 400;
        if (why.empty() || why.text().size() > longest_refusal || !printable_line(why.text())) {
            std::abort();
        }
    }
    return 0;
}
