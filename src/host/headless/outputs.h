// The files a headless run writes: PNG shots, attribute dumps, the tone log, and the text screen
// on standard output. Every writer is deterministic: the same display gives the same bytes.
#pragma once

#include "host/common/whole_file.h"
#include "host/headless/headless_host.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace pip {

// What a shot shows: render_frame of the display, 640x350 0xRRGGBB pixels, no pointer.
std::vector<std::uint32_t> shot_pixels(const Display& display);

// 350 lines of 640 lower-case hexadecimal digits, the attributes of page 0 or 1.
std::string dump_text(const Display& display, int page);

// A tone log line: "START FREQ DURATION" as "%.3f %.0f %.3f" and a newline.
std::string tone_line(const ToneItem& tone);

// An 8-bit RGB PNG with no time stamp or other varying chunk, written into file (not yet placed).
// dots_per_inch > 0 records the size the image is meant to print at. On failure, file.error()
// says why.
bool write_png_to(WholeFile& file, std::span<const std::uint32_t> pixels, int width, int height,
                  int dots_per_inch = 0);

// The same PNG as the whole file path. On failure, error says why and no file is left.
bool write_png(const std::string& path, std::span<const std::uint32_t> pixels, int width,
               int height, std::string& error, int dots_per_inch = 0);

// Makes the folder a file-writing mode writes into; on failure says why on standard error.
bool make_output_folder(const std::string& dir);

// Writes every file a script asks for; messages go to standard error as "SCRIPT:LINE: ...".
class FileSink : public HeadlessSink {
  public:
    // script_name: as messages show it. tones: the tone log being written, or null for none.
    // out: where the final text screen goes.
    FileSink(std::string script_name, WholeFile* tones, std::FILE* out);

    bool shot(const ScriptEvent& event, const Display& display) override;
    bool dump(const ScriptEvent& event, const Display& display) override;
    bool tone(const ToneItem& tone) override;
    void program_ended(std::string_view text) override;
    // Says which lines never ran, so that a shot the program ended before is not missed.
    void not_run(std::span<const ScriptEvent> events) override;

  private:
    bool report(const ScriptEvent& event, const std::string& error);

    std::string script_name_;
    WholeFile* tones_;
    std::FILE* out_;
};

} // namespace pip
