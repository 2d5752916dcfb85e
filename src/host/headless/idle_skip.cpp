#include "host/headless/idle_skip.h"

#include <array>
#include <cmath>

namespace pip {

double skip_whole_passes(double elapsed_s, std::span<const double> costs, double wake_s) {
    // In the binade [2^(exponent - 1), 2^exponent) every double is a whole number of steps of
    // 2^(exponent - 53), so adding a cost moves the clock by the cost rounded to whole steps: the
    // same count wherever in the binade it starts, except for a cost exactly half a step past a
    // whole number of them, which rounds to the even count and so depends on whether the clock
    // stood at an even or an odd number of steps. So a pass moves the clock by one of two counts,
    // by the evenness of its start, and the passes' ends follow by sums of whole numbers, which
    // doubles hold exactly below 2^53.
    if (!std::isnormal(elapsed_s) || elapsed_s <= 0.0 || !(wake_s > elapsed_s)) {
        return elapsed_s;
    }
    int exponent = 0;
    std::frexp(elapsed_s, &exponent);
    const double step_s = std::ldexp(1.0, exponent - 53);
    constexpr double binade_steps = 9007199254740992.0; // 2^53
    const auto odd = [](double steps) { return std::fmod(steps, 2.0) != 0.0 ? 1 : 0; };
    std::array<double, 2> pass_steps{}; // by the evenness of the pass's start: [even, odd]
    for (const int start : {0, 1}) {
        int at = start;
        for (const double cost : costs) {
            const double exact = cost / step_s;
            if (!(exact < binade_steps / 2)) {
                return elapsed_s;
            }
            const double whole = std::floor(exact);
            const double rest = exact - whole;
            const double steps = rest < 0.5   ? whole
                                 : rest > 0.5 ? whole + 1.0
                                              : whole + ((at ^ odd(whole)) != 0 ? 1.0 : 0.0);
            pass_steps[static_cast<std::size_t>(start)] += steps;
            at ^= odd(steps);
        }
    }
    const double start_steps = elapsed_s / step_s; // a whole number, from 2^52 to 2^53
    // Where count passes from the start end: a pass or two one at a time, until the evenness of
    // the passes' starts repeats (after at most two), then whole rounds of it.
    const auto end_after = [&](double count) {
        double at = start_steps;
        double done = 0.0;
        for (; done < count && done < 2.0; done += 1.0) {
            at += pass_steps[static_cast<std::size_t>(odd(at))];
        }
        const double left = count - done;
        if (left == 0.0) {
            return at;
        }
        const std::size_t now = static_cast<std::size_t>(odd(at));
        const double first = pass_steps[now];
        if (odd(first) == 0) {
            return at + left * first; // every start as even, or as odd, as this one
        }
        const double round = first + pass_steps[1 - now]; // odd, even, odd, ...
        return at + std::floor(left / 2.0) * round + (std::fmod(left, 2.0) != 0.0 ? first : 0.0);
    };
    const auto fits = [&](double count) {
        const double end = end_after(count);
        return end < binade_steps && end * step_s < wake_s;
    };
    // The most passes that end inside the binade and before wake_s; ends grow with the count.
    double most = 0.0;
    for (double stride = binade_steps; stride >= 1.0; stride /= 2.0) {
        if (fits(most + stride)) {
            most += stride;
        }
    }
    return end_after(most) * step_s;
}

} // namespace pip
