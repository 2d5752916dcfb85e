// Scenario tests: the whole program run in-process under a headless script, as
// `pippaloo --headless` runs it, with everything it produced handed back for checking.
//
//     const ScenarioResult r = run_scenario(R"(
//         key space      # past the title
//         wait 5
//         click 200 150
//         dump after-fill
//     )");
//     ASSERT_EQ(r.exit_code, 0);
//     EXPECT_EQ(pixel_at(r.captures[0].display, 200, 150), 1);
//
// The script language is that of docs/scripting.md. `shot` and `dump` write no files: each one
// records a Capture (its file name is only a label), and writes the file too when
// options.write_files is set. A bad script gives exit code 2 and "scenario:LINE: message" in
// error, and runs nothing.
#pragma once

#include "host/headless/headless_host.h"

#include <string>
#include <string_view>
#include <vector>

namespace pip {

struct ScenarioOptions {
    std::string clock = "12:00:00"; // the virtual clock at the start, HH:MM:SS
    bool no_mouse = false;          // as if no mouse driver answered
    bool write_files = false;       // also write shot and dump files, as the command line does
    bool skip_idle_passes = true;   // as the runner does; false runs every waiting pass
};

// What one `shot` or `dump` line saw.
struct Capture {
    EventKind kind = EventKind::shot; // shot or dump
    std::string file;                 // the file name on the script line
    int page = 0;                     // dump's page
    Display display;                  // the whole display at that moment
    std::string text;                 // the text screen (text_screen) when in text mode, else ""
};

struct ScenarioResult {
    int exit_code = 0;
    std::string out;   // what the run printed: the closing text screen, if the program ended
    std::string error; // why the script or the clock was refused
    std::vector<ToneItem> tones;   // every sound item as the tone log would list it
    std::vector<Capture> captures; // in script order
    Display final_display;         // the display when the run ended
};

ScenarioResult run_scenario(std::string_view script, const ScenarioOptions& options = {});

// Attribute of a pixel of a display page; 0 outside the page.
int pixel_at(const Display& display, int x, int y, int page = 0);

} // namespace pip
