// The headless runner's script parser with any text: it either names a line of the text in a
// short message free of raw control bytes, or gives a time line in order, within the script's
// length and its limits, with sane events. The command line's reader takes the text's words
// too: a mode, or one short printable line that says why not. The text quoted as a word or as a
// path is free of every control a terminal obeys, and short.
#include "host/common/printable.h"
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

// Quoted text as every message shows it: no C0 or C1 control, no direction or line control, and
// no longer than its characters allow (six bytes a character at most, "\u202e").
bool quoted_well(std::string_view quoted, std::size_t most_characters) {
    for (const char* control :
         {"\xc2\x80", "\xc2\x9b", "\xe2\x80\xae", "\xe2\x80\xa8", "\xe2\x81\xa6"}) {
        if (quoted.find(control) != std::string_view::npos) {
            return false;
        }
    }
    return printable_line(quoted) && quoted.size() <= 6 * most_characters + 6;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pip;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const Keep keep : {Keep::start, Keep::end}) {
        if (!quoted_well(printable(text, most_quoted_characters, keep), most_quoted_characters) ||
            !quoted_well(printable(text, 7, keep), 7)) {
            std::abort();
        }
    }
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
        int outputs = 0;
        for (const ScriptEvent& e : script.events) {
            outputs += e.kind == EventKind::shot || e.kind == EventKind::dump;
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
        if (outputs > most_outputs) {
            std::abort();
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
