/*
 * Computes each primary reflection's arrival time at every gather trace. The first reflector uses
 * the straight-ray hyperbola from its two-way time and top velocity. Each deeper reflector gets a
 * fan of rays shot at growing take-off angles and bent layer by layer with Snell's law, giving an
 * offset X and time T per ray. Trace times are interpolated linearly between neighbouring rays,
 * and traces no ray reaches keep NaN.
 */
#include "rayfan/primaries.h"

#include <cmath>
#include <limits>

#include "common/format.h"

namespace rayfan {

namespace {

constexpr float None = std::numeric_limits<float>::quiet_NaN();

}  // namespace

RayFan traceFan(const EarthModel& model, int r, double maxOffset, const Say& say) {
  const auto& h = model.thickness;
  const auto& v = model.velocity;
  RayFan fan;
  fan.X.assign(MaxRays + 1, 0.0f);
  fan.T.assign(MaxRays + 1, 0.0f);
  // Sine, cosine and tangent per layer; c starts at 1 and t at 0, and a layer gone critical keeps
  // its previous values.
  std::vector<float> s(r + 1, 0.0f), c(r + 1, 1.0f), t(r + 1, 0.0f);

  // When the fan has to stop, the pass that reached farthest is kept.
  RayFan best;
  float bestReach = -1;
  // After a pass, the table is copied only if its last ray reached farther than any kept before; a
  // pass of no rays counts as reach 0.
  auto keepPass = [&](int rays) {
    float reach = rays > 0 ? fan.X[rays] : 0.0f;
    if (reach > bestReach) {
      bestReach = reach;
      best.X = fan.X;
      best.T = fan.T;
      best.rays = rays;
    }
  };

  float theta = 0;
  long double delta = 0.01L;
  int j = 0, restarts = 0;
  bool stopped = false;
  for (;;) {
    ++j;
    if (j > MaxRays) {  // the table holds 500 rays
      keepPass(MaxRays);
      stopped = true;
      break;
    }
    theta = static_cast<float>(theta + delta);
    s[1] = static_cast<float>(std::sin(double(theta)));
    c[1] = static_cast<float>(std::sqrt(1.0 - double(s[1]) * s[1]));
    t[1] = s[1] / c[1];
    for (int i = 2; i <= r; ++i) {
      s[i] = static_cast<float>(double(s[i - 1]) * v[i] / v[i - 1]);
      if (s[i] < 1) {  // a critical layer above keeps its last angle
        c[i] = static_cast<float>(std::sqrt(1.0 - double(s[i]) * s[i]));
        t[i] = s[i] / c[i];
      }
    }
    // A ray counts only when it stays subcritical in the reflector's layer; offset and time are
    // twice the one-way sums.
    if (s[r] < 1) {
      double x = 0, time = 0;
      for (int i = 1; i <= r; ++i) {
        x += double(h[i]) * t[i];
        time += double(h[i]) / (double(v[i]) * c[i]);
      }
      fan.X[j] = static_cast<float>(2 * x);
      fan.T[j] = static_cast<float>(2 * time);
    } else {
      say("Reflector " + std::to_string(r) + " critical: last offset was " +
          suite::fixed(fan.X[j - 1], 0) + ".  OK to continue.");
    }
    // Shooting goes on while rays stay within maxOffset and subcritical; a subcritical ray beyond
    // maxOffset completes the fan.
    if (fan.X[j] <= maxOffset && s[r] <= 1) continue;
    if (s[r] > 1) {
      if (restarts == MaxRestarts) {
        keepPass(j - 1);
        stopped = true;
        break;
      }
      // The pass so far is kept, then the fan is shot again from angle 0 with a step ten times
      // finer, creeping closer to the critical angle.
      keepPass(j - 1);
      ++restarts;
      j = 0;
      theta = 0;
      delta /= 10;
    }
    // After a restart j is 0 and X[0] is 0, so the loop goes on.
    if (fan.X[j] <= maxOffset) continue;
    break;
  }

  if (stopped) {
    fan.X = std::move(best.X);
    fan.T = std::move(best.T);
    fan.rays = best.rays;
    fan.complete = false;
    say("Reflector " + std::to_string(r) + ": rays reach no farther than " +
        suite::fixed(std::max(bestReach, 0.0f), 0) +
        " m, so the farther traces carry no reflection from it.  OK to continue.");
  } else {
    fan.rays = j;
  }
  // Ray 1 is replaced by the zero-offset point at the model's two-way time, so interpolation
  // starts from normal incidence.
  if (fan.rays >= 1) {  // the first ray stands for the zero-offset point
    fan.X[1] = 0;
    fan.T[1] = model.twt[r];
  }
  return fan;
}

std::vector<PathRow> primaryEvents(const EarthModel& model, const GatherGeometry& g,
                                   const Say& say) {
  const int m = model.reflectorCount, K = g.lastTrace;
  std::vector<PathRow> rows(m + 1);
  for (int r = 1; r <= m; ++r) {
    rows[r].t0 = model.twt[r];
    rows[r].amplitude = model.rc[r];
    rows[r].vrms = model.vrms[r];
    rows[r].times.assign(K + 1, None);
    rows[r].times[0] = model.twt[r];
  }
  if (m < 1) return rows;

  // The time is sqrt(t1² + x²/v1²): t1 = 0.5 s, v1 = 2000 m/s and x = 1000 m give about 0.707 s.
  const double t1 = model.twt[1], v1 = model.velocity[1];
  for (int k = 1; k <= K; ++k) {
    double x = double(k) * g.interval;
    rows[1].times[k] = static_cast<float>(std::sqrt(t1 * t1 + x * x / (v1 * v1)));
  }

  for (int r = 2; r <= m; ++r) {
    RayFan fan = traceFan(model, r, g.maxOffset(), say);
    for (int k = 1; k <= K; ++k) {
      double x = double(k) * g.interval;
      for (int j = 0; j < fan.rays; ++j) {
        // The first ray beyond x and the one before it bound the trace: x = 150 between rays at
        // 100 and 200 with times 1.0 and 1.2 gives 1.1.
        if (fan.X[j + 1] > x) {
          double xa = fan.X[j], xb = fan.X[j + 1], ta = fan.T[j], tb = fan.T[j + 1];
          rows[r].times[k] = static_cast<float>(ta + (tb - ta) * (x - xa) / (xb - xa));
          break;
        }
      }
      // A stopped fan still serves a trace exactly at its last offset.
      if (!reaches(rows[r].times[k]) && fan.rays >= 1 && fan.X[fan.rays] == x)
        rows[r].times[k] = fan.T[fan.rays];
    }
  }
  return rows;
}

}  // namespace rayfan
