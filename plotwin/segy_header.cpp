// Opening a SEG-Y file: its headers parsed into OpenedSegy, the header
// report, and the load report of what the user is told along the way.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/convert.h"
#include "common/file_stem.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/segy_layout.h"
#include "plotwin/segy_raw.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

using suite::Round;
namespace layout = suite::segy;

namespace {

std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}


SectionKind kindOf(const std::string& line1) {
  // The suite's producers are told apart by the first characters of text
  // line 1 (the count is how many are compared).
  struct Prefix {
    const char* words;
    std::size_t count;
    SectionKind kind;
  };
  static const Prefix prefixes[] = {
      {"C01 SYNTHETIC SEISMIC SECTION", 17, SectionKind::ModelledSection},
      {"C01 SYNTHETIC CMP GATHER", 17, SectionKind::ModelGather},
      {"C01 SPECTRAL", 12, SectionKind::SingleFrequencySection},
      {"C01 SPECTRA ", 12, SectionKind::SpectraSection},
      {"C01 VELOCITY SPECTRUM", 17, SectionKind::VelocitySpectrum},
  };
  for (const Prefix& p : prefixes)
    if (chars(line1, 1, static_cast<int>(p.count)) == std::string(p.words, p.count)) return p.kind;
  return SectionKind::OtherSection;
}

// Whole traces of n samples fill the data part of the file exactly.
bool wholeTraces(long long fileSize, int n) {
  if (n <= 0) return false;
  long long data = fileSize - layout::FileHeaderBytes;
  long long length = layout::TraceHeaderBytes + 4LL * n;
  return data >= length && data % length == 0;
}

// Scales a coordinate difference the way SEG-Y defines its scalar: positive
// multiplies, negative divides, 0 counts as 1.
double scaled(double v, int scalar) {
  if (scalar > 0) return v * scalar;
  if (scalar < 0) return v / -scalar;
  return v;
}

}  // namespace

std::string chars(const std::string& line, int from, int count) {
  std::string s = line.size() >= static_cast<std::size_t>(from - 1)
                      ? line.substr(from - 1, count)
                      : std::string();
  s.resize(count, ' ');
  return s;
}

std::vector<std::string> initialHeaderMemo() {
  std::vector<std::string> memo(HeaderMemoLines);
  memo[1] = std::string(29, ' ') + "SEGY FILE INFORMATION";
  return memo;
}

std::string kindMessage(const OpenedSegy& segy) {
  switch (segy.kind) {
    case SectionKind::ModelledSection: return "...... is a synthetic seismic section";
    case SectionKind::ModelGather: return "...... is a CMP gather";
    case SectionKind::SingleFrequencySection: return "...... is a single-frequency section";
    case SectionKind::SpectraSection: return "...... is a section of spectra";
    case SectionKind::VelocitySpectrum:
      return segy.rawStack ? "...... is a velocity spectrum (Raw Stack)"
                           : "...... is a velocity spectrum";
    case SectionKind::OtherSection: return "...... is a seismic section";
  }
  return "";
}

suite::LoadReport openSegy(const std::string& path, OpenedSegy& segy,
                           std::vector<std::string>& memo, const OpenEvents& events,
                           const OpenOptions& options) {
  suite::LoadReport report(events.message);
  if (memo.size() < HeaderMemoLines) memo.resize(HeaderMemoLines);
  // The summary belongs to the file that opened; a refused file shows none.
  for (int line = 46; line <= 51; ++line) memo[line].clear();

  segy.path = path;
  segy.stem = suite::FileStem(path);
  BinaryFile file(path);
  std::uint8_t first = 0;
  file.read(0, &first, 1);
  // The binary header decides the byte order: a standard file is big-endian
  // even when its text header does not start with an EBCDIC 'C'.
  bool bigEndian = first == 195;
  if (!bigEndian && file.size() >= layout::FormatCode + 1) {
    unsigned fmtLe = file.le16(layout::FormatCode);
    unsigned fmtBe = file.be16raw(layout::FormatCode);
    if (fmtLe != 1 && fmtLe != 5 && (fmtBe == 1 || fmtBe == 5)) bigEndian = true;
  }
  // Such a file's text is EBCDIC too when it holds more EBCDIC blanks than
  // ASCII ones (many begin with an EBCDIC blank instead of the 'C').
  bool ebcdicText = first == 195;
  if (!ebcdicText && bigEndian) {
    std::vector<std::uint8_t> text = file.bytes(0, layout::TextHeaderBytes);
    ebcdicText = std::count(text.begin(), text.end(), 64) > std::count(text.begin(), text.end(), 32);
  }
  segy.coding = ebcdicText ? Coding::EbcdicIbm : Coding::AsciiPc;
  segy.kind = SectionKind::OtherSection;
  segy.rawStack = false;
  segy.distancesKnown = false;

  report.say(ebcdicText ? "Reading EBCDIC header" : "Reading ASCII header");
  if (events.showHeader) events.showHeader();

  std::vector<std::uint8_t> text = file.bytes(0, layout::TextHeaderBytes);
  const auto& table = ebcdicTable();
  for (int line = 0; line < layout::TextLines; ++line) {
    std::string s(layout::TextLineBytes, ' ');
    for (int c = 0; c < layout::TextLineBytes; ++c) {
      std::uint8_t b = text[line * layout::TextLineBytes + c];
      s[c] = ebcdicText ? table[b] : static_cast<char>(b);
    }
    memo[5 + line] = s;
    if (line < 5) segy.textLines[line] = ebcdicText ? std::string(80, ' ') : s;
  }

  if (!ebcdicText) {
    const std::string& l1 = segy.textLines[0];
    const std::string& l2 = segy.textLines[1];
    const std::string& l3 = segy.textLines[2];
    const std::string& l4 = segy.textLines[3];
    const std::string& l5 = segy.textLines[4];
    segy.kind = kindOf(l1);
    switch (segy.kind) {
      case SectionKind::ModelledSection:
        segy.modelOrWaveletName = suite::FileStem(trim(chars(l2, 5, 76)));
        segy.noiseAmplitude = chars(l4, 5, 5);
        segy.noiseCoherence = chars(l5, 5, 3);
        break;
      case SectionKind::ModelGather: {
        segy.modelOrWaveletName = suite::FileStem(trim(chars(l2, 5, 76)));
        std::string f = chars(l3, 5, 3);
        // A one-digit interval is a digit and two blanks: the first two
        // characters still hold it, so the same rule reads it. A line
        // without a number leaves the interval as it was.
        try {
          segy.traceInterval = suite::StrToInt(f[2] == ' ' ? f.substr(0, 2) : f);
        } catch (const suite::RunTimeError&) {
        }
        segy.noiseAmplitude = chars(l4, 5, 3);
        break;
      }
      case SectionKind::VelocitySpectrum:
        segy.startVelocity = chars(l3, 5, 4);
        segy.stopVelocity = chars(l3, 13, 4);
        segy.spectrumLine4 = chars(l4, 5, 3);
        segy.spectrumLine5 = chars(l5, 5, 24);
        if (chars(l2, 5, 5) == "Stack")
          segy.rawStack = false;
        else
          segy.rawStack = chars(l2, 21, 1) != " ";
        break;
      default: break;
    }
    report.say(kindMessage(segy));
  }

  segy.bigEndian = bigEndian;
  segy.coding = bigEndian ? Coding::EbcdicIbm : Coding::AsciiPc;

  auto u16 = [&](long long byte) { return bigEndian ? file.be16(byte) : int(file.le16(byte)); };
  auto i32 = [&](long long byte) { return bigEndian ? file.be32(byte) : file.le32(byte); };
  // A field of the first trace header, which needs no trace length.
  auto firstTrace = [](int field) { return static_cast<long long>(layout::FileHeaderBytes + field); };

  if (bigEndian || !options.keepSampleInterval) segy.sampleInterval = u16(layout::SampleIntervalUs) / 1000;
  int binaryNs = u16(layout::SamplesPerTrace);
  int format = u16(layout::FormatCode);
  if (format != 1 && format != 5) {
    // The message is the one students know; ending the program would lose
    // the picture already drawn, so only this file is refused.
    report.say("This data is not 32-bit: program will terminate");
    report.refuse(NotOpenedMessage);
    return report;
  }
  segy.bytesPerSample = 4;
  if (bigEndian)
    segy.sampleFormat = format == 5 ? SampleFormat::IeeeBigEndian : SampleFormat::IbmBigEndian;
  else
    segy.sampleFormat = SampleFormat::IeeeLittleEndian;

  const long long size = file.size();
  if (size < layout::FileHeaderBytes + layout::TraceHeaderBytes) {
    report.refuse("The file holds no traces: nothing can be displayed");
    return report;
  }

  segy.firstTraceNumber = i32(firstTrace(layout::CdpEnsemble));
  if (!bigEndian && segy.firstTraceNumber < 1) segy.firstTraceNumber = 1;

  int ns = binaryNs;
  int traceNs = u16(firstTrace(layout::TraceSamples));
  if (traceNs != binaryNs) {
    report.say("Number of samples in trace header will be used");
    // Real files disagree with themselves; the count that cuts the file into
    // whole traces is the one the file was written with.
    ns = (wholeTraces(size, traceNs) || !wholeTraces(size, binaryNs)) ? traceNs : binaryNs;
  }
  int traceInterval = u16(firstTrace(layout::TraceSampleIntervalUs)) / 1000;
  // A zero in the trace header means "not recorded", not a zero interval.
  if (traceInterval != segy.sampleInterval && traceInterval != 0 &&
      !(!bigEndian && options.keepSampleInterval)) {
    report.say("Sample interval in trace header will be used");
    segy.sampleInterval = traceInterval;
  }
  segy.sampleCount = ns;
  segy.traceDataLength = layout::SampleBytes * ns;
  segy.traceLength = segy.traceDataLength + layout::TraceHeaderBytes;

  if (ns < 1) {
    report.refuse("Number of samples is less than 5: check file and re-run");
    return report;
  }
  // Times are whole milliseconds: a finer interval (0.5 ms) would put every
  // time label at 0 and leave no AGC window to check against.
  if (segy.sampleInterval < 1) {
    report.refuse("The sample interval of this file is less than 1 ms: PLOTWIN cannot display it");
    return report;
  }

  if (!wholeTraces(size, ns)) {
    report.refuse("The file size is not a whole number of traces: check file");
    return report;
  }
  if (ns > MaxSamples) {
    report.refuse("This file has " + std::to_string(ns) + " samples per trace, more than the " +
        std::to_string(MaxSamples) + " PLOTWIN can display: please choose another file");
    return report;
  }
  if (!ebcdicText) report.say("bsize = " + std::to_string(size));
  segy.traceCount = (size - layout::FileHeaderBytes) / segy.traceLength;

  if (segy.traceCount < 10) {
    report.say("Only trace nos. will appear on the section, no distances (less than 10 traces).");
  } else if (segy.traceCount < 11) {
    report.say("Only trace nos. will appear on the section, no distances (less than 11 traces).");
  } else {
    auto eleventh = [&](int field) { return layout::traceHeaderByte(11, segy.traceLength, field); };
    const long long scalarByte = firstTrace(layout::CoordinateScalar);
    int scalar = bigEndian ? file.be16signed(scalarByte) : file.le16signed(scalarByte);
    long long x1 = i32(firstTrace(layout::ReceiverX)), y1 = i32(firstTrace(layout::ReceiverY));
    long long x11 = i32(eleventh(layout::ReceiverX)), y11 = i32(eleventh(layout::ReceiverY));
    if (bigEndian && x1 == 0 && y1 == 0 && x11 == 0 && y11 == 0) {
      // Many stacked sections fill the CDP coordinates instead. (In the
      // suite's own files these bytes belong to the trace's text line.)
      x1 = i32(firstTrace(layout::CdpX));
      y1 = i32(firstTrace(layout::CdpY));
      x11 = i32(eleventh(layout::CdpX));
      y11 = i32(eleventh(layout::CdpY));
    }
    segy.traceInterval = 0;
    if (x1 != 0 || y1 != 0 || x11 != 0 || y11 != 0) {
      double dx = static_cast<double>(x11 - x1), dy = static_cast<double>(y11 - y1);
      double interval = scaled(std::sqrt(dx * dx + dy * dy) / 10, scalar);
      segy.traceInterval = static_cast<double>(Round(interval * 10)) / 10;
      segy.distancesKnown = true;
    } else {
      report.say("Only trace nos. will appear on the section, no distances (no trace coordinates "
          "present).");
    }
  }

  const long long delayByte = firstTrace(layout::DelayRecordingTime);
  segy.delay = bigEndian ? file.be16(delayByte) : static_cast<int>(file.le16(delayByte));

  if (ns < 5) report.say("Number of samples is less than 5: check file and re-run");

  const bool velocity = segy.kind == SectionKind::VelocitySpectrum;
  memo[46] = "   SEG-Y file name = " + segy.stem;
  memo[47] = " No. of traces        = " + std::to_string(segy.traceCount);
  memo[48] = velocity ? " Start velocity     = " + segy.startVelocity
                      : " Trace interval       = " + suite::shortest(segy.traceInterval);
  memo[49] = velocity ? " Stop velocity      = " + segy.stopVelocity
                      : " First trace number   = " + std::to_string(segy.firstTraceNumber);
  memo[50] = " No. of Samples       = " + std::to_string(ns);
  memo[51] = (segy.kind == SectionKind::SpectraSection ? " Sample Interval (Hz) = "
                                                        : " Sample Interval (ms) = ") +
             std::to_string(segy.sampleInterval);
  return report;
}

}  // namespace plotwin
