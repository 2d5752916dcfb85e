// The one option rule every mode reads its command line by.
#include "host/common/command_line.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

// The second field is what an option takes, worded as the error prints it, so "--folder" with
// nothing after it gives "--folder needs a folder". An empty second field marks a flag, which
// refuses a value.
constexpr std::array<OptionRule, 3> rules = {{
    {"--folder", "a folder"},
    {"--quiet", ""},
    {"--clock", "a time"},
}};

TEST(CommandLine, ValuesComeNextOrAfterAnEqualsSign) {
    struct Case {
        std::vector<const char*> arguments;
        std::string read; // NAME=VALUE ... as read, or the error
    };
    const Case cases[] = {
        {{}, ""},
        {{"--folder", "a", "--quiet"}, "--folder=a --quiet= "},
        {{"--folder=a=b", "--clock=12:00:00"}, "--folder=a=b --clock=12:00:00 "},
        {{"--folder="}, "--folder needs a folder"},
        {{"--folder", ""}, "--folder needs a folder"},
        {{"--folder", "--quiet"}, "--folder=--quiet "}, // the next argument, whatever it is
        {{"--folder", "a", "--folder", "b"}, "--folder=a --folder=b "},
        {{"--folder"}, "--folder needs a folder"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--quiet", "--loud"}, "unknown option '--loud'"},
        {{"--loud=--quiet"}, "unknown option '--loud=--quiet'"},
        {{"folder"}, "unknown option 'folder'"},
        {{"-q"}, "unknown option '-q'"},
        {{"--folder\x1b[2J"}, "unknown option '--folder\\x1b[2J'"},
    };
    for (const Case& c : cases) {
        // A new message for each case, so an error compared below can't be one left by the case
        // before.
        Message why;
        const auto given = read_options(c.arguments, rules, why);
        std::string read;
        if (given) {
            for (const GivenOption& option : *given) {
                // Order and repeats show in this string as well as the values, and a flag comes
                // out as "--quiet= " with nothing after the sign.
                read += std::string(option.name) + "=" + std::string(option.value) + " ";
            }
        }
        EXPECT_EQ(given ? read : why.text(), c.read);
    }
    Message why;
    // Both spellings of one option in one line: reading keeps the two, and it is last_value that
    // settles on "b".
    const std::vector<const char*> twice = {"--folder", "a", "--folder=b"};
    const auto given = read_options(twice, rules, why);
    ASSERT_TRUE(given);
    EXPECT_EQ(last_value(*given, "--folder"), "b");
    EXPECT_FALSE(last_value(*given, "--clock"));
    EXPECT_FALSE(was_given(*given, "--quiet"));
}

} // namespace
} // namespace pip
