// The program in a window, run as a user runs it: how it ends and how it fails.
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

struct Finished {
    std::string output;
    // Stays -1 when popen gives no pipe, so it matches none of the exit statuses expected below.
    int status = -1;
};

// Runs a shell command; its standard output and error together, and its exit status.
Finished shell(const std::string& command) {
    Finished run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Lines over 511 characters arrive in pieces and are joined again by the append. The loop ends
    // only once every process holding the pipe's write end has closed it, background ones
    // included.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    // Waits for the shell and gives a wait status, not an exit code: an exit with 2 must be
    // unpacked by WEXITSTATUS.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep a path with spaces as one shell word.
const std::string binary = "'" PIPPALOO_BINARY "'";
const std::string dummy = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";

TEST(SdlRun, TerminatedMidRunItEndsCleanlyWithStatusZero) {
    // Once during the title and once well into it.
    for (const char* after : {"0.6", "2"}) {
        // $! is the pid of timeout, which passes the signal on and exits with the program's own
        // status, or 124 once 20 s are up.
        const Finished run = shell(dummy + "timeout 20 " + binary + " & pid=$!; sleep " + after +
                                   "; kill -TERM $pid; wait $pid; echo status=$?");
        // The echo ends the command list, so run.status would be the echo's; the program's status
        // is read from the text.
        EXPECT_NE(run.output.find("status=0"), std::string::npos) << after << ": " << run.output;
    }
}

TEST(SdlRun, WithoutADisplayItSaysWhyInOneLineAndExitsWithOne) {
    const Finished run = shell("SDL_VIDEODRIVER=no_such_display " + binary);
    EXPECT_EQ(run.status, 1);
    // Searching back from position 0 makes this a prefix test.
    EXPECT_EQ(run.output.rfind("pippaloo: cannot open a window: ", 0), 0u) << run.output;
    // The first newline is also the last character: exactly one line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

TEST(SdlRun, HangupEndsAsTerminateDoesWithTheNotice) {
    for (const char* signal : {"TERM", "HUP"}) {
        const Finished run = shell(dummy + "timeout 20 " + binary + " & pid=$!; sleep 1; kill -" +
                                   signal + " $pid; wait $pid; echo status=$?");
        EXPECT_NE(run.output.find("status=0"), std::string::npos) << signal << ": " << run.output;
        EXPECT_NE(run.output.find("PIPPALOO COLORS"), std::string::npos)
            << signal << ": the closing notice: " << run.output;
    }
}

TEST(SdlRun, ANoticeThatCannotBeWrittenGivesOne) {
    // The redirection covers the program alone, so the echo still reaches the pipe.
    const Finished run = shell(dummy + "timeout 20 " + binary +
                               " >/dev/full & pid=$!; sleep 1; kill -TERM $pid; wait $pid; "
                               "echo status=$?");
    EXPECT_NE(run.output.find("status=1"), std::string::npos) << run.output;
}

TEST(SdlRun, WithNoDisplayAtAllItSaysSoWithinASecond) {
    const Finished run = shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                               "timeout 1 " +
                               binary);
    EXPECT_EQ(run.status, 1) << "124 is the timeout's: " << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

TEST(SdlRun, AnUnknownOptionIsRefusedWithTwo) {
    const Finished run = shell(dummy + binary + " --scale 0");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--scale"), std::string::npos) << run.output;
}

} // namespace
} // namespace pip
