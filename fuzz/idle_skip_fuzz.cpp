// The skipping of idle passes on the headless clock, with any start, costs and wake time: where
// it lands must be a pass end that adding the costs one by one reaches too, bit for bit, before
// the wake time, and the next pass must either reach the wake time or leave the clock's binade
// (where the skipping stops until a pass has crossed it).
//
// The costs are those of the pace table or any small positive number, and some fall exactly
// halfway between two of the clock's steps, where rounding to even makes a pass's length depend
// on where it starts.
#include "fuzz_input.h"
#include "host/headless/idle_skip.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace pip;

constexpr int most_passes = 20'000; // the one-by-one run's length, for the fuzzer's pace

double pass_end(double start_s, const std::vector<double>& costs) {
    for (const double cost : costs) {
        start_s += cost;
    }
    return start_s;
}

int binade(double seconds) {
    int exponent = 0;
    std::frexp(seconds, &exponent);
    return exponent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    // A clock from a millisecond to a day, to the bit.
    const double exponent = -10.0 + 27.0 * in.byte() / 255.0;
    const double high = static_cast<std::uint16_t>(in.int16()) / 65536.0;
    const double low = static_cast<std::uint16_t>(in.int16()) / 4294967296.0;
    const double elapsed_s = std::ldexp(1.0 + high + low, static_cast<int>(exponent));
    const double step_s = std::ldexp(1.0, binade(elapsed_s) - 53);
    constexpr double pace_s[] = {50e-6, 5e-6, 1e-3 + 7 * 0.2e-3, 1e-3 + 4 * 0.2e-3, 0.0};
    std::vector<double> costs;
    for (int count = 1 + in.byte() % 4; count > 0; --count) {
        const int kind = in.byte() % 3;
        const int number = static_cast<std::uint16_t>(in.int16());
        if (kind == 0) {
            costs.push_back(pace_s[number % std::size(pace_s)]);
        } else if (kind == 1) {
            costs.push_back((number + 0.5) * step_s); // halfway between two steps
        } else {
            costs.push_back(std::ldexp(1.0 + number / 65536.0, -8 - in.byte() % 20));
        }
    }
    const double pass_s = pass_end(0.0, costs);
    const int passes = static_cast<std::uint16_t>(in.int16()) % most_passes;
    const double wake_s = elapsed_s + pass_s * passes + pass_s * in.byte() / 256;
    const double skipped = skip_whole_passes(elapsed_s, costs, wake_s);

    if (!(skipped >= elapsed_s) || (skipped > elapsed_s && !(skipped < wake_s)) ||
        binade(skipped) != binade(elapsed_s)) {
        std::abort();
    }
    // Rounding may make a pass shorter than its costs add up to: more passes than most_passes
    // may fit, but not this many.
    double at_s = elapsed_s;
    for (int pass = 0; at_s < skipped && pass <= 50 * most_passes; ++pass) {
        at_s = pass_end(at_s, costs);
    }
    if (at_s != skipped) {
        std::abort(); // not a pass end the passes reach
    }
    const double next_s = pass_end(skipped, costs);
    if (next_s < wake_s && binade(next_s) == binade(elapsed_s) && next_s > skipped) {
        std::abort(); // stopped short
    }
    return 0;
}
