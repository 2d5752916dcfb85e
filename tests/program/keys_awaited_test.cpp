// Which keys the program tells its host it waits for: the countdown entry's digits, arrow
// drawing's keys and the light show's Space, each for as long as that wait lasts and no longer.
#include "shell/click_points.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

using namespace click_points;

TEST(KeysAwaited, EachWaitSaysItsKeysWhileItLastsAndNoneWhenItEnds) {
    struct Case {
        const char* wait;
        std::vector<Point> clicks; // 1.5 s apart from 0.2 s on
        const char* keys;          // typed 0.5 s after the last click, 0.5 s apart
        AwaitedKeys awaited;
    };
    const Case cases[] = {
        {"the countdown entry", {{580, 312}}, "05", AwaitedKeys::digits},
        // The start point is taken by a click; the keys are awaited only once drawing starts.
        {"arrow drawing", {cell_15, {200, 150}}, "q", AwaitedKeys::arrow_drawing},
        {"the light show", {cell_1, {10, 10}}, " ", AwaitedKeys::space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        Session s;
        double at = 0.2;
        for (const Point& p : c.clicks) {
            s.host.click(at, p.x, p.y);
            at += 1.5;
        }
        std::vector<AwaitedKeys> during;
        s.host.call(at, [&] { during = s.host.awaited; });
        for (const char* k = c.keys; *k != '\0'; ++k) {
            at += 0.5;
            s.host.key(at, *k);
        }
        s.host.until(at + 1.0);
        s.run();
        EXPECT_EQ(during, std::vector<AwaitedKeys>{c.awaited});
        EXPECT_EQ(s.host.awaited, (std::vector<AwaitedKeys>{c.awaited, AwaitedKeys::none}));
    }
}

} // namespace
} // namespace pip
