/*
 * Tests the spectrum code on pure sine traces from testing::sineSection. It checks traceSpectrum's
 * peak bin, amplitude, power and phase, and that singleFrequencyTrace is largest at the sine's own
 * frequency. It also checks that singleFrequencyFile refuses frequencies outside 1 Hz to Nyquist,
 * and the header columns PLOTWIN reads. Finally, written spectrum files are read back through
 * readSegy with the kind message PLOTWIN gives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/segy_input.h"
#include "test_gathers.h"

namespace analysis {
namespace {

// Returns the first maximum; with spectra binned every 1 Hz, the index is the frequency in Hz.
std::size_t peakIndex(const std::vector<float>& v) {
  return static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
}

TEST(SpectrumTest, SinePeaksAtItsFrequencyWithItsAmplitude) {
  struct Case {
    double dt;
    double hz;
    int samples;
  } cases[] = {{4, 30, 500}, {2, 17, 1000}, {1, 125, 700}, {4, 7, 601}};
  for (const Case& c : cases) {
    const Gather g = testing::sineSection(1, c.samples, c.dt, c.hz, 50);
    const auto a = traceSpectrum(g.traces[0], c.dt, SpectrumKind::Amplitude);
    EXPECT_EQ(a.size(), static_cast<std::size_t>(500 / c.dt) + 1);
    EXPECT_EQ(peakIndex(a), static_cast<std::size_t>(c.hz)) << c.hz << " Hz at " << c.dt << " ms";
    // A sine of amplitude 50 must read back as about 50 at its own bin.
    EXPECT_NEAR(a[static_cast<std::size_t>(c.hz)], 50, 1.5);
    const auto p = traceSpectrum(g.traces[0], c.dt, SpectrumKind::Power);
    EXPECT_EQ(peakIndex(p), static_cast<std::size_t>(c.hz));
    // At the peak, power must equal the amplitude squared, within 1.
    EXPECT_NEAR(p[static_cast<std::size_t>(c.hz)], a[static_cast<std::size_t>(c.hz)] * a[static_cast<std::size_t>(c.hz)], 1);
  }
}

TEST(SpectrumTest, PhaseOfASineAndACosine) {
  Gather g = testing::sineSection(1, 500, 4, 25, 1);
  // sin(wt) = cos(wt - 90 degrees).
  EXPECT_NEAR(traceSpectrum(g.traces[0], 4, SpectrumKind::Phase)[25], -90, 0.5);
  // Overwriting the trace with a cosine of the same frequency must move the phase to 0.
  for (int k = 0; k < 500; ++k) g.traces[0][k] = static_cast<float>(std::cos(2 * M_PI * 25 * k * 0.004));
  EXPECT_NEAR(traceSpectrum(g.traces[0], 4, SpectrumKind::Phase)[25], 0, 0.5);
}

TEST(SpectrumTest, SingleFrequencyLargestAtTheSinesFrequency) {
  const Gather g = testing::sineSection(3, 500, 4, 30, 50);
  auto meanOf = [&](int hz) {
    const auto t = singleFrequencyTrace(g.traces[0], 4, hz, SpectrumKind::Amplitude);
    double s = 0;
    // Only samples 100 to 399 of the 500 are averaged, leaving out both ends of the trace.
    for (int k = 100; k < 400; ++k) s += t[k];
    return s / 300;
  };
  const double at30 = meanOf(30);
  EXPECT_NEAR(at30, 50, 1);
  for (int hz : {5, 10, 20, 25, 35, 40, 60, 90, 125}) EXPECT_LT(meanOf(hz), at30) << hz << " Hz";
}

TEST(SpectrumTest, FilesRefuseAFrequencyAboveNyquist) {
  const Gather g = testing::sineSection(2, 200, 4, 30, 1);
  // At 4 ms the Nyquist frequency is 1000 / (2 * 4) = 125 Hz, so 125 is accepted; 126, 0 and -5
  // must each throw, with the valid range in the message.
  EXPECT_NO_THROW(singleFrequencyFile(g, SpectrumKind::Amplitude, 125, "s", 25));
  for (int hz : {126, 0, -5}) {
    try {
      singleFrequencyFile(g, SpectrumKind::Amplitude, hz, "s", 25);
      ADD_FAILURE() << hz;
    } catch (const AnalysisError& e) {
      EXPECT_NE(std::string(e.what()).find("1 Hz to 125 Hz"), std::string::npos) << e.what();
    }
  }
}

// What PLOTWIN reads from each file: the kind, and the characters its
// title box takes from text line 1.
TEST(SpectrumTest, HeaderLinesAsPlotwinReadsThem) {
  const Gather g = testing::sineSection(2, 200, 4, 30, 1);
  struct Case {
    SpectrumKind kind;
    const char* code;
  } cases[] = {{SpectrumKind::Amplitude, "AM"}, {SpectrumKind::Power, "PO"}, {SpectrumKind::Phase, "PH"}};
  for (const Case& c : cases) {
    const std::string l1 = spectraFile(g, c.kind, "sine", 25).header.lines[0];
    EXPECT_EQ(l1.substr(0, 12), "C01 SPECTRA ");
    // The kind code sits at columns 15-16 in a spectra file but at 13-14 in a single-frequency
    // file. The frequency sits at 28-31, left-justified in four characters.
    EXPECT_EQ(l1.substr(15, 2), c.code);
    const SpectrumFile f = singleFrequencyFile(g, c.kind, 30, "sine", 25);
    EXPECT_EQ(f.header.lines[0].substr(0, 12), "C01 SPECTRAL");
    EXPECT_EQ(f.header.lines[0].substr(13, 2), c.code);
    EXPECT_EQ(f.header.lines[0].substr(28, 4), "30  ");
    EXPECT_EQ(f.header.sampleIntervalUs, 4000);
  }
  const SpectrumFile s = spectraFile(g, SpectrumKind::Amplitude, "sine", 25);
  // A spectra file's sample interval of 1000 stands for 1 Hz per sample, while a single-frequency
  // file keeps the data's 4000 µs.
  EXPECT_EQ(s.header.sampleIntervalUs, 1000);  // 1 Hz
  EXPECT_EQ(s.header.samplesPerTrace, 126);    // 0..125 Hz
}

TEST(SpectrumTest, WrittenFilesOpenAsTheirKindInPlotwin) {
  testing::TempFolder folder("analysis_bandsplit");
  const Gather g = testing::sineSection(12, 250, 4, 30, 100);
  struct Case {
    SpectrumFile file;
    const char* kind;
  } cases[] = {
      {spectraFile(g, SpectrumKind::Power, "sine", 25), "...... is a section of spectra"},
      {singleFrequencyFile(g, SpectrumKind::Phase, 30, "sine", 25), "...... is a single-frequency section"},
  };
  for (const Case& c : cases) {
    const std::string path = folder.file("out.sgy");
    // Both cases write to the same out.sgy, the second overwriting the first.
    writeSpectrumFile(path, c.file);
    const SegyInput back = readSegy(path);
    EXPECT_EQ(back.kindMessage, c.kind);
    EXPECT_EQ(back.gather.traces.size(), 12u);
    // sineSection gives every trace offset 0, so this 25 comes from readSegy's fallback to the
    // interval in the file.
    EXPECT_EQ(back.traceInterval, 25);
  }
}

}  // namespace
}  // namespace analysis
