// Byte layout of the suite's SEG-Y files, read back field by field.
#include "common/suite_segy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/tests/test_files.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

using test_files::fileBytes;
using test_files::tempDir;

// Little-endian fields of a file, by 1-based byte number as in the layout tables.
struct Bytes {
  // The whole file as raw bytes.
  std::string b;
  // Byte numbers are 1-based, as in the layout tables, hence the -1.
  int u8(int byte) const { return static_cast<unsigned char>(b[byte - 1]); }
  // Low byte first. The cast to int16 makes 0xFFFF read as -1.
  int i16(int byte) const { return static_cast<std::int16_t>(u8(byte) | u8(byte + 1) << 8); }
  // The top byte is shifted as unsigned, so a set high bit cannot overflow a signed shift.
  std::int32_t i32(int byte) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u8(byte)) | u8(byte + 1) << 8 |
                                     u8(byte + 2) << 16 | static_cast<std::uint32_t>(u8(byte + 3)) << 24);
  }
  // Reinterprets the four little-endian bytes as an IEEE single, using memcpy.
  float f32(int byte) const {
    const std::uint32_t u = static_cast<std::uint32_t>(i32(byte));
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  std::string text(int byte, int n) const { return b.substr(byte - 1, n); }
  std::string line(int n) const { return text(80 * (n - 1) + 1, 80); }
};

// Every call writes to the same file in the process's folder, so each call overwrites the last.
Bytes written(const SuiteSegyHeader& h, const std::vector<std::vector<float>>& traces) {
  const auto path = tempDir() / "out.sgy";
  writeSuiteSegy(path.string(), h, traces);
  return {fileBytes(path)};
}

// Callers pass at most 80 bytes; the rest of the line is filled with spaces.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// The result is always exactly 80 bytes: padded with spaces or cut. Multibyte text is measured in
// bytes, not characters.
TEST(SegyTextLine, PadsAndCuts) {
  const std::string eighty(80, 'x');
  EXPECT_EQ(segyTextLine(eighty), eighty);  // fills its line with no blank
  EXPECT_EQ(segyTextLine(eighty + "yz"), eighty);
  EXPECT_EQ(segyTextLine("C17"), "C17" + std::string(77, ' '));
  EXPECT_EQ(segyTextLine(""), std::string(80, ' '));
  // Text beyond ASCII is kept as bytes, counted as bytes.
  const std::string bytes = "C01 Caf\xc3\xa9 \xff";
  EXPECT_EQ(segyTextLine(bytes), bytes + std::string(80 - bytes.size(), ' '));
}

// 3200 text bytes and 400 binary bytes make 3600. One trace adds 240 header bytes plus 4 per
// sample. The text is ASCII. Bytes 3217 and 3221 hold the interval in µs (4 ms becomes 4000) and
// the sample count, and LOGTIE samples are stored unchanged.
TEST(SuiteSegy, LogtieOneTraceFile) {
  const std::vector<float> ss = {0.0f, 0.25f, -0.5f, 1000.0f, 0.0f};
  const Bytes f = written(logtieHeader("SSWELL1", 4, 5), {ss});
  ASSERT_EQ(f.b.size(), 3600u + 240 + 4 * 5);
  EXPECT_EQ(f.u8(1), 67);  // 'C', never EBCDIC's 195
  EXPECT_EQ(f.line(1), padded("C01 One-trace SEG-Y file: SSWELL1"));
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(f.line(n), padded("C0" + std::to_string(n)));
  EXPECT_EQ(f.line(6), padded("C06"));
  EXPECT_EQ(f.line(17), padded("C17"));
  EXPECT_EQ(f.line(39), padded("C39"));
  EXPECT_EQ(f.line(40), padded("C40 END OF ASCII REEL HEADER"));
  EXPECT_EQ(f.i16(3217), 4000);
  EXPECT_EQ(f.i16(3221), 5);
  EXPECT_EQ(f.i32(3601 + 80), 0);  // receiver X
  EXPECT_EQ(f.text(3601 + 160, 80), padded("Last 80 bytes of Trace Header on this line"));
  for (int j = 0; j < 5; ++j) EXPECT_EQ(f.f32(3841 + 4 * j), ss[j]);  // as stored
}

// A RAYFAN trace always holds 601 samples: 240 + 601 × 4 = 2644 bytes. Bytes t, t+16 and t+20 hold
// the 1-based trace number, and t+80 holds (k-1) × 25, here 25 for the third argument. Samples
// gain 1, so 0 becomes 1 and 0.5 becomes 1.5.
TEST(SuiteSegy, RayfanGatherSizesHeadersAndTraces) {
  const int n = 3;
  std::vector<std::vector<float>> traces(n, std::vector<float>(RayfanSegySamples, 0.0f));
  traces[2][600] = 0.5f;
  const Bytes f = written(rayfanHeader("earth", "/data/ricker30.sig", 25, 2.5, 4), traces);
  ASSERT_EQ(f.b.size(), 3600u + n * 2644);
  EXPECT_EQ(f.line(1), padded("C01 SYNTHETIC CMP GATHER: earth"));
  EXPECT_EQ(f.line(2), padded("C02 /data/ricker30.sig = Wavelet"));
  EXPECT_EQ(f.line(3), padded("C03 25"));
  EXPECT_EQ(f.line(4), padded("C04 2.5 = Noise %"));
  EXPECT_EQ(f.line(5), padded("C05 4 Inner traces muted"));
  EXPECT_EQ(f.i16(3217), 4000);
  EXPECT_EQ(f.i16(3221), 601);
  for (int k = 1; k <= n; ++k) {
    const int t = 3601 + (k - 1) * 2644;
    EXPECT_EQ(f.i32(t), k);
    EXPECT_EQ(f.i32(t + 16), k);
    EXPECT_EQ(f.i32(t + 20), k);
    EXPECT_EQ(f.i16(t + 70), 1);
    EXPECT_EQ(f.i32(t + 80), (k - 1) * 25);
    EXPECT_EQ(f.i16(t + 114), 601);
    EXPECT_EQ(f.i16(t + 116), 4000);
    const std::string text = f.text(t + 160, 80);
    EXPECT_EQ(text, "This line makes up the last 80 bytes of the trace header" + std::string(24, '*'));
    EXPECT_EQ(f.f32(t + 240), 1.0f);  // gather amplitude plus 1
  }
  EXPECT_EQ(f.f32(3601 + 2 * 2644 + 240 + 4 * 600), 1.5f);
}

// The named binary-header bytes are cleared and the other 400 checked for zero; the same is done
// for the first 160 trace-header bytes. The named values themselves are checked separately.
TEST(SuiteSegy, EveryByteNotListedIsZero) {
  const Bytes f = written(rayfanHeader("m", "w", 10, 0, 0), {std::vector<float>(601)});
  std::string bin = f.text(3201, 400);
  for (int byte : {3217, 3218, 3221, 3222, 3225, 3229, 3255}) bin[byte - 3201] = 0;
  EXPECT_EQ(bin, std::string(400, '\0'));
  EXPECT_EQ(f.i16(3225), 1);
  EXPECT_EQ(f.i16(3227), 0);
  EXPECT_EQ(f.i16(3229), 4);
  EXPECT_EQ(f.i16(3255), 1);
  std::string th = f.text(3601, 160);
  for (int byte : {1, 17, 21, 71, 115, 116, 117, 118}) th[byte - 1] = 0;
  EXPECT_EQ(th, std::string(160, '\0'));
}

// 2 ms is written as 2000 µs. The second trace starts after 3 samples (12 bytes), and its t+80
// field holds the 12 given as the trace interval. Samples gain 0.001, added in double before the
// cast to float. Peak noise is written with three decimals.
TEST(SuiteSegy, GeocastHeaderValuesAndSampleOffset) {
  const SuiteSegyHeader h = geocastHeader("basin", "/data/w.sig", 12, 0.5, 50, 2, 3);
  const Bytes f = written(h, {{5.0f, -3.0f, 0.0f}, {1.0f, 2.0f, 3.0f}});
  EXPECT_EQ(f.line(1), padded("C01 SYNTHETIC SEISMIC SECTION: basin"));
  EXPECT_EQ(f.line(2), padded("C02 /data/w.sig = Wavelet"));
  EXPECT_EQ(f.line(3), padded("C03 12 = Trace Interval (m)"));
  EXPECT_EQ(f.line(4), padded("C04 0.500 = Peak Noise"));
  EXPECT_EQ(f.line(5), padded("C05 50 = % Noise Coherence"));
  EXPECT_EQ(f.i16(3217), 2000);
  EXPECT_EQ(f.i16(3221), 3);
  EXPECT_EQ(f.text(3601 + 160, 80), padded("Last 80 bytes of Trace Header are on this line"));
  const int second = 3601 + 240 + 12;
  EXPECT_EQ(f.i32(second + 80), 12);
  EXPECT_EQ(f.f32(3841), static_cast<float>(5.0 + 0.001));
  EXPECT_EQ(f.f32(3841 + 4), static_cast<float>(-3.0 + 0.001));
}

// The line "C02 " plus the 125-byte path is cut at 80 bytes. A one-sample trace is padded to 601
// samples, and the offset is added to the padding too: 7 becomes 8 and 0 becomes 1.
TEST(SuiteSegy, LongTextsAreCutAtEightyAndShortTracesPadded) {
  const std::string longPath = "/" + std::string(120, 'p') + ".sig";
  const Bytes f = written(rayfanHeader("m", longPath, 10, 0, 0), {{7.0f}});
  EXPECT_EQ(f.line(2), ("C02 " + longPath).substr(0, 80));
  EXPECT_EQ(f.line(3), padded("C03 10"));  // the next line is untouched
  ASSERT_EQ(f.b.size(), 3600u + 2644);
  EXPECT_EQ(f.f32(3841), 8.0f);
  EXPECT_EQ(f.f32(3841 + 4), 1.0f);  // padded with zero, plus the offset
}

// A missing folder gives an I/O error that carries its own number.
TEST(SuiteSegy, CreatingInAMissingFolderIsAnIoError) {
  try {
    writeSuiteSegy((tempDir() / "missing" / "x.sgy").string(), logtieHeader("RC", 2, 1), {{0}});
    FAIL();
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "I/O error 3");
  }
}

// Values past the int16 limit throw before any file is created: 40 ms is 40000 µs, and a
// 40000-sample count is also too large. 32 ms gives 32000 µs, which fits.
TEST(SuiteSegy, ValuesBeyondTheSixteenBitFieldsAreRefusedBeforeWriting) {
  const auto path = tempDir() / "wide.sgy";
  for (const SuiteSegyHeader& h : {logtieHeader("SS", 40, 10), logtieHeader("SS", 2, 40000)}) {
    std::filesystem::remove(path);
    try {
      writeSuiteSegy(path.string(), h, {});
      ADD_FAILURE() << h.sampleIntervalUs << " " << h.samplesPerTrace;
    } catch (const RunTimeError& e) {
      EXPECT_STREQ(e.what(), "Range check error");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  const Bytes f = written(logtieHeader("SS", 32, 1), {{0}});
  EXPECT_EQ(f.i16(3217), 32000);
}

// The copy keeps the 3600-byte file header and every 240-byte trace header byte for byte. It
// writes the given samples exactly, without the 1 added by writeSuiteSegy.
TEST(SegyCopy, KeepsHeadersVerbatimAndReplacesSamples) {
  const auto src = tempDir() / "gather.sgy";
  std::vector<std::vector<float>> traces(4, std::vector<float>(601, 2.0f));
  writeSuiteSegy(src.string(), rayfanHeader("gather", "w.sig", 30, 1, 0), traces);
  const auto dst = tempDir() / "gatherM.sgy";
  SegyCopyWriter copy(src.string(), dst.string(), 601);
  for (int k = 0; k < 4; ++k) copy.addTrace(std::vector<float>(601, k == 1 ? 0.0f : -0.25f));
  copy.close();
  const Bytes a{fileBytes(src)}, b{fileBytes(dst)};
  ASSERT_EQ(a.b.size(), b.b.size());
  EXPECT_EQ(a.text(1, 3600), b.text(1, 3600));
  for (int k = 1; k <= 4; ++k) {
    const int t = 3601 + (k - 1) * 2644;
    EXPECT_EQ(a.text(t, 240), b.text(t, 240));
    EXPECT_EQ(b.f32(t + 240), k == 2 ? 0.0f : -0.25f);  // no offset added in a copy
  }
}

// The trace length comes from the caller (50 samples, 240 + 200 = 440 bytes per trace). Adding
// more traces than the source holds throws.
TEST(SegyCopy, WorksOnAFileTheSuiteDidNotWrite) {
  // 25 traces of 50 samples.
  const std::string src = "../shared/data/segy/small-ibm.sgy";
  if (!std::filesystem::exists(src)) GTEST_SKIP() << "../shared/data/segy is absent";
  const auto dst = tempDir() / "smallM.sgy";
  SegyCopyWriter copy(src, dst.string(), 50);
  for (int k = 0; k < 25; ++k) copy.addTrace(std::vector<float>(50, 1.0f));
  EXPECT_THROW(copy.addTrace(std::vector<float>(50)), RunTimeError);  // no 26th trace
  copy.close();
  const Bytes a{fileBytes(src)}, b{fileBytes(dst)};
  EXPECT_EQ(b.b.size(), 3600u + 25 * (240 + 200));
  EXPECT_EQ(a.text(1, 3600), b.text(1, 3600));
  EXPECT_EQ(a.text(3601 + 24 * 440, 240), b.text(3601 + 24 * 440, 240));
  EXPECT_EQ(b.f32(3841 + 24 * 440), 1.0f);
}

// A missing source throws in the constructor. A source with only a file header constructs, but its
// first addTrace throws because there is no trace header to copy.
TEST(SegyCopy, MissingOrHeaderlessSourceIsAnIoError) {
  const auto dst = tempDir() / "copy.sgy";
  EXPECT_THROW(SegyCopyWriter((tempDir() / "none.sgy").string(), dst.string(), 10), RunTimeError);
  const std::string headerOnlyFile = "../shared/data/segy/header-only.sgy";
  if (!std::filesystem::exists(headerOnlyFile)) GTEST_SKIP() << "../shared/data/segy is absent";
  SegyCopyWriter headerOnly(headerOnlyFile, dst.string(), 10);
  EXPECT_THROW(headerOnly.addTrace(std::vector<float>(10)), RunTimeError);
}

}  // namespace
}  // namespace suite
