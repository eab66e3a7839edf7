/*
 * Turns a SuiteSegyHeader into the three byte blocks of the suite's SEG-Y form and writes files
 * from them through an AtomicFile. Each block starts as a zeroed vector, and the put helpers store
 * little-endian integers, IEEE floats and blank-padded 80-byte text at the offsets from
 * segy_layout.h. SuiteSegyWriter writes the text and binary headers in its constructor, then each
 * addTrace fills one reused buffer with a trace header and samples. SegyCopyWriter instead copies
 * the source's first 3600 bytes and each source trace header. Both expect construction, then
 * addTrace calls, then close(), which commits; addTrace after close throws I/O error 103.
 */
#include "common/suite_segy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/atomic_file.h"
#include "common/format.h"
#include "common/input_file.h"
#include "common/segy_layout.h"
#include "common/run_time_error.h"

namespace suite {

namespace {

// Low byte first; only the low 16 bits of v are kept, so -1 is stored as FF FF.
void put16(std::uint8_t* p, int v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void put32(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// The float's bit pattern is copied and split by shifts, so the bytes come out little-endian
// whatever the host's byte order.
void putFloat(std::uint8_t* p, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void putText(std::uint8_t* p, std::string_view text) {
  const std::string line = segyTextLine(text);
  std::memcpy(p, line.data(), 80);
}

// Samples as IEEE little-endian, exactly ns of them (zeros after the span).
// The bias is added in double and rounded to 32 bits once.
void putSamples(std::vector<std::uint8_t>& buf, std::size_t at, std::span<const float> samples,
                int ns, double bias) {
  const int given = static_cast<int>(samples.size());
  for (int j = 0; j < ns; ++j) {
    // Padding also gets the bias: a GEOCAST trace shorter than ns ends in samples of 0.001, and a
    // RAYFAN one in 1.0.
    const double v = j < given ? samples[j] : 0.0;
    putFloat(buf.data() + at + 4 * j, static_cast<float>(v + bias));
  }
}

}  // namespace

// A shorter text keeps its characters and is padded with blanks, while a longer one loses
// everything past byte 80, so putText can always copy 80 bytes.
std::string segyTextLine(std::string_view text) {
  std::string line(text.substr(0, 80));
  line.resize(80, ' ');
  return line;
}

SuiteSegyHeader geocastHeader(const std::string& modelName, const std::string& waveletPath,
                              int traceInterval, double peakNoise, double coherencePercent,
                              int outputIntervalMs, int samplesPerTrace) {
  SuiteSegyHeader h;
  h.lines = {"C01 SYNTHETIC SEISMIC SECTION: " + modelName,
             "C02 " + waveletPath + " = Wavelet",
             "C03 " + std::to_string(traceInterval) + " = Trace Interval (m)",
             "C04 " + fixed(peakNoise, 3) + " = Peak Noise",
             "C05 " + shortest(coherencePercent) + " = % Noise Coherence"};
  // Milliseconds to microseconds: 4 ms gives 4000, while 33 ms gives 33000, beyond the 16-bit
  // field, and the writer's constructor throws a range check error.
  h.sampleIntervalUs = outputIntervalMs * 1000;
  h.samplesPerTrace = samplesPerTrace;
  h.traceInterval = traceInterval;
  h.traceText = "Last 80 bytes of Trace Header are on this line";
  h.sampleBias = 0.001;
  return h;
}

SuiteSegyHeader rayfanHeader(const std::string& modelStem, const std::string& waveletPath,
                             int traceInterval, double noisePercent, int mutedInnerTraces) {
  SuiteSegyHeader h;
  h.lines = {"C01 SYNTHETIC CMP GATHER: " + modelStem,
             "C02 " + waveletPath.substr(0, 80) + " = Wavelet",
             "C03 " + std::to_string(traceInterval),
             "C04 " + shortest(noisePercent) + " = Noise %",
             "C05 " + std::to_string(mutedInnerTraces) + " Inner traces muted"};
  h.sampleIntervalUs = RayfanSegyIntervalUs;
  h.samplesPerTrace = RayfanSegySamples;
  h.traceInterval = traceInterval;
  // The 56-character sentence plus 24 asterisks fills the 80-byte field exactly.
  h.traceText = "This line makes up the last 80 bytes of the trace header" + std::string(24, '*');
  h.sampleBias = 1.0;
  return h;
}

SuiteSegyHeader logtieHeader(const std::string& stem, int intervalMs, int samplesPerTrace) {
  SuiteSegyHeader h;
  h.lines = {"C01 One-trace SEG-Y file: " + stem, "C02", "C03", "C04", "C05"};
  h.sampleIntervalUs = intervalMs * 1000;
  h.samplesPerTrace = samplesPerTrace;
  // A zero trace interval puts receiver X at 0 for every trace; sampleBias keeps its default 0, so
  // samples are written as given.
  h.traceInterval = 0;
  h.traceText = "Last 80 bytes of Trace Header on this line";
  return h;
}

std::vector<std::uint8_t> segyTextHeader(const SuiteSegyHeader& h) {
  std::vector<std::uint8_t> b(SegyTextHeaderBytes);
  for (int n = 1; n <= 40; ++n) {
    std::string text;
    if (n <= 5)
      text = h.lines[n - 1];
    else if (n < 10)
      text = "C0" + std::to_string(n);
    else if (n < 40)
      text = "C" + std::to_string(n);
    else
      text = "C40 END OF ASCII REEL HEADER";
    putText(b.data() + 80 * (n - 1), text);
  }
  return b;
}

std::vector<std::uint8_t> segyBinaryHeader(const SuiteSegyHeader& h) {
  using namespace segy;
  // Only these five fields are set; every other byte of the 400 stays zero.
  std::vector<std::uint8_t> b(BinaryHeaderBytes);
  put16(&b[binaryOffset(SampleIntervalUs)], h.sampleIntervalUs);
  put16(&b[binaryOffset(SamplesPerTrace)], h.samplesPerTrace);
  put16(&b[binaryOffset(FormatCode)], 1);         // 32-bit floating point
  put16(&b[binaryOffset(SortingCode)], 4);        // horizontally stacked
  put16(&b[binaryOffset(MeasurementSystem)], 1);  // metres
  return b;
}

std::vector<std::uint8_t> segyTraceHeader(const SuiteSegyHeader& h, int traceNumber) {
  using namespace segy;
  // The trace number fills the sequence, source point and CDP fields, and receiver X is (n - 1) *
  // interval, so trace 11 at 25 m gets 250. Fields not set here stay zero.
  std::vector<std::uint8_t> b(TraceHeaderBytes);
  put32(&b[traceOffset(TraceSequence)], traceNumber);
  put32(&b[traceOffset(EnergySourcePoint)], traceNumber);
  put32(&b[traceOffset(CdpEnsemble)], traceNumber);
  put16(&b[traceOffset(CoordinateScalar)], 1);
  put32(&b[traceOffset(ReceiverX)], (traceNumber - 1) * h.traceInterval);
  put16(&b[traceOffset(TraceSamples)], h.samplesPerTrace);
  put16(&b[traceOffset(TraceSampleIntervalUs)], h.sampleIntervalUs);
  putText(&b[traceOffset(TraceText)], h.traceText);
  return b;
}

namespace {
// The interval and the sample count live in signed 16-bit fields; a value
// that does not fit would be read back as another number.
const SuiteSegyHeader& fitting(const SuiteSegyHeader& h) {
  if (h.sampleIntervalUs < 0 || h.sampleIntervalUs > 32767 || h.samplesPerTrace < 0 ||
      h.samplesPerTrace > 32767)
    throw rangeCheckError();
  return h;
}
}  // namespace

SuiteSegyWriter::SuiteSegyWriter(const std::string& path, const SuiteSegyHeader& header)
    : header_(fitting(header)), f_(std::make_unique<AtomicFile>(path)) {
  const auto text = segyTextHeader(header_);
  const auto binary = segyBinaryHeader(header_);
  f_->write(text.data(), text.size());
  f_->write(binary.data(), binary.size());
  // One buffer of 240 + 4 ns bytes serves every trace: each addTrace overwrites all 240 header
  // bytes and all ns samples, so nothing carries over from the previous trace.
  buffer_.resize(SegyTraceHeaderBytes +
                 4 * static_cast<std::size_t>(std::max(0, header_.samplesPerTrace)));
}

SuiteSegyWriter::~SuiteSegyWriter() = default;

void SuiteSegyWriter::addTrace(std::span<const float> samples) {
  // f_ is null only after close() has moved it out, which gives I/O error 103.
  if (!f_) throw ioError(103);
  // The count is incremented before the header is built, so the first trace is numbered 1.
  ++traces_;
  const auto th = segyTraceHeader(header_, traces_);
  std::memcpy(buffer_.data(), th.data(), th.size());
  putSamples(buffer_, SegyTraceHeaderBytes, samples, header_.samplesPerTrace, header_.sampleBias);
  f_->write(buffer_.data(), buffer_.size());
}

void SuiteSegyWriter::close() {
  // Moving f_ out makes a second close() do nothing; a writer destroyed without close() destroys
  // its AtomicFile uncommitted.
  if (auto f = std::move(f_)) f->commit();
}

void writeSuiteSegy(const std::string& path, const SuiteSegyHeader& header,
                    const std::vector<std::vector<float>>& traces) {
  SuiteSegyWriter w(path, header);
  // If addTrace throws, w is destroyed without close() and nothing is committed.
  for (const auto& t : traces) w.addTrace(t);
  w.close();
}

SegyCopyWriter::SegyCopyWriter(const std::string& sourcePath, const std::string& path,
                               int samplesPerTrace)
    : ns_(std::max(0, samplesPerTrace)) {
  src_ = openRegularFile(sourcePath);
  std::vector<std::uint8_t> head(SegyFileHeaderBytes);
  // A throwing constructor never runs the destructor, so the source opened above must be closed
  // here before the exception goes on. The output file is created only once all 3600 header bytes
  // have been read.
  try {
    if (std::fread(head.data(), 1, head.size(), src_) != head.size())
      throw ioError(100);  // read beyond end of file
    f_ = std::make_unique<AtomicFile>(path);
    f_->write(head.data(), head.size());
  } catch (...) {
    std::fclose(src_);
    src_ = nullptr;
    throw;
  }
  // ns_ is clamped at 0, so a negative count gives traces of 240 header bytes alone.
  buffer_.resize(SegyTraceHeaderBytes + 4 * static_cast<std::size_t>(ns_));
}

SegyCopyWriter::~SegyCopyWriter() {
  if (src_) std::fclose(src_);
}

void SegyCopyWriter::addTrace(std::span<const float> samples) {
  if (!f_ || !src_) throw ioError(103);
  // The source's next trace: its header is copied, its samples replaced.
  const long at =
      SegyFileHeaderBytes + static_cast<long>(traces_) * static_cast<long>(buffer_.size());
  // Trace k (counted from 0) starts at 3600 + k * (240 + 4 ns): with ns 500 the third trace's
  // header is at 3600 + 2 * 2240 = 8080. Seeking each time makes the read position independent of
  // earlier reads.
  if (std::fseek(src_, at, SEEK_SET) != 0 ||
      std::fread(buffer_.data(), 1, SegyTraceHeaderBytes, src_) != SegyTraceHeaderBytes)
    throw ioError(100);
  ++traces_;
  // No bias is added here: samples are written as given, padded with zeros or cut to ns.
  putSamples(buffer_, SegyTraceHeaderBytes, samples, ns_, 0.0);
  f_->write(buffer_.data(), buffer_.size());
}

void SegyCopyWriter::close() {
  // The source is closed and nulled first, so the destructor does not close it a second time.
  if (src_) std::fclose(src_);
  src_ = nullptr;
  if (auto f = std::move(f_)) f->commit();
}

}  // namespace suite
