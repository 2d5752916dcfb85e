// The pippaloo binary run as a user's shell runs it, without a shell in between: each argument
// passed as it is (any bytes), standard output to a file or broken on purpose, memory limited or
// not, a window ended by SIGTERM after a while.
#pragma once

#include "host/file_checks.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pip {

struct ProgramRun {
    std::vector<std::string> arguments;
    enum class Output { file, full_disk, closed, closed_pipe } output = Output::file;
    long memory_limit_kib = 0;      // 0: none
    double terminate_after_s = 0.0; // a window's run: SIGTERM after this long; 0: none
};

struct ProgramEnd {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out; // what went to standard output, when it went to a file
    std::string err;
    long peak_kib = 0; // the most memory it held
};

// pippaloo as run says, in folder (where stdout.txt and stderr.txt go).
inline ProgramEnd run_program(const std::filesystem::path& folder, const ProgramRun& run) {
    const std::filesystem::path out = folder / "stdout.txt";
    const std::filesystem::path err = folder / "stderr.txt";
    std::filesystem::remove(out);
    int pipe_ends[2] = {-1, -1};
    if (run.output == ProgramRun::Output::closed_pipe && pipe(pipe_ends) == 0) {
        close(pipe_ends[0]); // nobody will read
    }
    const pid_t child = fork();
    if (child == 0) {
        const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err_fd < 0 || dup2(err_fd, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        close(err_fd);
        switch (run.output) {
        case ProgramRun::Output::file:
            dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            break;
        case ProgramRun::Output::full_disk:
            dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case ProgramRun::Output::closed:
            close(STDOUT_FILENO);
            break;
        case ProgramRun::Output::closed_pipe:
            dup2(pipe_ends[1], STDOUT_FILENO);
            break;
        }
        if (run.memory_limit_kib > 0) {
            const auto bytes = static_cast<rlim_t>(run.memory_limit_kib) * 1024;
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        std::signal(SIGPIPE, SIG_DFL); // as a shell starts it
        std::vector<char*> argv{const_cast<char*>(PIPPALOO_BINARY)};
        for (const std::string& argument : run.arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(PIPPALOO_BINARY, argv.data());
        _exit(127);
    }
    if (pipe_ends[1] >= 0) {
        close(pipe_ends[1]);
    }
    if (run.terminate_after_s > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(run.terminate_after_s));
        kill(child, SIGTERM);
    }
    int raw = 0;
    rusage usage{};
    wait4(child, &raw, 0, &usage);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(out), read_file(err),
            usage.ru_maxrss};
}

} // namespace pip
