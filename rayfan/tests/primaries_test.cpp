#include "rayfan/primaries.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/text_reader.h"
#include "rayfan/tests/test_files.h"

namespace rayfan {
namespace {

EarthModel parse(const std::string& text) {
  suite::TextReader in = suite::TextReader::fromString(text);
  ModelLoad load = readEarthModel(in);
  EXPECT_TRUE(load.value) << load.report.refusal();
  return *load.value;
}

struct Said {
  std::vector<std::string> messages;
  Say say() {
    return [this](const std::string& t) { messages.push_back(t); };
  }
};

TEST(Primaries, FirstInterfaceIsTheExactHyperbola) {
  EarthModel m = parse(test::exampleModel());
  Said said;
  auto rows = primaryEvents(m, {40, 60}, said.say());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NEAR(rows[1].times[30], std::sqrt(0.09 + 1.0), 1e-6);  // 1800 m: about 1.044 s
  EXPECT_FLOAT_EQ(rows[1].times[0], 0.3f);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_FLOAT_EQ(rows[r].times[0], m.twt[r]);
    EXPECT_FLOAT_EQ(rows[r].amplitude, m.rc[r]);
    // Times grow with offset.
    for (int k = 1; k <= 40; ++k) EXPECT_GT(rows[r].times[k], rows[r].times[k - 1]) << r << k;
  }
  EXPECT_TRUE(said.messages.empty());  // the velocity drop turns nothing critical
}

TEST(Primaries, ConstantVelocityFollowsTheHyperbolaWithinTheFanError) {
  EarthModel m = parse("const\n4\n0 2000 2\n400 2000 2.3\n900 2000 2.1\n1500 2000 2.5\n");
  Said said;
  auto rows = primaryEvents(m, {40, 50}, said.say());
  for (int r = 1; r <= 3; ++r) {
    for (int k = 0; k <= 40; ++k) {
      double x = 50.0 * k, t0 = m.twt[r];
      double exact = std::sqrt(t0 * t0 + x * x / (2000.0 * 2000.0));
      // Linear interpolation between rays 0.01 rad apart: well under a millisecond.
      EXPECT_NEAR(rows[r].times[k], exact, 2e-4) << "interface " << r << " trace " << k;
    }
  }
  EXPECT_TRUE(said.messages.empty());
}

TEST(Primaries, SingleTraceNeedsNoOffsets) {
  EarthModel m = parse(test::exampleModel());
  Said said;
  auto rows = primaryEvents(m, {0, 60}, said.say());
  for (int r = 1; r <= 4; ++r) {
    ASSERT_EQ(rows[r].times.size(), 1u);
    EXPECT_FLOAT_EQ(rows[r].times[0], m.twt[r]);
  }
  // Every fan is complete after its first ray.
  RayFan fan = traceFan(m, 3, 0.0, said.say());
  EXPECT_EQ(fan.rays, 1);
  EXPECT_TRUE(fan.complete);
  EXPECT_TRUE(said.messages.empty());
}

TEST(Primaries, CriticalThinFastLayerRestartsFiner) {
  // A thin, fast bottom layer: rays turn critical at interface 3 before
  // the fan reaches the far traces.
  EarthModel m = parse("thin fast\n3\n0 2000 2.0\n1000 5000 2.6\n1020 5500 2.7\n");
  Said said;
  RayFan fan = traceFan(m, 2, 1500.0, said.say());
  ASSERT_EQ(said.messages.size(), 1u);
  EXPECT_TRUE(fan.complete);
  EXPECT_GT(fan.X[fan.rays], 1500.0f);
  EXPECT_EQ(said.messages[0].rfind("Reflector 2 critical: last offset was ", 0), 0u)
      << said.messages[0];
  EXPECT_NE(said.messages[0].find(".  OK to continue."), std::string::npos);
  // Offsets of a pass grow ray by ray.
  for (int j = 2; j <= fan.rays; ++j) EXPECT_GT(fan.X[j], fan.X[j - 1]);
}

TEST(Primaries, FanThatCannotReachTheFarTracesStops) {
  // The critical offset lies well inside the spread: the fan restarts until
  // it hits a limit, then says so once and leaves the far traces empty.
  EarthModel m = parse("thin fast\n3\n0 2000 2.0\n1000 5000 2.6\n1020 5500 2.7\n");
  Said said;
  auto rows = primaryEvents(m, {40, 100}, said.say());
  ASSERT_FALSE(said.messages.empty());
  const std::string& last = said.messages.back();
  EXPECT_EQ(last.rfind("Reflector 2: rays reach no farther than ", 0), 0u) << last;
  int critical = 0;
  for (const auto& t : said.messages) critical += t.find("critical") != std::string::npos;
  EXPECT_EQ(critical, 2);  // a third pass would need more than 500 rays
  EXPECT_TRUE(reaches(rows[2].times[1]));
  EXPECT_FALSE(reaches(rows[2].times[40]));
  // The first interface is never affected.
  EXPECT_TRUE(reaches(rows[1].times[40]));
}

TEST(Primaries, FanStopsAfterFourRestarts) {
  // Layer 2 is 5000 times faster than layer 1 and only 0.1 m thick: the
  // critical angle is 0.0002 rad, so every pass down to a step of 0.000001
  // rad turns critical within 500 rays and short of 2400 m. (40 m/s keeps
  // the first interface at 50 s, within the times an RC file holds.)
  EarthModel m = parse("extreme\n3\n0 40 2\n1000 200000 2.5\n1000.1 240000 2.6\n");
  Said said;
  RayFan fan = traceFan(m, 2, 2400.0, said.say());
  ASSERT_GE(said.messages.size(), 1u + MaxRestarts + 1u);
  int critical = 0;
  for (const auto& t : said.messages)
    critical += t.rfind("Reflector 2 critical: last offset was ", 0) == 0;
  EXPECT_EQ(critical, static_cast<int>(said.messages.size()) - 1);
  EXPECT_EQ(said.messages.back().rfind("Reflector 2: rays reach no farther than ", 0), 0u)
      << said.messages.back();
  EXPECT_FALSE(fan.complete);
  EXPECT_LT(fan.rays, MaxRays);  // stopped by the restarts, not by the table
  EXPECT_LT(fan.X[fan.rays], 2400.0f);
}

TEST(Primaries, SampleModelWithAThinFastLayerTurnsCritical) {
  ModelLoad load = readEarthModelFile("data/thinfast.mod");
  ASSERT_TRUE(load.value) << load.report.refusal();
  Said said;
  auto rows = primaryEvents(*load.value, {40, 60}, said.say());
  ASSERT_EQ(said.messages.size(), 1u);
  EXPECT_EQ(said.messages[0], "Reflector 2 critical: last offset was 2022.  OK to continue.");
  // The finer fan then reaches every trace.
  for (int k = 0; k <= 40; ++k) EXPECT_TRUE(reaches(rows[2].times[k])) << k;
}

TEST(Primaries, VelocityInversionProducesNoCriticalMessage) {
  EarthModel m = parse("inv\n3\n0 3000 2.4\n500 2000 2.2\n1000 3500 2.5\n");
  Said said;
  primaryEvents(m, {40, 100}, said.say());
  for (const auto& t : said.messages) EXPECT_EQ(t.find("Reflector 2"), std::string::npos) << t;
}

}  // namespace
}  // namespace rayfan
