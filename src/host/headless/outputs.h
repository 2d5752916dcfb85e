// The files a headless run writes: PNG shots, attribute dumps, the tone log, and the text screen
// on standard output. Every writer is deterministic: the same display gives the same bytes.
#pragma once

#include "host/common/whole_file.h"
#include "host/headless/headless_host.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace pip {

// 350 lines of 640 lower-case hexadecimal digits, the attributes of page 0 or 1.
std::string dump_text(const Display& display, int page);

// A tone log line: "START FREQ DURATION" as "%.3f %.0f %.3f" and a newline.
std::string tone_line(const ToneItem& tone);

// Makes the folder a file-writing mode writes into; on failure says why on standard error.
bool make_output_folder(const std::string& dir);

// Writes every file a script asks for; messages go to standard error as "SCRIPT:LINE: ...".
class FileSink : public HeadlessSink {
  public:
    // script_name: as the command line gave it. tones: the tone log being written, or null for
    // none.
    // out: where the final text screen goes, or null for nowhere.
    FileSink(std::string script_name, WholeFile* tones, std::FILE* out);

    bool shot(int line, std::string_view file, const Display& display) override;
    bool dump(int line, std::string_view file, int page, const Display& display) override;
    bool tone(const ToneItem& tone) override;
    bool program_ended(std::string_view text) override;
    // Says which lines never ran, so that a shot the program ended before is not missed.
    void not_run(const Script& script, std::size_t first) override;

  private:
    bool cannot_write(int line, std::string_view file, const std::string& error);

    std::string script_name_;
    WholeFile* tones_;
    std::FILE* out_;
};

} // namespace pip
