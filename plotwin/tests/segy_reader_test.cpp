/*
 * Tests the SEG-Y reader: the EBCDIC table, IBM float conversion, openSegy, loadTraces and
 * applyAgc. Test files come from two writers. suiteFile and writeSuiteSegy write files with ASCII
 * headers, and writeStandardSegy writes SEG-Y files with binary headers in several sample formats.
 * The PlotwinOpenSegy fixture clears the messages and rebuilds the header memo on each open, but
 * keeps segy between calls. Some tests rely on that: a field set beforehand survives unless the
 * open overwrites it. Files the reader declines make open return false with a message last, while
 * an unreadable or non-regular path throws RunTimeError.
 */
#include "plotwin/segy_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "common/run_time_error.h"
#include "test_files.h"

namespace plotwin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using plotwin::testing::ScratchFolder;
using testdata::StandardSegy;

// Codes with no entry in the table must read as 0, not as some fallback character.
TEST(PlotwinEbcdicTable, TranslatesTheHeaderCharactersAndNothingElse) {
  const auto& t = ebcdicTable();
  struct Case { int code; char c; } cases[] = {
      {64, ' '},  {129, 'a'}, {137, 'i'}, {145, 'j'}, {153, 'r'}, {162, 's'}, {169, 'z'},
      {193, 'A'}, {201, 'I'}, {209, 'J'}, {217, 'R'}, {226, 'S'}, {233, 'Z'}, {240, '0'},
      {249, '9'}, {75, '.'},  {79, '|'},  {90, '!'},  {94, ';'},  {96, '-'},  {97, '/'},
      {107, ','}, {111, '?'}, {122, ':'}, {125, '\''}, {127, '"'}};
  for (auto [code, c] : cases) EXPECT_EQ(t[code], c) << code;
  for (int code : {0, 32, 65, 74, 95, 98, 106, 112, 121, 128, 138, 170, 192, 202, 234, 250, 255})
    EXPECT_EQ(t[code], 0) << code;
}

TEST(PlotwinIbmFloat, KnownWords) {
  EXPECT_EQ(ibmToFloat(0xC276A000u), -118.625f);
  EXPECT_EQ(ibmToFloat(0x42640000u), 100.0f);
  EXPECT_EQ(ibmToFloat(0x41100000u), 1.0f);
  EXPECT_EQ(ibmToFloat(0x40800000u), 0.5f);
  EXPECT_EQ(ibmToFloat(0x00000000u), 0.0f);
  EXPECT_EQ(ibmToFloat(0x80000000u), 0.0f);
  // An unnormalised fraction is still exact.
  EXPECT_EQ(ibmToFloat(0x41010000u), 1.0f / 16);
}

// The seed is fixed, so every run converts the same 2000 values. Each value is a whole number
// within ±2²⁰ scaled by 2 to the power −20 … 20.
TEST(PlotwinIbmFloat, BulkConversionMatchesAnIndependentEncoder) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-20, 20);
  std::vector<std::uint8_t> bytes;
  std::vector<float> expected;
  for (int i = 0; i < 2000; ++i) {
    // Values with at most 21 significant bits survive IBM's hex normalisation exactly.
    double v = std::ldexp(std::round(mantissa(gen) * (1 << 20)), exponent(gen));
    std::uint32_t w = testdata::encodeIbm(v);
    // Bytes go in most significant first, as in a big-endian SEG-Y trace.
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<std::uint8_t>(w >> s));
    expected.push_back(static_cast<float>(v));
  }
  std::vector<float> out(expected.size());
  convertIbmSamples(bytes.data(), out.data(), out.size());
  EXPECT_EQ(out, expected);
}

// segy is a member and open() never resets it, so a test can set a field first and see whether
// openSegy keeps it.
class PlotwinOpenSegy : public ScratchFolder {
 protected:
  bool open(const std::string& file) {
    messages.clear();
    memo = initialHeaderMemo();
    // The first callback keeps every message in order. The second records that the text header was
    // shown.
    return openSegy(file, segy, memo, {[this](const std::string& m) { messages.push_back(m); },
                                       [this] { headerShown = true; }})
        .loaded();
  }
  OpenedSegy segy;
  std::vector<std::string> memo;
  std::vector<std::string> messages;
  bool headerShown = false;
};

// Twelve traces of 100 four-byte samples plus 240-byte trace headers give 640 bytes a trace, after
// the 3600-byte file header. Text line C01 lands in memo[5] and C40 in memo[44]. The file summary
// starts at memo[46].
TEST_F(PlotwinOpenSegy, SuiteFileOfTwelveTracesReportsItsTraceInterval) {
  std::string f = suiteFile("line1.sgy", 12, 100, 4, 25);
  ASSERT_TRUE(open(f));
  EXPECT_TRUE(headerShown);
  EXPECT_THAT(messages, ElementsAre("Reading ASCII header", "...... is a seismic section",
                                    "bsize = " + std::to_string(3600 + 12 * 640)));
  EXPECT_EQ(memo[1], std::string(29, ' ') + "SEGY FILE INFORMATION");
  EXPECT_EQ(memo[5].substr(0, 16), "C01 TEST SECTION");
  EXPECT_EQ(memo[44].substr(0, 28), "C40 END OF ASCII REEL HEADER");
  EXPECT_EQ(memo[46], "   SEG-Y file name = line1");
  EXPECT_EQ(memo[47], " No. of traces        = 12");
  EXPECT_EQ(memo[48], " Trace interval       = 25");
  EXPECT_EQ(memo[49], " First trace number   = 1");
  EXPECT_EQ(memo[50], " No. of Samples       = 100");
  EXPECT_EQ(memo[51], " Sample Interval (ms) = 4");
  EXPECT_EQ(segy.coding, Coding::AsciiPc);
  EXPECT_EQ(segy.traceLength, 640);
  EXPECT_TRUE(segy.distancesKnown);
}

// traceInterval is set before the open: nine traces give no coordinates, so the memo shows the
// earlier 7.5 instead of a new value.
TEST_F(PlotwinOpenSegy, ShortFilesGetTraceNumbersOnlyAndKeepThePreviousInterval) {
  segy.traceInterval = 7.5;
  ASSERT_TRUE(open(suiteFile("nine.sgy", 9)));
  EXPECT_EQ(messages.back(),
            "Only trace nos. will appear on the section, no distances (less than 10 traces).");
  EXPECT_EQ(memo[48], " Trace interval       = 7.5");
  EXPECT_FALSE(segy.distancesKnown);

  // Ten traces have no eleventh header to read coordinates from.
  ASSERT_TRUE(open(suiteFile("ten.sgy", 10)));
  EXPECT_THAT(messages.back(), HasSubstr("no distances (less than 11 traces)"));
  EXPECT_FALSE(segy.distancesKnown);
}

// The last argument of suiteFile gives the trace interval. At 0 the headers carry no coordinates,
// so the interval reads 0 and distances stay off.
TEST_F(PlotwinOpenSegy, NoCoordinatesMeansNoDistances) {
  ASSERT_TRUE(open(suiteFile("flat.sgy", 12, 100, 4, 0)));
  EXPECT_EQ(messages.back(),
            "Only trace nos. will appear on the section, no distances (no trace coordinates "
            "present).");
  EXPECT_EQ(segy.traceInterval, 0);
  EXPECT_FALSE(segy.distancesKnown);
}

// The kind comes from the first text line. A word that only starts with SPECTRA, as in the last
// case, falls back to a seismic section.
TEST_F(PlotwinOpenSegy, KindComesFromTextLineOne) {
  struct Case { std::string line1; SectionKind kind; std::string message; } cases[] = {
      {"C01 SYNTHETIC SEISMIC SECTION: m1", SectionKind::ModelledSection,
       "...... is a synthetic seismic section"},
      {"C01 SYNTHETIC CMP GATHER: g1", SectionKind::ModelGather, "...... is a CMP gather"},
      {"C01 SPECTRAL AM SECTION", SectionKind::SingleFrequencySection,
       "...... is a single-frequency section"},
      {"C01 SPECTRA AMPLITUDE", SectionKind::SpectraSection, "...... is a section of spectra"},
      {"C01 VELOCITY SPECTRUM", SectionKind::VelocitySpectrum, "...... is a velocity spectrum"},
      {"C01 One-trace SEG-Y file: SSwell", SectionKind::OtherSection,
       "...... is a seismic section"},
      {"C01 SPECTRAXYZ", SectionKind::OtherSection, "...... is a seismic section"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(open(suiteFile("k.sgy", 12, 20, 4, 25, c.line1)));
    EXPECT_EQ(segy.kind, c.kind) << c.line1;
    // messages[0] is the header line, so the kind message is always at index 1.
    EXPECT_EQ(messages[1], c.message) << c.line1;
  }
}

TEST_F(PlotwinOpenSegy, GatherFieldsAndIntervalFromLineThree) {
  struct Case { std::string line3; double interval; } cases[] = {
      {"C03 25", 25}, {"C03 100", 100}, {"C03 5", 5}};
  for (const auto& c : cases) {
    suite::SuiteSegyHeader h = suite::rayfanHeader("g1", "/data/w/ricker30.sig", 25, 5, 2);
    h.lines[2] = c.line3;
    suite::writeSuiteSegy(path("g1.sgy"), h, std::vector<std::vector<float>>(4));
    ASSERT_TRUE(open(path("g1.sgy")));
    EXPECT_EQ(segy.kind, SectionKind::ModelGather);
    EXPECT_EQ(segy.traceInterval, c.interval) << c.line3;
    EXPECT_EQ(segy.modelOrWaveletName, "ricker30");
    EXPECT_EQ(segy.noiseAmplitude, "5 =");
  }
}

TEST_F(PlotwinOpenSegy, VelocitySpectrumFields) {
  suite::SuiteSegyHeader h;
  h.lines = {"C01 VELOCITY SPECTRUM", "C02 Stack of gather g1", "C03 1500    4000",
             "C04 10%", "C05 Semblance of 5 samples"};
  h.sampleIntervalUs = 4000;
  h.samplesPerTrace = 10;
  suite::writeSuiteSegy(path("v.sgy"), h, std::vector<std::vector<float>>(12));
  ASSERT_TRUE(open(path("v.sgy")));
  EXPECT_FALSE(segy.rawStack);
  EXPECT_EQ(segy.startVelocity, "1500");
  EXPECT_EQ(segy.stopVelocity, "4000");
  EXPECT_EQ(memo[48], " Start velocity     = 1500");
  EXPECT_EQ(memo[49], " Stop velocity      = 4000");

  h.lines[1] = "C02 Raw gather g1   x";  // character 21 not a blank
  suite::writeSuiteSegy(path("v.sgy"), h, std::vector<std::vector<float>>(12));
  ASSERT_TRUE(open(path("v.sgy")));
  EXPECT_TRUE(segy.rawStack);
  EXPECT_EQ(messages[1], "...... is a velocity spectrum (Raw Stack)");
}

StandardSegy standardFile(int traces, int ns, int format = 1) {
  StandardSegy s;
  s.textLines = {"C 1 CLIENT: TEST, LINE 7", "C 2 (IBM) 100% = OK?"};
  s.samples = ns;
  s.format = format;
  s.scalar = -100;
  s.receiverDx = 1250;
  s.firstCdp = 875;
  s.delayMs = 4;
  for (int t = 0; t < traces; ++t) {
    std::vector<float> tr(ns);
    for (int k = 0; k < ns; ++k) tr[k] = static_cast<float>((k % 7 - 3) * 0.375 * (t + 1));
    s.traces.push_back(tr);
  }
  return s;
}

// An EBCDIC file with nothing unusual yields the header message alone.
TEST_F(PlotwinOpenSegy, StandardIbmFile) {
  testdata::writeStandardSegy(path("std.sgy"), standardFile(12, 50));
  ASSERT_TRUE(open(path("std.sgy")));
  EXPECT_THAT(messages, ElementsAre("Reading EBCDIC header"));
  EXPECT_EQ(memo[5].substr(0, 24), "C 1 CLIENT: TEST, LINE 7");
  EXPECT_EQ(memo[6].substr(0, 20), "C 2 (IBM) 100% = OK?");
  EXPECT_EQ(segy.coding, Coding::EbcdicIbm);
  EXPECT_EQ(segy.sampleFormat, SampleFormat::IbmBigEndian);
  EXPECT_EQ(memo[47], " No. of traces        = 12");
  EXPECT_EQ(memo[48], " Trace interval       = 12.5");
  EXPECT_EQ(memo[49], " First trace number   = 875");
  EXPECT_EQ(memo[50], " No. of Samples       = 50");
  EXPECT_EQ(memo[51], " Sample Interval (ms) = 4");
  EXPECT_EQ(segy.delay, 4);
  EXPECT_TRUE(segy.distancesKnown);
}

// A positive scalar multiplies, 0 counts as 1 and a negative one divides. The interval is kept to
// one decimal: 1234 / 100 = 12.34 reads 12.3.
TEST_F(PlotwinOpenSegy, CoordinateScalarAsSegyDefinesIt) {
  struct Case { int scalar; double dx; double interval; } cases[] = {
      {1, 25, 25},         {0, 25, 25},      {2, 25, 50},
      {-10, 25, 2.5},      {-100, 1234, 12.3},
      // 50 m over ten traces in centimetres: differences beyond 32-bit squares.
      {-100, 5000, 50}};
  for (const auto& c : cases) {
    StandardSegy s = standardFile(11, 10);
    s.scalar = c.scalar;
    s.receiverDx = c.dx;
    testdata::writeStandardSegy(path("s.sgy"), s);
    ASSERT_TRUE(open(path("s.sgy")));
    EXPECT_DOUBLE_EQ(segy.traceInterval, c.interval) << c.scalar << " " << c.dx;
  }
}

// With zero receiver coordinates, the CDP steps give the interval as √(12² + 16²) = 20.
TEST_F(PlotwinOpenSegy, CdpCoordinatesWhenReceiversAreZero) {
  StandardSegy s = standardFile(11, 10);
  s.scalar = 1;
  s.receiverDx = 0;
  s.cdpDx = 12;
  s.cdpDy = 16;
  testdata::writeStandardSegy(path("cdp.sgy"), s);
  ASSERT_TRUE(open(path("cdp.sgy")));
  EXPECT_EQ(segy.traceInterval, 20);
  EXPECT_TRUE(segy.distancesKnown);
}

// Format 5 opens as IEEE. The integer formats 2, 3 and 8 are declined after the header message,
// and the memo summary stays empty.
TEST_F(PlotwinOpenSegy, FormatFiveIsReadAndOtherCodesAreRefused) {
  testdata::writeStandardSegy(path("ieee.sgy"), standardFile(3, 20, 5));
  ASSERT_TRUE(open(path("ieee.sgy")));
  EXPECT_EQ(segy.sampleFormat, SampleFormat::IeeeBigEndian);

  for (int format : {2, 3, 8}) {
    testdata::writeStandardSegy(path("int.sgy"), standardFile(3, 20, format));
    EXPECT_FALSE(open(path("int.sgy"))) << format;
    EXPECT_THAT(messages, ElementsAre("Reading EBCDIC header",
                                      "This data is not 32-bit: program will terminate",
                                      NotOpenedMessage))
        << format;
    EXPECT_EQ(memo[46], "") << format;
  }
}

// Bytes 3220–3221 are the binary header's big-endian samples-per-trace field. The trace header's
// count is used only when the file size agrees with it. With 462 claimed but 75 stored, the size
// decides, as for the f3 crop files.
TEST_F(PlotwinOpenSegy, TraceHeaderSampleCountThatFitsTheFileWins) {
  // The binary header says 1000, the traces hold 1001: the trace header wins.
  StandardSegy s = standardFile(2, 1001);
  std::vector<std::uint8_t> b = testdata::standardSegyBytes(s);
  b[3220] = 1000 >> 8;
  b[3221] = 1000 & 255;
  std::ofstream(path("a.sgy"), std::ios::binary).write(reinterpret_cast<char*>(b.data()), b.size());
  ASSERT_TRUE(open(path("a.sgy")));
  EXPECT_THAT(messages, ::testing::Contains("Number of samples in trace header will be used"));
  EXPECT_EQ(segy.sampleCount, 1001);
  EXPECT_EQ(segy.traceLength, 240 + 4 * 1001);

  // A trace header that disagrees with the file loses, though its message shows.
  s = standardFile(4, 75);
  s.traceHeaderSamples = 462;
  testdata::writeStandardSegy(path("b.sgy"), s);
  ASSERT_TRUE(open(path("b.sgy")));
  EXPECT_THAT(messages, ::testing::Contains("Number of samples in trace header will be used"));
  EXPECT_EQ(segy.sampleCount, 75);
  EXPECT_EQ(segy.traceCount, 4);
}

// A trace-header interval of 0 leaves the binary header's 4 ms. A value of 2000 µs replaces it
// with 2 ms.
TEST_F(PlotwinOpenSegy, TraceHeaderIntervalOfZeroIsNotRecorded) {
  StandardSegy s = standardFile(2, 10);
  s.traceHeaderIntervalUs = 0;
  testdata::writeStandardSegy(path("z.sgy"), s);
  ASSERT_TRUE(open(path("z.sgy")));
  EXPECT_EQ(segy.sampleInterval, 4);
  s.traceHeaderIntervalUs = 2000;
  testdata::writeStandardSegy(path("z.sgy"), s);
  ASSERT_TRUE(open(path("z.sgy")));
  EXPECT_THAT(messages, ::testing::Contains("Sample interval in trace header will be used"));
  EXPECT_EQ(segy.sampleInterval, 2);
}

// The text header is ASCII, yet the binary header and samples stay big-endian IBM.
TEST_F(PlotwinOpenSegy, BigEndianFileWithAnAsciiHeader) {
  StandardSegy s = standardFile(3, 20);
  s.ebcdic = false;
  s.textLines[0] = " plain ASCII header";
  testdata::writeStandardSegy(path("be.sgy"), s);
  ASSERT_TRUE(open(path("be.sgy")));
  EXPECT_EQ(messages[0], "Reading ASCII header");
  EXPECT_TRUE(segy.bigEndian);
  EXPECT_EQ(segy.sampleFormat, SampleFormat::IbmBigEndian);
  EXPECT_EQ(segy.sampleCount, 20);
  EXPECT_EQ(segy.traceCount, 3);
}

TEST_F(PlotwinOpenSegy, BigEndianFileWhoseEbcdicHeaderStartsWithABlank) {
  StandardSegy s = standardFile(3, 20);
  s.textLines[0] = " C 1 CLIENT: TEST";  // an EBCDIC blank first, not the 'C'
  testdata::writeStandardSegy(path("bl.sgy"), s);
  ASSERT_TRUE(open(path("bl.sgy")));
  EXPECT_EQ(messages[0], "Reading EBCDIC header");
  EXPECT_EQ(memo[5].substr(0, 17), " C 1 CLIENT: TEST");
  EXPECT_EQ(segy.kind, SectionKind::OtherSection);
  EXPECT_EQ(segy.sampleCount, 20);
}

// 2500 samples a trace is the most accepted and 500 µs is below the 1 ms minimum. A file 7 bytes
// short of whole traces is declined. A 3-byte file is too short even for the text header, so it
// throws instead of being declined, as a missing file does.
TEST_F(PlotwinOpenSegy, BadFilesAreRefusedOrEndTheCommand) {
  testdata::writeStandardSegy(path("long.sgy"), standardFile(1, 2501));
  EXPECT_FALSE(open(path("long.sgy")));
  EXPECT_THAT(messages.back(), HasSubstr("2501 samples per trace"));
  testdata::writeStandardSegy(path("ok.sgy"), standardFile(1, 2500));
  EXPECT_TRUE(open(path("ok.sgy")));

  StandardSegy fine = standardFile(3, 10);
  fine.sampleIntervalUs = 500;
  testdata::writeStandardSegy(path("fine.sgy"), fine);
  EXPECT_FALSE(open(path("fine.sgy")));
  EXPECT_THAT(messages.back(), HasSubstr("less than 1 ms"));
  EXPECT_EQ(memo[46], "");

  testdata::writeStandardSegy(path("none.sgy"), standardFile(0, 10));
  EXPECT_FALSE(open(path("none.sgy")));
  EXPECT_THAT(messages.back(), HasSubstr("no traces"));

  std::vector<std::uint8_t> b = testdata::standardSegyBytes(standardFile(3, 10));
  b.resize(b.size() - 7);
  std::ofstream(path("cut.sgy"), std::ios::binary).write(reinterpret_cast<char*>(b.data()), b.size());
  EXPECT_FALSE(open(path("cut.sgy")));
  EXPECT_THAT(messages.back(), HasSubstr("not a whole number of traces"));

  std::ofstream(path("tiny.sgy"), std::ios::binary) << "C 1";
  // The catch block checks the message and rethrows, so EXPECT_THROW still sees the type.
  EXPECT_THROW(
      try { open(path("tiny.sgy")); } catch (const suite::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "I/O error 100");
        throw;
      },
      suite::RunTimeError);
  EXPECT_THROW(
      try { open(path("missing.sgy")); } catch (const suite::RunTimeError& e) {
        EXPECT_STREQ(e.what(), "I/O error 2");
        throw;
      },
      suite::RunTimeError);
}

// The warning about fewer than 5 samples is the last message, yet the file still opens.
TEST_F(PlotwinOpenSegy, FewerThanFiveSamplesIsReportedButOpens) {
  ASSERT_TRUE(open(suiteFile("s4.sgy", 12, 4)));
  EXPECT_EQ(messages.back(), "Number of samples is less than 5: check file and re-run");
}

class PlotwinLoadTraces : public PlotwinOpenSegy {};

// In this suite file, sample k of trace t holds t × 1000 + k − 1. The reference is trace 16 of the
// file, outside the shown traces 3 to 14: its maximum is 16009 and its mean is (16000 + 16009) / 2
// = 16004.5. The progress callback runs once for this load.
TEST_F(PlotwinLoadTraces, ReferenceTraceAndDisplayedRange) {
  ASSERT_TRUE(open(suiteFile("r.sgy", 20, 10)));
  TraceStore store;
  ReferenceLevels ref;
  int ticks = 0;
  loadTraces(segy, {3, 12, true, 0, 15}, store, ref, [&] { ++ticks; });
  // Trace 16 is the reference: samples 16000..16009.
  EXPECT_DOUBLE_EQ(ref.maxAbs, 16009);
  EXPECT_DOUBLE_EQ(ref.meanAbs, 16004.5);
  EXPECT_EQ(store.at(1, 1), 3000);   // slot 1 = trace 3, sample 1
  EXPECT_EQ(store.at(12, 10), 14009);
  EXPECT_EQ(ticks, 1);

  // Fewer than 16 traces: the last is the reference; without measuring,
  // the levels stay.
  ASSERT_TRUE(open(suiteFile("r5.sgy", 5, 10)));
  loadTraces(segy, {1, 5, false, 0, 15}, store, ref);
  EXPECT_DOUBLE_EQ(ref.maxAbs, 16009);
  loadTraces(segy, {1, 5, true, 0, 15}, store, ref);
  EXPECT_DOUBLE_EQ(ref.maxAbs, 5009);
}

// Exact equality holds because the samples from standardFile are multiples of 0.375.
TEST_F(PlotwinLoadTraces, StandardSamplesConvertExactly) {
  for (int format : {1, 5}) {
    StandardSegy s = standardFile(3, 20, format);
    testdata::writeStandardSegy(path("f.sgy"), s);
    ASSERT_TRUE(open(path("f.sgy")));
    TraceStore store;
    ReferenceLevels ref;
    loadTraces(segy, {1, 3, true, 0, 15}, store, ref);
    for (int t = 0; t < 3; ++t)
      for (int k = 0; k < 20; ++k) ASSERT_EQ(store.at(t + 1, k + 1), s.traces[t][k]) << format;
  }
}

// Sparse files: the trace count is taken from the size, so it must not wrap.
TEST_F(PlotwinOpenSegy, TraceCountsBeyond32BitsAreCountedWhole) {
  struct Case { long long traces; const char* line; };
  for (const Case& c : {Case{(1LL << 31), " No. of traces        = 2147483648"},
                        Case{(1LL << 32) + 12, " No. of traces        = 4294967308"}}) {
    const std::string f = suiteFile("huge.sgy", 12, 5);
    std::error_code ec;
    std::filesystem::resize_file(f, 3600 + c.traces * (240 + 4 * 5), ec);
    if (ec) GTEST_SKIP() << "no sparse file of " << c.traces << " traces here: " << ec.message();
    ASSERT_TRUE(open(f));
    EXPECT_EQ(segy.traceCount, c.traces);
    EXPECT_EQ(memo[47], c.line);
    std::filesystem::remove(f);
  }
}

// A FIFO opened for reading would block until a writer came, and /dev/zero never ends. Each path
// must throw before any read. If open returns at all, the test fails.
TEST_F(PlotwinOpenSegy, FoldersDevicesAndPipesAreRefusedWithoutWaiting) {
  const std::string fifo = path("pipe.sgy");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& p : {fifo, std::string("/dev/zero"), folder()}) {
    try {
      open(p);
      ADD_FAILURE() << p;
    } catch (const suite::RunTimeError& e) {
      EXPECT_THAT(e.what(), ::testing::AnyOf(HasSubstr("is not a regular file"),
                                             HasSubstr("is a folder, not a file")))
          << p;
    }
  }
}

// NaN, infinities and IBM words beyond the 32-bit range load as 0 and are
// counted once, so AGC and the exported trace stay numbers.
TEST_F(PlotwinLoadTraces, SamplesThatAreNotFiniteLoadAsZeroAndAreCounted) {
  suite::SuiteSegyHeader h;
  h.lines = {"C01 TEST SECTION", "C02", "C03", "C04", "C05"};
  h.sampleIntervalUs = 4000;
  h.samplesPerTrace = 6;
  std::vector<std::vector<float>> data(2, std::vector<float>{1, 2, 3, 4, 5, 6});
  data[0][2] = NAN;
  data[1][0] = INFINITY;
  data[1][5] = -INFINITY;
  suite::writeSuiteSegy(path("nan.sgy"), h, data);
  ASSERT_TRUE(open(path("nan.sgy")));
  TraceStore store;
  ReferenceLevels ref;
  // The return value counts the three samples that are not finite. Trace 2 loses both infinities,
  // so its largest remaining value is 5.
  EXPECT_EQ(loadTraces(segy, {1, 2, true, 50, 3}, store, ref), 3);
  EXPECT_EQ(ref.maxAbs, 5);  // the reference, trace 2, measured without its infinities
  for (int t = 1; t <= 2; ++t)
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(std::isfinite(store.at(t, k))) << t << " " << k;
  EXPECT_EQ(store.at(1, 3), 0.0f);
  EXPECT_EQ(nonFiniteSamplesMessage(4),
            "4 samples are not a number (NaN or infinite) in this file and shown as 0");
  EXPECT_EQ(nonFiniteSamplesMessage(1),
            "1 sample is not a number (NaN or infinite) in this file and shown as 0");

  std::vector<std::uint8_t> b = testdata::standardSegyBytes(standardFile(2, 10));
  // The word at 3600 + 240 + 4 is trace 1, sample 2. The 0x7F byte puts the word's exponent at its
  // highest, which gives a value too large for a float.
  for (int i = 0; i < 4; ++i) b[3600 + 240 + 4 + i] = i == 0 ? 0x7F : 0xFF;  // trace 1, sample 2
  std::ofstream(path("ibm.sgy"), std::ios::binary).write(reinterpret_cast<char*>(b.data()), b.size());
  ASSERT_TRUE(open(path("ibm.sgy")));
  EXPECT_EQ(loadTraces(segy, {1, 1, false, 0, 15}, store, ref), 1);
  EXPECT_EQ(store.at(1, 2), 0.0f);
}

// applyAgc works on samples 1 to n, so index 0 is never touched. The settings given are percent,
// window and level.
TEST(PlotwinAgc, ZeroPercentLeavesTheTraceAlone) {
  std::vector<float> x = {0, 1.25f, -3.5f, 7.75f};
  auto before = x;
  applyAgc(x.data(), 3, {0, 15, 10});
  EXPECT_EQ(x, before);
}

// At 100 percent, each sample becomes round(sample × level / mean of |x| over the 15 samples
// centred on it). The check covers samples 8 to 53, where the whole window fits inside the trace.
// Every output sample is a whole number.
TEST(PlotwinAgc, FullGainScalesByLevelOverWindowMeanAndRounds) {
  const int ns = 60;
  std::vector<float> x(ns + 1, 0.0f);
  for (int k = 1; k <= ns; ++k) x[k] = static_cast<float>((k % 5 + 1) * (k % 2 ? 1 : -1) * 3.3);
  auto original = x;
  const double level = 2 * 7.0;
  applyAgc(x.data(), ns, {100, 15, level});
  for (int k = 8; k <= ns - 7; ++k) {
    double sum = 0;
    for (int j = k - 7; j <= k + 7; ++j) sum += std::fabs(original[j]);
    double expected = std::nearbyint(original[k] * level / (sum / 15));
    EXPECT_EQ(x[k], expected) << k;
  }
  for (int k = 1; k <= ns; ++k) EXPECT_EQ(x[k], std::nearbyint(x[k])) << k;

  // Half and half: the rounded mean of raw and gained values.
  std::vector<float> y = original;
  applyAgc(y.data(), ns, {50, 15, level});
  double sum = 0;
  for (int j = 23; j <= 37; ++j) sum += std::fabs(original[j]);
  EXPECT_EQ(y[30], std::nearbyint(0.5 * original[30] * level / (sum / 15) + 0.5 * original[30]));
}

// Found by fuzzing: a level near the float limit lifted a sample to infinity.
TEST(PlotwinAgc, GainNeverLiftsASampleBeyondTheFloatRange) {
  // Each case puts level / window mean far above 1, so an unclamped product would exceed the float
  // range.
  constexpr float top = std::numeric_limits<float>::max();
  struct Case { std::vector<float> x; double level; };
  for (const Case& c : {Case{{0, 3e38f, 0, 0}, 6e38}, Case{{0, -3e38f, 1e-30f, 0, 2e38f}, 6.8e38},
                        Case{{0, 1e20f, 1e20f, 1e20f}, 1e30}}) {
    std::vector<float> x = c.x;
    applyAgc(x.data(), static_cast<int>(x.size()) - 1, {100, 3, c.level});
    for (std::size_t k = 1; k < x.size(); ++k) {
      EXPECT_TRUE(std::isfinite(x[k])) << k;
      EXPECT_LE(std::fabs(x[k]), top);
    }
  }
}

// An all-zero window has mean 0. The trace must stay at zero, with no division by it.
TEST(PlotwinAgc, SilentTraceStaysSilent) {
  std::vector<float> x(31, 0.0f);
  applyAgc(x.data(), 30, {100, 15, 0});
  for (float v : x) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace plotwin
