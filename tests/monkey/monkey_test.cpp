// The monkey run (monkey.h) and the watch it relies on.
//
// Length and seed of the long run come from the environment, so CI runs it short under the
// sanitizers and `make monkey` runs the full measurement:
//     PIPPALOO_MONKEY_PASSES   loop passes to run at least (default 1000000)
//     PIPPALOO_MONKEY_SECONDS  virtual seconds to run at least (default 1500)
//     PIPPALOO_MONKEY_SEED     the stream's seed (default 1)
#include "monkey/monkey.h"
#include "shell/start_up.h"
#include "test_host.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pip {
namespace {

// Reads a whole number in base 10 and gives the fallback when the variable is unset or empty.
// Parsing stops at the first character that is no digit, so "1e6" gives 1 and "abc" gives 0, not
// the fallback.
std::int64_t from_environment(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        // An empty list gives an empty string, which the watch test below compares with to mean no
        // faults.
        out += line + "\n";
    }
    return out;
}

TEST(Monkey, LongRunKeepsEveryInvariantInEveryLoop) {
    MonkeyOptions options;
    // A negative number wraps round in the cast: -1 becomes 18446744073709551615.
    options.seed = static_cast<std::uint64_t>(from_environment("PIPPALOO_MONKEY_SEED", 1));
    options.passes = from_environment("PIPPALOO_MONKEY_PASSES", 1'000'000);
    options.virtual_s = static_cast<double>(from_environment("PIPPALOO_MONKEY_SECONDS", 1500));
    // A relative path, so it is taken from the working directory. The failure message below spells
    // the same name out; change both together.
    options.failure_script = "monkey-failure.script";

    const MonkeyReport report = run_monkey(options);
    // Printed before any check, so a failing run shows its table and the seed to repeat it with.
    std::printf("monkey, seed %llu:\n%s", static_cast<unsigned long long>(options.seed),
                report.table().c_str());

    EXPECT_TRUE(report.faults.empty())
        << joined(report.faults) << "the failing session's script: monkey-failure.script";
    EXPECT_GE(report.total_passes(), options.passes);
    // A stream that never reached a loop would check nothing there.
    for (std::size_t i = 0; i < report.passes.size(); ++i) {
        // The index into passes is the LoopPass value itself, so the cast back gives the name of
        // the loop that was missed.
        EXPECT_GT(report.passes[i], 0) << loop_pass_name(static_cast<LoopPass>(i));
    }
    EXPECT_GT(report.picture_passes[0], 0) << "no picture of page one";
    EXPECT_GT(report.picture_passes[1], 0) << "no picture of page two";
    EXPECT_GT(report.quits, 0) << "no session quit through the dialog or the chooser";
}

// Both runs use the same options object. The numbers 7, 1 and 25 are repeated in the monkey_script
// calls and have to follow the options if these change.
TEST(Monkey, SameSeedGivesTheSameRun) {
    MonkeyOptions options;
    options.seed = 7;
    options.sessions = 1;
    options.scenes_per_session = 25;
    const MonkeyReport first = run_monkey(options);
    const MonkeyReport again = run_monkey(options);
    // Stops here on a fault, since comparing two broken runs would tell nothing more.
    ASSERT_TRUE(first.faults.empty()) << joined(first.faults);
    EXPECT_EQ(first.passes, again.passes);
    EXPECT_EQ(first.fingerprint, again.fingerprint);
    EXPECT_EQ(monkey_script(7, 1, 25), monkey_script(7, 1, 25));

    // Without this a fingerprint that never changes would pass the checks above.
    options.seed = 8;
    EXPECT_NE(run_monkey(options).fingerprint, first.fingerprint);
}

// The watch itself: a program standing in its chooser loop, broken one way at a time.
struct Breakage {
    const char* name;
    // Runs between two passes of the watch. It gets the watch as well because the last case moves
    // the time and leaves the program alone.
    std::function<void(Program&, LoopWatch&)> apply;
    // The loop reported after the breakage. It matters because the same state can be right in one
    // loop and a fault in another.
    LoopPass pass;
    // Searched for inside the joined faults, so the start of a message is enough, as in "layout
    // pixel (11, 320)".
    const char* fault; // part of the fault expected; "" for none
};

// Every case goes through the same steps: a fresh working screen, a first pass that must be clean,
// the breakage, then a second pass whose faults are compared with the case.
TEST(LoopWatch, ReportsEachBrokenInvariantAndOnlyThose) {
    const Breakage cases[] = {
        {"nothing", [](Program&, LoopWatch&) {}, LoopPass::chooser, ""},
        {"a fill in the drawing area",
         [](Program& p, LoopWatch&) { p.machine.flood_fill_tile(200, 150, solid_tile(4), 7); },
         LoopPass::picture, ""},
        {"the countdown row",
         [](Program& p, LoopWatch&) {
             // Row 40 exists only because the set-up below asks for a grid of 43 rows. Text here
             // is expected to raise no fault, unlike the stray pixels of the next cases.
             p.machine.move_text_cursor(40, 69);
             p.machine.print_text("Times Up");
         },
         LoopPass::chooser, ""},
        {"the corner box's outline", [](Program& p, LoopWatch&) { p.machine.plot_point(2, 10, 2); },
         LoopPass::chooser, "layout pixel (2, 10) is 2, start-up drew 7"},
        {"the Quit button's outline",
         [](Program& p, LoopWatch&) { p.machine.plot_point(11, 320, 1); }, LoopPass::picture,
         "layout pixel (11, 320)"},
        {"the background beside the palette",
         [](Program& p, LoopWatch&) { p.machine.plot_point(636, 200, 4); }, LoopPass::chooser,
         "layout pixel (636, 200) is 4"},
        {"a palette entry", [](Program& p, LoopWatch&) { p.machine.set_palette_entry(3, 9); },
         LoopPass::chooser, "palette is not the default one"},
        {"attribute 14 in the palette show",
         [](Program& p, LoopWatch&) {
             p.input.mouse_hide();
             p.machine.set_palette_entry(14, 1);
         },
         LoopPass::palette_show, "palette entry 14 changed"},
        {"a clip rectangle left set",
         [](Program& p, LoopWatch&) { p.machine.set_clip_rectangle(0, 0, 10, 10); },
         LoopPass::picture, "a clip rectangle is set"},
        {"arrow drawing without its clip", [](Program& p, LoopWatch&) { p.input.mouse_hide(); },
         LoopPass::arrow_drawing, "the arrow clip rectangle is not set"},
        {"a hide without its show", [](Program& p, LoopWatch&) { p.input.mouse_hide(); },
         LoopPass::chooser, "pointer counter -1, expected 0"},
        {"arrow_mode left set", [](Program& p, LoopWatch&) { p.state.arrow_mode = 1; },
         LoopPass::chooser, "arrow_mode is 1"},
        {"no pass for too long",
         [](Program&, LoopWatch& w) { w.time(LoopWatch::hang_limit_s + 1.0); }, LoopPass::chooser,
         "no loop pass since 0"},
    };
    for (const Breakage& c : cases) {
        // A new host and program for each case, or a clip or a hidden pointer left by one would
        // show up in the next. The host is declared first, so it is destroyed after the program.
        TestHost host;
        auto program = std::make_unique<Program>(host);
        Machine& m = program->machine;
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(80, 43);
        // Has to come before the first pass, which would otherwise take an unfinished screen as
        // the layout to compare with.
        draw_working_screen(*program);
        std::int16_t present = 0;
        program->input.mouse_reset(present);
        // Leaves the pointer counter at 0, so the single hide of a case takes it to -1, as the
        // expected fault says.
        program->input.mouse_show();

        LoopWatch watch;
        // The clock starts at 0. The last case moves it to one second past the limit with no pass
        // between, hence "no loop pass since 0".
        watch.time(0.0);
        watch.pass(*program, LoopPass::chooser); // takes start-up's layout
        ASSERT_FALSE(watch.failed()) << c.name << ": " << joined(watch.faults());
        c.apply(*program, watch);
        watch.pass(*program, c.pass);

        const std::string faults = joined(watch.faults());
        // Kept apart because a search for an empty string succeeds in any text, so the case
        // without a fault would pass whatever the watch reported.
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(faults, "") << c.name;
        } else {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.name << ": " << faults;
        }
    }
}

} // namespace
} // namespace pip
