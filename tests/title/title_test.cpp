#include "title/title.h"
#include "title/title_parts.h"
#include "title_fixture.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace pip::title_test {
namespace {

constexpr double noon = 12 * 3600.0;
constexpr std::string_view maker_name = " Quorvane Bitwright Studio";

// The logo drawn on its own blank screen, to compare the landed copy against.
Page drawn_logo() {
    TestHost host;
    Machine machine(host);
    start_screen(machine);
    draw_logo(machine);
    return machine.display().pages[0];
}

// Whether other things may be lit on the row of a text: the prompt shares its row with the
// emblem.
enum class RowShare { alone, shared };

// Every character of text at (row, column) shows in colour and its blanks stay unlit; with
// RowShare::alone nothing else on the row is lit either.
void expect_text(const Display& display, int row, int column, std::string_view text, int colour,
                 RowShare share = RowShare::alone) {
    for (int c = 1; c <= 80; ++c) {
        const int i = c - column;
        const bool in_text = i >= 0 && i < static_cast<int>(text.size());
        if (!in_text && share == RowShare::shared) {
            continue;
        }
        const std::set<int> ink = cell_ink(display, row, c);
        if (in_text && text[static_cast<std::size_t>(i)] != ' ') {
            EXPECT_EQ(ink, std::set<int>{colour}) << "row " << row << " column " << c;
        } else {
            EXPECT_TRUE(ink.empty()) << "row " << row << " column " << c;
        }
    }
}

// The colours of the name's letters, columns 29-53, left to right; the blanks at 37 and 47 must
// be unlit.
std::vector<int> name_colours(const Display& display) {
    std::vector<int> colours;
    for (std::size_t i = 1; i < maker_name.size(); ++i) {
        const std::set<int> ink = cell_ink(display, 6, 28 + static_cast<int>(i));
        if (maker_name[i] == ' ') {
            EXPECT_TRUE(ink.empty()) << "column " << 28 + i;
            continue;
        }
        colours.push_back(ink.size() == 1 ? *ink.begin() : -1);
    }
    return colours;
}

// ---- The logo ------------------------------------------------------------------------------

TEST(TitleLogo, FilledPartsAndHighlightShowTheirColours) {
    TestHost host;
    Machine machine(host);
    start_screen(machine);
    draw_logo(machine);

    struct Case {
        const char* part;
        int x, y, colour;
    };
    const Case cases[] = {
        {"fin", 183, 180, 9},          {"fin", 197, 196, 9},        {"upper wing", 245, 184, 9},
        {"upper wing", 250, 182, 9},   {"body", 205, 210, 7},       {"body", 240, 210, 7},
        {"lower wing", 200, 225, 9},   {"lower wing", 195, 230, 9}, {"head", 262, 201, 7},
        {"head", 285, 200, 7},         {"nose", 295, 197, 12},      {"eye", 272, 194, 2},
        {"highlight", 279, 193, 14},   {"highlight", 280, 193, 14}, {"highlight", 279, 194, 14},
        {"highlight", 280, 194, 14},   {"ear", 240, 194, 6},        {"ear", 256, 194, 6},
        {"nose-end dot", 300, 200, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(machine.pixel(c.x, c.y), c.colour) << c.part << " at " << c.x << "," << c.y;
    }
}

TEST(TitleLogo, StaysInItsRectangleWithTheInitialsOnTheFin) {
    TestHost host;
    Machine machine(host);
    start_screen(machine);
    draw_logo(machine);
    const Display& display = machine.display();

    const Rect logo{160, 170, 310, 250};
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (!logo.contains(x, y)) {
                ASSERT_EQ(page_pixel(display, x, y), 0) << x << "," << y;
            }
        }
    }

    // The fin above the body: its white pixels are the two initials, inside their box.
    const Rect initials{185, 186, 195, 192};
    int white = 0;
    for (int y = 176; y <= 194; ++y) {
        for (int x = 181; x <= 209; ++x) {
            if (page_pixel(display, x, y) == 15) {
                ++white;
                EXPECT_TRUE(initials.contains(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GE(white, 20); // two letters, not a dot
}

TEST(TitleFlyIn, TrailIsWipedUpToTheBlocksRightEdge) {
    TestHost host;
    Machine machine(host);
    start_screen(machine);
    ImageBuffer block(block_buffer_words);
    ImageBuffer logo(logo_buffer_words);
    save_black_block(machine, block);
    draw_logo(machine);

    fly_in_logo(machine, logo, block);

    const Display& display = machine.display();
    EXPECT_FALSE(any_lit(display, 18, 170, 253, 236));
    // The last copies stand right of the wipe, where the clean copy will cover them; the copy
    // at x 241 reaches x 391.
    EXPECT_TRUE(any_lit(display, 254, 170, 391, 250));
    const Rect last_copies{254, 170, 391, 250};
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            if (!last_copies.contains(x, y)) {
                ASSERT_EQ(page_pixel(display, x, y), 0) << x << "," << y;
            }
        }
    }
}

// ---- The whole sequence ---------------------------------------------------------------------

// One run of the whole sequence: `on_spend` may type keys; the screen is kept at `shot_at_s` of
// virtual time. A marker pixel on row 42 shows whether the rows below 41 are left alone.
struct SequenceRun {
    std::optional<Display> shot;
    Display after;
    double end_s = 0.0;
    int keys_left = 0;
    std::string next_key;
};

constexpr int marker_x = 300;
constexpr int marker_y = 330; // on row 42

SequenceRun run_sequence(WatchingHost& host, double shot_at_s) {
    SequenceRun run;
    Machine machine(host);
    start_screen(machine);
    machine.plot_point(marker_x, marker_y, 5);
    auto typing = host.on_spend;
    host.on_spend = [&](WatchingHost& h, const Display& d) {
        if (!run.shot && h.spent >= shot_at_s) {
            run.shot = d;
        }
        if (typing) {
            typing(h, d);
        }
    };
    EXPECT_NO_THROW(show_title_sequence(machine)) << "the sequence never ended";
    run.after = machine.display();
    run.end_s = host.spent;
    run.keys_left = machine.key_buffer_count();
    run.next_key = machine.read_key();
    return run;
}

// Types a key once the prompt has been up for a while.
void key_at(WatchingHost& host, double at_s) {
    host.on_spend = [at_s, typed = false](WatchingHost& h, const Display&) mutable {
        if (!typed && h.spent >= at_s) {
            h.type(' ');
            typed = true;
        }
    };
}

TEST(TitleSequence, FinishedTitleScreenBeforeTheKey) {
    WatchingHost host;
    key_at(host, 6.0);
    const SequenceRun run = run_sequence(host, 6.0);
    ASSERT_TRUE(run.shot);
    const Display& shot = *run.shot;

    expect_text(shot, 10, 28, "      P R E S E N T S", 14);
    expect_text(shot, 14, 28, "       Version 4.1a ", 12);
    expect_text(shot, 18, 28, "    PIPPALOO COLORS", 10);
    expect_text(shot, 40, 27, "    Press ANY key to Start  ", 11, RowShare::shared);
    for (const int colour : name_colours(shot)) {
        EXPECT_TRUE(colour >= 1 && colour <= 13) << colour;
    }

    // The logo stands clean at x 250-400 and nothing of the trail is left between the title and
    // the notice line.
    const Page logo = drawn_logo();
    for (int y = 144; y <= 263; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const int want =
                x >= 250 && x <= 400 ? logo[static_cast<std::size_t>(y * page_width + x - 90)] : 0;
            ASSERT_EQ(page_pixel(shot, x, y), want) << x << "," << y;
        }
    }

    // The notice line: three pieces, cyan, yellow, cyan, within columns 27-54.
    std::vector<int> runs;
    for (int c = 1; c <= 80; ++c) {
        const std::set<int> ink = cell_ink(shot, 34, c);
        if (ink.empty()) {
            continue;
        }
        EXPECT_TRUE(c >= 27 && c <= 54) << "column " << c;
        ASSERT_EQ(ink.size(), 1u) << "column " << c;
        if (runs.empty() || runs.back() != *ink.begin()) {
            runs.push_back(*ink.begin());
        }
    }
    EXPECT_EQ(runs, (std::vector<int>{3, 14, 3}));

    // Below the notice line only the prompt and the emblem, which keeps to its box and colours
    // and has line work in colour 7 outside its text columns.
    const Rect prompt{208, 312, 431, 319};
    const Rect emblem{0, 288, 183, 327};
    std::set<int> emblem_colours;
    bool drawing_beside_text = false;
    for (int y = 272; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const int c = page_pixel(shot, x, y);
            if (c == 0 || prompt.contains(x, y) || (x == marker_x && y == marker_y)) {
                continue;
            }
            ASSERT_TRUE(emblem.contains(x, y)) << x << "," << y;
            emblem_colours.insert(c);
            drawing_beside_text = drawing_beside_text || (c == 7 && x < 56);
        }
    }
    EXPECT_EQ(emblem_colours, (std::set<int>{7, 14, 15}));
    EXPECT_TRUE(drawing_beside_text);
}

TEST(TitleSequence, LeavesOnlyTheBannerOnBlackRows) {
    WatchingHost host;
    key_at(host, 6.0);
    const SequenceRun run = run_sequence(host, 6.0);

    for (int row = 1; row <= 41; ++row) {
        if (row == 2) {
            expect_text(run.after, 2, 18, "PROGRAM IS BEING LOADED PLEASE WAIT", 11);
        } else {
            EXPECT_FALSE(any_lit(run.after, 0, 8 * (row - 1), 639, 8 * row - 1)) << "row " << row;
        }
    }
    EXPECT_EQ(page_pixel(run.after, marker_x, marker_y), 5) << "row 42 was touched";
}

// ---- Keys typed ahead -----------------------------------------------------------------------

TEST(TitleKeys, KeyDuringTheTitleFlashesSkipsNothing) {
    WatchingHost host;
    host.on_spend = [typed = 0](WatchingHost& h, const Display& d) mutable {
        // The first print of the product title shows on row 18.
        if (typed == 0 && any_lit(d, 0, 136, 639, 143)) {
            h.type('a');
            typed = 1;
        } else if (typed == 1 && h.spent >= 6.0) {
            h.type('b');
            typed = 2;
        }
    };
    const SequenceRun run = run_sequence(host, 5.9);

    EXPECT_GT(run.end_s, 6.0) << "the name animation did not wait for another key";
    EXPECT_EQ(run.keys_left, 0);
    ASSERT_TRUE(run.shot);
    expect_text(*run.shot, 18, 28, "    PIPPALOO COLORS", 10);
    expect_text(*run.shot, 40, 27, "    Press ANY key to Start  ", 11, RowShare::shared);
    EXPECT_TRUE(any_lit(*run.shot, 250, 170, 400, 250)) << "no logo";
}

TEST(TitleKeys, TwoKeysDuringTheFlyInEndTheWaitAfterOnePassAndLeaveOne) {
    WatchingHost host;
    std::vector<int> last_name;
    host.on_spend = [&last_name, typed = false](WatchingHost& h, const Display& d) mutable {
        // The first copy of the flying logo shows left of the drawn one.
        if (!typed && any_lit(d, 0, 170, 159, 250)) {
            h.type('x');
            h.type('y');
            typed = true;
        }
        // The name as the animation left it, before the wipe reaches row 6.
        if (typed && any_lit(d, 0, 40, 639, 47) && cell_ink(d, 6, 29).size() == 1) {
            last_name = name_colours(d);
        }
    };
    const SequenceRun run = run_sequence(host, 100.0);

    EXPECT_LT(run.end_s, 5.0);
    EXPECT_EQ(run.keys_left, 1);
    EXPECT_EQ(run.next_key, "y");
    EXPECT_EQ(last_name, (std::vector<int>{1,  2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                           13, 1, 2, 3, 4, 5, 6, 7, 8, 9,  10}));
}

TEST(TitleKeys, FourteenPausesTakeOneKeyEach) {
    struct Case {
        int keys_typed_first;
        bool waits_for_another;
    };
    for (const Case c : {Case{14, true}, Case{15, false}}) {
        WatchingHost host;
        for (int i = 0; i < c.keys_typed_first; ++i) {
            host.type('k');
        }
        key_at(host, 6.0);
        const SequenceRun run = run_sequence(host, 100.0);
        EXPECT_EQ(run.end_s > 6.0, c.waits_for_another) << c.keys_typed_first << " keys";
        EXPECT_EQ(run.keys_left, 0) << c.keys_typed_first << " keys";
    }
}

// ---- The name animation and the pause -------------------------------------------------------

TEST(TitleNameAnimation, PassesColourTheLettersInTurn) {
    struct Case {
        const char* when;
        bool key_before_start; // else typed once the first letter of the first pass shows
        std::vector<int> colours;
    };
    const Case cases[] = {
        {"one pass", true, {1,  2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                            13, 1, 2, 3, 4, 5, 6, 7, 8, 9,  10}},
        {"two passes", false, {12, 13, 1,  2, 3, 4, 5, 6, 7, 8, 9, 10,
                               11, 12, 13, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        WatchingHost host;
        host.deadline_s = 10.0;
        Machine machine(host);
        start_screen(machine);
        if (c.key_before_start) {
            host.type(' ');
        } else {
            host.on_spend = [typed = false](WatchingHost& h, const Display& d) mutable {
                if (!typed && !cell_ink(d, 6, 29).empty()) {
                    h.type(' ');
                    typed = true;
                }
            };
        }
        ASSERT_NO_THROW(cycle_maker_name(machine)) << c.when;
        EXPECT_EQ(name_colours(machine.display()), c.colours) << c.when;
        EXPECT_EQ(machine.key_buffer_count(), 0) << c.when;
    }
}

TEST(TitlePause, EndsWhenTheSecondsHaveAdvancedOrAtAKey) {
    struct Case {
        const char* what;
        double start_clock;
        std::int16_t seconds;
        int keys_waiting;
        double ends_at; // clock
        int keys_left;
    };
    const Case cases[] = {
        {"one second from second 59", noon + 59.0, 1, 0, noon + 60.0, 0},
        {"one second late in second 59", noon + 59.9, 1, 0, noon + 60.0, 0},
        {"two seconds across the minute", noon + 58.2, 2, 0, noon + 60.0, 0},
        {"one second across midnight", 86399.5, 1, 0, 0.0, 0},
        {"no wait", noon + 30.5, 0, 0, noon + 30.5, 0},
        {"a key ends it and only one is taken", noon + 10.0, 1, 2, noon + 10.0, 1},
        {"no wait takes a key", noon + 10.0, 0, 1, noon + 10.0, 0},
    };
    for (const Case& c : cases) {
        WatchingHost host;
        host.deadline_s = 5.0;
        host.clock = c.start_clock;
        for (int i = 0; i < c.keys_waiting; ++i) {
            host.type('p');
        }
        Machine machine(host);
        ASSERT_NO_THROW(pause_seconds(machine, c.seconds)) << c.what << ": never ended";
        EXPECT_GE(host.clock, c.ends_at) << c.what;
        EXPECT_LT(host.clock, c.ends_at + 0.005) << c.what;
        EXPECT_EQ(machine.key_buffer_count(), c.keys_left) << c.what;
    }
}

// ---- Pace on the virtual clock --------------------------------------------------------------

TEST(TitlePace, LooksAliveOnThePeriodPace) {
    // From the start to the prompt.
    WatchingHost host;
    double prompt_s = 0.0;
    host.on_spend = [&prompt_s](WatchingHost& h, const Display& d) {
        if (prompt_s == 0.0 && any_lit(d, 0, 312, 639, 319)) {
            prompt_s = h.spent;
        }
        if (prompt_s > 0.0 && h.spent > prompt_s + 1.0 && h.keys.empty()) {
            h.type(' ');
        }
    };
    Machine machine(host);
    start_screen(machine);
    const double start_s = host.spent;
    show_title_sequence(machine);
    const double to_prompt_s = prompt_s - start_s;

    // The parts, each on a fresh screen.
    TestHost parts_host;
    Machine parts(parts_host);
    start_screen(parts);
    ImageBuffer block(block_buffer_words);
    ImageBuffer logo(logo_buffer_words);
    save_black_block(parts, block);
    draw_logo(parts);
    double t = parts_host.spent;
    fly_in_logo(parts, logo, block);
    const double fly_in_s = parts_host.spent - t;

    parts_host.type(' ');
    t = parts_host.spent;
    cycle_maker_name(parts);
    const double passes_per_s = 1.0 / (parts_host.spent - t);

    t = parts_host.spent;
    blank_title_rows(parts);
    const double wipe_s = parts_host.spent - t;

    std::printf("title pace: prompt after %.3f s, fly-in %.3f s, %.1f name passes/s, wipe %.3f s\n",
                to_prompt_s, fly_in_s, passes_per_s, wipe_s);
    EXPECT_GE(to_prompt_s, 1.5);
    EXPECT_LE(to_prompt_s, 4.0);
    EXPECT_GE(fly_in_s, 0.3);
    EXPECT_LE(fly_in_s, 1.0);
    EXPECT_GE(passes_per_s, 10.0);
    EXPECT_LE(passes_per_s, 40.0);
    EXPECT_GE(wipe_s, 0.4);
    EXPECT_LE(wipe_s, 1.5);
}

} // namespace
} // namespace pip::title_test
