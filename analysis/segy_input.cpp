/*
 * Loads a SEG-Y file into a Gather by way of PLOTWIN's opener and trace loader, so the same files
 * open here as in PLOTWIN. It then reopens the file to read six fields from each trace header
 * directly. openSegy must run first, because its traceCount, sampleCount, traceLength and
 * bigEndian drive both the sample loading and the header seeks. Each suite::RunTimeError raised on
 * the way is thrown again as an AnalysisError that carries the path.
 */
#include "analysis/segy_input.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "common/file_stem.h"
#include "common/input_file.h"
#include "common/numbers.h"
#include "common/run_time_error.h"
#include "common/segy_layout.h"
#include "plotwin/segy_reader.h"

namespace analysis {

namespace {

namespace layout = suite::segy;

// Deleter for the unique_ptr below, so the file is closed on every way out of readSegy, thrown
// errors included.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// `byte` is the 1-based SEG-Y byte number, hence the -1. For example, the bytes 00 00 01 2C at
// byte 37 give 300 when big-endian; the same bytes read little-endian give 0x2C010000.
std::int32_t field32(const std::uint8_t* h, int byte, bool bigEndian) {
  const std::uint8_t* p = h + byte - 1;
  const std::uint32_t u = bigEndian ? (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                                       std::uint32_t{p[2]} << 8 | p[3])
                                    : (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                       std::uint32_t{p[1]} << 8 | p[0]);
  return static_cast<std::int32_t>(u);
}

// The int16 cast keeps a stored negative scalar such as -100 negative after the shift and OR have
// widened it to int.
std::int16_t field16(const std::uint8_t* h, int byte, bool bigEndian) {
  const std::uint8_t* p = h + byte - 1;
  return static_cast<std::int16_t>(bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
}

// SEG-Y's coordinate scalar: positive multiplies, negative divides, 0 is 1.
double scaled(double v, int scalar) {
  // Worked example: a distance of 6000 with scalar -100 gives 6000 / 100 = 60.
  if (scalar > 0) return v * scalar;
  if (scalar < 0) return v / -scalar;
  return v;
}

}  // namespace

// A first pass decides the method for the whole file. If any trace's offset field is nonzero,
// every trace takes |offset|, even the traces whose field is 0. Otherwise each trace takes its
// source-receiver distance, scaled by that trace's own scalar. Empty input gives an empty result.
std::vector<double> offsetsFromHeaders(const std::vector<TraceHeaderFields>& headers) {
  bool offsetField = false;
  for (const auto& h : headers) offsetField = offsetField || h.offset != 0;
  std::vector<double> out;
  for (const auto& h : headers) {
    if (offsetField) {
      out.push_back(std::fabs(static_cast<double>(h.offset)));
    } else {
      // The raw integer coordinates are subtracted before scaling; the scalar is applied once, to
      // the distance.
      const double dx = static_cast<double>(h.receiverX) - h.sourceX;
      const double dy = static_cast<double>(h.receiverY) - h.sourceY;
      out.push_back(scaled(std::sqrt(dx * dx + dy * dy), h.scalar));
    }
  }
  return out;
}

SegyInput readSegy(const std::string& path) {
  SegyInput in;
  plotwin::OpenedSegy segy;
  std::vector<std::string> memo = plotwin::initialHeaderMemo();
  try {
    suite::LoadReport report = plotwin::openSegy(path, segy, memo, plotwin::OpenEvents{});
    // A refusal, for example a file that is not SEG-Y, ends the read before any traces are loaded.
    if (report.refused())
      throw AnalysisError(path + " cannot be read: " + report.refusal());
    if (segy.traceCount > MaxOutputTraces)
      throw AnalysisError(path + " holds " + std::to_string(segy.traceCount) +
                          " traces; at most " + std::to_string(MaxOutputTraces) +
                          " are read, as many as PLOTWIN shows");
    // Only the suite's ASCII-PC-coded files that PLOTWIN classes as something other than
    // OtherSection get a kind message; standard files keep it empty.
    if (segy.coding == plotwin::Coding::AsciiPc && segy.kind != plotwin::SectionKind::OtherSection)
      in.kindMessage = plotwin::kindMessage(segy);
    // substr(6) drops the leading "......" of the kind message. So "...... is a synthetic seismic
    // section" becomes the path plus " is a synthetic seismic section, not a CMP gather".
    // ModelGather is the one kind accepted as a gather.
    if (!in.kindMessage.empty() && segy.kind != plotwin::SectionKind::ModelGather)
      in.notAGather = path + in.kindMessage.substr(6) + ", not a CMP gather";
    in.suiteFile = !segy.bigEndian;
    in.stem = suite::FileStem(path);
    // Falls back to the stem PLOTWIN derived when the path yields none.
    if (in.stem.empty()) in.stem = segy.stem;

    const int n = static_cast<int>(segy.traceCount), ns = segy.sampleCount;
    Gather& g = in.gather;
    g.sampleIntervalMs = segy.sampleInterval;
    // Every trace is sized to ns samples up front, so each copy below writes inside its trace.
    g.traces.assign(n, std::vector<float>(ns));
    auto store = std::make_unique<plotwin::TraceStore>();
    plotwin::ReferenceLevels ref;
    // Traces are numbered from 1 and loaded in batches of at most plotwin::MaxTraces; the last
    // batch takes the remainder, n - start + 1.
    for (int start = 1; start <= n; start += plotwin::MaxTraces) {
      plotwin::LoadRequest request;
      request.startTrace = start;
      request.traceCount = std::min(plotwin::MaxTraces, n - start + 1);
      // No reference level is wanted here, so ref only satisfies the call.
      request.measureReference = false;
      plotwin::loadTraces(segy, request, *store, ref);
      // Slot p holds its samples from index 1, hence the +1. Trace start + p - 1 (1-based) lands
      // at index start + p - 2; for start 1 and p 1 that is trace 0.
      for (int p = 1; p <= request.traceCount; ++p)
        std::copy(store->slot(p) + 1, store->slot(p) + 1 + ns, g.traces[start + p - 2].begin());
    }

    // The file is opened a second time, only for the trace headers.
    std::unique_ptr<std::FILE, FileCloser> f(suite::openRegularFile(path));
    std::vector<TraceHeaderFields> headers(n);
    std::uint8_t h[layout::TraceHeaderBytes];
    for (int k = 1; k <= n; ++k) {
      // traceHeaderByte gives a 1-based byte position; the -1 turns it into the 0-based offset
      // that fseeko needs.
      const long long at = layout::traceHeaderByte(k, segy.traceLength, 1) - 1;
      if (fseeko(f.get(), at, SEEK_SET) != 0 || std::fread(h, 1, sizeof h, f.get()) != sizeof h)
        throw suite::ioError(100);
      const bool be = segy.bigEndian;
      // Offset at byte 37, scalar, source X and Y at bytes 73 and 77, then receiver X and Y. The
      // initializer order must follow TraceHeaderFields' member order.
      headers[k - 1] = {field32(h, 37, be),
                        field16(h, layout::CoordinateScalar, be),
                        field32(h, 73, be),
                        field32(h, 77, be),
                        field32(h, layout::ReceiverX, be),
                        field32(h, layout::ReceiverY, be)};
    }
    g.offsets = offsetsFromHeaders(headers);
    // The interval is taken from the first two offsets; for example, offsets 0 and 60 give 60.
    // With one trace, or equal first offsets, it stays 0.
    if (n >= 2) in.traceInterval = static_cast<int>(suite::Round(std::fabs(g.offsets[1] - g.offsets[0])));
    // When the offsets give no interval, the rounded interval from PLOTWIN's reading of the file
    // is used. For example, sine sections whose offsets are all 0 get 25 this way.
    if (in.traceInterval == 0) in.traceInterval = static_cast<int>(suite::Round(segy.traceInterval));
  } catch (const suite::RunTimeError& e) {
    throw AnalysisError(path + " cannot be read: " + e.what());
  }
  return in;
}

}  // namespace analysis
