#include "moveflat/nmo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace moveflat {
namespace {

// A gather of K + 1 traces at d metres, 601 samples at 4 ms, each trace
// filled by f(k, time in ms).
template <class F>
Gather makeGather(int K, int d, F f) {
  Gather g;
  g.lastTrace = K;
  g.interval = d;
  g.sampleInterval = 4;
  g.traces.assign(K + 1, std::vector<float>(601));
  for (int k = 0; k <= K; ++k)
    for (int i = 0; i < 601; ++i) g.traces[k][i] = static_cast<float>(f(k, 4.0 * i));
  return g;
}

NmoSettings constant(double v, bool autoMute = false, int inner = 0) {
  NmoSettings s;
  s.velocity = v;
  s.autoMute = autoMute;
  s.innerTraces = inner;
  return s;
}

TEST(Nmo, ZeroOffsetTraceIsCopiedUnchanged) {
  const Gather g = makeGather(3, 50, [](int k, double t) { return 1 + std::sin(t / 7.0) * 900 + k; });
  for (bool mute : {false, true}) {
    const NmoResult r = correctAndStack(g, constant(1500, mute));
    for (int i = 0; i < 601; ++i) ASSERT_EQ(r.corrected[0][i], g.traces[0][i]) << i;
    EXPECT_EQ(r.corrected[0][601], 0.0f);
  }
}

TEST(Nmo, ReflectionOnTheKilometreTraceMovesToItsZeroOffsetTime) {
  // Recorded at sqrt(0.25 + 0.25) s on the trace at 1000 m; 2000 m/s.
  const double recorded = 1000 * std::sqrt(0.5);
  const Gather g = makeGather(1, 1000, [&](int, double t) {
    return 1 + 1000 * std::max(0.0, 1 - std::abs(t - recorded) / 20);
  });
  const NmoResult r = correctAndStack(g, constant(2000));
  const auto& out = r.corrected[1];
  EXPECT_EQ(std::max_element(out.begin(), out.end()) - out.begin(), 125);  // 500 ms
  EXPECT_EQ(r.lastVelocity, 2000);
}

TEST(Nmo, VariableVelocityUsesTheVelocityOfEachSample) {
  const Gather g = makeGather(1, 1000, [](int, double) { return 5.0; });
  NmoSettings s;
  s.variable = true;
  s.velocities.assign(601, 2000.0f);
  s.velocities[600] = 2500.0f;
  const NmoResult r = correctAndStack(g, s);
  EXPECT_EQ(r.lastVelocity, 2500);
}

TEST(Nmo, AutoMuteRemovesStretchOnTheFarTraceFromTimeZero) {
  // d = 60 m, trace 40 at 2400 m, 2000 m/s: muted until the rounded input
  // time first advances by more than 2 ms for one 4-ms output step.
  const Gather g = makeGather(40, 60, [](int, double) { return 1000.0; });
  const NmoResult r = correctAndStack(g, constant(2000, true));
  int firstLive = -1;
  long long prev = 0;
  for (int q = 0; q <= 600 && firstLive < 0; ++q) {
    const long long m = suite::Round(1000 * std::sqrt(std::pow(q * 0.004, 2) + 1.44));
    if (q > 0 && m - prev > 2) firstLive = q;
    prev = m;
  }
  ASSERT_GT(firstLive, 150);
  ASSERT_LT(firstLive, 200);
  const auto& far = r.corrected[40];
  for (int q = 0; q < firstLive; ++q) ASSERT_EQ(far[q], 0.0f) << q;
  // Past the threshold the step alternates between 2 and 3 ms for a while,
  // leaving scattered samples; later the trace stays live until its record
  // ends (about 2080 ms).
  for (int q = 350; q <= 500; ++q) ASSERT_NE(far[q], 0.0f) << q;
  EXPECT_EQ(far[560], 0.0f);
  // Near traces stretch less and start live earlier; the last sample of
  // every corrected trace is muted by the widening.
  EXPECT_NE(r.corrected[5][firstLive / 2], 0.0f);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(r.corrected[k][600], 0.0f) << k;
}

TEST(Nmo, ASampleRoundingToZeroCountsAsMuted) {
  // A live trace whose sample 300 holds 0.4 (a RAYFAN amplitude near -1).
  Gather g = makeGather(2, 10, [](int, double) { return 500.0; });
  for (auto& t : g.traces) t[300] = 0.4f;
  const NmoResult r = correctAndStack(g, constant(20000, true));
  // The sample before the near-zero one is muted with it.
  EXPECT_EQ(r.corrected[1][299], 0.0f);
  EXPECT_NE(r.corrected[1][298], 0.0f);
}

std::vector<std::vector<float>> planes(int K, float value) {
  return std::vector<std::vector<float>>(K + 1, std::vector<float>(StackSamples, value));
}

TEST(Stack, Divisors) {
  struct Case {
    const char* what;
    int K;
    bool autoMute;
    int inner;
    int mutedFrom;  // traces from here on are muted (0) at every sample
    float count;
    float stack;
  };
  const Case cases[] = {
      {"mute off: K although K + 1 are summed", 10, false, 0, 99, 10, 3.0f * 11 / 10},
      {"mute off: inner traces have no effect", 10, false, 6, 99, 10, 3.0f * 11 / 10},
      {"mute on, nothing muted: K as well", 10, true, 0, 99, 10, 3.0f * 11 / 10},
      {"mute on: the traces before the first muted", 10, true, 0, 7, 7, 3.0f * 7 / 7},
      {"6 inner traces: 0.001 each and 6 fewer", 10, true, 6, 99, 4, 3.0f * (6 * 0.001f + 5) / 4},
      {"inner traces not fewer than the count", 10, true, 6, 5, 5, 3.0f * (6 * 0.001f) / 5},
      {"one trace, mute off", 0, false, 0, 99, 1, 3.0f},
      {"one trace, mute on", 0, true, 0, 99, 1, 3.0f},
      {"61 traces, mute on, nothing read past the last", 60, true, 0, 99, 60, 3.0f * 61 / 60},
  };
  for (const Case& c : cases) {
    auto out = planes(c.K, 1.0f);
    for (int k = c.mutedFrom; k <= c.K; ++k) std::fill(out[k].begin(), out[k].end(), 0.0f);
    NmoSettings s = constant(2000, c.autoMute, c.inner);
    std::vector<float> stack, count;
    stackGather(out, s, stack, count);
    ASSERT_EQ(stack.size(), 602u);
    EXPECT_EQ(count[300], c.count) << c.what;
    EXPECT_FLOAT_EQ(stack[300], c.stack) << c.what;
    if (c.autoMute && c.inner > 0) {
      EXPECT_EQ(out[c.inner - 1][300], 0.001f) << c.what;
    }
  }
}

}  // namespace
}  // namespace moveflat
