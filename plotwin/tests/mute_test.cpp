#include "plotwin/mute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/atomic_file.h"
#include "common/run_time_error.h"
#include "test_files.h"

namespace plotwin {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(MuteCheck, RepairsUntilAPassFindsNothingWrong) {
  struct Case {
    const char* what;
    std::array<std::string, 4> boxes;  // Edit1..Edit4
    int traceCount;
    std::vector<std::string> messages;
    std::array<std::string, 4> after;
  } cases[] = {
      {"stop time 2400 passes", {"1", "0", "29", "2400"}, 30, {}, {"1", "0", "29", "2400"}},
      {"stop time 2401 is reset to 2400", {"1", "0", "29", "2401"}, 30,
       {"Stop Time must be less than 2400 ms"}, {"1", "0", "29", "2400"}},
      {"start time after stop time", {"1", "600", "29", "500"}, 30,
       {"Start Time cannot be greater than Stop Time"}, {"1", "0", "29", "2400"}},
      {"start trace after stop trace", {"12", "0", "10", "2400"}, 30,
       {"Start Trace cannot be greater than Stop Trace"}, {"1", "0", "29", "2400"}},
      {"equal traces", {"7", "0", "7", "2400"}, 30,
       {"Stop Trace must be at least 1 greater than Start Trace. "}, {"1", "0", "29", "2400"}},
      {"stop trace 41", {"1", "0", "41", "2400"}, 42, {"Stop Trace not to exceed 40 "},
       {"1", "0", "40", "2400"}},
      // The repair of a gather of more than 41 traces is bounded by 40, so
      // the check ends.
      {"large gather: repair bounded by 40", {"1", "0", "60", "2400"}, 100,
       {"Stop Trace not to exceed 40 "}, {"1", "0", "40", "2400"}},
      {"start trace 0", {"0", "0", "20", "2400"}, 30, {"Start Trace must be at least 1"},
       {"1", "0", "20", "2400"}},
      // Every failure of one pass is told; both trace tests fail here.
      {"two failures in one pass", {"45", "0", "44", "2400"}, 30,
       {"Start Trace cannot be greater than Stop Trace", "Stop Trace not to exceed 40 "},
       {"1", "0", "29", "2400"}},
      // A two-trace gather proposes stop trace 2, which passes.
      {"two-trace gather", {"1", "0", "1", "2400"}, 2,
       {"Stop Trace must be at least 1 greater than Start Trace. "}, {"1", "0", "2", "2400"}},
  };
  for (const auto& c : cases) {
    MuteBoxes boxes;
    for (int i = 0; i < 4; ++i) boxes.edit[i + 1] = c.boxes[i];
    MuteSchedule s;
    std::vector<std::string> said;
    checkMuteSchedule(boxes, s, c.traceCount, [&](const std::string& m) { said.push_back(m); });
    std::vector<std::string> expected = c.messages;
    expected.push_back("Mute Schedule OK");
    EXPECT_EQ(said, expected) << c.what;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes.edit[i + 1], c.after[i]) << c.what << " box " << i + 1;
    EXPECT_TRUE(s.checked) << c.what;
    EXPECT_EQ(s.stopTrace, std::stoi(c.after[2])) << c.what;
  }

  MuteBoxes bad;
  bad.edit = {"", "1", "abc", "20", "2400"};
  MuteSchedule s;
  s.checked = true;
  EXPECT_THROW(checkMuteSchedule(bad, s, 30, [](const std::string&) {}), suite::RunTimeError);
  EXPECT_FALSE(s.checked);
}

TEST(MuteLine, SlopeAndCrossingSample) {
  MuteSchedule s;
  s.startTrace = 1;
  s.startTime = 500;
  s.stopTrace = 20;
  s.stopTime = 500;
  EXPECT_DOUBLE_EQ(muteSlope(s), 0.01);  // a horizontal line still rises a little
  EXPECT_EQ(muteLineSample(s, 20, 4), 125);  // (500 + 0.19) / 4
  s.stopTime = 900;
  s.stopTrace = 21;
  EXPECT_DOUBLE_EQ(muteSlope(s), 20);
  EXPECT_EQ(muteLineSample(s, 11, 4), 175);
  // Halves to even: 10 ms at 4 ms is 2.5 samples -> 2; 14 ms is 3.5 -> 4.
  s = {1, 10, 2, 10};
  EXPECT_EQ(muteLineSample(s, 1, 4), 2);
  s = {1, 14, 2, 14};
  EXPECT_EQ(muteLineSample(s, 1, 4), 4);
}

// A gather whose samples are all 1000 or more, so that noise (|v| <= 100)
// tells the muted samples apart.
class MuteGather : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    const std::string file = suiteFile("g1.sgy", 30, 200, 4, 25, "C01 SYNTHETIC CMP GATHER: g1");
    std::vector<std::string> memo = initialHeaderMemo();
    ASSERT_TRUE(openSegy(file, segy, memo, {}).loaded());
    for (int p = 0; p <= 40; ++p)
      for (int k = 1; k <= 200; ++k) store->at(p, k) = -5000;  // "left by the last display"
  }
  // Samples of slot t that are noise.
  std::vector<int> muted(int t) const {
    std::vector<int> out;
    for (int k = 1; k <= 200; ++k)
      if (std::fabs(store->at(t, k)) <= 100) out.push_back(k);
    return out;
  }
  static std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int k = from; k <= to; ++k) r.push_back(k);
    return r;
  }
  MuteSchedule schedule(int t1, int time1, int t2, int time2, MuteArea area) {
    MuteSchedule s{t1, time1, t2, time2, area, true};
    return s;
  }

  OpenedSegy segy;
  std::unique_ptr<TraceStore> store = std::make_unique<TraceStore>();
  suite::UniformRandom rng{7};
};

TEST_F(MuteGather, AboveTheLineAndEveryTraceAfterIt) {
  const MuteSchedule s = schedule(1, 0, 20, 380, MuteArea::AboveRight);  // 20 ms per trace
  int tenths = 0;
  muteGather(segy, s, *store, rng, [&] { ++tenths; });
  EXPECT_EQ(tenths, 2);
  EXPECT_TRUE(muted(1).empty());          // the line starts at 0 ms
  EXPECT_EQ(muted(2), range(1, 5));       // 20 ms = 5 samples
  EXPECT_EQ(muted(11), range(1, 50));     // 200 ms
  EXPECT_EQ(muted(20), range(1, 95));     // 380 ms
  // Traces 21 to 30 are noise from top to bottom.
  for (int t = 21; t <= 30; ++t) EXPECT_EQ(muted(t), range(1, 200)) << t;
  // Below the line the file's samples.
  EXPECT_EQ(store->at(11, 51), 11 * 1000 + 50);
  // Nothing beyond the file is touched.
  EXPECT_EQ(store->at(31, 1), -5000);
  // Noise stays within +-100.
  for (int k = 1; k <= 200; ++k) EXPECT_LT(std::fabs(store->at(25, k)), 100.0f);
}

TEST_F(MuteGather, BelowTheLineAndEveryTraceBeforeIt) {
  const MuteSchedule s = schedule(5, 0, 10, 500, MuteArea::BelowLeft);  // 100 ms per trace
  muteGather(segy, s, *store, rng);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(muted(t), range(1, 200)) << t;
  // Trace 5's line time rounds to 0 samples: muted from sample 1.
  EXPECT_EQ(muted(5), range(1, 200));
  EXPECT_EQ(muted(6), range(25, 200));
  EXPECT_EQ(muted(10), range(125, 200));
  // Traces after the stop trace keep the file's samples, not what the last
  // display left in their slots (another range, gain or polarity).
  EXPECT_EQ(store->at(11, 1), 11 * 1000);
  EXPECT_TRUE(muted(11).empty());
  EXPECT_EQ(store->at(6, 24), 6 * 1000 + 23);
}

TEST_F(MuteGather, LinesBeyondTheFileAreCut) {
  // Stop trace 30 is the last trace: nothing after it is read.
  muteGather(segy, schedule(1, 0, 30, 2400, MuteArea::AboveRight), *store, rng);
  EXPECT_EQ(muted(30), range(1, 200));  // 2400 ms is beyond the 800-ms trace
  EXPECT_EQ(store->at(31, 1), -5000);
  EXPECT_EQ(store->at(1, 1), 1000);
  // A stop trace of 40 in a gather of 30: traces 31-40 do not exist.
  muteGather(segy, schedule(2, 0, 40, 2400, MuteArea::BelowLeft), *store, rng);
  EXPECT_EQ(store->at(35, 1), -5000);
  // A negative start time mutes from sample 1 below the line.
  muteGather(segy, schedule(1, -400, 3, 0, MuteArea::BelowLeft), *store, rng);
  EXPECT_EQ(muted(2), range(1, 200));
}

TEST_F(MuteGather, MutedCopyHasTheSourcesHeadersAndLength) {
  muteGather(segy, schedule(1, 0, 20, 380, MuteArea::AboveRight), *store, rng);
  const std::string out = path("g1M.sgy");
  EXPECT_EQ(mutedFileName(segy), "g1M.sgy");
  writeMutedGather(segy, *store, out);
  EXPECT_EQ(std::filesystem::file_size(out), std::filesystem::file_size(segy.path));
  auto bytes = [](const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
  };
  const std::vector<char> a = bytes(segy.path), b = bytes(out);
  const std::size_t traceLength = 240 + 4 * 200;
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + 3600, b.begin()));
  for (std::size_t t = 0; t < 30; ++t) {
    const std::size_t at = 3600 + t * traceLength;
    EXPECT_TRUE(std::equal(a.begin() + at, a.begin() + at + 240, b.begin() + at)) << t;
  }

  // PLOTWIN reads it back with the muted samples in place.
  OpenedSegy back;
  std::vector<std::string> memo = initialHeaderMemo();
  ASSERT_TRUE(openSegy(out, back, memo, {}).loaded());
  EXPECT_EQ(back.kind, SectionKind::ModelGather);
  EXPECT_EQ(back.traceCount, 30);
  auto again = std::make_unique<TraceStore>();
  ReferenceLevels ref;
  loadTraces(back, {1, 30, false, 0, 15}, *again, ref);
  for (int t = 1; t <= 30; ++t)
    for (int k = 1; k <= 200; ++k) ASSERT_EQ(again->at(t, k), store->at(t, k)) << t << " " << k;
}

TEST_F(MuteGather, AFullDiskLeavesThePreviousCopy) {
  const std::string out = path("g1M.sgy");
  {
    std::ofstream previous(out);
    previous << "an earlier copy";
  }
  muteGather(segy, schedule(1, 0, 20, 380, MuteArea::AboveRight), *store, rng);
  for (suite::AtomicStep step : {suite::AtomicStep::Write, suite::AtomicStep::Close,
                                 suite::AtomicStep::Rename}) {
    suite::setAtomicWriteHook([step](suite::AtomicStep s, const std::string&) {
      return s == step ? ENOSPC : 0;
    });
    EXPECT_THROW(writeMutedGather(segy, *store, out), suite::RunTimeError);
    suite::setAtomicWriteHook(nullptr);
    std::ifstream f(out);
    std::string content;
    std::getline(f, content);
    EXPECT_EQ(content, "an earlier copy");
    // Nothing else is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path(""))) ++files;
    EXPECT_EQ(files, 2);  // the source and the earlier copy
  }
}

TEST(MuteRefusal, StandardFilesAndOversizedGathers) {
  OpenedSegy s;
  s.traceCount = 30;
  s.sampleInterval = 4;
  EXPECT_EQ(muteRefusal(s), "");
  s.coding = Coding::EbcdicIbm;
  s.sampleFormat = SampleFormat::IbmBigEndian;
  EXPECT_THAT(muteRefusal(s), ::testing::HasSubstr("standard SEG-Y file cannot be muted"));
  s.coding = Coding::AsciiPc;
  s.sampleFormat = SampleFormat::IeeeLittleEndian;
  s.traceCount = 501;
  EXPECT_THAT(muteRefusal(s), ::testing::HasSubstr("more than the 500"));
  s.traceCount = 30;
  s.sampleInterval = 0;
  EXPECT_NE(muteRefusal(s), "");
}

}  // namespace
}  // namespace plotwin
