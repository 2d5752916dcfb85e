#include "colouring/palette_show.h"
#include "platform/pace.h"
#include "scenario.h"
#include "test_host.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace pip {
namespace {

constexpr double noon_s = 12 * 3600.0;

// The host tells the show's work apart by its cost: nothing else the show does costs what a
// palette entry does, and only the wipe's lines of text cost more than a clear or a page copy.
static_assert(pace::palette_entry_s != pace::plot_point_s &&
              pace::palette_entry_s != pace::device_read_s &&
              pace::palette_entry_s != pace::clear_screen_s &&
              pace::palette_entry_s != pace::copy_page_s);
static_assert(pace::copy_page_s <= pace::clear_screen_s);

// Watches the show from outside: every palette change or reset with the clock and the palette
// after it, every wipe line (the only text the show prints) with how many pixel rows from the top
// are black after it, and actions the test wants at given clock times. A run that goes on past
// the deadline is ended, so a show that never stops fails instead of hanging.
class ShowHost : public TestHost {
  public:
    struct PaletteOp {
        double clock_s;
        Palette palette;
    };
    struct WipeLine {
        double clock_s;
        int black_rows;
    };

    std::vector<PaletteOp> palette_ops;
    std::vector<WipeLine> wipe_lines;
    std::multimap<double, std::function<void(ShowHost&)>> actions; // by clock time
    std::function<double(double)> on_clock_read;                   // may move the clock
    double deadline_s = 200.0;

    double clock_seconds() override {
        if (on_clock_read) {
            clock = on_clock_read(clock);
        }
        return clock;
    }
    void spend(double seconds, const Display& display) override {
        TestHost::spend(seconds, display);
        if (seconds == pace::palette_entry_s) {
            palette_ops.push_back({clock, display.palette});
        } else if (seconds > pace::clear_screen_s) {
            wipe_lines.push_back({clock, black_rows_from_top(display.pages[0])});
        }
        while (!actions.empty() && actions.begin()->first <= clock) {
            auto action = actions.begin()->second;
            actions.erase(actions.begin());
            action(*this);
        }
        if (spent > deadline_s) {
            end = true;
        }
    }

  private:
    static int black_rows_from_top(const Page& page) {
        int rows = 0;
        while (rows < page_height) {
            const auto* line = &page[static_cast<std::size_t>(rows * page_width)];
            if (std::any_of(line, line + page_width, [](std::uint8_t p) { return p != 0; })) {
                break;
            }
            ++rows;
        }
        return rows;
    }
};

// A program as the picture loop has it when the corner box is clicked: graphics, the text grid,
// the pointer shown.
struct ShowRun {
    std::unique_ptr<ShowHost> host = std::make_unique<ShowHost>();
    std::unique_ptr<Program> program = std::make_unique<Program>(*host);
    double start_s = 0.0;

    explicit ShowRun(double clock_s) {
        Machine& m = program->machine;
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(80, 43);
        program->input.mouse_reset(program->state.mouse_present);
        program->input.mouse_show();
        host->clock = clock_s;
        start_s = clock_s;
    }
    // True when the show returned, false when the deadline ended it.
    bool run() {
        try {
            run_palette_show(*program);
            return true;
        } catch (const EndRequested&) {
            return false;
        }
    }
    void type_at(double clock_s, KeyStroke key) {
        host->actions.emplace(clock_s, [key](ShowHost& h) { h.keys.push_back(key); });
    }
};

constexpr KeyStroke space{' ', 0};

TEST(PaletteShow, PhaseLengthsFollowTheSecondsOfTheClock) {
    // A phase runs until the seconds reach 7 past its start, but never past 50, and at least once.
    // colour_s 0: the colour phase changes one entry and the next pass resets the palette.
    struct Case {
        int start_second;
        double sparkle_s;
        double colour_s;
    };
    const Case cases[] = {{10, 7.0, 7.0}, {45, 5.0, 0.0}, {55, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "show started at second " << c.start_second);
        ShowRun run(noon_s + c.start_second);
        run.type_at(run.start_s + 16.0, space);
        ASSERT_TRUE(run.run());
        const auto& ops = run.host->palette_ops;
        ASSERT_GT(ops.size(), 3u);
        // ops[0] is the first pass's reset; ops[1] the colour phase's first change.
        EXPECT_NEAR(ops[1].clock_s - run.start_s, c.sparkle_s, 0.02);
        const auto reset = std::find_if(ops.begin() + 2, ops.end(), [](const auto& op) {
            return op.palette == default_palette;
        });
        ASSERT_NE(reset, ops.end());
        EXPECT_NEAR(reset->clock_s - ops[1].clock_s, c.colour_s, 0.02);
        if (c.colour_s == 0.0) {
            EXPECT_EQ(reset, ops.begin() + 2) << "one change, then the next pass";
        }
    }
}

TEST(PaletteShow, PhaseStartingLateRunsOnToSecondFiftyWhenTheSecondsWrap) {
    ShowRun run(noon_s + 10.0);
    // The first phase reads its start at second 59, a moment before the minute turns: its first
    // sparkle is drawn across the turn and reads second 0.
    bool moved = false;
    run.host->on_clock_read = [&moved](double clock) {
        if (!moved) {
            moved = true;
            return noon_s + 59.9999;
        }
        return clock;
    };
    run.type_at(noon_s + 60 + 52.0, space);
    ASSERT_TRUE(run.run());
    const auto& ops = run.host->palette_ops;
    ASSERT_GT(ops.size(), 1u);
    EXPECT_NEAR(ops[1].clock_s, noon_s + 60 + 50.0, 0.02);
}

TEST(PaletteShow, SeventhPassWipesTheScreenLineByLineAndStartsAgain) {
    // From second 0: four long passes, then from second 50 passes of one sparkle and one change.
    ShowRun run(noon_s);
    run.type_at(noon_s + 53.0, space);
    ASSERT_TRUE(run.run());
    const auto& lines = run.host->wipe_lines;
    ASSERT_GE(lines.size(), 86u);
    EXPECT_NEAR(lines[0].clock_s, noon_s + 50.0, 0.05);
    for (std::size_t i = 0; i < 43; ++i) {
        SCOPED_TRACE(::testing::Message() << "wipe line " << i + 1);
        // Line i + 1 blanks text row i + 1; the sparkles are dense enough below it to show.
        const int expected = static_cast<int>(8 * (i + 1));
        EXPECT_GE(lines[i].black_rows, expected);
        EXPECT_LT(lines[i].black_rows, i < 42 ? expected + 8 : page_height);
    }

    // Between one wipe and the next: six passes of a reset and one change, then the seventh
    // pass's reset.
    const double first_wipe_end = lines[42].clock_s;
    const double second_wipe_start = lines[43].clock_s;
    const auto& ops = run.host->palette_ops;
    const auto between = std::count_if(ops.begin(), ops.end(), [&](const auto& op) {
        return op.clock_s > first_wipe_end && op.clock_s < second_wipe_start;
    });
    EXPECT_EQ(between, 13);
}

TEST(PaletteShow, OnlySpaceEndsItAndTheFixedColoursNeverChange) {
    ShowRun run(noon_s + 10.0);
    run.host->keys.push_back(space); // typed before the show: flushed
    run.type_at(run.start_s + 1.0, {'x', 0});
    run.type_at(run.start_s + 1.5, {'\r', 0});
    run.type_at(run.start_s + 1.6, {0, 72});
    run.type_at(run.start_s + 1.7, {'Q', 0});
    run.host->actions.emplace(run.start_s + 2.0, [](ShowHost& h) { h.state = {10, 10, 1}; });
    run.host->actions.emplace(run.start_s + 2.1, [](ShowHost& h) { h.state.buttons = 0; });
    run.type_at(run.start_s + 9.0, space); // in the first colour phase
    ASSERT_TRUE(run.run());
    EXPECT_NEAR(run.host->clock - run.start_s, 9.0, 0.01);

    for (const auto& op : run.host->palette_ops) {
        for (int a : {0, 14, 15}) {
            ASSERT_EQ(op.palette[a], default_palette[a]) << "attribute " << a;
        }
        for (int a = 1; a <= 13; ++a) {
            const int colour = op.palette[a];
            ASSERT_TRUE(colour == default_palette[a] || (colour >= 1 && colour <= 13))
                << "attribute " << a << " given EGA colour " << colour;
        }
    }
}

TEST(PaletteShow, LeavesTheScreenPaletteAndPointerAsTheyWere) {
    ShowRun run(noon_s + 20.0);
    Machine& m = run.program->machine;
    m.draw_line({0, 0}, {639, 349}, 7);
    m.draw_line({100, 50}, {300, 120}, 12, LineShape::filled_box);
    m.set_colours(14);
    m.move_text_cursor(2, 43);
    m.print_text(" PIPPALOO COLORS ");
    m.set_palette_entry(3, 3); // the default value: nothing to undo
    const Page before = m.display().pages[0];
    run.type_at(run.start_s + 10.0, space); // in a colour phase: palette changed, screen black

    ASSERT_TRUE(run.run());
    EXPECT_TRUE(m.display().pages[0] == before);
    EXPECT_EQ(m.display().palette, default_palette);
    EXPECT_EQ(run.host->state.x, 380);
    EXPECT_EQ(run.host->state.y, 308);
    EXPECT_TRUE(run.host->pointer_visible);
    EXPECT_EQ(run.program->input.visibility_counter(), 0);
}

TEST(PaletteShow, CornerBoxClickInAPictureRestoresThePictureExactly) {
    const ScenarioResult r = run_scenario(R"(
        wait 4
        key space
        wait 4
        click 80 85        # chooser cell 1
        wait 1
        click 120 120      # a fill, so the picture is not all outline
        wait 0.5
        dump before
        click 10 10        # the corner box
        wait 3
        key x q enter
        click 200 150      # ignored while the show runs
        wait 10
        dump during
        key space
        wait 0.5
        dump after
    )");
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 3u);
    const Display& before = r.captures[0].display;
    const Display& during = r.captures[1].display;
    const Display& after = r.captures[2].display;
    EXPECT_FALSE(during.pages[0] == before.pages[0]) << "the show was still running";
    EXPECT_TRUE(after.pages[0] == before.pages[0]);
    EXPECT_EQ(after.palette, default_palette);
}

} // namespace
} // namespace pip
