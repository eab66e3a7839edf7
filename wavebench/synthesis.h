// Fourier synthesis of a signal from the spectral lines: one cosine
// component per line over the samples -N ... N, their sum, scaled to a peak
// of 100. The components are kept for redrawing and printing.
#pragma once

#include <string>
#include <vector>

#include "wavebench/spectra.h"

namespace wavebench {

// Sample numbers run from -1000 to +1000.
constexpr int kMaxHalfCount = 1000;

struct Signal {
  int interval = 0;    // dt, ms
  int halfLength = 0;  // length div 2, ms: chooses the spacing of ticks and labels
  int halfCount = 0;   // N = (length div 2) div dt
  int lines = 0;       // number of components
  std::vector<float> frequencies;  // of the components, for their labels
  // component(i, j) for j = -N ... N, row by row.
  std::vector<float> components;
  std::vector<float> sum, signal;  // index j + N

  int samples() const { return 2 * halfCount + 1; }
  float component(int i, int j) const { return components[std::size_t(i) * samples() + j + halfCount]; }
  float at(int j) const { return signal[j + halfCount]; }
};

// length in ms (50 ... 2000) and dt in ms (1 ... 4).
Signal synthesize(const SpectralSet& s, int length, int dt);

// The samples a save writes: all, or the clipped part.
struct SavedSignal {
  int firstIndex = 0;  // sample number of values[0]
  std::vector<float> values;
};
SavedSignal signalToSave(const Signal& sig, bool clipped, int clipStart, int clipEnd);

}  // namespace wavebench
