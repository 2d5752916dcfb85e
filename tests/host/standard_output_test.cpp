// Standard output that takes nothing, in every mode that writes there: a full disk, a closed
// descriptor, a pipe whose reader has gone. The run ends with status 1 and one line that says
// so, never with 0 or a signal, and no file of the run takes in the text.
#include "host/file_checks.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

enum class Output { full_disk, closed, closed_pipe };

struct Ended {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string err;
};

// pippaloo ARGUMENTS in folder with standard output as output; a window gets SIGTERM after a
// second, as a person closing it would.
Ended run(const fs::path& folder, const std::vector<std::string>& arguments, Output output,
          bool window) {
    const fs::path err = folder / "stderr.txt";
    int pipe_ends[2] = {-1, -1};
    if (output == Output::closed_pipe) {
        EXPECT_EQ(pipe(pipe_ends), 0);
        close(pipe_ends[0]); // nobody will read
    }
    const pid_t child = fork();
    if (child == 0) {
        const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err_fd < 0 || dup2(err_fd, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        close(err_fd);
        switch (output) {
        case Output::full_disk:
            dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case Output::closed:
            close(STDOUT_FILENO);
            break;
        case Output::closed_pipe:
            dup2(pipe_ends[1], STDOUT_FILENO);
            break;
        }
        // As a shell starts it: SIGPIPE as the system has it.
        std::signal(SIGPIPE, SIG_DFL);
        if (window) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        std::vector<char*> argv{const_cast<char*>(PIPPALOO_BINARY)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(PIPPALOO_BINARY, argv.data());
        _exit(127);
    }
    if (pipe_ends[1] >= 0) {
        close(pipe_ends[1]);
    }
    if (window) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(child, SIGTERM);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(err)};
}

TEST(StandardOutput, AWriteThatFailsGivesOneAndOneLineInEveryMode) {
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
        Output output;
        const char* why;
    } outputs[] = {
        {Output::full_disk, "No space left on device"},
        {Output::closed, "Bad file descriptor"},
        {Output::closed_pipe, "Broken pipe"},
    };
    for (const Mode& mode : modes) {
        for (const auto& output : outputs) {
            SCOPED_TRACE(std::string(mode.name) + ", " + output.why);
            const Ended ended = run(folder, mode.arguments, output.output, mode.window);
            EXPECT_EQ(ended.status, 1) << ended.err;
            EXPECT_EQ(ended.err, std::string("pippaloo: cannot write to standard output: ") +
                                     output.why + "\n");
            EXPECT_FALSE(fs::exists(folder / "tones.txt")) << "a run that failed keeps no log";
        }
    }
}

} // namespace
} // namespace pip
