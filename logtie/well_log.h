// The well log: sonic transit times and densities sampled in one-way time,
// read from a log file (".sdt"), with the acoustic impedance and the
// reflection-coefficient series computed from them.
#pragma once

#include <string>
#include <vector>

#include "common/load_report.h"

namespace logtie {

// Room for 4001 log samples, RC entries, wavelet and seismogram samples.
constexpr int kCapacity = 4001;

struct WellLog {
  std::string wellTitle;           // first 10 characters of line 1
  int startTwt = 0;                // ms: two-way time of the first sample
  int owtInterval = 2;             // ms, one-way: 1 or 2
  std::vector<float> transitTime;  // us/ft
  std::vector<float> density;      // g/cc, Gardner's value where none was measured
  std::vector<float> impedance;    // ft/s x g/cc
  std::vector<float> rc;           // rc[0] = 0; rc[m] on the boundary above sample m

  int count() const { return static_cast<int>(transitTime.size()); }
  // The two-way interval of the series, which a wavelet must have.
  int twtInterval() const { return 2 * owtInterval; }
};

// Gardner's law: 0.23 * v^0.25 g/cc for v in ft/s.
float gardnerDensity(double velocityFtPerS);

// Fills densities that round to 0 with Gardner's, then impedance and RC.
// Every transit time must be above 0.
void computeImpedanceAndRc(WellLog& log);

// A title passes when each of its characters is a digit, an ASCII letter,
// '-' or '_' (an empty one too).
bool validWellTitle(const std::string& title);

// Reads a log file. A short file says the end-of-file text and keeps the
// samples read. A bad title, an interval other than 1 or 2, a file without
// samples, and a transit time of 0 or less or a negative density (named by
// line) refuse the file. A value that is not a number throws RunTimeError
// "Invalid numeric input on line N"; more than 4001 samples throw "Range
// check error".
suite::Loaded<WellLog> loadLog(const std::string& path);
suite::Loaded<WellLog> loadLogText(const std::string& text);

}  // namespace logtie
