// Passes of a waiting loop skipped at once, on a virtual clock kept in a double: where the clock
// stands after the passes, worked out without running them, to the very bit that adding every
// pass's costs one after another would give.
#pragma once

#include <span>

namespace pip {

// The clock as adding these costs, pass after pass, from elapsed_s would leave it after as many
// whole passes as end before wake_s and within the clock's present binade (the clock's steps
// change size at every power of two); elapsed_s itself when not one such pass fits.
double skip_whole_passes(double elapsed_s, std::span<const double> costs, double wake_s);

} // namespace pip
