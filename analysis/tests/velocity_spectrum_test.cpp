/*
 * Tests velocity analysis on a RAYFAN gather made once for the whole RayfanSpectrum suite.
 * Semblance and raw-stack spectra must peak within one 25 m/s step of the rms velocities RAYFAN
 * reported. The written spectrum file must read back through readSegy as PLOTWIN's velocity
 * spectrum. Plain tests cover checkVelocityOptions refusals, trialVelocities stepping and
 * offsetsFromHeaders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "analysis/segy_input.h"
#include "common/numbers.h"
#include "test_gathers.h"

namespace analysis {
namespace {

using testing::TempFolder;

// One RAYFAN gather for the whole suite of tests: making it takes a while.
class RayfanSpectrum : public ::testing::Test {
 protected:
  // The folder and gather live in static pointers, so every test of the suite reads the same
  // files; the folder must exist before RAYFAN writes into it.
  static void SetUpTestSuite() {
    folder_ = new TempFolder("analysis_rayfan");
    gather_ = new testing::RayfanGather(testing::makeRayfanGather(folder_->path));
  }
  static void TearDownTestSuite() {
    // The gather goes first, then the folder, whose destructor removes the files.
    delete gather_;
    delete folder_;
  }
  static TempFolder* folder_;
  static testing::RayfanGather* gather_;
};
TempFolder* RayfanSpectrum::folder_ = nullptr;
testing::RayfanGather* RayfanSpectrum::gather_ = nullptr;

// The primaries that the 2400-ms gather holds whole: interface i at
// twtMs[i] with RAYFAN's reported rms velocity vrms[i].
struct Primary {
  int twtMs;
  double vrms;
};
std::vector<Primary> primaries(const rayfan::EarthModel& m) {
  std::vector<Primary> p;
  // Index 0 is skipped, since reflectors count from 1. Only events before 2300 ms are kept, so
  // each one sits inside the 2400-ms gather.
  for (int i = 1; i <= m.reflectorCount; ++i)
    if (m.twtMs[i] < 2300) p.push_back({m.twtMs[i], m.vrms[i]});
  return p;
}

TEST_F(RayfanSpectrum, SemblanceMaximaStandAtTheRmsVelocities) {
  const SegyInput in = readSegy(gather_->segyPath);
  ASSERT_EQ(in.gather.traces.size(), 41u);
  // 41 traces 60 m apart put the last offset at 40 × 60 = 2400 m.
  EXPECT_DOUBLE_EQ(in.gather.offsets[40], 40 * 60.0);
  VelocityOptions o;
  o.vmin = 1500;
  o.vmax = 6000;
  const auto s = semblanceSpectrum(in.gather, o);
  const std::vector<int> v = trialVelocities(o);
  const auto events = primaries(gather_->model);
  ASSERT_GE(events.size(), 3u);
  for (const Primary& e : events) {
    // The largest semblance within 12 ms of the zero-offset time.
    const int j0 = static_cast<int>(suite::Round(e.twtMs / 4.0));
    double best = -1;
    int bestV = 0;
    for (std::size_t iv = 0; iv < v.size(); ++iv)
      for (int j = j0 - 3; j <= j0 + 3; ++j)
        if (s[iv][j] > best) best = s[iv][j], bestV = v[iv];
    // The allowed error, 25 m/s, is one trial-velocity step.
    EXPECT_NEAR(bestV, e.vrms, 25) << "event at " << e.twtMs << " ms";
    EXPECT_GT(best, 0.5) << "event at " << e.twtMs << " ms";
  }
}

TEST_F(RayfanSpectrum, RawStackIsStrongestAtTheRmsVelocity) {
  const SegyInput in = readSegy(gather_->segyPath);
  VelocityOptions o;
  o.vmin = 1500;
  o.vmax = 6000;
  o.rawStack = true;
  const auto s = rawStackSpectrum(in.gather, o);
  const std::vector<int> v = trialVelocities(o);
  for (const Primary& e : primaries(gather_->model)) {
    // Stack energy over 40 ms around the event.
    const int j0 = static_cast<int>(suite::Round(e.twtMs / 4.0));
    std::vector<double> energy(v.size());
    for (std::size_t iv = 0; iv < v.size(); ++iv)
      for (int j = j0 - 5; j <= j0 + 5; ++j) energy[iv] += double(s[iv][j]) * s[iv][j];
    // The index of the velocity with the most stack energy.
    const auto top = std::max_element(energy.begin(), energy.end()) - energy.begin();
    EXPECT_NEAR(v[top], e.vrms, 25) << "event at " << e.twtMs << " ms";
  }
}

TEST_F(RayfanSpectrum, FileIsReadBackAsAVelocitySpectrumByPlotwin) {
  const SegyInput in = readSegy(gather_->segyPath);
  for (bool raw : {false, true}) {
    VelocityOptions o;
    o.rawStack = raw;
    const SpectrumFile f = velocitySpectrumFile(in.gather, o, "5layer");
    const std::string out = folder_->file(raw ? "raw.sgy" : "vs.sgy");
    writeSpectrumFile(out, f);
    const SegyInput back = readSegy(out);
    EXPECT_EQ(back.kindMessage, raw ? "...... is a velocity spectrum (Raw Stack)"
                                    : "...... is a velocity spectrum");
    // 601 samples at 4 ms span the gather's 2400 ms.
    EXPECT_EQ(back.gather.traces.size(), 121u);  // 1500 to 4500 every 25
    EXPECT_EQ(back.gather.samples(), 601);
    if (!raw) {
      // Semblance in per cent; time 0 holds minus the contour level, the
      // largest value, so that PLOTWIN's colour range is symmetric.
      float top = 0;
      for (const auto& t : back.gather.traces) top = std::max(top, *std::max_element(t.begin(), t.end()));
      const int level = static_cast<int>(suite::Round(top));
      EXPECT_LE(top, 100.0f);
      EXPECT_GT(top, 50.0f);
      // Every trace starts with minus the rounded peak; for example, a peak of 86.7 gives -87 at
      // sample 0.
      for (const auto& t : back.gather.traces) EXPECT_EQ(t[0], -level);
      EXPECT_EQ(f.header.lines[3].substr(4, 3), std::to_string(level) + std::string(3 - std::to_string(level).size(), ' '));
    }
  }
}

TEST(VelocityOptionsTest, RefusedWithTheReason) {
  Gather g = testing::sineSection(4, 200, 4, 20, 1);
  g.offsets = {0, 50, 100, 150};
  struct Case {
    int vmin, vmax;
    double window;
    const char* says;
  } cases[] = {
      {3000, 2000, 40, "out of order"},
      {2000, 2000, 40, "out of order"},
      {900, 2000, 40, "between 1000 and 9999"},
      {1500, 12000, 40, "between 1000 and 9999"},
      {1500, 4500, 4, "semblance window"},
      {1500, 4500, 500, "semblance window"},
  };
  for (const Case& c : cases) {
    VelocityOptions o;
    o.vmin = c.vmin, o.vmax = c.vmax, o.windowMs = c.window;
    try {
      checkVelocityOptions(o, g);
      ADD_FAILURE() << c.says;
    } catch (const AnalysisError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  g.offsets.assign(4, 0);
  // With every offset 0 there is no moveout to measure, so even the default options are refused.
  EXPECT_THROW(checkVelocityOptions(VelocityOptions{}, g), AnalysisError);  // no offsets
}

TEST(VelocityOptionsTest, VelocitiesStepBy25UpToTheStop) {
  VelocityOptions o;
  o.vmin = 1500, o.vmax = 1560;
  // The next step, 1575, would pass the stop of 1560, so the list ends at 1550.
  EXPECT_EQ(trialVelocities(o), (std::vector<int>{1500, 1525, 1550}));
}

TEST(OffsetsTest, OffsetFieldElseSourceReceiverDistanceScaled) {
  // Both offset fields are 0, so the distances are used: 0, and 60 with scalar 1.
  EXPECT_EQ(offsetsFromHeaders({{0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 60, 0}}),
            (std::vector<double>{0, 60}));
  // (7000 - 1000) with scalar -100 gives 6000 / 100 = 60.
  EXPECT_EQ(offsetsFromHeaders({{0, -100, 1000, 0, 7000, 0}}), (std::vector<double>{60}));
  // One nonzero offset field makes every trace use |offset|, so the second trace gives 0 even
  // though its receiver is 9 away.
  EXPECT_EQ(offsetsFromHeaders({{-120, 1, 0, 0, 5, 0}, {0, 1, 0, 0, 9, 0}}),
            (std::vector<double>{120, 0}));
}

}  // namespace
}  // namespace analysis
