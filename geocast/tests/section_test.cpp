/*
 * Exercises section building step by step: trace counts for each stretch between CPs, model traces
 * interpolated along them, the nudging apart of coincident interfaces, samples per trace, and the
 * synthesis of seismic traces from a wavelet with optional noise. The cp and model helpers fill
 * the 1-based arrays that ControlPoint and GeoModel use. synthesise chains segmentTraceCounts,
 * then buildModelTraces, then one SectionSynthesizer that calls startNoise once before nextTrace
 * for each trace. A single UniformRandom seeded with 1 feeds both noise steps, so runs with the
 * same parameters draw the same values.
 */
#include "geocast/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace geocast {
namespace {

// Depths fill slots 1 to n and units slots 1 to n + 1, so units must be one entry longer than
// depths.
ControlPoint cp(int distance, std::vector<float> depths, std::vector<int> units) {
  ControlPoint c;
  c.distance = distance;
  c.n = static_cast<int>(depths.size());
  for (int r = 1; r <= c.n; ++r) c.depth[r] = depths[r - 1];
  for (int r = 1; r <= c.n + 1; ++r) c.lithology[r] = units[r - 1];
  return c;
}

// Every density is 2.0, so impedance contrasts come from velocity alone; the section length
// defaults to 700 ms.
GeoModel model(std::vector<float> velocities, std::vector<ControlPoint> cps, int length = 700) {
  GeoModel m;
  m.name = "Test";
  m.lithologies.count = static_cast<int>(velocities.size());
  for (int k = 1; k <= m.lithologies.count; ++k) {
    m.lithologies.velocity[k] = velocities[k - 1];
    m.lithologies.density[k] = 2.0f;
  }
  m.cps = std::move(cps);
  m.sectionLength = length;
  return m;
}

// 1000 m at 20 m is 50 intervals; the total adds one trace for the last CP, giving 51.
TEST(TraceCounts, OneTracePerIntervalRoundedHalfToEven) {
  GeoModel two = model({2000, 3000}, {cp(0, {500}, {1, 2}), cp(1000, {600}, {1, 2})});
  EXPECT_EQ(segmentTraceCounts(two, 20), std::vector<int>{50});
  EXPECT_EQ(totalTraces(segmentTraceCounts(two, 20)), 51);

  GeoModel three = model({2000, 3000}, {cp(0, {500}, {1, 2}), cp(1490, {500}, {1, 2}),
                                        cp(3000, {500}, {1, 2})});
  // 74.5 rounds to 74, 75.5 to 76.
  EXPECT_EQ(segmentTraceCounts(three, 20), (std::vector<int>{74, 76}));
  // 74 + 76 + 1 = 151.
  EXPECT_EQ(totalTraces(segmentTraceCounts(three, 20)), 151);
}

// Coincident CPs at 1000 m, and the 10 m step to 1010 (0.5 intervals, rounded to 0), give no
// traces; trace 50 is the last one and equals the 1000 m CP, where unit 3 lies below the
// interface.
TEST(ModelTraces, InterpolatedFromCpToCpWithTheLastReproducingTheNext) {
  GeoModel m = model({2000, 3000, 2500},
                     {cp(0, {500}, {1, 2}), cp(1000, {600}, {1, 3}),
                      cp(1000, {900, 950}, {1, 2, 3}), cp(1010, {900, 1000}, {1, 2, 3})});
  std::vector<int> counts = segmentTraceCounts(m, 20);
  EXPECT_EQ(counts, (std::vector<int>{50, 0, 0}));
  std::vector<ModelTrace> t = buildModelTraces(m, counts);
  ASSERT_EQ(t.size(), 51u);
  EXPECT_EQ(t[0].n, 1);
  EXPECT_EQ(t[0].depth[1], 500.0f);
  EXPECT_EQ(t[25].depth[1], 550.0f);
  EXPECT_EQ(t[25].velocity[2], 2750.0f) << "half way from unit 2 to unit 3";
  EXPECT_EQ(t[50].depth[1], 600.0f);
  EXPECT_EQ(t[50].velocity[1], 2000.0f);
  EXPECT_EQ(t[50].velocity[2], 2500.0f);
}

TEST(Separation, APinchOutKeepsOneSampleForEachInterface) {
  GeoModel m = model({2000, 2850, 3500}, {cp(0, {500, 500}, {1, 2, 3})});
  separateCoincidentInterfaces(m, 0);
  EXPECT_EQ(m.cps[0].depth[1], 500.0f);
  EXPECT_EQ(m.cps[0].depth[2], 501.5f) << "2850 / 1900 m below, 1.05 ms in the pinched unit";

  // Inverted depths are put back in order; a calibration's tolerance joins
  // interfaces within 4 * yScale.
  GeoModel inv = model({2000, 1900, 3500}, {cp(0, {500, 490}, {1, 2, 3})});
  // A 1900 m/s unit below gets 1900 / 1900 = 1.0 m.
  separateCoincidentInterfaces(inv, 0);
  EXPECT_EQ(inv.cps[0].depth[2], 501.0f);
  GeoModel near = model({2000, 1900, 3500}, {cp(0, {500, 503}, {1, 2, 3})});
  separateCoincidentInterfaces(near, 0);
  // With no tolerance, interfaces 3 m apart stay apart; with yScale 1 the 4 m tolerance joins
  // them, and the gap is set to 1.0 m.
  EXPECT_EQ(near.cps[0].depth[2], 503.0f);
  separateCoincidentInterfaces(near, 1.0f);
  EXPECT_EQ(near.cps[0].depth[2], 501.0f);
}

// At 2 and 4 ms the count is length / interval + 1; at 1 ms it is length + 2, as 1502 for 1500 ms
// further down.
TEST(Samples, PerTraceFromTheSectionLength) {
  EXPECT_EQ(samplesPerTrace(700, 2), 351);
  EXPECT_EQ(samplesPerTrace(700, 4), 176);
  EXPECT_EQ(samplesPerTrace(700, 1), 702);
}

// The peak sits at index before, which is time 0, since firstMs is the time of sample 0.
SectionWavelet spike(int before = 2, int after = 2, float peak = 1000) {
  SectionWavelet w;
  w.firstMs = -before;
  w.samples.assign(before + after + 1, 0.0f);
  w.samples[before] = peak;
  return w;
}

// When reflectivity is given, each trace's reflectivity is added to it right after that trace is
// synthesised.
std::vector<std::vector<float>> synthesise(const GeoModel& m, const SectionParameters& p,
                                           const SectionWavelet& w,
                                           std::vector<std::vector<float>>* reflectivity = nullptr) {
  std::vector<ModelTrace> traces = buildModelTraces(m, segmentTraceCounts(m, p.traceInterval));
  SectionSynthesizer s(p, w, m.sectionLength);
  suite::UniformRandom random(1);
  s.startNoise(random);
  std::vector<std::vector<float>> out;
  for (const ModelTrace& t : traces) {
    out.push_back(s.nextTrace(t, random));
    if (reflectivity) reflectivity->push_back(s.reflectivity());
  }
  return out;
}

// At 2 ms the reflection falls on sample 250, and 0.2 times the spike's 1000 gives 200; 40 m at 20
// m makes three traces, each holding whole numbers only.
TEST(Synthesis, ACoefficientAppearsAtItsTwoWayTimeAlignedByTheWavelet) {
  // 500 m at 2000 m/s: 500 ms; impedances 4000 and 6000 give 0.2.
  GeoModel m = model({2000, 3000}, {cp(0, {500}, {1, 2}), cp(40, {500}, {1, 2})});
  SectionParameters p{20, 2, 0.0f, 70};
  std::vector<std::vector<float>> out = synthesise(m, p, spike());
  ASSERT_EQ(out.size(), 3u);
  ASSERT_EQ(out[0].size(), 351u);
  for (const auto& trace : out)
    for (int k = 0; k < 351; ++k) {
      EXPECT_EQ(trace[k], k == 250 ? 200.0f : 0.0f) << k;
      EXPECT_EQ(trace[k], std::trunc(trace[k]));
    }
}

TEST(Synthesis, WithoutContrastOrNoiseEverySampleIsZero) {
  GeoModel m = model({2000, 2000}, {cp(0, {300}, {1, 2}), cp(100, {300}, {1, 2})});
  // Zero holds at each accepted sample interval, and with an uneven wavelet as well.
  for (int si : {1, 2, 4}) {
    SectionParameters p{20, si, 0.0f, 70};
    for (const auto& trace : synthesise(m, p, spike(10, 20, 700)))
      EXPECT_TRUE(std::all_of(trace.begin(), trace.end(), [](float x) { return x == 0; }));
  }
}

TEST(Synthesis, CoherenceCarriesEachTracesNoiseIntoTheNext) {
  GeoModel m = model({2000, 2000}, {cp(0, {300}, {1, 2}), cp(60, {300}, {1, 2})});
  std::vector<std::vector<float>> r0, r100;
  synthesise(m, {20, 2, 0.2f, 0}, spike(), &r0);
  synthesise(m, {20, 2, 0.2f, 100}, spike(), &r100);
  ASSERT_EQ(r0.size(), 4u);
  // The same draws: with 100 % each trace's noise is the previous one's plus
  // the fresh value that alone makes the trace at 0 %.
  int differing = 0;
  // Only indices 5 to 995 are compared, the span that carries noise here.
  for (int s = 5; s <= 995; ++s) {
    EXPECT_NEAR(r100[2][s] - r100[1][s], r0[2][s], 1e-6) << s;
    if (std::fabs(r0[2][s] - r0[1][s]) > 1e-3) ++differing;
  }
  EXPECT_GT(differing, 900) << "at 0 % neighbouring traces are independent";
  for (int s : {0, 4, 996, 1000}) EXPECT_EQ(r0[1][s], 0.0f) << "no noise within 5 ms of the ends";
  for (int s = 5; s <= 995; ++s) EXPECT_LE(std::fabs(r0[1][s]), 0.05f + 1e-6f) << "half of 0.2 / 2";
}

TEST(Synthesis, SectionsBeyondASecondAreAlignedAndNoisyToTheirEnd) {
  // 1300 m at 2000 m/s: 1300 ms, in a 1500 ms section.
  GeoModel m = model({2000, 3000}, {cp(0, {1300}, {1, 2})}, 1500);
  // At 1 ms the 1300 ms reflection lands on sample 1300 of 1502; with noise, samples past 1000
  // still carry it up to 1495, while 1497 has none.
  std::vector<std::vector<float>> clean = synthesise(m, {20, 1, 0.0f, 0}, spike(30, 30));
  ASSERT_EQ(clean[0].size(), 1502u);
  for (int k = 0; k < 1502; ++k) EXPECT_EQ(clean[0][k], k == 1300 ? 200.0f : 0.0f) << k;

  std::vector<std::vector<float>> reflectivity;
  synthesise(m, {20, 1, 0.1f, 0}, spike(), &reflectivity);
  int noisy = 0;
  for (int s = 1001; s <= 1495; ++s) noisy += reflectivity[0][s] != 0;
  EXPECT_GT(noisy, 450);
  EXPECT_EQ(reflectivity[0][1497], 0.0f);
}

TEST(Synthesis, TheAccumulatorSaturatesInsteadOfWrapping) {
  // A flat wavelet of 200 samples and a loud reflectivity: sums far beyond
  // 16 bits, held at +/-32767.
  GeoModel m = model({2000, 2000}, {cp(0, {300}, {1, 2})});
  SectionWavelet flat;
  flat.samples.assign(200, 1000.0f);
  flat.firstMs = -100;
  std::vector<std::vector<float>> out = synthesise(m, {20, 1, 200.0f, 0}, flat);
  int atLimit = 0;
  // Every sample stays within ±32767, and more than 50 sit at the limit.
  for (float x : out[0]) {
    EXPECT_LE(std::fabs(x), 32767.0f);
    atLimit += std::fabs(x) == 32767.0f;
  }
  EXPECT_GT(atLimit, 50);
}

TEST(Synthesis, AWaveletFarFromTimeZeroAddsNothingAndBreaksNothing) {
  GeoModel m = model({2000, 3000}, {cp(0, {500}, {1, 2})});
  // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit in an int.
  for (int t0 : {-2147483647 - 1, -5000, 5000, 2147483647}) {
    SectionWavelet w = spike(0, 3);
    w.firstMs = t0;
    const std::vector<std::vector<float>> out = synthesise(m, {20, 2, 0.0f, 0}, w);
    for (float x : out[0]) EXPECT_EQ(x, 0.0f) << t0;
  }
}

}  // namespace
}  // namespace geocast
