// Reading SEG-Y files for display: the suite's own little-endian form and
// standard big-endian files (EBCDIC text, IBM or IEEE samples). Opening reads
// only the headers; the samples are loaded into the TraceStore when drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/load_report.h"

namespace plotwin {

enum class Coding { EbcdicIbm, AsciiPc };

enum class SectionKind {
  ModelledSection,
  ModelGather,
  SingleFrequencySection,
  SpectraSection,
  VelocitySpectrum,
  OtherSection
};

// How the samples are stored on disk.
enum class SampleFormat { IbmBigEndian, IeeeBigEndian, IeeeLittleEndian };

constexpr int MaxTraces = 500;
constexpr int MaxSamples = 2500;

struct OpenedSegy {
  std::string path;
  std::string stem;
  Coding coding = Coding::AsciiPc;
  SectionKind kind = SectionKind::OtherSection;
  bool rawStack = false;
  int sampleInterval = 0;  // ms (Hz for a section of spectra)
  int sampleCount = 0;
  int bytesPerSample = 4;
  int traceDataLength = 0;
  int traceLength = 0;
  long long traceCount = 0;  // 64-bit: a file of short traces may hold over 2^31
  int firstTraceNumber = 0;
  double traceInterval = 0;
  int delay = 0;
  std::array<std::string, 5> textLines;  // lines 1..5, 80 characters each
  std::string modelOrWaveletName;
  std::string noiseAmplitude;
  std::string noiseCoherence;
  std::string startVelocity, stopVelocity;
  std::string spectrumLine4, spectrumLine5;

  // Beyond the header fields: how to read the file back.
  SampleFormat sampleFormat = SampleFormat::IeeeLittleEndian;
  bool bigEndian = false;       // binary fields big-endian
  bool distancesKnown = false;  // traceInterval came from trace coordinates
};

// Characters from..from + count - 1 (1-based) of a text-header line,
// blank-padded when the line is shorter.
std::string chars(const std::string& line, int from, int count);

// The header report memo: 63 lines, line 1 its heading.
constexpr int HeaderMemoLines = 63;
std::vector<std::string> initialHeaderMemo();

// Code page 037 for the characters a text header uses; everything else 0.
const std::array<char, 256>& ebcdicTable();

// IBM System/360 single precision (as a big-endian 32-bit word already put
// into host order) to IEEE single precision.
float ibmToFloat(std::uint32_t ibm);
// n samples of 4 bytes each, big-endian IBM words, to floats.
void convertIbmSamples(const std::uint8_t* bytes, float* out, std::size_t n);
void convertIeeeBigEndianSamples(const std::uint8_t* bytes, float* out, std::size_t n);
void convertIeeeLittleEndianSamples(const std::uint8_t* bytes, float* out, std::size_t n);

// What the open command shows along the way: each message of the report at
// once (the header report window appears between them), and that window.
struct OpenEvents {
  suite::Say message;
  std::function<void()> showHeader;
};

// Said after "This data is not 32-bit: program will terminate": the program
// goes on without the file.
inline constexpr const char* NotOpenedMessage =
    "PLOTWIN displays 32-bit floating-point samples only (format codes 1 and 5): "
    "this file was not opened, and PLOTWIN carries on";

struct OpenOptions {
  // A checked mute schedule keeps the sample interval of the gather it was
  // made for.
  bool keepSampleInterval = false;
};

// Reads the headers of `path` into `segy` and the header report lines into
// `memo` (63 lines); the report says whether the file can be drawn, and why
// not. Fields not read keep their values (the trace interval of a short file
// stays as before). A file that cannot be opened or is too short for a field
// throws the run time's I/O error.
suite::LoadReport openSegy(const std::string& path, OpenedSegy& segy,
                           std::vector<std::string>& memo, const OpenEvents& events,
                           const OpenOptions& options = {});

// The message naming the file's kind ("...... is a CMP gather").
std::string kindMessage(const OpenedSegy& segy);

// 501 x 2501 single-precision samples: slots 1..500 hold the displayed
// traces, samples 1..ns the trace; slot 0 and sample 0 are unused.
class TraceStore {
 public:
  static constexpr int Slots = MaxTraces + 1;
  static constexpr int Samples = MaxSamples + 1;
  TraceStore() : data_(static_cast<std::size_t>(Slots) * Samples, 0.0f) {}
  float* slot(int p) { return data_.data() + static_cast<std::size_t>(p) * Samples; }
  const float* slot(int p) const { return data_.data() + static_cast<std::size_t>(p) * Samples; }
  float& at(int p, int k) { return slot(p)[k]; }
  float at(int p, int k) const { return slot(p)[k]; }

 private:
  std::vector<float> data_;
};

struct ReferenceLevels {
  double meanAbs = 0;
  double maxAbs = 0;
};

struct AgcParameters {
  int percent = 0;  // 0: none
  int window = 15;
  double level = 0;  // 2 x mean absolute amplitude of the reference trace
};

// Gain control of samples 1..ns of one trace, in place; every output is a
// whole number.
void applyAgc(float* x, int ns, const AgcParameters& agc);

struct LoadRequest {
  int startTrace = 1;
  int traceCount = 1;
  bool measureReference = true;
  int agcPercent = 0;
  int agcWindow = 15;
};

// Loads the displayed traces into slots 1..n (and the reference trace, when
// asked, measuring it into `ref` first). progress(step) is called every tenth
// trace. Samples that are not finite are loaded as 0; the result is their
// number among the displayed traces. Throws the run time's I/O error when the file cannot be read.
long long loadTraces(const OpenedSegy& segy, const LoadRequest& request, TraceStore& store,
                     ReferenceLevels& ref, const std::function<void()>& everyTenthTrace = {});

// What PLOTWIN says once when a load replaced samples that are not finite.
std::string nonFiniteSamplesMessage(long long count);

}  // namespace plotwin
