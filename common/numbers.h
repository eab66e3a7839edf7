// The suite's integer rules: Round is half to even, Trunc and div toward zero.
#pragma once

#include <cmath>

namespace suite {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long long Round(double x) { return static_cast<long long>(std::nearbyint(x)); }
// Toward zero.
inline long long Trunc(double x) { return static_cast<long long>(std::trunc(x)); }
// Integer division toward zero (C++'s own rule, named for readability).
inline long long Div(long long a, long long b) { return a / b; }

}  // namespace suite
