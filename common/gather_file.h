// The gather file (".cmp"): one CMP gather as plain text, one value a line.
// RAYFAN writes it, MOVEFLAT reads it.
//
//   line 1      the title
//   line 2      K (index of the last trace), d (trace interval, m), the
//               sample interval (ms), "0.0": "40   60   4   0.0"
//   per trace   the number of samples n, then n lines of one sample each
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/text_writer.h"

namespace suite {

struct GatherFile {
  std::string title;
  int lastTrace = 0;       // K: traces 0..K
  int interval = 0;        // d, metres
  int sampleInterval = 0;  // ms
  std::vector<std::vector<float>> traces;
};

// The arrays a program reads a gather into: a file with more traces or more
// samples per trace is refused rather than written past them.
struct GatherFileLimits {
  int maxTraces = 0;
  int maxSamples = 0;
};

// Reads a whole gather file: the title is the first 80 characters of line 1,
// every value after it is read number by number (the rest of each line is
// skipped), a sample may be written as a real. A file that cannot be opened,
// a line without the expected number or a file that ends early throws the
// run time's error; K outside 0..maxTraces-1 or a sample count outside
// 0..maxSamples throws "Range check error".
GatherFile readGatherFile(const std::string& path, const GatherFileLimits& limits);

// Writes a gather file trace by trace, so a long synthesis can write as it
// goes. Errors as TextWriter.
class GatherFileWriter {
 public:
  GatherFileWriter(const std::string& path, const std::string& title, int lastTrace,
                   int interval, int sampleIntervalMs);
  // The sample count, then every sample plus `bias`, rounded to a whole number;
  // a sum that is not finite or reaches 1e15 throws "Range check error".
  void addTrace(std::span<const float> samples, double bias);
  void close() { out_.close(); }

 private:
  TextWriter out_;
};

}  // namespace suite
