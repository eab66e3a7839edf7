/*
 * Builds, reads, writes and lists SpectralSets. readSpectrumFile fills frequency, amplitude and
 * phase and leaves level zeroed; rickerSpectrum scales its levels itself; userDefinedSpectrum sets
 * every level to 0. Level, the amplitude rescaled against the largest to ±1000, is what
 * writeSpectrumFile saves and the list shows. A set just read therefore shows and saves zero
 * levels until computeLevels runs.
 */
#include "wavebench/spectra.h"

#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace wavebench {

using suite::Round;

void SpectralSet::resize(int n) {
  // assign zeroes every table rather than keeping old values.
  frequency.assign(n, 0.0f);
  amplitude.assign(n, 0.0f);
  level.assign(n, 0.0f);
  phase.assign(n, 0.0f);
}

void computeLevels(SpectralSet& s) {
  float largest = 0.0f;
  for (float a : s.amplitude) largest = std::max(largest, std::fabs(a));
  // Signs are kept: amplitudes 2 and -4 give levels 500 and -1000.
  for (int i = 0; i < s.count(); ++i)
    s.level[i] = largest > 0.0f ? static_cast<float>(1000.0 * s.amplitude[i] / largest) : 0.0f;
}

bool thin(SpectralSet& s, int maxComponents) {
  int n = s.count();
  if (n <= maxComponents) return false;
  do {
    n /= 2;
    for (int i = 0; i < n; ++i) {
      s.frequency[i] = s.frequency[2 * i + 1];
      s.amplitude[i] = s.amplitude[2 * i + 1];
      s.level[i] = s.level[2 * i + 1];
      s.phase[i] = s.phase[2 * i + 1];
    }
  } while (n >= maxComponents - 1);
  s.frequency.resize(n);
  s.amplitude.resize(n);
  s.level.resize(n);
  s.phase.resize(n);
  return true;
}

int fileStep(const SpectralSet& s) {
  switch (s.count()) {
    case 0: return 0;
    case 1: return static_cast<int>(Round(s.frequency[0]));
    case 2: return static_cast<int>(Round(double(s.frequency[1]) - s.frequency[0]));
    default: return static_cast<int>(Round(double(s.frequency[2]) - s.frequency[1]));
  }
}

SpectralSet rickerSpectrum(int fc, int s, int phase, const std::string& title) {
  SpectralSet set;
  set.title = title;
  set.step = s;
  // The count is (3 fc) div s: fc 30 and s 2 give 45 lines at 2 ... 90 Hz, and an s of 0 or less
  // gives no lines.
  const int n = s > 0 ? (3 * fc) / s : 0;
  set.resize(n);
  float largest = 0.0f;
  for (int i = 0; i < n; ++i) {
    set.frequency[i] = static_cast<float>((i + 1) * s);
    const long double x = static_cast<long double>(set.frequency[i]) / fc;
    // x^2 / exp(x^2) is largest at x = 1, the line at fc, where it is 1/e.
    set.amplitude[i] = static_cast<float>(x * x / std::exp(x * x));
    set.phase[i] = static_cast<float>(phase);
    largest = std::max(largest, set.amplitude[i]);
  }
  for (int i = 0; i < n; ++i)
    set.level[i] = static_cast<float>(1000.0L * set.amplitude[i] / largest);
  return set;
}

// Each listed increment times its count is 160 Hz; any other increment gives no lines.
int userDefinedCount(int d) {
  switch (d) {
    case 1: return 160;
    case 2: return 80;
    case 4: return 40;
    case 8: return 20;
    default: return 0;
  }
}

SpectralSet userDefinedSpectrum(int d, int phase, const std::string& title) {
  SpectralSet set;
  set.title = title;
  set.step = d;
  set.resize(userDefinedCount(d));
  for (int i = 0; i < set.count(); ++i) {
    set.frequency[i] = static_cast<float>((i + 1) * d);
    set.phase[i] = static_cast<float>(phase);
  }
  return set;
}

static std::string whole(double x) { return std::to_string(Round(x)); }

std::vector<std::string> spectralListLines(const SpectralSet& s) {
  std::vector<std::string> lines(kListLines);
  lines[1] = s.title;
  lines[2] = std::to_string(s.count()) + " Samples";
  lines[3] = "Freq Ampl Phase";
  // Row 0 stays empty and lines start at row 4, so at most 247 lines are listed. level / 10 shows
  // the level in tenths, so 1000 reads as 100.
  for (int i = 0; i < s.count() && 4 + i < kListLines; ++i)
    lines[4 + i] = whole(s.frequency[i]) + "     " + whole(s.level[i] / 10.0) + "     " +
                   whole(s.phase[i]) + " ";
  return lines;
}

SpectrumFileResult readSpectrumFile(const std::string& path) {
  SpectrumFileResult r;
  suite::TextReader in = suite::TextReader::open(path);
  in.readLine(80);  // the title line is read and dropped
  // An empty file counts as a file of no lines rather than an unreadable one.
  const int n = in.seekEof() ? 0 : in.readInt();
  in.skipLine();
  std::vector<float> f, a, p;
  int read = 0;
  // Like the signal reader: a count of zero or less reads up to the end.
  do {
    if (in.seekEof()) {
      if (read != n)
        r.report.say(suite::unexpectedEndOfFile(read));
      break;
    }
    // The 1002nd triple throws before it is read.
    if (read >= kMaxLines) throw suite::rangeCheckError();
    const double fi = in.readReal();
    const double ai = in.readReal();
    const double pi = in.readReal();
    in.skipLine();
    f.push_back(static_cast<float>(fi));
    a.push_back(static_cast<float>(ai));
    p.push_back(static_cast<float>(pi));
    ++read;
  } while (read != n);
  r.set.resize(read);
  r.set.frequency = std::move(f);
  r.set.amplitude = std::move(a);
  r.set.phase = std::move(p);
  if (r.set.count() == 0)
    r.report.refuse("File seems empty.  Check and re-try");
  else if (r.set.frequency.back() > 500.0f)
    r.report.refuse("This file contains frequencies greater than 500 Hz:please choose another file");
  return r;
}

void writeSpectrumFile(const std::string& path, const SpectralSet& s) {
  // NAN or INF would be saved as a file no reader takes back.
  for (int i = 0; i < s.count(); ++i)
    if (!std::isfinite(s.frequency[i]) || !std::isfinite(s.level[i]) || !std::isfinite(s.phase[i]))
      throw suite::invalidFloatingPointOperation();
  suite::TextWriter out(path);
  // Level is written in the amplitude column, so reading the file back gives amplitudes equal to
  // the saved levels.
  out.line(s.title);
  out.line(std::to_string(s.count()));
  for (int i = 0; i < s.count(); ++i)
    out.line(suite::fixed(s.frequency[i], 2) + "   " + suite::fixed(s.level[i], 2) + "   " +
             suite::fixed(s.phase[i], 2));
  out.close();
}

}  // namespace wavebench
