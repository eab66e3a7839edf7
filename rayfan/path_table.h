// The events of a gather: per event its normal-incidence time, amplitude and
// its time at every trace. Filled by the ray tracing of primaries or by the
// multiples, read by the gather synthesis.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace rayfan {

constexpr int MaxTraces = 41;

struct GatherGeometry {
  int lastTrace = 40;  // K: traces 0..K
  int interval = 60;   // d, metres
  double maxOffset() const { return double(lastTrace) * interval; }
};

struct PathRow {
  float t0 = 0;                // normal-incidence two-way time, s
  float amplitude = 0;
  float vrms = 0;              // multiples only
  std::string label;           // multiples only
  std::vector<float> times;    // 0..K, s; NaN where the event does not reach a trace
};

inline bool reaches(float time) { return !std::isnan(time); }

}  // namespace rayfan
