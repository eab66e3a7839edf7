/*
 * Builds standard SEG-Y test files byte by byte: a 3200-byte text header of 40 lines of 80
 * characters, binary header fields, then, for each trace, a 240-byte header followed by `samples`
 * big-endian 32-bit words. standardSegyBytes assembles the whole image in memory, using toEbcdic
 * for the text, be16/be32 for integers, and encodeIbm or the raw IEEE bits for samples.
 * writeStandardSegy only saves that image to disk. syntheticSection and syntheticGather supply
 * trace data built from sums of Ricker pulses.
 */
#include "standard_segy_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace plotwin::testdata {

// Normalises |v| into [1/16, 1) in steps of a hex digit, counting the base-16 exponent up from its
// bias of 64, then keeps 24 fraction bits. For example, 1.0 becomes a = 0.0625 with exponent 65,
// so the fraction is 0x100000 and the word is 0x41100000.
std::uint32_t encodeIbm(double v) {
  if (v == 0) return 0;
  std::uint32_t sign = v < 0 ? 0x80000000u : 0;
  double a = std::fabs(v);
  int exponent = 64;
  while (a >= 1.0) {
    a /= 16;
    ++exponent;
  }
  while (a < 1.0 / 16) {
    a *= 16;
    --exponent;
  }
  long long fraction = std::llround(a * 16777216.0);
  // A value just under 1 after normalising can round up to exactly 2^24; shifting one hex digit
  // gives 0x100000 and raises the exponent by one.
  if (fraction >= 16777216) {  // rounding carried into a new hex digit
    fraction >>= 4;
    ++exponent;
  }
  // Too large a value saturates to the largest magnitude and keeps its sign. Too small a value
  // flushes to 0 and drops its sign.
  if (exponent > 127) return sign | 0x7FFFFFFFu;
  if (exponent < 0) return 0;
  return sign | (std::uint32_t(exponent) << 24) | std::uint32_t(fraction);
}

std::uint8_t toEbcdic(char c) {
  static const std::string lower1 = "abcdefghi", lower2 = "jklmnopqr", lower3 = "stuvwxyz";
  static const std::string upper1 = "ABCDEFGHI", upper2 = "JKLMNOPQR", upper3 = "STUVWXYZ";
  auto in = [&](const std::string& s, int base) -> int {
    auto p = s.find(c);
    return p == std::string::npos ? -1 : base + static_cast<int>(p);
  };
  // Letters are found in three runs per case, each with its own starting code, so a letter's code
  // is the run's base plus its position in the run.
  for (auto [s, base] : {std::pair{lower1, 0x81}, {lower2, 0x91}, {lower3, 0xA2},
                         {upper1, 0xC1}, {upper2, 0xD1}, {upper3, 0xE2}}) {
    int code = in(s, base);
    if (code >= 0) return static_cast<std::uint8_t>(code);
  }
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(0xF0 + (c - '0'));
  switch (c) {
    case ' ': return 0x40;
    case '.': return 0x4B;
    case '<': return 0x4C;
    case '(': return 0x4D;
    case '+': return 0x4E;
    case '|': return 0x4F;
    case '!': return 0x5A;
    case '$': return 0x5B;
    case '*': return 0x5C;
    case ')': return 0x5D;
    case ';': return 0x5E;
    case '-': return 0x60;
    case '/': return 0x61;
    case ',': return 0x6B;
    case '%': return 0x6C;
    case '_': return 0x6D;
    case '>': return 0x6E;
    case '?': return 0x6F;
    case ':': return 0x7A;
    case '#': return 0x7B;
    case '@': return 0x7C;
    case '\'': return 0x7D;
    case '=': return 0x7E;
    case '"': return 0x7F;
    // Any character not listed, including tabs and non-ASCII bytes, is written as the same code as
    // a blank.
    default: return 0x40;
  }
}

namespace {
// Writes the low 16 bits high byte first, so a negative value lands as its two's complement.
void be16(std::vector<std::uint8_t>& b, std::size_t offset, int v) {
  b[offset] = static_cast<std::uint8_t>((v >> 8) & 255);
  b[offset + 1] = static_cast<std::uint8_t>(v & 255);
}
void be32(std::vector<std::uint8_t>& b, std::size_t offset, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
}  // namespace

std::vector<std::uint8_t> standardSegyBytes(const StandardSegy& s) {
  const int ns = s.samples;
  // Example: 100 samples give 240 + 400 = 640 bytes per trace, so three traces make 3600 + 1920 =
  // 5520 bytes.
  const std::size_t traceBytes = 240 + 4 * static_cast<std::size_t>(ns);
  std::vector<std::uint8_t> b(3600 + s.traces.size() * traceBytes, 0);
  for (int line = 0; line < 40; ++line) {
    // Lines past those given are blank, and each given line is cut or padded to exactly 80
    // characters.
    std::string text = line < static_cast<int>(s.textLines.size()) ? s.textLines[line] : "";
    text.resize(80, ' ');
    for (int c = 0; c < 80; ++c)
      b[line * 80 + c] = s.ebcdic ? toEbcdic(text[c]) : static_cast<std::uint8_t>(text[c]);
  }
  be16(b, 3216, s.sampleIntervalUs);
  be16(b, 3220, ns);
  be16(b, 3224, s.format);
  be16(b, 3228, 4);
  be16(b, 3254, 1);
  // Header offsets are zero-based, so h + 180 is the format's byte 181. Trace numbers and CDPs
  // count from 1, while coordinates step from their origin by the zero-based index t.
  for (std::size_t t = 0; t < s.traces.size(); ++t) {
    const std::size_t h = 3600 + t * traceBytes;
    const int number = static_cast<int>(t) + 1;
    be32(b, h + 0, number);
    be32(b, h + 20, static_cast<std::uint32_t>(s.firstCdp + number - 1));
    be16(b, h + 70, s.scalar & 0xFFFF);
    // llround then the cast to 32 bits stores a negative coordinate as its two's complement.
    be32(b, h + 80, static_cast<std::uint32_t>(std::llround(s.receiverX0 + t * s.receiverDx)));
    be32(b, h + 84, static_cast<std::uint32_t>(std::llround(s.receiverY0 + t * s.receiverDy)));
    be16(b, h + 108, s.delayMs);
    be16(b, h + 114, s.traceHeaderSamples < 0 ? ns : s.traceHeaderSamples);
    be16(b, h + 116, s.traceHeaderIntervalUs < 0 ? s.sampleIntervalUs : s.traceHeaderIntervalUs);
    be32(b, h + 180, static_cast<std::uint32_t>(std::llround(s.cdpX0 + t * s.cdpDx)));
    be32(b, h + 184, static_cast<std::uint32_t>(std::llround(s.cdpY0 + t * s.cdpDy)));
    for (int k = 0; k < ns; ++k) {
      // A trace shorter than `samples` is padded with zeros, and a longer one is cut to `samples`.
      double v = k < static_cast<int>(s.traces[t].size()) ? s.traces[t][k] : 0.0;
      std::uint32_t word;
      // Format 5 stores the float's own bit pattern; every other format code is encoded as IBM.
      if (s.format == 5) {
        float f = static_cast<float>(v);
        std::uint32_t bits;
        static_assert(sizeof bits == sizeof f);
        std::memcpy(&bits, &f, 4);
        word = bits;
      } else {
        word = encodeIbm(v);
      }
      be32(b, h + 240 + 4 * k, word);
    }
  }
  return b;
}

// The image is built before the file is opened, so an error while encoding leaves no partial file.
void writeStandardSegy(const std::string& path, const StandardSegy& file) {
  std::vector<std::uint8_t> bytes = standardSegyBytes(file);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot create " + path);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

namespace {
// Ricker wavelet with peak frequency f. It equals 1 at t = 0 and is symmetric about it.
double ricker(double t, double f) {
  double a = M_PI * f * t;
  return (1 - 2 * a * a) * std::exp(-a * a);
}
}  // namespace

std::vector<std::vector<float>> syntheticSection(int traces, int samples, int intervalMs) {
  std::vector<std::vector<float>> out(traces, std::vector<float>(samples, 0.0f));
  const double dt = intervalMs / 1000.0;
  for (int t = 0; t < traces; ++t) {
    // Four events per trace: three whose times change linearly with the trace index and one that
    // undulates as sin(t/15). At 4 ms sampling, the first event on trace 0 peaks at 0.25 s,
    // between samples 62 and 63.
    const double times[4] = {0.25 + 0.0010 * t, 0.55 + 0.0004 * t, 0.85 - 0.0008 * t,
                             1.3 + 0.06 * std::sin(t / 15.0)};
    const double amps[4] = {400, -250, 300, 200};
    for (int k = 0; k < samples; ++k) {
      double v = 0;
      for (int e = 0; e < 4; ++e) v += amps[e] * ricker(k * dt - times[e], 25);
      out[t][k] = static_cast<float>(v);
    }
  }
  return out;
}

std::vector<std::vector<float>> syntheticGather(int traces, int samples, int intervalMs,
                                                double offsetStep) {
  std::vector<std::vector<float>> out(traces, std::vector<float>(samples, 0.0f));
  const double dt = intervalMs / 1000.0;
  const double t0[4] = {0.4, 0.9, 1.4, 1.9};
  const double v[4] = {1800, 2200, 2600, 3000};
  const double amps[4] = {500, -350, 300, -250};
  for (int t = 0; t < traces; ++t) {
    const double x = t * offsetStep;
    for (int e = 0; e < 4; ++e) {
      // Hyperbolic moveout t(x) = sqrt(t0^2 + (x/v)^2). For example, the first event at an offset
      // of 1800 m has x/v = 1, so it arrives at sqrt(0.16 + 1) ≈ 1.077 s instead of 0.4 s.
      const double tx = std::sqrt(t0[e] * t0[e] + (x / v[e]) * (x / v[e]));
      for (int k = 0; k < samples; ++k)
        out[t][k] += static_cast<float>(amps[e] * ricker(k * dt - tx, 30));
    }
  }
  return out;
}

}  // namespace plotwin::testdata
