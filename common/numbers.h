// The suite's integer rules: Round is half to even, Trunc and div toward zero.
#pragma once

#include <cmath>

#include "common/run_time_error.h"

namespace suite {

// A whole real as a 64-bit integer; one beyond that range (or NaN) stops the
// command with the run time's "Invalid floating point operation" rather than
// becoming an arbitrary number.
inline long long WholeToInt64(double whole) {
  if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
    throw invalidFloatingPointOperation();
  return static_cast<long long>(whole);
}
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long long Round(double x) { return WholeToInt64(std::nearbyint(x)); }
// Toward zero.
inline long long Trunc(double x) { return WholeToInt64(std::trunc(x)); }
// Integer division toward zero (C++'s own rule, named for readability).
inline long long Div(long long a, long long b) { return a / b; }

}  // namespace suite
