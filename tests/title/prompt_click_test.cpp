// The title's prompt takes a click or a tap as well as a key; nothing before the prompt does.
// Each run ends on a dump at the same moment of the virtual clock; a run whose click was taken
// shows the chooser exactly as a run started by a key does, one whose click was not shows the
// title exactly as a run with no input at all.
#include "scenario.h"

#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

// The prompt shows 1.7 s into the run; by 9 s a started book waits in the chooser loop.
constexpr const char* end_dump = "wait 9\ndump end\n";

Page end_page(const std::string& script, bool no_mouse = false) {
    ScenarioOptions options;
    options.no_mouse = no_mouse;
    const ScenarioResult r = run_scenario(script, options);
    EXPECT_EQ(r.exit_code, 0) << r.error;
    if (r.captures.empty()) {
        return {};
    }
    return r.captures.back().display.pages[0];
}

TEST(TitlePrompt, AClickStartsTheBookOnlyWhenItBeginsAndEndsAtThePrompt) {
    // Every script's own waits add up to the moment of the dump at 9 s.
    const Page started_by_key = end_page("wait 3\nkey space\nwait 6\ndump end\n");
    const Page title_only = end_page(end_dump);
    ASSERT_FALSE(started_by_key == title_only);

    struct Case {
        const char* what;
        std::string script;
        bool no_mouse;
        bool starts;
    };
    const Case cases[] = {
        {"a click at the prompt", "wait 3\nclick 300 200\nwait 5.8\ndump end\n", false, true},
        {"the right button",
         "wait 3\nmove 10 10\npress right\nwait 0.1\nrelease\nwait 5.9\n"
         "dump end\n",
         false, true},
        {"a button still held", "wait 3\npress\nwait 6\ndump end\n", false, false},
        {"a click during the flashes", "wait 0.3\nclick 300 200\nwait 8.5\ndump end\n", false,
         false},
        {"a press from the fly-in let go at the prompt",
         "wait 1.2\npress\nwait 1.3\nrelease\nwait 6.5\ndump end\n", false, false},
        {"a click without a mouse", "wait 3\nclick 300 200\nwait 5.8\ndump end\n", true, false},
    };
    for (const Case& c : cases) {
        const Page seen = end_page(c.script, c.no_mouse);
        EXPECT_TRUE(seen == (c.starts ? started_by_key : title_only)) << c.what;
    }
}

} // namespace
} // namespace pip
