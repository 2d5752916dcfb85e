#include "countdown/countdown.h"
#include "scenario.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pip {
namespace {

constexpr double noon_s = 12 * 3600.0;

// Past the title onto the first chooser page, with the time line at 8 s.
constexpr std::string_view to_chooser = "wait 4\nkey space\nwait 4\n";
// The countdown box on the chooser page.
constexpr std::string_view click_box = "click 580 315\n";

const Page& page_of(const ScenarioResult& r, std::size_t capture) {
    return r.captures.at(capture).display.pages[0];
}

TEST(Countdown, TwoKeysSetTheMinutesOrSwitchItOff) {
    struct Case {
        std::string first, second; // script key names
        std::string while_typing;  // the row after the first key
        std::string shown;         // columns 69-76 once set, colour 13
    };
    const Case cases[] = {
        {"4", "5", "Time 4 ", "   45   "},  {"4", "6", "Time 4 ", "  Timer "},
        {"0", "0", "Time 0 ", "  Timer "},  {"5", "enter", "Time 5 ", "   5    "},
        {"a", "5", "Time 0 ", "  Timer "},  {".", "6", "Time 0 ", "   1    "},
        {"up", "5", "Time 0 ", "  Timer "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "keys " << c.first << " " << c.second);
        const std::string script = std::string(to_chooser) + std::string(click_box) + "key " +
                                   c.first + "\nwait 2\ndump one-key\nkey " + c.second +
                                   "\nwait 0.5\ndump set\n";
        const ScenarioResult r = run_scenario(script);
        ASSERT_EQ(r.exit_code, 0) << r.error;
        EXPECT_TRUE(shows_text(page_of(r, 0), 40, 69, c.while_typing, 14))
            << "one key waits for the second";
        EXPECT_TRUE(shows_text(page_of(r, 1), 40, 69, c.shown, 13));
    }
}

TEST(Countdown, NewSettingReplacesTheRunningCountdown) {
    const ScenarioResult r = run_scenario(std::string(to_chooser) + std::string(click_box) +
                                          "key 3 0\nwait 1\ndump on\n" + std::string(click_box) +
                                          "key 9 9\nwait 1\ndump off\n" + std::string(click_box) +
                                          "key 1 2\nwait 1\ndump again\n");
    ASSERT_EQ(r.exit_code, 0) << r.error;
    EXPECT_TRUE(shows_text(page_of(r, 0), 40, 69, "   30   ", 13));
    EXPECT_TRUE(shows_text(page_of(r, 1), 40, 69, "  Timer ", 13));
    EXPECT_TRUE(shows_text(page_of(r, 2), 40, 69, "   12   ", 13));
}

TEST(Countdown, FirstCheckAfterASettingShowsTheFullCount) {
    // The last countdown was checked at minute 40; this one is set at 12:58:10.
    TestHost host;
    auto program = std::make_unique<Program>(host);
    Machine& m = program->machine;
    m.set_screen_mode(ScreenMode::graphics);
    m.set_text_grid(80, 43);
    program->state.last_minute = 40;
    host.clock = noon_s + 58 * 60 + 10;
    host.type('3');
    host.type('\r');
    set_countdown(*program);
    check_countdown(*program);
    EXPECT_TRUE(shows_text(m.display().pages[0], 40, 69, "   3    ", 13));
}

std::vector<ToneItem> sounding(const std::vector<ToneItem>& tones) {
    std::vector<ToneItem> notes;
    for (const ToneItem& t : tones) {
        if (t.frequency_hz > 0) {
            notes.push_back(t);
        }
    }
    return notes;
}

// 699 Hz and 523 Hz in turn, 0.35 s each, one every 0.4 s, on a clock that wraps at midnight.
bool is_end_tune(const std::vector<ToneItem>& tones) {
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const double frequency = i % 2 == 0 ? 699 : 523;
        if (tones[i].frequency_hz != frequency || std::abs(tones[i].duration_s - 0.35) > 1e-6 ||
            (i > 0 && std::abs(std::fmod(tones[i].start_s - tones[i - 1].start_s + seconds_per_day,
                                         seconds_per_day) -
                               0.4) > 1e-6)) {
            return false;
        }
    }
    return true;
}

TEST(Countdown, CountsDownAcrossTheHourAndPlaysTheTuneOnTime) {
    // Set at 12:58:03 for 3 minutes: the countdown ends at 13:01:00.
    ScenarioOptions options;
    options.clock = "12:57:55";
    const double start_s = noon_s + 57 * 60 + 55;
    const auto at = [&](double clock_s) { return clock_s - start_s; };
    const double end_s = 13 * 3600.0 + 60;
    std::string script = std::string(to_chooser) + std::string(click_box) + "key 3 enter\n";
    double line_s = 8.2;
    const auto wait_until = [&](double script_s) {
        script += "wait " + std::to_string(script_s - line_s) + "\n";
        line_s = script_s;
    };
    wait_until(9.0);
    script += "dump set\n";
    wait_until(at(13 * 3600.0 + 30)); // past the hour
    script += "dump past-the-hour\n";
    wait_until(at(end_s) + 1.5);
    script += "dump tune\n";
    wait_until(at(end_s) + 4.5);
    script += "dump after\n";
    wait_until(at(end_s) + 61);
    script += "dump a-minute-later\n";

    const ScenarioResult r = run_scenario(script, options);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    EXPECT_TRUE(shows_text(page_of(r, 0), 40, 69, "   3    ", 13)) << "the full count at once";
    EXPECT_TRUE(shows_text(page_of(r, 1), 40, 69, "   1    ", 13));
    EXPECT_TRUE(shows_text(page_of(r, 2), 40, 69, "Times Up", 10));
    EXPECT_TRUE(shows_text(page_of(r, 3), 40, 69, "   3    ", 13)) << "counting anew";
    EXPECT_TRUE(shows_text(page_of(r, 4), 40, 69, "   2    ", 13));

    const auto tune = sounding(r.tones);
    ASSERT_FALSE(tune.empty());
    EXPECT_NEAR(tune.front().start_s, end_s, 0.05);
    EXPECT_TRUE(is_end_tune(tune));
    // Repeated while less than 3 s have gone by: five times, the last queued at 2.8 s.
    EXPECT_GE(tune.size(), 8u);
    EXPECT_LE(tune.size(), 10u);
}

// Sets one minute at hh:58:03, then holds the loops in the chooser pick, which checks no
// countdown, by clicking between the cells; at resume_s (seconds after hh:57:55) the pointer
// enters cell 1 and the picture loop takes over. The tune is dumped 2 s later and the box 5 s
// later.
std::string missed_end_script(double resume_s) {
    return std::string(to_chooser) + std::string(click_box) + "key 1 enter\nwait 1\n" +
           "click 124 85\nwait " + std::to_string(resume_s - 9.4) + "\n" +
           "move 80 85\nwait 2\ndump tune\nwait 3\ndump after\n";
}

TEST(Countdown, EndMissedDuringTheChooserPickSoundsWhenTheLoopsResume) {
    // The minute ran out at 13:00:00, the loops resume at 13:00:30.
    ScenarioOptions options;
    options.clock = "12:57:55";
    const double resume_s = 13 * 3600.0 + 30;
    const ScenarioResult r = run_scenario(missed_end_script(155), options);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    EXPECT_TRUE(shows_text(page_of(r, 0), 40, 69, "Times Up", 10));
    const auto tune = sounding(r.tones);
    ASSERT_FALSE(tune.empty());
    EXPECT_GT(tune.front().start_s, resume_s);
    EXPECT_LT(tune.front().start_s, resume_s + 1.0) << "once the picture is drawn";
}

TEST(Countdown, TuneEndsOnTimeWhenMidnightPassesDuringIt) {
    // The loops resume at 23:59:57.8, so the tune starts a moment before midnight.
    ScenarioOptions options;
    options.clock = "23:57:55";
    const ScenarioResult r = run_scenario(missed_end_script(122.8), options);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    const auto tune = sounding(r.tones);
    ASSERT_FALSE(tune.empty());
    EXPECT_GT(tune.front().start_s, seconds_per_day - 2.0);
    EXPECT_TRUE(is_end_tune(tune));
    EXPECT_GE(tune.size(), 8u);
    EXPECT_LE(tune.size(), 10u);
    EXPECT_TRUE(shows_text(page_of(r, 1), 40, 69, "   1    ", 13)) << "counting anew";
}

} // namespace
} // namespace pip
