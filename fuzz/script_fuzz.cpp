// The headless runner's script parser with any text: it either names a line of the text, or
// gives a time line in order, within the script's length, with sane events.
#include "host/headless/script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pip;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto parsed = parse_script(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        if (error->line < 1 || error->line > lines || error->message.empty()) {
            std::abort();
        }
    } else {
        const Script& script = std::get<Script>(parsed);
        if (!std::isfinite(script.length_s) || script.length_s < 0.0) {
            std::abort();
        }
        double last_s = 0.0;
        for (const ScriptEvent& e : script.events) {
            const bool in_order = e.at_s >= last_s && e.at_s <= script.length_s;
            const bool buttons = e.kind != EventKind::press || (e.buttons >= 1 && e.buttons <= 3);
            const bool page = e.kind != EventKind::dump || e.page == 0 || e.page == 1;
            const bool file =
                (e.kind != EventKind::shot && e.kind != EventKind::dump) || !e.file.empty();
            if (!std::isfinite(e.at_s) || !in_order || !buttons || !page || !file || e.line < 1 ||
                e.line > lines) {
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
    return 0;
}
