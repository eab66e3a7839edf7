// The convolution, its scaling and alignment, and the four output files.
#include "logtie/seismogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "common/signal_file.h"
#include "common/suite_segy.h"
#include "logtie/tests/test_files.h"
#include "common/run_time_error.h"

namespace logtie {
namespace {

// A zero-phase wavelet of 25 samples, peak 1000 at index 12 (time zero).
std::vector<float> zeroPhase25() {
  // Taps are symmetric about index 12, which the tests mark as time zero by passing -12 as the
  // first sample, so a lone spike comes back as 1000 flanked by -400 and then -100.
  std::vector<float> w(25, 0.0f);
  w[12] = 1000;
  w[11] = w[13] = -400;
  w[10] = w[14] = -100;
  return w;
}

// Index of the first largest signed value, so a deeper trough never wins and ties go to the lowest
// index.
int argPeak(const std::vector<float>& s) {
  return static_cast<int>(std::max_element(s.begin(), s.end()) - s.begin());
}

TEST(Seismogram, SingleReflectionPeaksOneSampleBelowIt) {
  std::vector<float> rc(126, 0.0f);
  const int m = 40;
  rc[m] = 0.2f;
  // nss is 126 + 25 - 1 = 150 while the buffer keeps its fixed 4001 entries; the full convolution
  // peaks at 40 + 12 = 52, and the expected peak is at 41, one below the reflection.
  const Seismogram s = computeSeismogram(rc, zeroPhase25(), -12);
  EXPECT_EQ(s.nss, 150);
  EXPECT_EQ(s.samples.size(), 4001u);
  EXPECT_EQ(argPeak(s.samples), m + 1);
  EXPECT_FLOAT_EQ(s.samples[m + 1], 1000.0f);
  EXPECT_FLOAT_EQ(s.samples[m], -400.0f);
  EXPECT_FLOAT_EQ(s.samples[m + 2], -400.0f);
  EXPECT_FALSE(s.flat);

  // A wavelet one sample before time zero is not shifted at all.
  std::vector<float> early = {-400, 1000, -400};
  EXPECT_EQ(argPeak(computeSeismogram(rc, early, -1).samples), m + 1);
}

TEST(Seismogram, WaveletFromTimeZeroIsNotShifted) {
  std::vector<float> rc(20, 0.0f);
  rc[5] = -0.1f;
  rc[9] = 0.05f;
  const std::vector<float> w = {1000, 500, -250};
  const Seismogram s = computeSeismogram(rc, w, 0);
  EXPECT_EQ(s.nss, 22);
  // full: -100, -50, 25 from 5; 50, 25, -12.5 from 9; peak magnitude 100.
  EXPECT_FLOAT_EQ(s.samples[5], -1000.0f);
  EXPECT_FLOAT_EQ(s.samples[6], -500.0f);
  EXPECT_FLOAT_EQ(s.samples[7], 250.0f);
  EXPECT_FLOAT_EQ(s.samples[9], 500.0f);
  EXPECT_FLOAT_EQ(s.samples[11], -125.0f);
  // Index 4 lies before the first reflection and index 22 equals nss, one past the last output
  // sample, so both stay zero.
  EXPECT_EQ(s.samples[4], 0.0f);
  EXPECT_EQ(s.samples[22], 0.0f);
}

TEST(Seismogram, OppositePolarityGivesTheExactNegative) {
  std::vector<float> rc = {0, 0.13f, -0.07f, 0.02f, 0, -0.21f, 0.11f};
  std::vector<float> w = zeroPhase25(), neg = w;
  for (float& v : neg) v = -v;
  const Seismogram a = computeSeismogram(rc, w, -12), b = computeSeismogram(rc, neg, -12);
  // Exact equality holds because negating every tap negates every product and leaves the peak
  // magnitude, and so the scale factor, unchanged.
  for (int k = 0; k < a.nss; ++k) EXPECT_EQ(a.samples[k], -b.samples[k]) << k;
}

TEST(Seismogram, NoImpedanceChangeGivesAFlatSeismogram) {
  // 50 + 25 - 1 = 74 samples; with no nonzero coefficient there is no peak to scale by, and the
  // result is marked flat with every sample zero.
  const Seismogram s = computeSeismogram(std::vector<float>(50, 0.0f), zeroPhase25(), -12);
  EXPECT_TRUE(s.flat);
  EXPECT_EQ(s.nss, 74);
  for (float v : s.samples) ASSERT_EQ(v, 0.0f);
}

TEST(Seismogram, MoreThanTheCapacityIsARangeError) {
  // 3977 + 25 - 1 = 4001 fills the capacity exactly, and one more coefficient would need 4002.
  EXPECT_EQ(computeSeismogram(std::vector<float>(3977, 0.1f), zeroPhase25(), -12).nss, 4001);
  EXPECT_THROW(computeSeismogram(std::vector<float>(3978, 0.1f), zeroPhase25(), -12),
               suite::RunTimeError);
}

// Reads a written signal file back with the suite's reader (LOGTIE's rules
// rescale, so the text is checked too).
struct SignalText {
  std::vector<std::string> lines;
};

// Splits on CR LF only; a last fragment without CR LF fails the test and is dropped.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ended with CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// 3600 bytes of file header and 240 of trace header put the first sample at byte 3840; the bytes
// are copied in the machine's own order.
float sampleAt(const std::string& segy, int index) {
  float v;
  std::memcpy(&v, segy.data() + 3840 + 4 * index, 4);
  return v;
}

int int16At(const std::string& segy, int offset) {
  return static_cast<unsigned char>(segy[offset]) | static_cast<unsigned char>(segy[offset + 1])
                                                        << 8;
}

// Transit time 70 at sample 60 in an otherwise constant log gives coefficients of opposite sign at
// 60 and 61; the peak appears at text sample 61 but at SEG-Y sample 60, because the SEG-Y trace
// starts one entry later.
TEST(OutputFiles, TheFourFilesOfTheExampleLog) {
  test::TempFolder dir;
  WellLog log;
  log.wellTitle = "Well_99-33";
  log.startTwt = 1280;
  log.owtInterval = 2;
  log.transitTime.assign(126, 80.0f);
  log.density.assign(126, 2.2f);
  log.transitTime[60] = 70.0f;
  computeImpedanceAndRc(log);
  const Seismogram s = computeSeismogram(log.rc, zeroPhase25(), -12);
  ASSERT_EQ(s.nss, 150);
  writeOutputFiles(dir.folder(), log, s, 4, -12);

  const std::vector<std::string> ss = splitLines(dir.read("SSWell_99-33.sig"));
  ASSERT_EQ(ss.size(), 3u + 138);
  EXPECT_EQ(ss[0], "SSWell_99-33");
  EXPECT_EQ(ss[1], "4");
  EXPECT_EQ(ss[2], " 138 1280");
  EXPECT_EQ(ss[3 + 61], " 1.00000000000000E+0003");

  const std::vector<std::string> rc = splitLines(dir.read("RCWell_99-33.sig"));
  ASSERT_EQ(rc.size(), 3u + 126);
  EXPECT_EQ(rc[2], " 126 1280");
  EXPECT_EQ(rc[3], " 0.00000000000000E+0000");

  // One trace: 3600 + 240 + 4 x ns bytes; the SS trace is seismogram[1 .. nss].
  const std::string ssy = dir.read("SSWell_99-33.sgy"), rcy = dir.read("RCWell_99-33.sgy");
  ASSERT_EQ(ssy.size(), 3600u + 240 + 4 * 150);
  ASSERT_EQ(rcy.size(), 3600u + 240 + 4 * 126);
  EXPECT_EQ(ssy.substr(0, 80), suite::segyTextLine("C01 One-trace SEG-Y file: SSWell_99-33"));
  EXPECT_EQ(rcy.substr(80, 3), "C02");
  // SEG-Y binary header fields: sample interval in microseconds at byte 3216 and samples per trace
  // at 3220; the trace header holds its own count at byte 114 and receiver X at byte 80.
  EXPECT_EQ(int16At(ssy, 3216), 4000);
  EXPECT_EQ(int16At(ssy, 3220), 150);
  EXPECT_EQ(int16At(rcy, 3600 + 114), 126);
  EXPECT_EQ(ssy.substr(3680, 4), std::string(4, '\0')) << "receiver X 0";
  EXPECT_EQ(sampleAt(ssy, 60), 1000.0f);
  EXPECT_EQ(sampleAt(ssy, 149), 0.0f) << "the zero entry after the seismogram";
  EXPECT_EQ(sampleAt(rcy, 59), log.rc[60]);
  EXPECT_EQ(sampleAt(rcy, 125), 0.0f) << "the zero entry after the series";

  // The seismogram file reads back as a wavelet of the log's interval.
  std::vector<std::string> messages;
  // Read with the 4-ms wavelet rules, the two-way start of 1280 ms becomes first sample 1280 / 4 =
  // 320.
  const suite::WaveletResult back =
      suite::readWavelet(dir.folder() + "SSWell_99-33.sig", suite::logtieWaveletRules(4),
                         [&](const std::string& m) { messages.push_back(m); });
  ASSERT_TRUE(back.wavelet);
  EXPECT_EQ(back.wavelet->samples.size(), 138u);
  EXPECT_EQ(back.wavelet->firstSample, 320);
  EXPECT_TRUE(messages.empty());
}

TEST(OutputFiles, WaveletStartingAfterTimeZeroAddsTheZerosAfterTheSeismogram) {
  test::TempFolder dir;
  WellLog log;
  log.wellTitle = "W";
  log.transitTime.assign(10, 80.0f);
  log.density.assign(10, 2.2f);
  log.density[4] = 2.5f;
  computeImpedanceAndRc(log);
  // A two-tap wavelet first sampled at 3, after time zero, turns 10 coefficients into 11 samples,
  // yet the text file holds 14 ending in zeros.
  const Seismogram s = computeSeismogram(log.rc, std::vector<float>{1000, 300}, 3);
  writeOutputFiles(dir.folder(), log, s, 4, 3);
  const std::vector<std::string> ss = splitLines(dir.read("SSW.sig"));
  EXPECT_EQ(ss[2], "  14    0");
  ASSERT_EQ(ss.size(), 3u + 14);
  EXPECT_EQ(ss.back(), " 0.00000000000000E+0000");
}

TEST(OutputFiles, FilesSavedLines) {
  // The folder is joined to the prefix and title exactly as given, so it needs its trailing
  // separator.
  EXPECT_EQ(filesSavedLines("/d/", "W7"),
            (std::vector<std::string>{
                "Seismogram saved in /d/SSW7.sig", "             and in /d/SSW7.sgy  (SEG-Y)",
                "RC Series saved in /d/RCW7.sig", "            and in /d/RCW7.sgy  (SEG-Y)"}));
}

}  // namespace
}  // namespace logtie
