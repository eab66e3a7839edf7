// The set of spectral lines WAVEBENCH builds a wavelet from: opened from a
// spectrum file (".fdt"), generated as a Ricker spectrum or as a blank
// user-defined set, edited with the mouse and saved again.
#pragma once

#include <string>
#include <vector>

#include "common/load_report.h"

namespace wavebench {

// The per-line tables hold lines 0 ... 1000.
constexpr int kMaxLines = 1001;
// "Spectral Density": the most lines an opened file or a Ricker spectrum may have.
constexpr int kMinComponents = 20, kMaxComponents = 150, kDefaultComponents = 100;
// Rows of the Spectral Data list window.
constexpr int kListLines = 251;

struct SpectralSet {
  std::string title;
  int step = 0;  // Hz between lines
  std::vector<float> frequency, amplitude, level, phase;
  std::string sourcePath;

  int count() const { return static_cast<int>(frequency.size()); }
  void resize(int n);
  // No lines, zeroed tables; the title and source path stay.
  void clearLines() { resize(0); step = 0; }
};

// level := 1000 x amplitude / the largest |amplitude|; all levels 0 when
// every amplitude is 0 (a flat file must not turn into NaNs).
void computeLevels(SpectralSet& s);

// Halves an oversized set (count > maxComponents), keeping lines 1, 3, 5 ...
// and goes on halving while count >= maxComponents - 1. True if it thinned.
bool thin(SpectralSet& s, int maxComponents);

// The step of a set read from a file: round(f[2] - f[1]); with two lines the
// difference of those, with one line its own frequency.
int fileStep(const SpectralSet& s);

// The Ricker spectrum: (3 fc) div s lines at s, 2s, ... Hz with amplitude
// x^2 / exp(x^2), x = f / fc, levels normalised to the strongest line.
SpectralSet rickerSpectrum(int fc, int s, int phase, const std::string& title);

// Lines reaching 160 Hz at the increment d, all at level 0 and phase p.
int userDefinedCount(int d);
SpectralSet userDefinedSpectrum(int d, int phase, const std::string& title);

// The text of the Spectral Data list after filling: lines 1 ... 250.
std::vector<std::string> spectralListLines(const SpectralSet& s);

// Reading a spectrum file: the lines as read, and the suite's load report
// (the end-of-file message along the way; a file without lines, or with a
// frequency above 500 Hz, is refused).
struct SpectrumFileResult {
  SpectralSet set;  // frequency, amplitude and phase as read; level not computed
  suite::LoadReport report;
};
// Throws suite::RunTimeError for a file that cannot be opened, a number that
// cannot be read and more than kMaxLines lines.
SpectrumFileResult readSpectrumFile(const std::string& path);
// Title, count, then frequency, level and phase with two decimals, CR LF.
void writeSpectrumFile(const std::string& path, const SpectralSet& s);

}  // namespace wavebench
