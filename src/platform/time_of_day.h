// The time of day as the machine's clock keeps it: seconds since midnight, from 0 again when
// midnight passes.
#pragma once

namespace pip {

constexpr int seconds_per_day = 86400;
// The latest reading a host's clock gives, so that a reading never rounds up to a new day.
constexpr double latest_clock_reading_s = seconds_per_day - 1e-6;

// The seconds from the clock reading since_s to the later reading now_s, less than a day apart:
// a reading below since_s means that midnight passed between them.
constexpr double seconds_elapsed(double since_s, double now_s) {
    return now_s >= since_s ? now_s - since_s : now_s + seconds_per_day - since_s;
}

} // namespace pip
