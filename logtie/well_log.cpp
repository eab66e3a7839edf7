#include "logtie/well_log.h"

#include <cmath>
#include <cstddef>

#include "common/input_file.h"
#include "common/numbers.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace logtie {

// A density that rounds (halves to even) to 0: not measured. Compared as a
// real, so that no density is too large to round.
bool notMeasured(float density) { return std::nearbyint(density) == 0; }

float gardnerDensity(double velocity) {
  return static_cast<float>(0.23 * std::exp(0.25 * std::log(velocity)));
}

void computeImpedanceAndRc(WellLog& log) {
  const int n = log.count();
  log.density.resize(n, 0.0f);
  log.impedance.assign(n, 0.0f);
  log.rc.assign(n, 0.0f);
  for (int i = 0; i < n; ++i) {
    const double v = 1e6 / log.transitTime[i];
    // |density| <= 0.5 counts as not measured, 0.5 itself included (Round
    // takes it to the even 0).
    if (notMeasured(log.density[i])) log.density[i] = gardnerDensity(v);
    log.impedance[i] = static_cast<float>(v * log.density[i]);
  }
  for (int m = 1; m < n; ++m) {
    const double upper = log.impedance[m - 1], lower = log.impedance[m];
    log.rc[m] = static_cast<float>((lower - upper) / (lower + upper));
  }
}

bool validWellTitle(const std::string& title) {
  for (char c : title) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

namespace {

// The file's lines with their numbers, read the suite's way: blank lines
// before a value are skipped, whatever follows the values on a line is not.
class Lines {
 public:
  explicit Lines(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
        if (i == text.size() && start == i) break;
        lines_.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
      }
    }
  }
  // The next line, or false at the end.
  bool next(std::string& line) {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }
  // The next line holding a value; false when only blank lines are left.
  bool nextWithValue(std::string& line) {
    while (at_ < lines_.size()) {
      line = lines_[at_++];
      if (line.find_first_not_of(" \t") != std::string::npos) return true;
    }
    return false;
  }
  int number() const { return static_cast<int>(at_); }  // 1-based number of the last line
  // The value of the last line read is not a number; at the end of the
  // file, the missing one is on the line after it.
  [[noreturn]] void invalid(bool atEnd = false) const {
    throw suite::RunTimeError("Invalid numeric input on line " +
                              std::to_string(number() + (atEnd ? 1 : 0)));
  }

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

int readHeaderInt(Lines& lines) {
  std::string line;
  if (!lines.nextWithValue(line)) lines.invalid(true);
  try {
    return suite::TextReader::fromString(line).readInt();
  } catch (const suite::RunTimeError&) {
    lines.invalid();
  }
}

std::string lineRefusal(int line, const std::string& what) {
  return "Check line " + std::to_string(line) + " of .sdt file: " + what;
}

}  // namespace

suite::Loaded<WellLog> loadLogText(const std::string& text) {
  suite::Loaded<WellLog> result;
  suite::LoadReport& report = result.report;
  auto refuse = [&](const std::string& why) {
    report.refuse(why);
    return std::move(result);
  };
  Lines lines(text);
  WellLog log;
  std::string line;
  lines.next(line);  // an empty file has an empty title
  log.wellTitle = line.substr(0, 10);
  if (!validWellTitle(log.wellTitle))
    return refuse("Check top line of .sdt file: only numbers and letters?");

  const int startOwt = readHeaderInt(lines);
  const int startLine = lines.number();
  log.owtInterval = readHeaderInt(lines);
  int count = readHeaderInt(lines);
  if (log.owtInterval != 1 && log.owtInterval != 2)
    return refuse("OWT sample interval should be 1 or 2: check file");
  // Times are held in whole ms of two-way time, and the signal files give
  // the first sample's time a field of 5 characters.
  if (startOwt < -4999 || startOwt > 49999)
    return refuse(lineRefusal(startLine, "start time must be from -4999 to 49999 ms"));
  log.startTwt = 2 * startOwt;

  // A count of zero or less is never met: everything up to the end is read.
  int read = 0;
  while (count <= 0 || read != count) {
    if (!lines.nextWithValue(line)) {
      if (read == 0) return refuse("No samples in .sdt file: check file");
      report.say(suite::unexpectedEndOfFile(read));
      count = read;
      break;
    }
    if (read == kCapacity) throw suite::rangeCheckError();
    double transit = 0, density = 0;
    try {
      suite::TextReader r = suite::TextReader::fromString(line);
      transit = r.readReal();
      // A line with a transit time alone has no density measured.
      if (!r.seekEof()) density = r.readReal();
    } catch (const suite::RunTimeError&) {
      lines.invalid();
    }
    // Held in 32 bits: a positive value too small for them counts as 0.
    if (!(static_cast<float>(transit) > 0))
      return refuse(lineRefusal(lines.number(), "transit time must be above 0"));
    // Down to -0.5 a density rounds to 0 and counts as not measured.
    if (notMeasured(static_cast<float>(density)) ? false : density < 0)
      return refuse(lineRefusal(lines.number(), "density must not be negative"));
    // An impedance beyond 32 bits would spoil every RC after it.
    const double v = 1e6 / static_cast<float>(transit);
    const double d = notMeasured(static_cast<float>(density)) ? gardnerDensity(v) : density;
    if (!std::isfinite(static_cast<float>(v * d)))
      return refuse(lineRefusal(lines.number(), "transit time or density out of range"));
    log.transitTime.push_back(static_cast<float>(transit));
    log.density.push_back(static_cast<float>(density));
    ++read;
  }
  computeImpedanceAndRc(log);
  result.value = std::move(log);
  return result;
}

suite::Loaded<WellLog> loadLog(const std::string& path) {
  return loadLogText(suite::readTextFile(path));
}

}  // namespace logtie
