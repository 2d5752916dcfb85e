// The desk host the window and the page are built on, over a made-up clock: the save gate, the
// end through the closing screen, and what its input calls hand the machine.
#include "countdown/countdown.h"
#include "host/common/desk_host.h"
#include "pictures/own_pictures.h"
#include "program/fill_history.h"
#include "program/program.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pip {
namespace {

// Time here is a number that only sleep moves on, so the tests run at once and come out the same
// each time. The overrides count what the base class asks for, and the public counters are what
// the tests read.
class Desk final : public DeskHost {
  public:
    Desk() : DeskHost(PaceSettings{}) {}

    double clock_seconds() override { return 12 * 3600.0 + now_s; }
    // What is left of the sound at this moment, and zero once the clock has passed its end.
    double sound_queued_seconds() override { return std::max(0.0, sound_end_s - now_s); }
    void program_ended(const Display&) override {}

    double now_s = 0.0;
    int saves = 0;
    int tones = 0;
    int wakes = 0;
    double sound_end_s = 0.0;
    // Clicks still to come, one 50 ms into each sleep, as a child clicks on a busy screen.
    int clicks_to_come = 0;

  private:
    double elapsed_s() override { return now_s; }
    void sleep(double seconds) override {
        // Cuts the sleep short at the click, 50 ms in, and returns. A caller that wants its whole
        // wait must look at the clock and sleep again; a sleep of 50 ms or less is never cut.
        if (clicks_to_come > 0 && seconds > 0.05) {
            --clicks_to_come;
            now_s += 0.05;
            press_buttons(1);
            release_buttons(1);
            return;
        }
        now_s += seconds;
    }
    void take_input() override {}
    void show(std::span<const std::uint32_t>, std::span<const RowRun>, bool) override {}
    void play_tone(double, double sound_s, double silence_s) override {
        ++tones;
        // Tones lie end to end: a new one starts where the last ends, or now if all is quiet. At
        // 1.0 s with nothing queued, a tone of 0.5 s and 0.1 s of silence ends at 1.6, and a
        // second like it at 2.2.
        sound_end_s = std::max(sound_end_s, now_s) + sound_s + silence_s;
    }
    void save_screen(const Display&) override { ++saves; }
    void wake() override { ++wakes; }
};

class DeskHostTest : public testing::Test {
  protected:
    Desk desk;
    std::unique_ptr<Display> display = std::make_unique<Display>();
};

TEST_F(DeskHostTest, ASaveIsTakenAtTheNextSpendOnlyThroughAnOpenGate) {
    struct Case {
        bool allowed;
        ScreenMode mode;
        int saves;
    };
    const Case cases[] = {
        {true, ScreenMode::graphics, 1},
        {false, ScreenMode::graphics, 0}, // a dialog, a pick or the title
        {true, ScreenMode::text, 0},      // the closing screen
    };
    for (const Case& c : cases) {
        // A new host for each case, so that neither a gate nor a request still waiting carries
        // over.
        Desk host;
        display->mode = c.mode;
        host.set_saving_allowed(c.allowed);
        host.request_save();
        EXPECT_EQ(host.saves, 0) << "not before the machine's next step";
        host.spend(0.001, *display);
        // The second spend would show a request that was not cleared by the first.
        host.spend(0.001, *display);
        EXPECT_EQ(host.saves, c.saves) << "one request, one save at most";
    }
}

TEST_F(DeskHostTest, AfterAnEndRequestTheClosingScreenIsDrawnAtOnceAndUnheard) {
    EXPECT_FALSE(desk.end_requested());
    desk.request_end();
    EXPECT_TRUE(desk.end_requested());
    // Switches the host over: it takes back the end request, and from here spend and queue_tone do
    // nothing that can be seen or heard.
    ASSERT_TRUE(desk.closing_screen_after_end());
    EXPECT_FALSE(desk.end_requested()) << "the closing screen is not cut short";
    // The gate is opened and a save asked for, so the zero saves below are not owed to a closed
    // gate.
    desk.set_saving_allowed(true);
    desk.request_save();
    const double before_s = desk.now_s;
    desk.spend(5.0, *display);
    desk.queue_tone(440.0, 0.5, 0.1);
    EXPECT_EQ(desk.now_s, before_s) << "no time is spent";
    EXPECT_EQ(desk.tones, 0);
    EXPECT_EQ(desk.saves, 0);
}

TEST_F(DeskHostTest, OwnPicturesBeginOnceTheFirstFrameIsUpAndNeverBefore) {
    // A feed that notes when it was begun, and ends the run there.
    class Feed final : public OwnPictureFeed {
      public:
        explicit Feed(Desk& desk) : desk_(desk) {}
        const OwnPictures& pictures() const override { return pictures_; }
        void begin() override {
            ++begun;
            frames_when_begun = desk_.frames_presented();
            // Without this the run would go on, as nothing else here asks it to end.
            desk_.request_end();
        }
        std::optional<std::size_t> take_changes() override { return std::nullopt; }
        int begun = 0;
        std::uint64_t frames_when_begun = 0;

      private:
        Desk& desk_;
        OwnPictures pictures_;
    } feed(desk);
    desk.run(&feed, false);
    EXPECT_EQ(feed.begun, 1);
    // Exactly one: the frame is up, and no second one was waited for.
    EXPECT_EQ(feed.frames_when_begun, 1u);
}

TEST_F(DeskHostTest, InputReachesTheMachineWithinTheLimitsAndWakesTheHost) {
    desk.set_pointer_limits(600, 100, 50, 20); // either order, as the driver takes them
    // Held to the nearest edge on each axis: x 700 comes down to 600 and y 10 goes up to 20. The
    // warp below meets the other two edges.
    desk.move_pointer_to({700, 10});
    EXPECT_EQ(desk.pointer().x, 600);
    EXPECT_EQ(desk.pointer().y, 20);
    desk.warp_pointer(0, 349);
    EXPECT_EQ(desk.pointer().x, 100);
    EXPECT_EQ(desk.pointer().y, 50);
    EXPECT_EQ(desk.wakes, 0) << "a hidden pointer's moves wake nobody";

    desk.press_buttons(1);
    desk.release_buttons(1);
    // The clock has not moved since the press, so the click is still fresh enough to be read.
    EXPECT_EQ(desk.pointer().buttons, 1) << "a click released before the read still counts";
    desk.push_key({'a', 0});
    EXPECT_EQ(desk.next_key()->character, 'a');
    EXPECT_FALSE(desk.next_key());
    desk.request_closing();
    EXPECT_TRUE(desk.closing_requested());
    EXPECT_EQ(desk.wakes, 4) << "press, release, key, closing";

    desk.set_pointer_visible(true);
    desk.move_pointer_to({300, 40});
    EXPECT_EQ(desk.wakes, 5) << "the drawn pointer follows at once";
    desk.queue_tone(440.0, 0.5, 0.1);
    EXPECT_EQ(desk.tones, 1);
}

TEST_F(DeskHostTest, EachUndoAskedForIsOneYesAndThereAreNoMoreThanStepsToUndo) {
    EXPECT_FALSE(desk.undo_requested());
    desk.request_undo();
    desk.request_undo();
    EXPECT_TRUE(desk.undo_requested());
    EXPECT_TRUE(desk.undo_requested());
    EXPECT_FALSE(desk.undo_requested());
    EXPECT_FALSE(desk.next_key()) << "never through the keyboard buffer";
    // More requests than the host will keep; those past the limit are dropped, not saved up for
    // later.
    for (int i = 0; i < 500; ++i) {
        desk.request_undo();
    }
    int yes = 0;
    while (desk.undo_requested()) {
        ++yes;
    }
    EXPECT_EQ(yes, static_cast<int>(FillHistory::most_steps));
}

// "Times Up" on a desk, clicked or not: the tune's waits are slept off whole, so the same number
// of repetitions is queued and the tune ends at the same time.
TEST_F(DeskHostTest, ClicksDuringTheEndTuneLeaveItsLengthAlone) {
    struct Heard {
        int tones;
        double end_s;
    };
    auto times_up_clicked = [](int clicks) {
        Desk host;
        const auto program = std::make_unique<Program>(host);
        // Set after the program is built, so that a sleep during its making can't use up a click
        // meant for the tune.
        host.clicks_to_come = clicks;
        times_up(*program);
        return Heard{host.tones, host.sound_end_s};
    };
    const Heard quiet = times_up_clicked(0);
    // The count shows that no repetition was dropped or added; the end time, about 0.8 s for each
    // of the five, shows that none was cut or stretched.
    EXPECT_EQ(quiet.tones, 10) << "five repetitions of the two notes";
    EXPECT_NEAR(quiet.end_s, 4.0, 0.1);
    for (const int clicks : {2, 4, 20}) {
        const Heard clicked = times_up_clicked(clicks);
        EXPECT_EQ(clicked.tones, quiet.tones) << clicks << " clicks";
        // Narrower than the 50 ms at which a click breaks a sleep.
        EXPECT_NEAR(clicked.end_s, quiet.end_s, 0.02) << clicks << " clicks";
    }
}

TEST_F(DeskHostTest, TheAwaitedKeysAreOfferedOnTheScreenUntilAKeyboardIsUsed) {
    desk.await_keys(AwaitedKeys::digits);
    // Boxes are counted from 0 and the strip starts with "1", so 4 is the "5". Two pixels in from
    // the corner is well inside it.
    ASSERT_EQ(desk.keys_offered(), KeyStrip::digits) << "no keyboard seen yet";
    // A click on the strip's "5" (keys 1-9 then 0) types the digit and is no click.
    const Rect five = key_box(KeyStrip::digits, 4);
    desk.move_pointer_to({five.x1 + 2, five.y1 + 2});
    desk.press_buttons(1);
    desk.release_buttons(1);
    EXPECT_EQ(desk.pointer().buttons, 0);
    const std::optional<KeyStroke> typed = desk.next_key();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->character, '5');

    // A key that comes in by push_key counts as a keyboard in use, which the click on the strip
    // did not.
    desk.push_key({'0', 0}); // from a keyboard
    EXPECT_EQ(desk.keys_offered(), KeyStrip::none);
    // The point lies off the strip, so this one touch does two things: it brings the strip back
    // and presses the button.
    desk.touch(1, {100, 100}, true, false);
    EXPECT_EQ(desk.keys_offered(), KeyStrip::digits) << "a touch brings them back";
    EXPECT_EQ(desk.pointer().buttons, 1) << "a touch off the strip is the program's";
    desk.touch(1, {100, 100}, false, true);
    desk.await_keys(AwaitedKeys::none);
    EXPECT_EQ(desk.keys_offered(), KeyStrip::none) << "gone when the wait ends";
}

} // namespace
} // namespace pip
