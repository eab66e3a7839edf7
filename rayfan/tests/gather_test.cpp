/*
 * Tests the gather stage. spikeTraces puts each event's amplitude on per-trace millisecond spike
 * series, and outputTrace convolves one series with a wavelet and resamples it every 4 ms.
 * addNoise adds bounded random noise. writeGather combines these into a text gather file and a
 * SEG-Y file, and readGatherFile parses the text file back. Path tables keep their events from row
 * 1 on, with row 0 left default.
 */
#include "rayfan/gather.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "rayfan/tests/test_files.h"

namespace rayfan {
namespace {

// A zero-phase wavelet of 5 samples, peak 1000 at time 0.
GatherWavelet spikeWavelet() { return {{0, 500, 1000, 500, 0}, -2}; }

// Builds a two-row path table with row 0 default and row 1 holding one event at the same time on
// traces 0 to lastTrace.
std::vector<PathRow> oneEvent(float time, float amplitude, int lastTrace) {
  std::vector<PathRow> rows(2);
  rows[1].t0 = time;
  rows[1].amplitude = amplitude;
  rows[1].times.assign(lastTrace + 1, time);
  return rows;
}

TEST(Gather, EventLandsOnTheNextMillisecond) {
  auto spikes = spikeTraces(oneEvent(0.3f, 0.35f, 0), 0, 2400);
  // The event at 0.3 s lands on sample 301, one past 300 ms.
  EXPECT_FLOAT_EQ(spikes[0][301], 0.35f);
  EXPECT_FLOAT_EQ(spikes[0][300], 0.0f);
  // 300.5 ms rounds to 300, as the interface's whole-millisecond time does.
  EXPECT_FLOAT_EQ(spikeTraces(oneEvent(0.3005f, 0.35f, 0), 0, 2400)[0][301], 0.35f);
  // Events falling on one sample add up; events past the record are dropped.
  std::vector<PathRow> rows = oneEvent(0.3f, 0.35f, 1);
  // Row 2 repeats the event on both traces. Row 3 adds one at 2.4 s, which would fall on sample
  // 2401, past the 2400 ms record.
  rows.push_back(rows[1]);
  rows.push_back(oneEvent(2.4f, 0.5f, 1)[1]);
  rows[1].times[1] = std::numeric_limits<float>::quiet_NaN();  // no event on trace 1
  spikes = spikeTraces(rows, 1, 2400);
  EXPECT_FLOAT_EQ(spikes[0][301], 0.7f);
  EXPECT_FLOAT_EQ(spikes[1][301], 0.35f);
  // Trace 0 sums to just the two 0.35 events, so the 2.4 s event wrote nothing anywhere.
  float sum = 0;
  for (float x : spikes[0]) sum += x;
  EXPECT_FLOAT_EQ(sum, 0.7f);
}

TEST(Gather, AlignedOnTheWaveletsTimeZeroAndScaled) {
  auto spikes = spikeTraces(oneEvent(0.3f, 0.35f, 0), 0, 2400);
  std::vector<float> out = outputTrace(spikes[0], 2400, spikeWavelet());
  // A 2400 ms record sampled every 4 ms gives 601 samples, 0 to 2400 ms inclusive.
  ASSERT_EQ(out.size(), 601u);
  // The peak (0.35 x 1000 x 10) lies at 301 ms, between 300 ms (q = 75)
  // and 304 ms; 300 ms carries its left flank.
  EXPECT_FLOAT_EQ(out[75], 0.35f * 500 * 10);
  // At 304 ms the offset from the 301 ms spike is +3, past the wavelet's last sample at +2. At 296
  // ms it is -5, before its first sample at -2.
  EXPECT_FLOAT_EQ(out[76], 0.0f);
  EXPECT_FLOAT_EQ(out[74], 0.0f);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(Gather, ShortRecordAndLongWaveletStayInBounds) {
  // This wavelet spans -200 to +199 ms, so a spike at 2299 ms reaches from 2099 to 2498 ms, past
  // both the 2300 ms record and the end of the 2301-sample vector.
  GatherWavelet long_{std::vector<float>(400, 1.0f), -200};
  std::vector<float> spikes(2301, 0.0f);
  spikes[2299] = 1;
  std::vector<float> out = outputTrace(spikes, 2300, long_);
  EXPECT_EQ(out.size(), 601u);
  // Sample 524 is 2096 ms, just outside the wavelet's reach. Samples 575 (2300 ms) and 600 (2400
  // ms) are inside it and carry 1 x 1 x 10.
  EXPECT_FLOAT_EQ(out[524], 0.0f);
  EXPECT_FLOAT_EQ(out[575], 10.0f);
  EXPECT_FLOAT_EQ(out[600], 10.0f);
}

TEST(Gather, NoiseStaysWithinItsLevel) {
  std::vector<std::vector<float>> traces(3, std::vector<float>(2401, 0.0f));
  suite::UniformRandom random(7);
  addNoise(traces, 0.2272, 700, random);  // level = averageRc
  float peak = 0;
  for (const auto& t : traces)
    for (float x : t) peak = std::max(peak, std::fabs(x));
  // Over 3 x 2401 samples the peak stays at or under 0.2272 yet passes 0.2, so the noise covers
  // most of its range.
  EXPECT_LE(peak, 0.2272f);
  EXPECT_GT(peak, 0.2f);
}

TEST(Gather, FilesHoldEveryTrace) {
  test::TempFolder dir;
  GatherParameters p;
  p.traceCount = 41;
  p.interval = 60;
  p.title = "Example gather";
  p.noise = 10;
  p.noiseOn = true;
  p.muted = 6;
  GatherOutput files{dir.folder() + "ex.cmp", dir.folder() + "ex.sgy", "ex",
                     "/data/ricker30.sig"};
  suite::UniformRandom random(1);
  int calls = 0;
  // The callback must receive trace numbers 0 to 40 in order, once each.
  writeGather(files, p, oneEvent(0.3f, 0.35f, 40), 2400, 0.2272, spikeWavelet(), random,
              [&](int k) { EXPECT_EQ(k, calls++); });
  EXPECT_EQ(calls, 41);

  std::vector<std::string> l = test::lines(dir.read("ex.cmp"));
  // The file holds a title line and a header line, then for each trace a count line and 601
  // samples: 2 + 41 x 602 lines.
  ASSERT_EQ(l.size(), 2u + 41u * 602u);
  EXPECT_EQ(l[0], "Example gather");
  // Last trace number 40, trace interval 60 m, sample interval 4 ms.
  EXPECT_EQ(l[1], "40   60   4   0.0");
  EXPECT_EQ(l[2], "601");
  EXPECT_EQ(l[2 + 602], "601");
  // Muted inner traces carry noise of up to 100 (+1); trace 6 carries the event.
  for (int q = 1; q <= 601; ++q) {
    int v = std::stoi(l[2 + q]);
    EXPECT_GE(v, -99);
    EXPECT_LE(v, 101);
  }
  int peak = std::stoi(l[2 + 6 * 602 + 1 + 75]);
  EXPECT_NEAR(peak, 1751, 70);  // 1750 + 1, with the noise

  // 3600 header bytes, then per trace a 240-byte trace header and 601 four-byte samples (2644
  // bytes).
  EXPECT_EQ(dir.size("ex.sgy"), 3600u + 41u * 2644u);
  std::string segy = dir.read("ex.sgy");
  EXPECT_EQ(segy.substr(0, 30), "C01 SYNTHETIC CMP GATHER: ex  ");
}

TEST(Gather, ZeroAmplitudeIsWrittenAsOne) {
  test::TempFolder dir;
  GatherParameters p;
  p.traceCount = 1;
  p.interval = 60;
  GatherOutput files{dir.folder() + "z.cmp", dir.folder() + "z.sgy", "z", "w"};
  suite::UniformRandom random(1);
  // A single default row means no events: every sample is zero before writing, and a null callback
  // is accepted.
  writeGather(files, p, std::vector<PathRow>(1), 2400, 0.2, spikeWavelet(), random, nullptr);
  std::vector<std::string> l = test::lines(dir.read("z.cmp"));
  ASSERT_EQ(l.size(), 2u + 602u);
  EXPECT_EQ(l[1], "0   60   4   0.0");
  EXPECT_EQ(l[3], "1");
  EXPECT_EQ(l[603], "1");

  GatherFileData g = readGatherFile(dir.folder() + "z.cmp");
  EXPECT_EQ(g.lastTrace, 0);
  EXPECT_EQ(g.interval, 60);
  ASSERT_EQ(g.traces.size(), 1u);
  EXPECT_EQ(g.traces[0].size(), 601u);
  EXPECT_FLOAT_EQ(g.traces[0][600], 1.0f);
}

}  // namespace
}  // namespace rayfan
