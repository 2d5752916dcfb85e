/*
 * Runs a headless script in memory and gathers what it produced into one ScenarioResult.
 * run_scenario checks the clock first and the script second, and starts the program only when both
 * parse. The RecordingSink it hands to the run holds a reference to that result and fills it as
 * the run goes on, so captures and tones stand in the order they arrived.
 */
#include "scenario.h"

#include "host/common/run_modes.h"
#include "host/headless/outputs.h"
#include "host/headless/script.h"

namespace pip {

namespace {

// Keeps everything in memory, and hands shots and dumps on to files when asked to.
class RecordingSink : public HeadlessSink {
  public:
    RecordingSink(ScenarioResult& result, bool write_files)
        : result_(result), files_("scenario", nullptr, nullptr), write_files_(write_files) {}

    // The capture is recorded before the file is tried, so it is kept even when writing fails.
    // With write_files_ off the file sink is not called and the shot counts as done.
    bool shot(int line, std::string_view file, const Display& display) override {
        record(EventKind::shot, file, 0, display);
        return !write_files_ || files_.shot(line, file, display);
    }
    bool dump(int line, std::string_view file, int page, const Display& display) override {
        record(EventKind::dump, file, page, display);
        return !write_files_ || files_.dump(line, file, page, display);
    }
    bool tone(const ToneItem& tone) override {
        result_.tones.push_back(tone);
        return true;
    }
    bool program_ended(std::string_view text) override {
        result_.out += text;
        return true;
    }

  private:
    void record(EventKind kind, std::string_view file, int page, const Display& display) {
        Capture& capture = result_.captures.emplace_back();
        capture.kind = kind;
        capture.file = std::string(file);
        capture.page = page;
        // A copy of the whole display, so that drawing later in the run does not alter the
        // capture.
        capture.display = display;
        if (display.mode == ScreenMode::text) {
            capture.text = text_screen(display);
        }
    }

    ScenarioResult& result_;
    FileSink files_;
    bool write_files_;
};

} // namespace

ScenarioResult run_scenario(std::string_view script, const ScenarioOptions& options) {
    ScenarioResult result;
    const auto clock = parse_clock(options.clock);
    if (!clock) {
        result.exit_code = 2;
        result.error = "bad clock '" + options.clock + "'";
        return result;
    }
    const auto parsed = parse_script(script);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        result.exit_code = 2;
        result.error = "scenario:" + std::to_string(error->line) + ": " + error->message.text();
        return result;
    }
    RecordingSink sink(result, options.write_files);
    // The option says the mouse is missing, the run asks whether it is there: hence the negation.
    HeadlessOptions run{*clock, !options.no_mouse};
    run.skip_idle_passes = options.skip_idle_passes;
    result.exit_code = run_headless(std::get<Script>(parsed), run, sink, &result.final_display);
    return result;
}

int pixel_at(const Display& display, int x, int y, int page) {
    if (x < 0 || x >= page_width || y < 0 || y >= page_height || page < 0 || page > 1) {
        return 0;
    }
    // Rows lie one after another: pixel (200, 150) is at 150 * page_width + 200.
    return display
        .pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(y * page_width + x)];
}

} // namespace pip
