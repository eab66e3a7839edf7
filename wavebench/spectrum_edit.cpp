/*
 * Turns a mouse position into an edit of the spectra, or into a sample position on the signal,
 * through the same geometry the drawing uses, so a click lands on the line drawn under it.
 */
#include "wavebench/spectrum_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/draw.h"
#include "common/numbers.h"

namespace wavebench {

using suite::draw::px;

bool editSpectraAt(SpectralSet& s, const Page& page, int X, int Y) {
  const SpectraGeometry g = spectraGeometry(page, s.count());
  bool hit = false;
  for (int i = 0; i < g.n; ++i) {
    if (std::abs(X - g.ampX(i)) < px(g.sxS / 2.0)) {
      // Y is held between the amplitude panel's top and its baseline yB, so a level runs from 0 to
      // about 1000.
      Y = std::clamp(Y, px(page.H / 29.8), g.yB);
      s.level[i] = static_cast<float>((g.yB - Y) * 1000.0 / page.P);
      hit = true;
    }
    if (std::abs(X - g.phaseX(i)) < g.sxS / 2.0) {
      // Phase counts 180 degrees per hP above yZ, so a click hP / 2 above the zero line gives 90.
      // Clicks above the panel's top give 180, and clicks below its bottom yB (which equals yZ +
      // hP) give -180.
      double p = 180.0 / g.hP * (g.yZ - Y);
      if (suite::Round(p) > 180) p = 180;
      if (Y > g.yB) p = -180;
      s.phase[i] = static_cast<float>(p);
      hit = true;
    }
  }
  return hit;
}

int clipSampleAt(const SignalGeometry& g, int X) {
  // A zero spacing maps every X to sample 0. Otherwise X becomes a sample count from time zero,
  // held within -N ... N.
  if (g.sxT <= 0) return 0;
  return std::clamp(px((X - g.xC) / g.sxT), -g.N, g.N);
}

}  // namespace wavebench
