#include "host/headless/headless_main.h"

#include "host/common/own_picture_files.h"
#include "host/common/report.h"
#include "host/common/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/headless/outputs.h"
#include "host/headless/script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

} // namespace

int run_script(const ScriptOptions& options) {
    const bool from_stdin = options.script == "-";
    std::FILE* file = from_stdin ? stdin : std::fopen(options.script.c_str(), "rb");
    const auto parsed = file != nullptr ? read_script(file) : std::nullopt;
    const int read_errno = errno;
    if (file != nullptr && !from_stdin) {
        std::fclose(file);
    }
    if (!parsed) {
        report(Message("cannot read ", outside(options.script), ": ",
                       ours(std::strerror(read_errno))));
        return status_failure;
    }
    if (const auto* error = std::get_if<ScriptError>(&*parsed)) {
        report(Message(error->message).at(options.script, error->line));
        return status_bad_input;
    }
    std::unique_ptr<WholeFile> tones;
    if (options.tones_file) {
        tones = std::make_unique<WholeFile>(*options.tones_file);
        if (tones->stream() == nullptr) {
            report(Message("cannot write ", outside(*options.tones_file), ": ",
                           outside(tones->error())));
            return status_failure;
        }
    }
    // A script sees own pictures only when it names them, so that its run stays the same on
    // every machine.
    // A named folder that cannot be read is as bad as a bad script.
    const std::optional<OwnPictures> own =
        options.pictures_dir ? read_own_pictures(*options.pictures_dir, true, stderr)
                             : OwnPictures{};
    if (!own) {
        return status_bad_input;
    }
    const HeadlessOptions run{options.clock_s, options.mouse, &*own};
    FileSink sink(options.script, tones.get(), stdout);
    int status = run_headless(std::get<Script>(*parsed), run, sink);
    // The log of a run that failed is not kept: it would stop short of what the script asked.
    if (tones && status == 0 && !tones->commit()) {
        report(
            Message("cannot write ", outside(*options.tones_file), ": ", outside(tones->error())));
        status = status_failure;
    }
    return status;
}

} // namespace pip
