// Writing the suite's own SEG-Y form: a 3200-byte ASCII text header (40
// lines of 80 bytes), a 400-byte binary header, then per trace 240 header
// bytes and ns samples. Integers little-endian, samples IEEE 32-bit
// little-endian, every byte not set is zero. The producers (GEOCAST, RAYFAN,
// LOGTIE) differ only in the values of SuiteSegyHeader, built by the
// functions below; PLOTWIN's muted copy is written by SegyCopyWriter.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/segy_layout.h"

namespace suite {

class AtomicFile;

constexpr int SegyTextHeaderBytes = segy::TextHeaderBytes;
constexpr int SegyFileHeaderBytes = segy::FileHeaderBytes;  // text and binary header
constexpr int SegyTraceHeaderBytes = segy::TraceHeaderBytes;

// One 80-byte text line: the text cut to 80 bytes, padded with blanks.
std::string segyTextLine(std::string_view text);

struct SuiteSegyHeader {
  std::array<std::string, 5> lines;  // text lines 1..5 (cut at 80 when written)
  int sampleIntervalUs = 0;          // binary bytes 3217-3218 and trace bytes 117-118
  int samplesPerTrace = 0;           // ns: bytes 3221-3222 and trace bytes 115-116
  int traceInterval = 0;             // receiver X = (trace number - 1) * traceInterval
  std::string traceText;             // trace bytes 161-240
  double sampleBias = 0;             // added to every sample as it is written
};

// GEOCAST section: "C01 SYNTHETIC SEISMIC SECTION: " + modelName, wavelet path,
// trace interval (m), peak noise (3 decimals), coherence % (shortest form);
// samples get +0.001.
SuiteSegyHeader geocastHeader(const std::string& modelName, const std::string& waveletPath,
                              int traceInterval, double peakNoise, double coherencePercent,
                              int outputIntervalMs, int samplesPerTrace);

// RAYFAN gather: 601 samples of 4000 us; samples get +1.0.
constexpr int RayfanSegySamples = 601;
constexpr int RayfanSegyIntervalUs = 4000;
SuiteSegyHeader rayfanHeader(const std::string& modelStem, const std::string& waveletPath,
                             int traceInterval, double noisePercent, int mutedInnerTraces);

// LOGTIE one-trace file ("SS" or "RC" + well name): receiver X 0, samples as stored.
SuiteSegyHeader logtieHeader(const std::string& stem, int intervalMs, int samplesPerTrace);

// The header blocks as bytes (exposed for tests).
std::vector<std::uint8_t> segyTextHeader(const SuiteSegyHeader& h);    // 3200 bytes
std::vector<std::uint8_t> segyBinaryHeader(const SuiteSegyHeader& h);  // 400 bytes
std::vector<std::uint8_t> segyTraceHeader(const SuiteSegyHeader& h, int traceNumber);  // 240

// Writes a file trace by trace, so a long synthesis can write as it goes,
// through an AtomicFile: close() puts it in place, and a writer destroyed
// without close() leaves the previous file as it was. Creating or writing
// the file throws the run time's ioError; an interval or
// sample count beyond the 16-bit fields (over 32767) throws "Range check
// error" before the file is created.
class SuiteSegyWriter {
 public:
  SuiteSegyWriter(const std::string& path, const SuiteSegyHeader& header);
  ~SuiteSegyWriter();
  SuiteSegyWriter(const SuiteSegyWriter&) = delete;
  SuiteSegyWriter& operator=(const SuiteSegyWriter&) = delete;

  // The next trace (numbered from 1): exactly ns samples are written, a
  // shorter span is padded with zeros, a longer one cut.
  void addTrace(std::span<const float> samples);
  int tracesWritten() const { return traces_; }
  void close();

 private:
  SuiteSegyHeader header_;
  std::unique_ptr<AtomicFile> f_;
  int traces_ = 0;
  std::vector<std::uint8_t> buffer_;
};

// A whole file at once.
void writeSuiteSegy(const std::string& path, const SuiteSegyHeader& header,
                    const std::vector<std::vector<float>>& traces);

// PLOTWIN's muted copy: bytes 1-3600 of the source and each trace's 240
// header bytes verbatim, with new samples (IEEE little-endian). ns is the
// source's samples per trace. A source that cannot be read, or has fewer
// traces than are added, throws the run time's ioError.
class SegyCopyWriter {
 public:
  SegyCopyWriter(const std::string& sourcePath, const std::string& path, int samplesPerTrace);
  ~SegyCopyWriter();
  SegyCopyWriter(const SegyCopyWriter&) = delete;
  SegyCopyWriter& operator=(const SegyCopyWriter&) = delete;

  void addTrace(std::span<const float> samples);
  int tracesWritten() const { return traces_; }
  void close();

 private:
  std::FILE* src_ = nullptr;
  std::unique_ptr<AtomicFile> f_;
  int ns_ = 0;
  int traces_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace suite
