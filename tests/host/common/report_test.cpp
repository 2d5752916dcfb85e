// Messages to the user: one line each, the program's prefix or the script's place first, and
// whatever came from outside quoted so that it cannot work on the terminal.
#include "host/common/report.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

// Builds messages from literals, numbers, quoted outside text and other messages, and compares the
// finished line, newline included. A message starts with the program's name unless at() gives it a
// place, with or without a line number, and that place is quoted like other outside text. The
// second test sends such lines to real streams and checks both the bytes written and the result
// returned.
TEST(Report, MessagesAreOneLineWithOutsideTextQuoted) {
    using namespace std::string_literals;
    // Long enough to be cut either way: as plain text its first 60 characters stay, as a path the
    // last 60, which are 52 of these and the 8 of "/cat.png".
    const std::string long_name(200, 'n');
    struct Case {
        Message message;
        std::string line;
    };
    const Case cases[] = {
        {Message("cannot open a window: ", outside("no display")),
         "pippaloo: cannot open a window: no display\n"},
        {Message("cannot read ", outside("a\x1b[2Jb.txt"), ": ", ours("No such file")),
         "pippaloo: cannot read a\\x1b[2Jb.txt: No such file\n"},
        {Message("skipping ", outside("cat\xe2\x80\xaegnp.exe")),
         "pippaloo: skipping cat\\u202egnp.exe\n"},
        {Message("cannot write ", outside(long_name)),
         "pippaloo: cannot write " + std::string(60, 'n') + "...\n"},
        {Message("room for ", 45, " own pictures"), "pippaloo: room for 45 own pictures\n"},
        {Message("unknown command '", outside("frob\x07"), "'").at("script.txt", 3),
         "script.txt:3: unknown command 'frob\\x07'\n"},
        {Message("bad number").at("my\x1b]0;x\x07.txt", 12),
         "my\\x1b]0;x\\x07.txt:12: bad number\n"},
        {Message(Message("--scale needs a number"), " (see pippaloo --help)"),
         "pippaloo: --scale needs a number (see pippaloo --help)\n"},
        {Message("empty: '", outside(""s), "'"), "pippaloo: empty: ''\n"},
        {Message("skipping ", outside_path("/a/long/way/" + long_name + "/cat.png")),
         "pippaloo: skipping ..." + std::string(52, 'n') + "/cat.png\n"},
        {Message("and ", 3, " more lines not run").at("do\x1b.txt"),
         "do\\x1b.txt: and 3 more lines not run\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message.line(), c.line);
    }
}

TEST(Report, TheLineGoesOutWholeOrSaysItDidNot) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(report(Message("cannot write ", outside("x\ty")), file));
    // The stream was just written, so it has to be repositioned before it may be read.
    std::rewind(file);
    char buffer[64] = {};
    ASSERT_NE(std::fgets(buffer, sizeof buffer, file), nullptr);
    EXPECT_STREQ(buffer, "pippaloo: cannot write x\\x09y\n");
    std::fclose(file);

    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // /dev/full opens normally but fails each write. A short line can sit in the stream's buffer
    // without an error, so false comes back only if the line is pushed out before report returns.
    EXPECT_FALSE(report(Message("a message nobody can keep"), full));
    std::fclose(full);
}

} // namespace
} // namespace pip
