/*
 * Turns what a headless run produces into files and messages. FileSink gets each shot, dump and
 * tone as the host makes it, formats it with the functions above it and writes it; when that fails
 * it reports the reason and returns false, which ends the run. The tone log is opened and
 * committed by the caller, so this code only adds lines to it.
 */
#include "host/headless/outputs.h"

#include "host/common/frame.h"
#include "host/common/png_file.h"
#include "host/common/report.h"
#include "host/common/standard_output.h"
#include "host/common/whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace pip {

bool make_output_folder(const std::string& dir) {
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        report(Message("cannot create ", outside_path(dir), ": ", outside(error.message())));
        return false;
    }
    return true;
}

std::string dump_text(const Display& display, int page) {
    static constexpr char digits[] = "0123456789abcdef";
    // A page other than 1 is taken as page 0.
    const Page& attributes = display.pages[page == 1 ? 1 : 0];
    std::string out;
    out.reserve(static_cast<std::size_t>((page_width + 1) * page_height));
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            // The low four bits pick the digit, so attribute 11 is written as b and each pixel
            // takes one character.
            out += digits[attributes[static_cast<std::size_t>(y * page_width + x)] & 15];
        }
        out += '\n';
    }
    return out;
}

std::string tone_line(const ToneItem& tone) {
    char line[96];
    // A quarter second at 440 Hz from noon is written as 43200.000 440 0.250.
    std::snprintf(line, sizeof line, "%.3f %.0f %.3f\n", tone.start_s, tone.frequency_hz,
                  tone.duration_s);
    return line;
}

FileSink::FileSink(std::string script_name, WholeFile* tones, std::FILE* out)
    : script_name_(std::move(script_name)), tones_(tones), out_(out) {}

// The result is false so that shot() and dump() can end in it: it runs only when the write before
// it failed.
bool FileSink::cannot_write(int line, std::string_view file, const std::string& error) {
    report(Message("cannot write ", outside(file), ": ", outside(error)).at(script_name_, line));
    return false;
}

bool FileSink::shot(int line, std::string_view file, const Display& display) {
    std::string error;
    return write_png(std::string(file), shot_pixels(display), page_width, page_height, error) ||
           cannot_write(line, file, error);
}

bool FileSink::dump(int line, std::string_view file, int page, const Display& display) {
    std::string error;
    return write_whole_file(file, dump_text(display, page), error) ||
           cannot_write(line, file, error);
}

bool FileSink::tone(const ToneItem& tone) {
    // Without a log the tone counts as kept, or the first note would end the run.
    if (tones_ == nullptr) {
        return true;
    }
    if (!tones_->write(tone_line(tone))) {
        report(Message("cannot write the tone log: ", outside(tones_->error())));
        return false;
    }
    return true;
}

bool FileSink::program_ended(std::string_view text) {
    return out_ == nullptr || write_standard_output(text, out_);
}

void FileSink::not_run(const Script& script, std::size_t first) {
    constexpr int most_lines_listed = 10;
    int listed = 0;
    int unlisted = 0;
    int last_line = 0;
    for (std::size_t i = first; i < script.events.size(); ++i) {
        const ScriptEvent& event = script.events[i];
        // Events of one line stand together, so comparing with the line before is enough; lines
        // count from 1, so 0 matches none. With 13 lines left, ten are listed and the last message
        // counts 3.
        if (event.line == last_line) {
            continue; // a click is three events of one line
        }
        last_line = event.line;
        if (listed == most_lines_listed) {
            ++unlisted;
            continue;
        }
        ++listed;
        report(Message("not run: the program ended at its closing screen first")
                   .at(script_name_, event.line));
    }
    if (unlisted > 0) {
        report(Message("and ", unlisted, " more lines not run").at(script_name_));
    }
}

} // namespace pip
