#include "moveflat/nmo.h"

#include <cmath>

#include "common/numbers.h"

namespace moveflat {

namespace {

// Samples past a trace's end read as absent data: 0, the value of a muted
// sample.
inline float sampleAt(const std::vector<float>& raw, long long i) {
  return i >= 0 && i < static_cast<long long>(raw.size()) ? raw[static_cast<std::size_t>(i)] : 0.0f;
}

inline bool roundsToZero(double v) { return suite::Round(v) == 0; }

}  // namespace

void correctTrace(const std::vector<float>& raw, double offset, int dt, const NmoSettings& s,
                  std::vector<float>& out, double& lastVelocity) {
  long long p = 0;  // the previous output sample's rounded input time
  const double x2 = offset * offset;
  for (int r = 0; r < OutputSamples; ++r) {
    const double t0 = double(r) * dt / 1000.0;
    const double v = s.variable ? double(s.velocities[r]) : s.velocity;
    lastVelocity = v;
    const double t = std::sqrt(t0 * t0 + x2 / (v * v));
    const double m = 1000.0 * t;
    const long long i = suite::Trunc(m / dt);
    bool live = i <= 601;
    if (s.autoMute) {
      // Stretched by a factor of two or more: the input time advanced by no
      // more than 2 ms for this output step.
      const long long q = suite::Round(m);
      if (p + 2 >= q) live = false;
      p = q;
    }
    if (live) {
      const float a = sampleAt(raw, i), b = sampleAt(raw, i + 1);
      out[r] = static_cast<float>(a + (b - a) * (m - double(i) * dt) / dt);
    }
  }
  if (s.autoMute) {
    // Widen the mute by one sample, each test looking at the next sample
    // before that one is itself changed.
    for (int r = 0; r + 1 < StackSamples; ++r)
      if (roundsToZero(out[r + 1])) out[r] = 0;
  }
}

void stackGather(std::vector<std::vector<float>>& out, const NmoSettings& s,
                 std::vector<float>& stack, std::vector<float>& count) {
  const int K = static_cast<int>(out.size()) - 1;
  stack.assign(StackSamples, 0.0f);
  count.assign(StackSamples, static_cast<float>(K > 0 ? K : 1));
  if (s.autoMute) {
    // The live traces, trace 0 included, before the first muted one. One
    // trace alone counts 1; there is no trace after the last to look at.
    for (int r = 0; r < StackSamples; ++r) {
      int p = 1;
      if (K > 0) {
        for (;; ++p) {
          const float next = p + 1 <= K ? out[p + 1][r] : 0.0f;
          if ((roundsToZero(1000.0 * out[p][r]) && roundsToZero(next)) || p == K) break;
        }
      }
      count[r] = static_cast<float>(p);
    }
    const int N = s.innerTraces;
    if (N > 0) {
      // The inner traces add almost nothing and stay visible as lines.
      for (int k = 0; k < N && k <= K; ++k) std::fill(out[k].begin(), out[k].end(), 0.001f);
      for (int r = 0; r < StackSamples; ++r)
        if (N < count[r]) count[r] -= static_cast<float>(N);
    }
  }
  for (int r = 0; r < StackSamples; ++r) {
    double sum = 0;
    for (int k = 0; k <= K; ++k) sum += out[k][r];
    stack[r] = static_cast<float>(3.0 * sum / count[r]);
  }
}

NmoResult correctAndStack(const Gather& g, const NmoSettings& s) {
  const int K = g.lastTrace;
  NmoResult res;
  res.corrected.assign(K + 1, std::vector<float>(StackSamples, 0.0f));
  // Zero offset needs no correction.
  const auto& raw0 = g.traces[0];
  for (std::size_t i = 0; i < raw0.size() && i < StackSamples; ++i) res.corrected[0][i] = raw0[i];
  // A gather of one trace still reports the velocity in force.
  res.lastVelocity = s.variable ? double(s.velocities[OutputSamples - 1]) : s.velocity;
  for (int k = 1; k <= K; ++k)
    correctTrace(g.traces[k], double(k) * g.interval, g.sampleInterval, s, res.corrected[k],
                 res.lastVelocity);
  stackGather(res.corrected, s, res.stack, res.count);
  return res;
}

}  // namespace moveflat
