// Exact ray-traced times of the primary reflections: one ray fan per
// interface, interpolated at the trace offsets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rayfan/earth_model.h"
#include "rayfan/path_table.h"

namespace rayfan {

constexpr int MaxRays = 500;
constexpr int MaxRestarts = 4;

// One interface's fan: offsets X[j] (m) and two-way times T[j] (s) of rays
// j = 1..rays, entry 0 unused (0). `complete` is false when the fan stopped
// (too many rays or restarts) before passing the farthest trace.
struct RayFan {
  std::vector<float> X, T;
  int rays = 0;
  bool complete = true;
};

using Say = std::function<void(const std::string&)>;

// The fan of interface r (2..m) out to maxOffset. Critical rays are
// reported through `say`, as is a fan that has to stop.
RayFan traceFan(const EarthModel& model, int r, double maxOffset, const Say& say);

// Rows 1..m (row 0 unused): the primaries with their times at traces 0..K.
std::vector<PathRow> primaryEvents(const EarthModel& model, const GatherGeometry& g,
                                   const Say& say);

}  // namespace rayfan
