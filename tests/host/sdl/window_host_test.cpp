// The window host on SDL's dummy video and audio drivers: frames, pointer, keys, sound, the end.
#include "host/common/pointer_art.h"
#include "host/sdl/window_host.h"
#include "sdl_fixture.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

// Opened with the default options before each test.
class SdlWindowHost : public SdlHostFixture {
  protected:
    // The base has to go first: it picks the dummy drivers, which SDL reads when it starts its
    // video and audio, and creates the notice file that open hands to the host.
    void SetUp() override {
        SdlHostFixture::SetUp();
        open({});
    }
    // The spend after the resize lets the host take in the new size and draw at it, so a test may
    // read the viewport or the pixels straight afterwards.
    void resize(int width, int height) {
        SDL_SetWindowSize(host_->window(), width, height);
        host_->spend(slice_s, display_);
    }
};

TEST_F(SdlWindowHost, PresentsOnlyWhenSomethingAViewerCouldSeeChanged) {
    // The first frames: the page, and again for the window's own showing and exposing.
    host_->spend(slice_s, display_);
    host_->spend(slice_s, display_);
    ASSERT_GE(host_->frames_presented(), 1u);
    // How many frames the opening takes is not fixed, so the count is measured from here. It runs
    // on through the whole test: each expected number includes the frames of the steps before it.
    // As slice_s makes a frame due on every spend, an unchanged count means the host saw nothing
    // new to show.
    const std::uint64_t settled = host_->frames_presented();
    auto frames = [&] { return host_->frames_presented() - settled; };

    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 0u) << "nothing changed";

    ++display_.version; // rewritten with the same pixels, as the countdown box is on each pass
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 0u) << "same picture, new version";

    display_.pages[0][1000] = 4;
    ++display_.version;
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 1u) << "a pixel changed";

    display_.pages[1][1000] = 9; // page 1 is never shown
    ++display_.version;
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 1u) << "page 1 changed";

    // Attribute 4 is on page 0 since the pixel change above, so its new colour can be seen.
    display_.palette[4] = 36;
    ++display_.version;
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 2u) << "the palette changed";

    host_->set_pointer_visible(true);
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 3u) << "the pointer appeared";

    host_->warp_pointer(10, 10);
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 4u) << "the pointer moved";

    // Hiding and moving the pointer in one pass is a single change, its disappearance, so it costs
    // one frame. The next move is of a pointer already hidden and costs none.
    host_->set_pointer_visible(false);
    host_->warp_pointer(20, 20);
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 5u) << "the pointer went";
    host_->warp_pointer(30, 30);
    host_->spend(slice_s, display_);
    EXPECT_EQ(frames(), 5u) << "a hidden pointer moved";
}

TEST_F(SdlWindowHost, PageIsShownThroughThePaletteAtFourToThreeWithThePointerOver) {
    // This size is 4:3 already, so the page fills the window without bars and the first pixel of
    // the window is the first of the page.
    resize(1280, 960);
    display_.pages[0].fill(4);  // red
    display_.pages[0][0] = 14;  // yellow in the top left corner
    display_.palette[2] = 0x3F; // never used on the page
    ++display_.version;
    host_->set_pointer_visible(true);
    host_->warp_pointer(300, 100);
    host_->spend(slice_s, display_);

    EXPECT_EQ(host_->viewport(), (Viewport{0, 0, 1280, 960}));
    EXPECT_EQ(shown_at(0, 0), 0xFFFF55u);
    // Output row 700 is page row 700 * 350 / 960 = 255, far below the pointer at row 100, so this
    // is the bare page.
    EXPECT_EQ(shown_at(640, 700), 0xAA0000u);
    EXPECT_EQ(shown_at_page(300, 100), pointer_outline_rgb); // the hot spot
    EXPECT_EQ(shown_at_page(301, 105), pointer_inside_rgb);  // inside the arrow
    EXPECT_EQ(shown_at_page(310, 100), 0xAA0000u);           // beside it

    // A wide window: black bars left and right, the page in the middle at 4:3.
    resize(1000, 400);
    // A height of 400 allows a width of 400 * 4 / 3, cut to 533. Of the 467 columns left over, 233
    // go to the left, so the page ends at column 765 and column 900 lies in the right bar.
    EXPECT_EQ(host_->viewport(), (Viewport{233, 0, 533, 400}));
    EXPECT_EQ(shown_at(100, 200), 0x000000u);
    EXPECT_EQ(shown_at(900, 200), 0x000000u);
    EXPECT_EQ(shown_at(500, 390), 0xAA0000u);
}

TEST_F(SdlWindowHost, PointerFollowsTheMouseThroughScaleLetterboxAndLimits) {
    resize(1000, 400); // page at x 233-765
    struct Case {
        int window_x;
        int window_y;
        PagePixel expected;
    };
    // Window pixels are scaled back to the page and rounded down: (499 - 233) * 640 / 533 = 319.4
    // gives 319, and 100 * 350 / 400 = 87.5 gives 87. Positions in the bars are held to the
    // nearest edge, so page column 639 is reached here only from the right bar.
    const Case free_cases[] = {
        {233, 0, {0, 0}},       {499, 200, {319, 175}},
        {765, 399, {638, 349}}, // the last output pixel starts in page pixel 638
        {10, 100, {0, 87}},     // in the left bar
        {999, 399, {639, 349}}, // in the right bar
    };
    for (const Case& c : free_cases) {
        push_mouse(SDL_MOUSEMOTION, c.window_x, c.window_y);
        host_->spend(slice_s, display_);
        const PointerState state = host_->pointer();
        EXPECT_EQ((PagePixel{state.x, state.y}), c.expected) << c.window_x << "," << c.window_y;
    }

    host_->set_pointer_limits(0, 632, 0, 320);
    push_mouse(SDL_MOUSEMOTION, 999, 399);
    host_->spend(slice_s, display_);
    PointerState state = host_->pointer();
    EXPECT_EQ((PagePixel{state.x, state.y}), (PagePixel{632, 320}));

    // Limits given the wrong way round mean the range between them, here 100 to 600 and 50 to 300.
    // The pointer at (632, 320) is pulled to (600, 300) at once, without a spend, and the warp to
    // (0, 0) stops at (100, 50).
    host_->set_pointer_limits(600, 100, 300, 50); // the wrong way round, as the driver allows
    state = host_->pointer();
    EXPECT_EQ((PagePixel{state.x, state.y}), (PagePixel{600, 300}));
    host_->warp_pointer(0, 0);
    state = host_->pointer();
    EXPECT_EQ((PagePixel{state.x, state.y}), (PagePixel{100, 50}));
}

TEST_F(SdlWindowHost, AClickShorterThanAPassIsSeenByTheReadsOfItsFrame) {
    host_->spend(slice_s, display_); // the first frame, which opens the sound device, goes first
    // Press and release are both waiting before the host looks, so the button is already up when
    // the events are taken in. The click must still be reported until a frame has gone by, and
    // reading it must not use it up.
    push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT);
    push_mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_LEFT);
    // Less than a frame, a while after the last look: the events are taken in, nothing slept.
    SDL_Delay(5);
    host_->spend(0.005, display_);
    EXPECT_EQ(host_->pointer().buttons, 1);
    EXPECT_EQ(host_->pointer().buttons, 1) << "a second read of the same pass";
    host_->spend(slice_s, display_); // longer than a frame, with nothing coming
    EXPECT_EQ(host_->pointer().buttons, 0);

    push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT);
    push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_MIDDLE);
    host_->spend(slice_s, display_);
    // The buttons are bits: left 1, right 2 and middle 4, so right and middle together are 6.
    // Letting go of the right one below leaves 4, and X1 adds no bit of its own.
    EXPECT_EQ(host_->pointer().buttons, 6);
    host_->spend(slice_s, display_);
    EXPECT_EQ(host_->pointer().buttons, 6) << "held buttons stay down";
    push_mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_RIGHT);
    push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_X1); // not a button of the driver
    host_->spend(slice_s, display_);
    EXPECT_EQ(host_->pointer().buttons, 4);
}

TEST_F(SdlWindowHost, TouchIsTheLeftButtonAtTheTouchPoint) {
    resize(1280, 960);
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    // SDL gives touches as fractions of the window: 0.25 of 1280 is output column 320, page column
    // 160, and half the height is page row 175. Had the mouse copy pushed below counted, the
    // pointer would be in the bottom right corner instead.
    touch.tfinger.x = 0.25f;
    touch.tfinger.y = 0.5f;
    push(touch);
    // SDL's mouse copy of the touch is not a second pointer.
    push_mouse(SDL_MOUSEMOTION, 1279, 959, 0, SDL_TOUCH_MOUSEID);
    host_->spend(slice_s, display_);
    PointerState state = host_->pointer();
    EXPECT_EQ((PagePixel{state.x, state.y}), (PagePixel{160, 175}));
    EXPECT_EQ(state.buttons, 1);

    // The same event is used again, so the finger's id and its y stay as they were. Lifting the
    // finger elsewhere still moves the pointer, to 0.5 * 640 = 320.
    touch.type = SDL_FINGERUP;
    touch.tfinger.x = 0.5f;
    push(touch);
    host_->spend(slice_s, display_);
    host_->spend(slice_s, display_); // past the frame the touch is kept for
    state = host_->pointer();
    EXPECT_EQ((PagePixel{state.x, state.y}), (PagePixel{320, 175}));
    EXPECT_EQ(state.buttons, 0);
}

TEST_F(SdlWindowHost, KeysAndTextFillTheTypeAheadInOrder) {
    push_key(SDL_SCANCODE_F1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hi", sizeof text.text.text);
    push(text);
    push_key(SDL_SCANCODE_UP);
    push_key(SDL_SCANCODE_UP, KMOD_NONE, 1); // the keyboard's repeat
    host_->spend(slice_s, display_);

    std::vector<std::pair<int, int>> keys;
    while (const std::optional<KeyStroke> key = host_->next_key()) {
        keys.emplace_back(key->character, key->scan_code);
    }
    // A key without a character carries 0 and its scan code, 59 for F1 and 72 for Up, while typed
    // text carries the character and scan code 0. One text event of two letters becomes two
    // strokes, and a repeat counts as a stroke of its own.
    const std::vector<std::pair<int, int>> expected = {
        {0, 59}, {'h', 0}, {'i', 0}, {0, 72}, {0, 72}};
    EXPECT_EQ(keys, expected);
}

TEST_F(SdlWindowHost, F11AndAltEnterToggleFullscreenAndNeverReachTheProgram) {
    EXPECT_FALSE(fullscreen());
    push_key(SDL_SCANCODE_F11);
    host_->spend(slice_s, display_);
    EXPECT_TRUE(fullscreen());
    push_key(SDL_SCANCODE_F11, KMOD_NONE, 1); // held: no flapping
    host_->spend(slice_s, display_);
    EXPECT_TRUE(fullscreen());
    // Alt+Enter works the same switch as F11, so it undoes what F11 did.
    push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
    host_->spend(slice_s, display_);
    EXPECT_FALSE(fullscreen());
    EXPECT_FALSE(host_->next_key().has_value());

    WindowOptions options;
    options.fullscreen = true;
    // Opening again drops the first host. This one starts in full screen, so its first F11 has to
    // leave it.
    open(options);
    EXPECT_TRUE(fullscreen());
    push_key(SDL_SCANCODE_F11);
    host_->spend(slice_s, display_);
    EXPECT_FALSE(fullscreen());
}

TEST_F(SdlWindowHost, ClosingTheWindowOrQuittingAsksTheProgramToEnd) {
    for (const bool close : {true, false}) {
        // Each way of closing gets a host of its own, so the first round's request cannot be what
        // the second one sees. The window's id is read after this, as it belongs to the new
        // window.
        open({});
        SDL_Event event{};
        if (close) {
            event.type = SDL_WINDOWEVENT;
            event.window.windowID = SDL_GetWindowID(host_->window());
            event.window.event = SDL_WINDOWEVENT_CLOSE;
        } else {
            event.type = SDL_QUIT; // what SIGTERM becomes
        }
        // A pass before the event shows that opening alone asks for no end.
        host_->spend(slice_s, display_);
        EXPECT_FALSE(host_->end_requested());
        push(event);
        host_->spend(slice_s, display_);
        EXPECT_TRUE(host_->end_requested()) << (close ? "close" : "quit");
    }
}

TEST_F(SdlWindowHost, ClosingScreenPrintsTheNoticeAndAKeyEndsTheHold) {
    display_.mode = ScreenMode::text;
    // With 80 cells to a row, 81 is the second cell of the second row. That is why the notice is
    // an empty line and then " OK", with nothing for the blank cells and rows after it. The two
    // attributes differ, yet neither leaves a trace in the plain text.
    display_.text[81] = TextCell{'O', 0x1E};
    display_.text[82] = TextCell{'K', 0x9E};
    ++display_.version;
    // No spend comes in between, so the key is still in SDL's queue when the hold begins, and it
    // counts there.
    push_key(SDL_SCANCODE_SPACE);
    const auto start = std::chrono::steady_clock::now();
    host_->program_ended(display_);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500))
        << "the key should cut the three seconds short";
    EXPECT_GE(host_->frames_presented(), 1u) << "the text screen was shown";

    // The host wrote to this same stream, which therefore stands at its end; reading has to start
    // again from the beginning.
    std::rewind(notice_);
    char line[200] = {};
    std::string printed;
    while (std::fgets(line, sizeof line, notice_) != nullptr) {
        printed += line;
    }
    EXPECT_EQ(printed, "\n OK\n") << "plain text: the notice is not going to a terminal";
}

TEST_F(SdlWindowHost, ClosingScreenStaysAboutThreeSecondsAfterTheQuitClick) {
    // The click on Quit happened before the closing screen; it must not cut the hold short.
    push_mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT);
    // This pass takes in the press before the hold starts. The release is left waiting for the
    // hold itself, which must not take it for a new click.
    host_->spend(slice_s, display_);
    push_mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_LEFT);
    display_.mode = ScreenMode::text;
    const auto start = std::chrono::steady_clock::now();
    host_->program_ended(display_);
    const auto held = std::chrono::steady_clock::now() - start;
    EXPECT_GT(held, std::chrono::milliseconds(2500));
    EXPECT_LT(held, std::chrono::milliseconds(4000));
}

TEST_F(SdlWindowHost, ClosingTheWindowEndsTheClosingHold) {
    display_.mode = ScreenMode::text;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The quit is waiting before the hold starts. It has to end the hold early and still stand as
    // a request afterwards.
    push(quit);
    const auto start = std::chrono::steady_clock::now();
    host_->program_ended(display_);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_TRUE(host_->end_requested());
}

TEST_F(SdlWindowHost, QueuedSoundIsCountedFromTheScheduleWithOrWithoutADevice) {
    for (const bool mute : {false, true}) {
        WindowOptions options;
        options.mute = mute;
        open(options);
        EXPECT_EQ(host_->sound_queued_seconds(), 0.0);
        host_->queue_tone(440.0, 0.2, 0.05);
        host_->queue_tone(0.0, 0.1, 0.0);
        const double queued = host_->sound_queued_seconds();
        EXPECT_LE(queued, 0.35) << (mute ? "muted" : "dummy device");
        // The two tones make 0.2 + 0.05 + 0.1 = 0.35 s, with the silences counted. The lower bound
        // allows for up to 0.1 s having played between queueing and reading.
        EXPECT_GT(queued, 0.25) << (mute ? "muted" : "dummy device");
        // Half a second is more than the 0.35 s queued, so the schedule has run out by then, and
        // it has to do so by the clock when there is no sound to play.
        host_->spend(0.5, display_);
        EXPECT_EQ(host_->sound_queued_seconds(), 0.0) << (mute ? "muted" : "dummy device");
    }
}

TEST_F(SdlWindowHost, ClockIsTheTimeOfDay) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const double expected = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    const double clock = host_->clock_seconds();
    ASSERT_GE(clock, 0.0);
    ASSERT_LT(clock, seconds_per_day);
    // Across midnight the two readings may straddle the day's end.
    const double apart =
        std::min(std::abs(clock - expected), seconds_per_day - std::abs(clock - expected));
    // The shorter way round the day is what counts: 86399 against 0.5 is 86398.5 s apart one way
    // but only 1.5 s across midnight. The allowance covers the whole seconds of the expected time
    // and the moment between the two readings.
    EXPECT_LT(apart, 2.0);
}

} // namespace
} // namespace pip
