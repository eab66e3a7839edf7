/*
 * Tests the spectral-file layer through its public functions. readSpectrumFile fills a SpectralSet
 * and a report of messages. computeLevels scales amplitudes so that the largest magnitude becomes
 * 1000. fileStep gives the line spacing, thin cuts the line count down to a density, and
 * spectralListLines formats the rows of the list window. Input files come from the data folder or
 * are written into a TempFolder, and saved files are read back byte for byte with readAll.
 */
#include "wavebench/spectra.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/run_time_error.h"
#include "platform/temp_folder.h"
#include "wavebench/tests/test_files.h"

namespace wavebench {
namespace {

using testing::readAll;

// The example's levels rise from 0 to 1000 and fall back, all at -90 degrees. List rows 0 to 3 are
// headings, so row 4 holds the first line: frequency 10, value 0, phase -90.
TEST(WavebenchSpectrumFile, NineLineExampleGivesStepTenAndLevels) {
  SpectrumFileResult r = readSpectrumFile("data/wavebench_example.fdt");
  ASSERT_EQ(r.set.count(), 9);
  EXPECT_TRUE(r.report.messages().empty());
  computeLevels(r.set);
  EXPECT_EQ(fileStep(r.set), 10);
  const float levels[] = {0, 300, 600, 1000, 1000, 1000, 1000, 600, 300};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(r.set.level[i], levels[i]) << i;
    EXPECT_FLOAT_EQ(r.set.phase[i], -90.0f);
  }
  EXPECT_EQ(spectralListLines(r.set)[4], "10     0     -90 ");
}

// Two halvings take place: 250 lines give 125, which is still not below 100, and then 62. The kept
// lines sit at 8, 16 ... 496 Hz, so fileStep reports 8.
TEST(WavebenchSpectrumFile, ThinningKeepsEverySecondLineWhileTooMany) {
  SpectrumFileResult r = readSpectrumFile("data/wavebench_250lines.fdt");
  ASSERT_EQ(r.set.count(), 250);
  EXPECT_TRUE(thin(r.set, 100));
  ASSERT_EQ(r.set.count(), 62);
  for (int i = 0; i < 62; ++i) EXPECT_FLOAT_EQ(r.set.frequency[i], 8.0f * (i + 1));
  EXPECT_EQ(fileStep(r.set), 8);
}

// Once the count is above the density, halving goes on while the count is still at least the
// density. 200 at 100 gives 100 and then 50. 101 gives 50 and 21 at 20 gives 10. 1001 at 150 gives
// 500, 250 and then 125. At exactly 100 against 100 nothing changes and thin returns false.
TEST(WavebenchSpectrumFile, ThinningCountsFollowTheHalvingRule) {
  struct Case { int n, m, expected; };
  for (Case c : {Case{200, 100, 50}, Case{101, 100, 50}, Case{100, 100, 100}, Case{21, 20, 10},
                 Case{1001, 150, 125}}) {
    SpectralSet s;
    s.resize(c.n);
    for (int i = 0; i < c.n; ++i) s.frequency[i] = float(i + 1);
    EXPECT_EQ(thin(s, c.m), c.n > c.m) << c.n;
    EXPECT_EQ(s.count(), c.expected) << c.n << " lines, density " << c.m;
    if (c.n == 200) {
      EXPECT_FLOAT_EQ(s.frequency.back(), 200.0f);  // the last line is kept
    }
  }
}

// One line gives its own frequency, and two lines give their gap, 25 - 10 = 15.
TEST(WavebenchSpectrumFile, StepOfShortFiles) {
  SpectralSet s;
  s.resize(1);
  s.frequency = {12};
  EXPECT_EQ(fileStep(s), 12);
  s.resize(2);
  s.frequency = {10, 25};
  EXPECT_EQ(fileStep(s), 15);
  s.resize(3);
  s.frequency = {10, 20, 32.5f};
  // With three lines the answer follows the 20 to 32.5 gap, not the mean spacing of 11.25.
  EXPECT_EQ(fileStep(s), 12);  // 12.5 rounds to even
}

// The file promises 5 lines but holds 3. This is a warning in the report, not an exception, and
// the 3 lines that were read are kept.
TEST(WavebenchSpectrumFile, ShortFileReportsTheLinesRead) {
  suite::test::TempFolder dir("wavebench");
  const std::string p = dir.write("short.fdt", "title\r\n5\r\n10 1 0\r\n20 2 0\r\n30 3 0\r\n");
  SpectrumFileResult r = readSpectrumFile(p);
  EXPECT_EQ(r.set.count(), 3);
  ASSERT_EQ(r.report.messages().size(), 1u);
  EXPECT_EQ(r.report.messages()[0], "Unexpected end of file encountered: 3 samples read, but OK to continue");
}

TEST(WavebenchSpectrumFile, ReadingRulesAndRefusals) {
  suite::test::TempFolder dir("wavebench");
  // Integers and reals, blank lines and the rest of a line ignored, LF ends.
  SpectrumFileResult r = readSpectrumFile(
      dir.write("loose.fdt", "t\n2\n\n  10.5\t1e2  -45 comment\n20 50 90 x y\n"));
  // Tabs, extra spaces, a blank line, an exponent (1e2 read as 100), text after the third number,
  // and bare LF line ends are all accepted without a message.
  ASSERT_EQ(r.set.count(), 2);
  EXPECT_FLOAT_EQ(r.set.frequency[0], 10.5f);
  EXPECT_FLOAT_EQ(r.set.amplitude[0], 100.0f);
  EXPECT_FLOAT_EQ(r.set.phase[1], 90.0f);
  EXPECT_TRUE(r.report.messages().empty());

  // An empty file and a declared count of 0 both give an empty set rather than an error.
  EXPECT_EQ(readSpectrumFile(dir.write("empty.fdt", "")).set.count(), 0);
  EXPECT_EQ(readSpectrumFile(dir.write("zero.fdt", "t\r\n0\r\n")).set.count(), 0);
  // A non-numeric field and a missing file both throw RunTimeError instead of giving a partial
  // set.
  EXPECT_THROW(readSpectrumFile(dir.write("bad.fdt", "t\r\n2\r\n10 abc 0\r\n")),
               suite::RunTimeError);
  EXPECT_THROW(readSpectrumFile(dir.path("missing.fdt")), suite::RunTimeError);

  // A file that really holds all 1002 lines it declares is still refused, with the text "Range
  // check error".
  std::string big = "t\r\n1002\r\n";
  for (int i = 0; i < 1002; ++i) big += std::to_string(i) + " 1 0\r\n";
  try {
    readSpectrumFile(dir.write("big.fdt", big));
    FAIL() << "1002 lines accepted";
  } catch (const suite::RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Range check error");
  }
}

TEST(WavebenchSpectrumFile, ValuesBeyond32BitsAreRefusedAndNeverSaved) {
  suite::test::TempFolder dir("wavebench");
  try {
    readSpectrumFile(dir.write("huge.fdt", "t\r\n2\r\n10 1 0\r\n20 1e39 0\r\n"));
    FAIL() << "1e39 accepted";
  } catch (const suite::RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Invalid numeric input: '1e39' on line 4 is beyond the range of "
                           "32-bit floating point numbers");
  }
  // A set holding NAN or INF is not saved, and the file saved before stays.
  const std::string p = dir.write("kept.fdt", "old");
  // The existing file at p must still read "old" after each refused write.
  for (float bad : {NAN, INFINITY}) {
    SpectralSet s;
    s.resize(2);
    s.frequency = {20, 40};
    s.level = {1000, bad};
    EXPECT_THROW(writeSpectrumFile(p, s), suite::RunTimeError);
  }
  EXPECT_EQ(readAll(p), "old");
}

TEST(WavebenchSpectrumFile, SaveWritesLevelsWithTwoDecimalsAndReadsBack) {
  suite::test::TempFolder dir("wavebench");
  SpectralSet s;
  s.title = "Saved";
  s.resize(2);
  s.frequency = {20, 40};
  s.amplitude = {3, 1.5f};
  s.phase = {0, -12.345f};
  computeLevels(s);
  const std::string p = dir.path("saved.fdt");
  writeSpectrumFile(p, s);
  // Saved lines are frequency, level and phase, each with two decimals, three spaces apart and
  // ended by CRLF. Amplitudes 3 and 1.5 become levels 1000 and 500, and -12.345 is written as
  // -12.35.
  EXPECT_EQ(readAll(p), "Saved\r\n2\r\n20.00   1000.00   0.00\r\n40.00   500.00   -12.35\r\n");
  SpectrumFileResult back = readSpectrumFile(p);
  computeLevels(back.set);
  // The file holds levels in its amplitude column, so recomputing the levels on reading gives the
  // same values.
  EXPECT_EQ(back.set.level, s.level);
}

// Centre 30 with a 2 Hz step gives lines up to 3 x 30 = 90 Hz, so 90 / 2 = 45 lines. At 60 Hz the
// ratio is x = 2, so the level is 1000 * 4 * e^-3, about 199.1. The list shows 1000 as "100" and
// 199.1 as "20".
TEST(WavebenchRicker, DefaultsGive45LinesPeakingAtTheCentre) {
  const SpectralSet s = rickerSpectrum(30, 2, 0, "Ricker");
  ASSERT_EQ(s.count(), 45);
  EXPECT_EQ(s.step, 2);
  EXPECT_FLOAT_EQ(s.frequency[0], 2.0f);
  EXPECT_FLOAT_EQ(s.frequency[44], 90.0f);
  EXPECT_FLOAT_EQ(s.level[14], 1000.0f);  // 30 Hz
  EXPECT_NEAR(s.level[29], 1000 * 4 * std::exp(-4.0) / std::exp(-1.0), 0.01);  // 60 Hz
  EXPECT_NEAR(s.level[29], 199.1, 0.1);
  for (float p : s.phase) EXPECT_EQ(p, 0.0f);
  const std::vector<std::string> list = spectralListLines(s);
  EXPECT_EQ(list[2], "45 Samples");
  EXPECT_EQ(list[3], "Freq Ampl Phase");
  EXPECT_EQ(list[4 + 14], "30     100     0 ");
  EXPECT_EQ(list[4 + 29], "60     20     0 ");
}

TEST(WavebenchRicker, NoLineOnTheCentreStillPeaksAt1000) {
  // 3 x 25 / 4 = 18 lines. No line lands on 25 Hz, yet the highest level is still set to exactly
  // 1000.
  const SpectralSet s = rickerSpectrum(25, 4, 90, "t");  // lines at 4, 8 ... 72 Hz
  ASSERT_EQ(s.count(), 18);
  float peak = 0;
  for (float l : s.level) peak = std::max(peak, l);
  EXPECT_FLOAT_EQ(peak, 1000.0f);
  EXPECT_FLOAT_EQ(s.phase[3], 90.0f);
}

// Each step d gives 160 / d lines running from d to 160 Hz, all at level 0 with the requested
// phase.
TEST(WavebenchUserDefined, LinesReach160HzAtLevelZero) {
  struct Case { int d, n; };
  for (Case c : {Case{2, 80}, Case{4, 40}, Case{8, 20}}) {
    const SpectralSet s = userDefinedSpectrum(c.d, 90, "u");
    ASSERT_EQ(s.count(), c.n);
    EXPECT_FLOAT_EQ(s.frequency.back(), 160.0f);
    EXPECT_FLOAT_EQ(s.frequency[0], float(c.d));
    for (int i = 0; i < s.count(); ++i) {
      EXPECT_EQ(s.level[i], 0.0f);
      EXPECT_EQ(s.phase[i], 90.0f);
    }
  }
}

// The list keeps a blank row 0 and heading rows 1 to 3, then at most 247 lines. Row 250 is
// therefore the line at 247 Hz, and lines beyond it are dropped.
TEST(WavebenchSpectralList, HoldsAtMost250Lines) {
  SpectralSet s;
  s.resize(300);
  for (int i = 0; i < 300; ++i) s.frequency[i] = float(i + 1);
  const std::vector<std::string> list = spectralListLines(s);
  ASSERT_EQ(list.size(), 251u);
  EXPECT_EQ(list[250], "247     0     0 ");
  EXPECT_EQ(list[0], "");
}

// All-zero amplitudes must give zero levels rather than a division by zero. Signs are kept: -2 is
// the largest magnitude, so it maps to -1000 and 1 maps to 500.
TEST(WavebenchLevels, FlatFileGivesZeroLevelsNotNaN) {
  SpectralSet s;
  s.resize(3);
  s.amplitude = {0, 0, 0};
  computeLevels(s);
  for (float l : s.level) EXPECT_EQ(l, 0.0f);
  s.amplitude = {-2, 1, 0.5f};
  computeLevels(s);
  EXPECT_FLOAT_EQ(s.level[0], -1000.0f);
  EXPECT_FLOAT_EQ(s.level[1], 500.0f);
}

}  // namespace
}  // namespace wavebench
