// Test files in the standard SEG-Y layout (EBCDIC text header, big-endian
// integers, IBM or IEEE big-endian samples). The encoders here are written
// from the format's definition, independently of the reader under test, so
// that a fault in one is not mirrored by the other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plotwin::testdata {

struct StandardSegy {
  std::vector<std::string> textLines;  // up to 40, each cut or padded to 80
  bool ebcdic = true;                  // false: the text header is written in ASCII
  int sampleIntervalUs = 4000;
  int samples = 0;      // binary header's ns
  int format = 1;       // 1 = IBM, 5 = IEEE
  int traceHeaderSamples = -1;     // -1: the same as `samples`
  int traceHeaderIntervalUs = -1;  // -1: the same as sampleIntervalUs
  int scalar = 1;
  double receiverX0 = 0, receiverDx = 0;  // receiver X of trace t: x0 + (t - 1) dx
  double receiverY0 = 0, receiverDy = 0;
  double cdpX0 = 0, cdpDx = 0;            // bytes 181-184 and 185-188
  double cdpY0 = 0, cdpDy = 0;
  int firstCdp = 1;
  int delayMs = 0;
  std::vector<std::vector<float>> traces;  // each written with `samples` values
};

// IBM System/360 single precision, rounded to nearest.
std::uint32_t encodeIbm(double v);
// ASCII to code page 037 for letters, digits, blank and common punctuation.
std::uint8_t toEbcdic(char c);

std::vector<std::uint8_t> standardSegyBytes(const StandardSegy& file);
void writeStandardSegy(const std::string& path, const StandardSegy& file);

// A section of `traces` traces with three dipping reflectors (Ricker-like
// pulses) and amplitudes of a few hundred, sampled at `intervalMs`.
std::vector<std::vector<float>> syntheticSection(int traces, int samples, int intervalMs);
// A CMP gather: hyperbolic events growing with offset.
std::vector<std::vector<float>> syntheticGather(int traces, int samples, int intervalMs,
                                                double offsetStep);

}  // namespace plotwin::testdata
