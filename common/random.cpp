/*
 * Seeds UniformRandom from the high-resolution clock, either as a new generator or by reseeding an
 * existing engine.
 */
#include "common/random.h"

#include <chrono>

namespace suite {

namespace {
std::uint32_t clockSeed() {
  const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the high 32 bits into the low ones, so both halves of the tick count change the seed.
  return static_cast<std::uint32_t>(t ^ (t >> 32));
}
}  // namespace

UniformRandom UniformRandom::fromClock() { return UniformRandom(clockSeed()); }

void UniformRandom::seedFromClock() { engine_.seed(clockSeed()); }

}  // namespace suite
