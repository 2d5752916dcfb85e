// The pacer over a surface on a made-up clock: how often a page that changes on its own is put
// up while nobody is at it, and how the first input brings the display's rate back.
#include "host/common/pacer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace pip {
namespace {

class ClockSurface final : public HostSurface {
  public:
    double elapsed_s() override { return now_s; }
    void sleep(double seconds) override { now_s += seconds; }
    void take_input() override {}
    void show(std::span<const std::uint32_t>, std::span<const RowRun>, bool) override {
        frames_s.push_back(now_s);
    }
    bool ending() override { return false; }

    double now_s = 0.0;
    std::vector<double> frames_s;
};

// A surface whose every sleep lasts longest_s at most, after which input arrives: what arrive
// does to the pacer's input at the surface's time.
class InputSurface final : public HostSurface {
  public:
    using Arrival = std::function<void(DeskInput&, double now_s)>;
    InputSurface(double longest_s, Arrival arrive)
        : longest_s_(longest_s), arrive_(std::move(arrive)) {}

    double elapsed_s() override { return now_s; }
    void sleep(double seconds) override {
        now_s += std::min(seconds, longest_s_);
        arrive_(pacer->input(), now_s);
    }
    void take_input() override {}
    void show(std::span<const std::uint32_t>, std::span<const RowRun>, bool) override { ++frames; }
    bool ending() override { return false; }

    Pacer* pacer = nullptr; // set before the pacer's first spend
    double now_s = 0.0;
    int frames = 0;

  private:
    double longest_s_;
    Arrival arrive_;
};

// The shortest gap between two frames put up from from_s to to_s.
double shortest_gap(const std::vector<double>& frames_s, double from_s, double to_s) {
    double shortest = 1e9;
    for (std::size_t i = 1; i < frames_s.size(); ++i) {
        if (frames_s[i - 1] >= from_s && frames_s[i] <= to_s) {
            shortest = std::min(shortest, frames_s[i] - frames_s[i - 1]);
        }
    }
    return shortest;
}

class PacerTest : public testing::Test {
  protected:
    // The page changes a pixel every 1/50 s of period time, as the title's name animation does,
    // until the surface's clock reaches until_s.
    void animate_until(Pacer& pacer, double until_s) {
        while (surface.now_s < until_s) {
            display->pages[0][0] ^= 1;
            ++display->version;
            pacer.spend(1.0 / 50.0, *display);
        }
    }

    ClockSurface surface;
    std::unique_ptr<Display> display = std::make_unique<Display>();
};

TEST_F(PacerTest, AnUnattendedAnimationIsShownAFewTimesASecondUntilInputComes) {
    PaceSettings settings;
    settings.unattended_frame_interval_s = 0.1;
    Pacer pacer(surface, settings);
    animate_until(pacer, 29.5);
    EXPECT_LT(shortest_gap(surface.frames_s, 10.0, 29.0), 0.05)
        << "the first half minute runs at full rate";
    animate_until(pacer, 38.0);
    EXPECT_GE(shortest_gap(surface.frames_s, 32.0, 38.0), 0.1 - 1e-9) << "nobody is at the page";
    const std::size_t before = surface.frames_s.size();
    EXPECT_GE(before, 50u) << "frames still come while nobody watches";
    pacer.input().press(1, surface.now_s);
    animate_until(pacer, 39.0);
    EXPECT_LT(shortest_gap(surface.frames_s, 38.0, 39.0), 0.05) << "input brings the rate back";
}

TEST_F(PacerTest, AMovingPointerIsShownAtTheDisplaysRateEvenUnattended) {
    PaceSettings settings;
    settings.unattended_frame_interval_s = 0.1;
    Pacer pacer(surface, settings);
    pacer.input().set_pointer_visible(true);
    animate_until(pacer, 35.0);
    const std::size_t before = surface.frames_s.size();
    for (int step = 0; step < 30; ++step) {
        pacer.input().move_to({100 + step, 100});
        pacer.spend(1.0 / 50.0, *display);
    }
    EXPECT_LT(shortest_gap(surface.frames_s, 35.0, surface.now_s), 0.05);
    EXPECT_GT(surface.frames_s.size() - before, 20u);
}

TEST_F(PacerTest, WithoutTheSettingEveryDisplayFrameMayShowTheAnimation) {
    Pacer pacer(surface, PaceSettings{});
    animate_until(pacer, 8.0);
    EXPECT_LT(shortest_gap(surface.frames_s, 4.0, 8.0), 0.05);
}

// Input cuts a sleep short, so that the machine answers a click at once; only a single
// operation longer than a frame (a tune's wait) keeps its whole time.
TEST_F(PacerTest, InputForgivesTheRestOfASliceButNotALongOperation) {
    struct Case {
        double cost_s;
        int operations;
        bool whole;
    };
    for (const Case c : {Case{0.8, 1, true}, Case{1.0 / 18.0, 1, true}, Case{0.005, 100, false}}) {
        // A click arrives a millisecond into every sleep.
        InputSurface clicking(0.001, [](DeskInput& input, double now_s) { input.press(1, now_s); });
        Pacer paced(clicking, PaceSettings{});
        clicking.pacer = &paced;
        for (int i = 0; i < c.operations; ++i) {
            paced.spend(c.cost_s, *display);
        }
        const double period_s = c.cost_s * c.operations;
        if (c.whole) {
            EXPECT_NEAR(clicking.now_s, period_s, 0.002) << c.cost_s;
        } else {
            EXPECT_LT(clicking.now_s, period_s / 2) << "clicks let short operations on at once";
        }
    }
}

// A pointer moved over a page that waits for a click is drawn at the display's rate, but the
// machine polls in its long quiet slices; while it acts on the pointer (a button held, a pick
// following it into a cell) it sees every move within a frame.
TEST_F(PacerTest, AMovedPointerKeepsTheMachineAwakeOnlyWhereItActsOnThePointer) {
    struct Case {
        const char* what;
        bool button_held;
        bool followed;
        bool awake;
    };
    const Case cases[] = {
        {"nothing acts on the pointer", false, false, false},
        {"a drag", true, false, true},
        {"a pick following the pointer", false, true, true},
    };
    for (const Case& c : cases) {
        // The pointer moves once a display frame, whatever the machine does.
        InputSurface moving(1.0 / 60.0, [](DeskInput& input, double now_s) {
            input.move_to({100 + static_cast<int>(now_s * 60.0) % 200, 100});
        });
        PaceSettings settings;
        settings.quiet_slice_s = 0.25;
        Pacer paced(moving, settings);
        moving.pacer = &paced;
        paced.input().set_pointer_visible(true);
        if (c.button_held) {
            paced.input().press(1, 0.0);
        }
        paced.set_pointer_followed(c.followed);
        // The machine polls the pointer every 2.5 ms of period time; the longest real time
        // between two of its reads after the first few seconds is how late it may see a move.
        double last_read_s = 0.0;
        double longest_s = 0.0;
        while (moving.now_s < 6.0) {
            paced.spend(2.5e-3, *display);
            if (moving.now_s > 3.0) {
                longest_s = std::max(longest_s, moving.now_s - last_read_s);
            }
            last_read_s = moving.now_s;
        }
        EXPECT_GT(moving.frames, 6 * 50) << c.what << ": the pointer follows every frame";
        if (c.awake) {
            EXPECT_LT(longest_s, 1.5 / 60.0) << c.what;
        } else {
            EXPECT_GT(longest_s, 0.2) << c.what;
        }
    }
}

} // namespace
} // namespace pip
