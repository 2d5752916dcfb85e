// What memory a run may take, from the outside: a script's size bounds its memory, and a run
// that runs out of it ends with one line and status 1, never an abort.
#include "host/run_program.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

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
    const ProgramEnd ended = run_program(scratch.path(), {{"--headless", "presses.txt"}});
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
        const ProgramEnd ended =
            run_program(scratch.path(), {c.arguments, ProgramRun::Output::file, c.limit_kib});
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err, "pippaloo: out of memory\n");
    }
}

} // namespace
} // namespace pip
