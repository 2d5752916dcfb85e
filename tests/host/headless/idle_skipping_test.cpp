// Waiting made cheap: the passes of a waiting loop that change nothing have their time go by at
// once. The clock must read exactly what running every pass would have made it, so that a run
// shows the same with the skipping as without.
#include "host/headless/idle_skip.h"
#include "scenario.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace pip {
namespace {

// What spend() does, one pass after another: the last pass end before wake_s, up to a limit.
double passes_one_by_one(double elapsed_s, const std::vector<double>& costs, double wake_s) {
    for (int pass = 0; pass < 2'000'000; ++pass) {
        double end_s = elapsed_s;
        for (const double cost : costs) {
            end_s += cost;
        }
        if (!(end_s < wake_s)) {
            break;
        }
        elapsed_s = end_s;
    }
    return elapsed_s;
}

// Every skip lands on a pass end that running the passes reaches too, bit for bit, before the
// wake and within the clock's binade; where it cannot be sure, it does not move.
TEST(IdleSkipping, TheClockReadsWhatEveryPassWouldHaveMadeIt) {
    // The costs of waiting passes: a pointer read; the chooser's pass with the countdown box; the
    // countdown's count; and costs of no round size at all.
    const std::vector<std::vector<double>> passes = {
        {50e-6},
        {50e-6, 5e-6, 5e-6, 1e-3 + 7 * 0.2e-3},
        {50e-6, 5e-6, 5e-6, 1e-3 + 4 * 0.2e-3, 50e-6},
        {0.0, 50e-6, 0.0},
        {1.0 / 3.0e4, std::sqrt(2.0) * 1e-5},
    };
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> exponent(-3.0, std::log10(86400.0));
    int checked = 0;
    for (const std::vector<double>& costs : passes) {
        double pass_s = 0.0;
        for (const double cost : costs) {
            pass_s += cost;
        }
        for (int start = 0; start < 200; ++start) {
            const double elapsed_s = std::pow(10.0, exponent(random));
            // Up to twenty thousand passes ahead, or an event in the very next pass.
            const double wake_s =
                elapsed_s + pass_s * static_cast<double>(random() % 20'000) + pass_s * 0.5;
            const double skipped = skip_whole_passes(elapsed_s, costs, wake_s);
            const double one_by_one = passes_one_by_one(elapsed_s, costs, wake_s);
            int binade = 0;
            int skipped_binade = 0;
            std::frexp(elapsed_s, &binade);
            std::frexp(skipped, &skipped_binade);
            EXPECT_EQ(skipped_binade, binade) << elapsed_s;
            EXPECT_LT(skipped, wake_s) << elapsed_s;
            // Where the one-by-one run left the binade, the skip stops at its last pass within.
            if (one_by_one != skipped) {
                EXPECT_LT(skipped, one_by_one) << elapsed_s;
                EXPECT_EQ(passes_one_by_one(elapsed_s, costs, std::nextafter(skipped, wake_s)),
                          skipped)
                    << elapsed_s << ": a pass end of its own";
                double next_s = skipped;
                for (const double cost : costs) {
                    next_s += cost;
                }
                int next_binade = 0;
                std::frexp(next_s, &next_binade);
                EXPECT_NE(next_binade, binade) << elapsed_s << ": it stopped short in its binade";
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1000);

    // Costs half a step past a whole number of the clock's steps round to even, so a pass's
    // length depends on where it starts: the skip follows that too.
    const double step_s = std::ldexp(1.0, -52); // the step of the clock between 1 and 2 s
    for (const std::vector<double>& halves :
         {std::vector<double>{1024.5 * step_s}, std::vector<double>{3.5 * step_s, 7.5 * step_s},
          std::vector<double>{2.5 * step_s, 1.0 * step_s, 0.5 * step_s},
          std::vector<double>{1.0 * step_s, 0.5 * step_s, 1.0 * step_s}}) {
        for (const double start : {1.0, 1.0 + step_s, 1.9999}) {
            double pass_s = 0.0;
            for (const double half : halves) {
                pass_s += half;
            }
            const double wake_s = start + 5000 * pass_s; // some five thousand passes ahead
            EXPECT_EQ(skip_whole_passes(start, halves, wake_s),
                      passes_one_by_one(start, halves, wake_s))
                << halves.size() << " costs from " << start;
        }
    }
    EXPECT_EQ(skip_whole_passes(1.0, std::vector<double>{0.0}, 1.5), 1.0) << "passes of no cost";
    EXPECT_EQ(skip_whole_passes(1.0, std::vector<double>{0.1}, 1.0), 1.0) << "no time to skip";
}

// The property that matters: with the skipping or without, every shot, dump, tone and the
// closing screen come out the same, in every loop that waits.
TEST(IdleSkipping, ARunShowsTheSameWithTheSkippingAsWithout) {
    const std::string chooser = "wait 2.5\nkey space\nwait 3\n";
    const std::string picture = chooser + "click 80 85\nwait 2\n";
    struct Case {
        const char* what;
        std::string script;
        std::string clock = "12:00:00";
        bool no_mouse = false;
    };
    const Case cases[] = {
        {"the chooser and a picture, waiting long",
         chooser + "wait 600.3\ndump a\nclick 80 85\nwait 333.3\nshot b\nclick 560 100\n"
                   "wait 7\nclick 200 150 0.0001\nwait 90\ndump c\n"},
        {"a countdown across minutes and midnight to its tune",
         chooser + "click 580 312\nkey 2\nwait 0.5\nkey 5\nwait 100\nshot d\nwait 1400\n"
                   "dump e\nclick 80 85\nwait 200\ndump f\n",
         "23:50:10"},
        {"the countdown's entry waiting for its keys",
         chooser + "click 580 312\nwait 500\ndump g\nkey 3\nwait 90.25\nkey 0\nwait 30\n"
                   "dump h\n"},
        {"a dialog waiting, then NO",
         picture + "click 160 318\nwait 321\nshot i\nclick 290 200\nwait 3\ndump j\n"},
        {"a pick between cells, then into one",
         chooser + "click 124 85\nwait 250\nmove 80 85\nwait 2\ndump k\n"},
        {"arrow drawing waiting for a start and for keys",
         chooser + "click 432 244\nwait 120\nclick 200 150\nwait 60\nkey up up left\n"
                   "wait 45.5\nshot l\nkey q\nwait 30\ndump m\n"},
        {"no mouse at all", chooser + "wait 700\ndump n\n", "08:59:30", true},
        {"busy loops between the waits: the light show and Quit",
         picture + "click 10 10\nwait 5\nkey space\nwait 200\nclick 40 318\nwait 100\n"
                   "click 200 200\nwait 5\n"},
    };
    const auto same_screen = [](const Display& a, const Display& b) {
        return a.mode == b.mode && a.pages == b.pages && a.palette == b.palette &&
               std::equal(a.text.begin(), a.text.end(), b.text.begin(),
                          [](const TextCell& x, const TextCell& y) {
                              return x.code == y.code && x.attribute == y.attribute;
                          });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioOptions every_pass{.clock = c.clock, .no_mouse = c.no_mouse};
        every_pass.skip_idle_passes = false;
        ScenarioOptions skipping{.clock = c.clock, .no_mouse = c.no_mouse};
        const ScenarioResult slow = run_scenario(c.script, every_pass);
        const ScenarioResult fast = run_scenario(c.script, skipping);
        ASSERT_EQ(slow.exit_code, 0) << slow.error;
        EXPECT_EQ(fast.exit_code, slow.exit_code);
        EXPECT_EQ(fast.out, slow.out);
        ASSERT_EQ(fast.tones.size(), slow.tones.size());
        for (std::size_t i = 0; i < slow.tones.size(); ++i) {
            EXPECT_EQ(fast.tones[i].start_s, slow.tones[i].start_s) << "tone " << i;
            EXPECT_EQ(fast.tones[i].frequency_hz, slow.tones[i].frequency_hz) << "tone " << i;
            EXPECT_EQ(fast.tones[i].duration_s, slow.tones[i].duration_s) << "tone " << i;
        }
        ASSERT_EQ(fast.captures.size(), slow.captures.size());
        for (std::size_t i = 0; i < slow.captures.size(); ++i) {
            EXPECT_TRUE(same_screen(fast.captures[i].display, slow.captures[i].display))
                << slow.captures[i].file;
        }
        EXPECT_TRUE(same_screen(fast.final_display, slow.final_display));
    }
}

} // namespace
} // namespace pip
