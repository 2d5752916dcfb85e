// Standard output that takes nothing, in every mode that writes there: a full disk, a closed
// descriptor, a pipe whose reader has gone. The run ends with status 1 and one line that says
// so, never with 0 or a signal, and no file of the run takes in the text.
#include "host/run_program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

TEST(StandardOutput, AWriteThatFailsGivesOneAndOneLineInEveryMode) {
    setenv("SDL_VIDEODRIVER", "dummy", 0); // the window's runs, unless the caller chose
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ScratchFolder scratch("standard-output");
    const fs::path& folder = scratch.path();
    // Past the title, then Quit in the chooser: the closing screen at once.
    std::ofstream(folder / "quit.txt") << "wait 2.5\nkey space\nwait 3\nclick 40 315\nwait 2\n";
    struct Mode {
        const char* name;
        std::vector<std::string> arguments;
        bool window;
    };
    const Mode modes[] = {
        {"the help", {"--help"}, false},
        {"the version", {"--version"}, false},
        {"a script's closing screen", {"--headless", "quit.txt", "--tones", "tones.txt"}, false},
        {"the window's closing notice", {"--mute"}, true},
    };
    const struct {
        ProgramRun::Output output;
        const char* why;
    } outputs[] = {
        {ProgramRun::Output::full_disk, "No space left on device"},
        {ProgramRun::Output::closed, "Bad file descriptor"},
        {ProgramRun::Output::closed_pipe, "Broken pipe"},
    };
    for (const Mode& mode : modes) {
        for (const auto& output : outputs) {
            SCOPED_TRACE(std::string(mode.name) + ", " + output.why);
            // A window is closed after a second, as a person would.
            const ProgramEnd ended =
                run_program(folder, {mode.arguments, output.output, 0, mode.window ? 1.0 : 0.0});
            EXPECT_EQ(ended.status, 1) << ended.err;
            EXPECT_EQ(ended.err, std::string("pippaloo: cannot write to standard output: ") +
                                     output.why + "\n");
            EXPECT_FALSE(fs::exists(folder / "tones.txt")) << "a run that failed keeps no log";
        }
    }
}

} // namespace
} // namespace pip
