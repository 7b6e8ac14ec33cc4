// Hand calculations of sections in the tests: the neutral-axis depth that balances a
// section's forces, found by bisection independently of the engine's search.
#pragma once

namespace kavro::testing {

// The depth c in [lo, hi] at which force(c), rising with c, is zero.
template <typename F>
double Balance(F force, double lo, double hi) {
  for (int n = 0; n < 200; ++n) {
    const double c = (lo + hi) / 2.0;
    (force(c) > 0.0 ? hi : lo) = c;
  }
  return (lo + hi) / 2.0;
}

}  // namespace kavro::testing
