// Writes LOGTIE's sample data: two log files and a 4-ms wavelet.
//   wellA.sdt  "WellA-1": 400 samples at 2 ms one-way from 500 ms, with densities
//   wellB.sdt  "WellB-2": 126 samples at 2 ms one-way from 640 ms (1280 ms
//              two-way), no densities measured (Gardner's law supplies them)
//   ricker4ms.sig  a zero-phase 25-Hz Ricker wavelet at 4 ms, -48 to +48 ms
// Usage: logtie_make_samples FOLDER
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/signal_file.h"

namespace {

struct Layer {
  int samples;
  double transit;  // us/ft
  double density;  // g/cc
};

// A little texture inside each layer, the same on every run.
double wobble(int i, double size) { return size * std::sin(i * 0.7) * std::cos(i * 0.23); }

void writeLog(const std::string& path, const std::string& title, int startOwt,
              const std::vector<Layer>& layers, bool densities) {
  int count = 0;
  for (const Layer& l : layers) count += l.samples;
  suite::TextWriter w(path);
  w.line(title);
  w.line(std::to_string(startOwt));
  w.line("2");
  w.line(std::to_string(count));
  int i = 0;
  for (const Layer& l : layers)
    for (int k = 0; k < l.samples; ++k, ++i) {
      const double tt = l.transit + wobble(i, 1.5);
      const double rho = densities ? l.density + wobble(i + 3, 0.02) : 0.0;
      w.line(suite::fixed(tt, 1) + " " + suite::fixed(rho, 2));
    }
  w.close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";

  // Shales, a gas sand, a limestone and a coal above a tight sandstone.
  writeLog(folder + "wellA.sdt", "WellA-1", 500,
           {{40, 120, 2.25},
            {25, 105, 2.35},
            {30, 125, 2.10},
            {45, 112, 2.30},
            {20, 70, 2.65},
            {50, 100, 2.40},
            {10, 140, 1.45},
            {60, 95, 2.45},
            {40, 85, 2.55},
            {80, 78, 2.60}},
           true);
  // The example log: 126 samples from 1280 ms two-way, densities 0.
  writeLog(folder + "wellB.sdt", "WellB-2", 640,
           {{20, 79, 0}, {15, 92, 0}, {25, 84, 0}, {10, 64, 0}, {30, 88, 0}, {26, 74, 0}}, false);

  std::vector<double> ricker;
  const double f = 25.0;
  for (int t = -48; t <= 48; t += 4) {
    const double a = std::numbers::pi * f * t / 1000.0;
    ricker.push_back(100.0 * (1 - 2 * a * a) * std::exp(-a * a));
  }
  suite::writeWavebenchSignal(folder + "ricker4ms.sig", "Ricker 25 Hz 4 ms 0ph", 4, -12, ricker);
  return 0;
}
