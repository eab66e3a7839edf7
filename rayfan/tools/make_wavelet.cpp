// Writes the sample wavelet of data/: a zero-phase Ricker wavelet at 1 ms,
// as a signal file. Usage: rayfan_make_wavelet PATH [PEAK_HZ] [HALF_LENGTH_MS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "common/signal_file.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH [PEAK_HZ] [HALF_LENGTH_MS]\n", argv[0]);
    return 2;
  }
  const double f = argc > 2 ? std::atof(argv[2]) : 30.0;
  const int half = argc > 3 ? std::atoi(argv[3]) : 50;
  std::vector<double> w;
  for (int i = -half; i <= half; ++i) {
    double a = std::numbers::pi * f * i / 1000.0;
    w.push_back(100.0 * (1 - 2 * a * a) * std::exp(-a * a));
  }
  char title[80];
  std::snprintf(title, sizeof title, "Ricker %g Hz 1 ms 0ph", f);
  suite::writeWavebenchSignal(argv[1], title, 1, -half, w);
  return 0;
}
