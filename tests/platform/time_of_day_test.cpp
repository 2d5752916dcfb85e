#include "platform/time_of_day.h"

#include <gtest/gtest.h>

namespace pip {
namespace {

// The short delay of the push buttons and the countdown's end tune both wait across midnight
// with this: a wait that sees the clock go back to 0 must not end at once or last a day.
TEST(TimeOfDay, SecondsElapsedCountOnAcrossMidnight) {
    const struct {
        double since_s, now_s, elapsed_s;
    } cases[] = {
        {10.0, 12.5, 2.5},           {5.0, 5.0, 0.0},
        {86399.75, 0.25, 0.5},       {86399.0, 86399.99, 0.99},
        {43200.0, 43199.0, 86399.0}, // a reading a second back: nearly a day on
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(seconds_elapsed(c.since_s, c.now_s), c.elapsed_s, 1e-9)
            << c.since_s << " to " << c.now_s;
    }
}

} // namespace
} // namespace pip
