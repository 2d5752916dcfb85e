// What memory a run may take, from the outside: a script's size bounds its memory, and a run
// that runs out of it ends with one line and status 1, never an abort.
#include "host/file_checks.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

struct Ended {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string err;
    long peak_kib = 0; // the most memory it held
};

// pippaloo ARGUMENTS in folder, its address space limited to limit_kib (0: no limit).
Ended run(const fs::path& folder, const std::vector<std::string>& arguments, long limit_kib) {
    const fs::path err = folder / "stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
        const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out_fd = ::open("/dev/null", O_WRONLY);
        if (err_fd < 0 || out_fd < 0 || dup2(err_fd, STDERR_FILENO) < 0 ||
            dup2(out_fd, STDOUT_FILENO) < 0 || chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        if (limit_kib > 0) {
            const rlimit limit{static_cast<rlim_t>(limit_kib) * 1024,
                               static_cast<rlim_t>(limit_kib) * 1024};
            setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(PIPPALOO_BINARY)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(PIPPALOO_BINARY, argv.data());
        _exit(127);
    }
    int raw = 0;
    rusage usage{};
    wait4(child, &raw, 0, &usage);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), read_file(err),
            usage.ru_maxrss};
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool measuring_memory = false; // the sanitizer's own shadow memory is most of it
#else
constexpr bool measuring_memory = true;
#endif

// The densest script there is, an event every six bytes, all of 16 MiB read before its last
// line is refused: the time line of every event is held at once.
TEST(MemoryBounds, AScriptOfSixteenMebibytesIsHeldInAbout200Megabytes) {
    if (!measuring_memory) {
        GTEST_SKIP() << "memory is not measured under the address sanitizer";
    }
    ScratchFolder scratch("script-memory");
    {
        std::ofstream script(scratch.path() / "presses.txt", std::ios::binary);
        const std::string press = "press\n";
        for (std::size_t bytes = 0; bytes + press.size() + 6 <= 16u << 20; bytes += press.size()) {
            script << press;
        }
        script << "jump\n";
    }
    const Ended ended = run(scratch.path(), {"--headless", "presses.txt"}, 0);
    EXPECT_EQ(ended.status, 2) << ended.err;
    EXPECT_NE(ended.err.find(": unknown command 'jump'"), std::string::npos) << ended.err;
    EXPECT_LT(ended.peak_kib, 200 * 1024);
}

TEST(MemoryBounds, RunningOutOfMemoryEndsWithOneLine) {
    if (!measuring_memory) {
        GTEST_SKIP() << "the address sanitizer needs more address space than these limits";
    }
    ScratchFolder scratch("out-of-memory");
    {
        std::ofstream script(scratch.path() / "clicks.txt", std::ios::binary);
        for (int i = 0; i < 800'000; ++i) {
            script << "click 1 1 0\n";
        }
    }
    struct Case {
        std::vector<std::string> arguments;
        long limit_kib; // room to start, and not much more
    };
    const Case cases[] = {
        {{"--headless", "clicks.txt"}, 60'000},
        {{"--pages", "pages"}, 50'000},
        {{"--gallery", "gallery"}, 40'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Ended ended = run(scratch.path(), c.arguments, c.limit_kib);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err, "pippaloo: out of memory\n");
    }
}

} // namespace
} // namespace pip
