/*
 * Builds a Signal from a spectral set by Fourier synthesis, and picks the samples that a save
 * writes. synthesize sizes each array to 2N + 1 samples and fills one cosine row per line. It then
 * adds the rows into sum and scales sum so that its largest magnitude becomes 100. signalToSave
 * reads that scaled signal through Signal::at, over the whole range or between the clip ends.
 */
#include "wavebench/synthesis.h"

#include <math.h>

#include <cmath>
#include <numbers>

namespace wavebench {

Signal synthesize(const SpectralSet& s, int length, int dt) {
  Signal sig;
  sig.interval = dt;
  sig.halfLength = length / 2;
  // Both divisions truncate: length 200 at dt 1 gives N = 100 and 201 samples, and length 100 at
  // dt 2 gives N = 25.
  sig.halfCount = (length / 2) / dt;
  sig.lines = s.count();
  sig.frequencies = s.frequency;
  const int N = sig.halfCount, m = sig.samples();
  sig.components.assign(std::size_t(sig.lines) * m, 0.0f);
  sig.sum.assign(m, 0.0f);
  sig.signal.assign(m, 0.0f);
  const long double pi = std::numbers::pi_v<long double>;
  for (int i = 0; i < sig.lines; ++i) {
    const long double level = s.level[i];
    // Radians per sample: dt is in ms, hence the division by 1000, so 30 Hz at 1 ms advances 0.06
    // pi per sample; the next line turns the phase from degrees into radians.
    const long double w = 2 * pi * static_cast<long double>(s.frequency[i]) * dt / 1000;
    const long double shift = static_cast<long double>(s.phase[i]) * pi / 180;
    long double sinShift, cosShift;
    ::sincosl(shift, &sinShift, &cosShift);
    // Points at sample 0 of row i, so row[j] and row[-j] address samples j and -j inside the same
    // row.
    float* row = &sig.components[std::size_t(i) * m] + N;
    // cos(wj + shift) and cos(-wj + shift) share cos(wj) and sin(wj): one
    // extended-precision sine and cosine serve the samples j and -j.
    for (int j = 0; j <= N; ++j) {
      long double sinWj, cosWj;
      ::sincosl(w * j, &sinWj, &cosWj);
      const long double a = cosWj * cosShift, b = sinWj * sinShift;
      row[j] = static_cast<float>(level * (a - b));
      row[-j] = static_cast<float>(level * (a + b));
    }
  }
  for (int i = 0; i < sig.lines; ++i) {
    const float* row = &sig.components[std::size_t(i) * m];
    for (int k = 0; k < m; ++k) sig.sum[k] += row[k];
  }
  float largest = 0.0f;
  for (float v : sig.sum) largest = std::max(largest, std::fabs(v));
  // A set with every level at zero sums to nothing: the signal stays flat.
  if (largest > 0.0f)
    for (int k = 0; k < m; ++k) sig.signal[k] = static_cast<float>(100.0 * sig.sum[k] / largest);
  return sig;
}

SavedSignal signalToSave(const Signal& sig, bool clipped, int clipStart, int clipEnd) {
  SavedSignal out;
  // Both ends are inclusive: clip ends -30 and 30 write 61 values with firstIndex -30, and
  // unclipped with N = 100 the save writes 201.
  const int a = clipped ? clipStart : -sig.halfCount;
  const int b = clipped ? clipEnd : sig.halfCount;
  out.firstIndex = a;
  for (int j = a; j <= b; ++j) out.values.push_back(sig.at(j));
  return out;
}

}  // namespace wavebench
