/*
 * Tests synthesize, which turns a SpectralSet into a Signal of 2N+1 samples centred on time zero,
 * along with each line's cosine component and their sum. The drawn signal is scaled so that its
 * peak magnitude is 100. signalToSave picks either the whole signal or a clipped range of sample
 * indices for writing.
 */
#include "wavebench/synthesis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/format.h"

namespace wavebench {
namespace {

// N is length / (2 x interval) with integer division: 200/2 = 100, 50/8 = 6, 51/4 = 12 and 2000/8
// = 250.
TEST(WavebenchSynthesis, SampleRangeFollowsLengthAndInterval) {
  const SpectralSet s = rickerSpectrum(30, 2, 0, "r");
  struct Case { int length, dt, N; };
  for (Case c : {Case{200, 1, 100}, Case{50, 4, 6}, Case{2000, 1, 1000}, Case{2000, 4, 250},
                 Case{51, 2, 12}}) {
    const Signal sig = synthesize(s, c.length, c.dt);
    EXPECT_EQ(sig.halfCount, c.N) << c.length << "/" << c.dt;
    EXPECT_EQ(sig.samples(), 2 * c.N + 1);
  }
}

// With zero phase, every cosine is even in time, so the signal mirrors about sample 0. It is
// compared to two decimals to allow for rounding in float sums.
TEST(WavebenchSynthesis, ZeroPhaseRickerIsSymmetricWithPeak100AtZero) {
  const Signal sig = synthesize(rickerSpectrum(30, 2, 0, "r"), 200, 1);
  EXPECT_FLOAT_EQ(sig.at(0), 100.0f);
  for (int j = 1; j <= 100; ++j)
    EXPECT_EQ(suite::fixed(sig.at(-j), 2), suite::fixed(sig.at(j), 2)) << j;
  for (int j = -100; j <= 100; ++j) EXPECT_LE(std::fabs(sig.at(j)), 100.0f);
}

TEST(WavebenchSynthesis, ComponentsAreLevelTimesShiftedCosine) {
  SpectralSet s;
  s.resize(2);
  s.frequency = {10, 25};
  s.level = {1000, 500};
  s.phase = {90, -45};
  const Signal sig = synthesize(s, 100, 2);
  ASSERT_EQ(sig.halfCount, 25);
  for (int j : {-25, -7, 0, 3, 25}) {
    // Time in seconds is the sample index times the interval in ms, divided by 1000. Index 3 at 2
    // ms is therefore 0.006 s.
    const double t = j * 2 / 1000.0;
    EXPECT_NEAR(sig.component(0, j), 1000 * std::cos(2 * M_PI * 10 * t + M_PI / 2), 1e-3);
    EXPECT_NEAR(sig.component(1, j), 500 * std::cos(2 * M_PI * 25 * t - M_PI / 4), 1e-3);
    // sum keeps the raw total of the components. Only signal is scaled, so that its peak is 100.
    EXPECT_FLOAT_EQ(sig.sum[j + 25], sig.component(0, j) + sig.component(1, j));
  }
  float peak = 0;
  for (float v : sig.signal) peak = std::max(peak, std::fabs(v));
  EXPECT_FLOAT_EQ(peak, 100.0f);
}

TEST(WavebenchSynthesis, AllLevelsZeroGiveAFlatSignal) {
  // All levels are zero, so there is no peak to scale by, and the signal must stay at 0 rather
  // than NaN.
  const Signal sig = synthesize(userDefinedSpectrum(8, 0, "u"), 200, 1);
  for (float v : sig.signal) EXPECT_EQ(v, 0.0f);
}

TEST(WavebenchSynthesis, SavedRangeWholeOrClipped) {
  const Signal sig = synthesize(rickerSpectrum(30, 2, 0, "r"), 200, 1);
  SavedSignal all = signalToSave(sig, false, 0, 0);
  EXPECT_EQ(all.values.size(), 201u);
  EXPECT_EQ(all.firstIndex * sig.interval, -100);
  SavedSignal clip = signalToSave(sig, true, -30, 30);
  EXPECT_EQ(clip.values.size(), 61u);
  EXPECT_EQ(clip.firstIndex * sig.interval, -30);
  EXPECT_EQ(clip.values.front(), sig.at(-30));
  const Signal coarse = synthesize(rickerSpectrum(30, 2, 0, "r"), 200, 4);
  // Clip bounds are sample indices, not milliseconds: index -5 at 4 ms is -20 ms.
  EXPECT_EQ(signalToSave(coarse, true, -5, 2).firstIndex * coarse.interval, -20);
}

}  // namespace
}  // namespace wavebench
