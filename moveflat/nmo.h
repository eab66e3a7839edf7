// Normal-moveout correction of a CMP gather with a constant or time-varying
// stacking velocity, the automatic stretch mute, the inner-trace mute and
// the stack into one trace.
#pragma once

#include <string>
#include <vector>

namespace moveflat {

constexpr int MaxTraces = 61;    // traces 0..60
constexpr int MaxSamples = 702;  // per trace
constexpr int OutputSamples = 601;  // corrected samples 0..600
constexpr int StackSamples = 602;   // stacked and corrected samples 0..601

// A gather in memory: traces 0..lastTrace at offsets k * interval metres,
// samples every sampleInterval ms.
struct Gather {
  std::string title;
  int lastTrace = 0;       // K
  int interval = 0;        // d, m
  int sampleInterval = 4;  // dt, ms
  std::vector<std::vector<float>> traces;
};

struct NmoSettings {
  bool variable = false;        // velocity from `velocities` instead of `velocity`
  double velocity = 2000;       // m/s
  std::vector<float> velocities;  // per output sample, at least OutputSamples of them
  bool autoMute = false;
  int innerTraces = 0;          // 0..K+1
};

struct NmoResult {
  // corrected[k][r], r = 0..601 (601 is always 0 on traces k >= 1)
  std::vector<std::vector<float>> corrected;
  std::vector<float> stack;  // 0..601
  std::vector<float> count;  // the stack's divisor per sample
  double lastVelocity = 0;   // the velocity of the last output sample computed
};

// The whole computation of one Display.
NmoResult correctAndStack(const Gather& g, const NmoSettings& s);

// The parts, for a caller that wants one step alone (out is sized
// [K+1][StackSamples] and cleared).
void correctTrace(const std::vector<float>& raw, double offset, int dt, const NmoSettings& s,
                  std::vector<float>& out, double& lastVelocity);
void stackGather(std::vector<std::vector<float>>& out, const NmoSettings& s,
                 std::vector<float>& stack, std::vector<float>& count);

}  // namespace moveflat
