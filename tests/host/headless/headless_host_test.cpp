/*
 * Runs the headless host in memory, with scripts given as text, and checks what it does as time is
 * spent. Script lines take effect during spend, which is also what moves the clock; the tests then
 * read the pointer, keys and sound queue from the host, and the files, tones and closing screen
 * from a sink that only records. Display belongs to the test and is passed in with each spend, so
 * a test can change the screen between calls. The screen, tone and dump formats are checked by
 * calling their functions directly, without a host.
 */
#include "host/headless/headless_host.h"
#include "host/headless/outputs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pip {
namespace {

// Keeps what the host hands out; can be told to refuse shots, as a full disk would.
struct MemorySink : HeadlessSink {
    // Shots and dumps share this list in the order they are asked for. A name is added even when
    // the sink then refuses, so the length counts attempts and not successes.
    std::vector<std::string> files;
    std::vector<ToneItem> tones;
    std::string ended;
    bool refuse = false;

    bool shot(int, std::string_view file, const Display&) override {
        files.emplace_back(file);
        return !refuse;
    }
    bool dump(int, std::string_view file, int, const Display&) override {
        files.emplace_back(file);
        return !refuse;
    }
    bool tone(const ToneItem& t) override {
        tones.push_back(t);
        return true;
    }
    bool program_ended(std::string_view text) override {
        // Overwrites and does not append, so a second call from the host would show up as changed
        // text.
        ended = std::string(text);
        return true;
    }
};

Script script_of(std::string_view text) {
    auto parsed = parse_script(text);
    EXPECT_TRUE(std::holds_alternative<Script>(parsed));
    // An EXPECT does not stop the test, and getting a Script from a failed parse would throw. A
    // bad script is therefore reported once and the test goes on with an empty one.
    return std::holds_alternative<Script>(parsed) ? std::get<Script>(parsed) : Script{};
}

// Given a script, a sink and a fresh host over them.
struct HostFixture {
    explicit HostFixture(std::string_view text, HeadlessOptions options = {})
        : script(script_of(text)), host(script, options, sink) {}
    void spend(double s) { host.spend(s, display); }

    // The order of these members matters: they are constructed from top to bottom, and host is
    // given script and sink, so it has to come last.
    Script script;
    MemorySink sink;
    Display display;
    HeadlessHost host;
};

TEST(HeadlessHost, ClockStartsAtTheOptionMovesOnlyBySpendAndWrapsAtMidnight) {
    // The clock counts seconds since midnight, and 86399 is the last whole second of the day. Half
    // a second more gives 86399.5, and another whole second passes 86400 and comes out at 0.5.
    HostFixture f("wait 10", {86399.0, true});
    EXPECT_EQ(f.host.clock_seconds(), 86399.0);
    // The same value read twice shows that asking for the time does not move it.
    EXPECT_EQ(f.host.clock_seconds(), 86399.0);
    f.spend(0.5);
    EXPECT_DOUBLE_EQ(f.host.clock_seconds(), 86399.5);
    f.spend(1.0);
    EXPECT_DOUBLE_EQ(f.host.clock_seconds(), 0.5);
    f.spend(-3.0); // a nonsense cost passes no time
    EXPECT_DOUBLE_EQ(f.host.clock_seconds(), 0.5);
}

TEST(HeadlessHost, EventsApplyOnceTheirTimeHasComeAndASpendMayCoverSeveral) {
    // On the script's time line the first move is at 0 s, the second move and the right press at 1
    // s, the left press at 2 s, and the release with the last move at 3 s.
    HostFixture f("move 10 10\nwait 1\nmove 20 30\npress right\nwait 1\npress left\nwait 1\n"
                  "release\nmove 40 40");
    EXPECT_EQ(f.host.pointer().x, 0) << "nothing happens before the first spend";
    f.spend(0.5);
    EXPECT_EQ(f.host.pointer().x, 10);
    EXPECT_EQ(f.host.pointer().buttons, 0);
    f.spend(0.25);
    EXPECT_EQ(f.host.pointer().x, 10);
    // Brings the total to exactly 1 s: an event is due as soon as its time is reached, not just
    // once it has passed. Quarters and halves add up without rounding, so the comparison is exact.
    f.spend(0.25);
    EXPECT_EQ(f.host.pointer().x, 20);
    EXPECT_EQ(f.host.pointer().y, 30);
    // Buttons are bits, 1 for left and 2 for right, so both held together give the 3 expected
    // below.
    EXPECT_EQ(f.host.pointer().buttons, 2);
    f.spend(1.0);
    EXPECT_EQ(f.host.pointer().buttons, 3) << "a second press adds its button";
    EXPECT_FALSE(f.host.end_requested());
    // Goes from 2 s to 7 s in one step, so the release and the last move both happen here, and in
    // the script's order.
    f.spend(5.0);
    EXPECT_EQ(f.host.pointer().buttons, 0);
    EXPECT_EQ(f.host.pointer().x, 40);
    EXPECT_TRUE(f.host.end_requested());
}

TEST(HeadlessHost, PointerStaysOnTheScreenAndInsideTheDriverLimits) {
    HostFixture f("move -5 400\nwait 1\nmove 700 100\nwait 1\nmove 300 -2");
    // The screen is 640 by 350, so -5 is held at 0 and 400 at the last row, 349.
    f.spend(0.1);
    EXPECT_EQ(f.host.pointer().x, 0);
    EXPECT_EQ(f.host.pointer().y, 349);
    // Leaves 0 to 632 across and 0 to 320 down. The pointer sits at row 349, outside the new
    // range, so it has to move at once, without a spend.
    f.host.set_pointer_limits(632, 0, 0, 320); // bounds in either order
    EXPECT_EQ(f.host.pointer().y, 320) << "new limits bring the pointer inside";
    f.spend(1.0);
    EXPECT_EQ(f.host.pointer().x, 632);
    f.spend(1.0);
    EXPECT_EQ(f.host.pointer().y, 0);
    // A position set by the program is held to the same limits as one from the script.
    f.host.warp_pointer(1000, 1000);
    EXPECT_EQ(f.host.pointer().x, 632);
    EXPECT_EQ(f.host.pointer().y, 320);
    f.host.set_pointer_visible(true);
    EXPECT_TRUE(f.host.pointer_visible());
}

TEST(HeadlessHost, TypedKeysGoThroughOneASpend) {
    // Both lines fall at time 0, so it is not waiting that separates the three keys: each spend,
    // however short, lets one through.
    HostFixture f("type ab\nkey up");
    EXPECT_FALSE(f.host.next_key());
    f.spend(0.001);
    const auto a = f.host.next_key();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->character, 'a');
    EXPECT_FALSE(f.host.next_key());
    f.spend(0.001);
    EXPECT_EQ(f.host.next_key()->character, 'b');
    f.spend(0.001);
    const auto up = f.host.next_key();
    ASSERT_TRUE(up);
    // A key without a character is told apart by its scan code; 72 is the up arrow on a PC
    // keyboard.
    EXPECT_EQ(up->character, 0);
    EXPECT_EQ(up->scan_code, 72);
    f.spend(0.001);
    EXPECT_FALSE(f.host.next_key());
}

TEST(HeadlessHost, TonesQueueAfterOneAnotherAndRestsLogTheirWholeLength) {
    // Each sound takes its tone plus the silence after it: 0.35 + 0.05, then 0 + 0.1, then 0.35 +
    // 0.05, which makes 0.9 s. With the clock at 100 s they start at 100, 100.4 and 100.5.
    HostFixture f("wait 10", {100.0, true});
    f.host.queue_tone(699, 0.35, 0.05);
    f.host.queue_tone(0, 0.0, 0.1); // a rest may come as silence alone
    f.host.queue_tone(523, 0.35, 0.05);
    EXPECT_NEAR(f.host.sound_queued_seconds(), 0.9, 1e-9);
    f.spend(0.6);
    EXPECT_NEAR(f.host.sound_queued_seconds(), 0.3, 1e-9);
    // Only 0.3 s were left, so the queue must stop at zero and not go below it.
    f.spend(1.0);
    EXPECT_EQ(f.host.sound_queued_seconds(), 0.0);
    // The clock is now at 100 + 0.6 + 1.0, so this tone is logged at 101.6 and not at 100.9, where
    // the last one ended.
    f.host.queue_tone(440, 0.2, 0.0); // the queue ran dry: starts now
    ASSERT_EQ(f.sink.tones.size(), 4u);
    const double starts[] = {100.0, 100.4, 100.5, 101.6};
    const double frequencies[] = {699, 0, 523, 440};
    // A tone is logged with its sounding part alone, 0.35 without the 0.05 of silence; a rest has
    // no sounding part and is logged with its whole 0.1.
    const double durations[] = {0.35, 0.1, 0.35, 0.2};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(f.sink.tones[i].start_s, starts[i], 1e-9) << i;
        EXPECT_EQ(f.sink.tones[i].frequency_hz, frequencies[i]) << i;
        EXPECT_NEAR(f.sink.tones[i].duration_s, durations[i], 1e-9) << i;
    }
}

TEST(HeadlessHost, TheRunEndsAtTheScriptsEndOnCloseOrWhenAFileFails) {
    {
        // The script lasts 1.5 s with its final wait, so the shot at 1 s has been taken after 1.2
        // s but the run is not over until that wait has passed.
        HostFixture f("wait 1\nshot a.png\nwait 0.5");
        f.spend(1.2);
        EXPECT_EQ(f.sink.files, std::vector<std::string>{"a.png"});
        EXPECT_FALSE(f.host.end_requested());
        f.spend(0.3);
        EXPECT_TRUE(f.host.end_requested());
    }
    {
        // The shot is due at the same moment as the close, so it is the order of the lines and not
        // the time that keeps it from running.
        HostFixture f("close\nshot after.png\nwait 5");
        f.spend(0.001);
        EXPECT_TRUE(f.host.end_requested());
        EXPECT_TRUE(f.sink.files.empty()) << "nothing runs after close";
        EXPECT_FALSE(f.host.failed());
    }
    {
        HostFixture f("shot a.png\nshot b.png\nwait 5");
        f.sink.refuse = true;
        f.spend(0.001);
        EXPECT_TRUE(f.host.end_requested());
        EXPECT_TRUE(f.host.failed());
        // One name means that b.png was not even asked for, although it was due in the same spend.
        EXPECT_EQ(f.sink.files.size(), 1u) << "the run stops at the first failure";
    }
    {
        HostFixture f("");
        EXPECT_TRUE(f.host.end_requested()) << "an empty script is over at once";
    }
}

TEST(HeadlessHost, TextScreenCutsTrailingBlanksAndShowsFrameCharacters) {
    Display d;
    d.mode = ScreenMode::text;
    // Writes character codes into neighbouring cells without touching their other fields. The
    // place is row * text_mode_columns + column, so text that is too long would run on into the
    // next row.
    const auto put = [&d](int row, int column, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            d.text[static_cast<std::size_t>(row * text_mode_columns + column) + i].code =
                static_cast<std::uint8_t>(text[i]);
        }
    };
    // The two blanks after the word must go while the two untouched cells before it stay, since
    // only the end of a row is cut.
    put(0, 2, "Hi  ");
    put(1, 0, "\xC9\xCD\xBB");
    // The length is given because the text starts with a zero byte, where an ordinary string would
    // end. The cells in columns 3, 4 and 5 make the three blanks expected before x.
    put(1, 5, std::string_view("\x00x", 2)); // code 0 shows blank
    // The last cell of the screen: its row keeps all 79 leading blanks, and nothing may follow its
    // newline.
    put(24, 79, "z");
    // Both codes come out blank and are then cut like spaces, so the row ends up empty.
    put(3, 0, "\x01\xFE"); // codes the font leaves blank
    const std::string text = text_screen(d);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Takes only text that ends in a newline; anything after the last one leaves start short of
    // the end, which the next check catches.
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    EXPECT_EQ(start, text.size()) << "every row ends in a newline";
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "  Hi");
    EXPECT_EQ(lines[1], "\u2554\u2550\u2557   x");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[24], std::string(79, ' ') + "z");
}

TEST(HeadlessHost, ProgramEndHandsTheTextScreenOnOnce) {
    HostFixture f("wait 1");
    f.display.mode = ScreenMode::text;
    f.display.text[0].code = 'A';
    f.host.program_ended(f.display);
    // Changing the screen before the second call makes a repeated report visible: the sink would
    // then hold a B.
    f.display.text[0].code = 'B';
    f.host.program_ended(f.display);
    EXPECT_EQ(f.sink.ended.substr(0, 2), "A\n");
    EXPECT_TRUE(f.host.ended());
}

TEST(HeadlessOutputs, ToneLineAndDumpFormats) {
    // Time and length are rounded to three decimals and the pitch has none: 43200.0626 becomes
    // 43200.063, and one eighteenth of a second, 0.0555..., becomes 0.056.
    EXPECT_EQ(tone_line({43200.0626, 523.0, 0.35}), "43200.063 523 0.350\n");
    EXPECT_EQ(tone_line({5.0, 0.0, 1.0 / 18.0}), "5.000 0 0.056\n");

    auto d = std::make_unique<Display>();
    // Sets the last pixel of row 2. A dump has one hex digit a pixel and a newline after each row,
    // so this 15 is the f at 2 * 641 + 639, and the newline follows at 640.
    d->pages[1][static_cast<std::size_t>(2 * page_width + 639)] = 15;
    d->pages[1][0] = 10;
    // The pages get different values at their start, so a dump of the wrong one would show: page 1
    // begins a0 and page 0 begins 030.
    d->pages[0][1] = 3;
    const std::string page1 = dump_text(*d, 1);
    ASSERT_EQ(page1.size(), static_cast<std::size_t>((page_width + 1) * page_height));
    EXPECT_EQ(page1.substr(0, 2), "a0");
    EXPECT_EQ(page1[2 * 641 + 639], 'f');
    EXPECT_EQ(page1[2 * 641 + 640], '\n');
    EXPECT_EQ(dump_text(*d, 0).substr(0, 3), "030");
}

} // namespace
} // namespace pip
