#include "host/headless/headless_main.h"

#include "host/common/own_picture_files.h"
#include "host/common/printable.h"
#include "host/common/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/headless/outputs.h"
#include "host/headless/script.h"
#include "host/offscreen/gallery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

namespace {

constexpr int status_failure = 1;
constexpr int status_bad_input = 2;
constexpr std::size_t read_block_bytes = 64 * 1024;

struct HeadlessCommandLine {
    std::string script;
    std::optional<std::string> tones;
    HeadlessOptions options;
};

int usage_error(const std::string& message) {
    std::fprintf(stderr, "pippaloo: %s (see pippaloo --help)\n", message.c_str());
    return status_bad_input;
}

// The script read a block at a time, each line handed on as soon as it is whole: no more than a
// line's limit and a block are ever held, and nothing is read past the first bad line, so that
// /dev/zero or /dev/urandom is refused at once. Nothing when the file cannot be read (errno
// says why).
std::optional<std::variant<Script, ScriptError>> read_script(std::FILE* file) {
    ScriptBuilder builder;
    std::string line;
    std::vector<char> block(read_block_bytes);
    while (!builder.failed()) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), file);
        if (got == 0) {
            break;
        }
        std::string_view data(block.data(), got);
        while (!data.empty() && !builder.failed()) {
            const std::size_t newline = data.find('\n');
            line.append(data.substr(0, newline));
            if (newline == std::string_view::npos) {
                if (line.size() > most_line_bytes) {
                    builder.add_line(line); // refused for its length
                }
                break;
            }
            builder.add_line(line);
            line.clear();
            data.remove_prefix(newline + 1);
        }
    }
    if (std::ferror(file) != 0) {
        return std::nullopt;
    }
    if (!line.empty()) {
        builder.add_line(line); // the last line, with no newline after it
    }
    return builder.finish();
}

int run_script(const HeadlessCommandLine& command) {
    const std::string shown_name = printable(command.script);
    const bool from_stdin = command.script == "-";
    std::FILE* file = from_stdin ? stdin : std::fopen(command.script.c_str(), "rb");
    const auto parsed = file != nullptr ? read_script(file) : std::nullopt;
    const int read_errno = errno;
    if (file != nullptr && !from_stdin) {
        std::fclose(file);
    }
    if (!parsed) {
        std::fprintf(stderr, "pippaloo: cannot read %s: %s\n", shown_name.c_str(),
                     std::strerror(read_errno));
        return status_failure;
    }
    if (const auto* error = std::get_if<ScriptError>(&*parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", shown_name.c_str(), error->line,
                     error->message.c_str());
        return status_bad_input;
    }
    std::unique_ptr<WholeFile> tones;
    if (command.tones) {
        tones = std::make_unique<WholeFile>(*command.tones);
        if (tones->stream() == nullptr) {
            std::fprintf(stderr, "pippaloo: cannot write %s: %s\n",
                         printable(*command.tones).c_str(), tones->error().c_str());
            return status_failure;
        }
    }
    FileSink sink(shown_name, tones.get(), stdout);
    int status = status_failure;
    try {
        status = run_headless(std::get<Script>(*parsed), command.options, sink);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pippaloo: %s\n", e.what());
    }
    // The log of a run that failed is not kept: it would stop short of what the script asked.
    if (tones && status == 0 && !tones->commit()) {
        std::fprintf(stderr, "pippaloo: cannot write %s: %s\n", printable(*command.tones).c_str(),
                     tones->error().c_str());
        status = status_failure;
    }
    return status;
}

} // namespace

int headless_main(int argc, char** argv) {
    std::string error;
    const auto given = read_options(
        std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0)),
        headless_option_rules, error);
    if (!given) {
        return usage_error(error);
    }
    HeadlessCommandLine command;
    const auto script = last_value(*given, "--headless");
    if (!script || script->empty()) {
        return usage_error("--headless needs a value (a script, or - for standard input)");
    }
    command.script = *script;
    if (const auto clock_text = last_value(*given, "--clock")) {
        const auto clock = parse_clock(*clock_text);
        if (!clock) {
            return usage_error("bad --clock '" + printable(*clock_text) + "', expected HH:MM:SS");
        }
        command.options.clock_s = *clock;
    }
    if (const auto tones = last_value(*given, "--tones")) {
        command.tones = std::string(*tones);
    }
    command.options.mouse = !was_given(*given, "--no-mouse");
    // A script sees own pictures only when it names them, so that its run stays the same on
    // every machine.
    const auto pictures = last_value(*given, "--pictures");
    const OwnPictures own =
        pictures ? read_own_pictures(std::string(*pictures), true, stderr) : OwnPictures{};
    command.options.own_pictures = &own;
    return run_script(command);
}

} // namespace pip
