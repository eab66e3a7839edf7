// The suite's one uniform generator on [0, 1): std::mt19937, u = next / 2^32,
// so a seeded sequence is the same on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace suite {

class UniformRandom {
 public:
  // GEOCAST's fixed seed, so a section is reproducible.
  static constexpr std::uint32_t GeocastSeed = 12345;

  explicit UniformRandom(std::uint32_t seed) : engine_(seed) {}
  // Seeded from the clock (PLOTWIN, RAYFAN).
  static UniformRandom fromClock();

  void seed(std::uint32_t s) { engine_.seed(s); }
  void seedFromClock();

  // Next value in [0, 1).
  double next() { return static_cast<double>(engine_()) / 4294967296.0; }
  // A whole number in 0 .. n-1 (Trunc(next() * n)); 0 when n <= 0.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }

 private:
  std::mt19937 engine_;
};

}  // namespace suite
