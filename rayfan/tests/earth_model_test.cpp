/*
 * Checks readEarthModel and its companions. The tests cover the arrays derived from the example
 * model and the rounding of interface times, the exact wording of each refusal, the limits on time
 * and impedance, the RC file layout and the report lines. parse reads a model from a string, and
 * example() parses test::exampleModel() and records a failure if that model is refused.
 */
#include "rayfan/earth_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text_reader.h"
#include "common/run_time_error.h"
#include "rayfan/tests/test_files.h"

namespace rayfan {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using test::exampleModel;

// Reads a model from in-memory text, so each test can write its model inline.
ModelLoad parse(const std::string& text) {
  suite::TextReader in = suite::TextReader::fromString(text);
  return readEarthModel(in);
}

// EXPECT rather than ASSERT: a refusal is recorded with its message and the test goes on.
EarthModel example() {
  ModelLoad load = parse(exampleModel());
  EXPECT_TRUE(load.value) << load.report.refusal();
  return *load.value;
}

TEST(EarthModel, ExampleDerivesEveryArray) {
  EarthModel m = example();
  EXPECT_EQ(m.comment, "5 layers with velocity drop");
  EXPECT_EQ(m.layerCount, 5);
  EXPECT_EQ(m.reflectorCount, 4);
  // The arrays skip index 0, which is unused, so five layers give four thicknesses.
  EXPECT_THAT(std::vector<float>(m.thickness.begin() + 1, m.thickness.end()),
              ElementsAre(270, 525, 495, 450));
  EXPECT_THAT(std::vector<float>(m.rc.begin() + 1, m.rc.end()),
              ElementsAre(FloatNear(0.3514, 5e-5), FloatNear(-0.1346, 5e-5),
                          FloatNear(0.2094, 5e-5), FloatNear(0.2135, 5e-5)));
  // The expected average is the mean of the absolute RCs: (0.3514 + 0.1346 + 0.2094 + 0.2135) / 4
  // ≈ 0.2272.
  EXPECT_NEAR(m.averageRc, 0.2272, 5e-5);
  // The first two times follow from 2 × 270 m / 1800 m/s = 300 ms, then 2 × 525 m / 3000 m/s = 350
  // ms more, giving 650 ms.
  EXPECT_THAT(m.twtMs, ElementsAre(0, 300, 650, 1031, 1288));
  // For example, the second value is sqrt((1800² × 300 + 3000² × 350) / 650) ≈ 2518, time-weighted
  // over both layers.
  EXPECT_THAT(std::vector<float>(m.vrms.begin() + 1, m.vrms.end()),
              ElementsAre(FloatNear(1800, 0.5), FloatNear(2518, 0.5), FloatNear(2549, 0.5),
                          FloatNear(2765, 0.5)));
  EXPECT_EQ(m.recordLength, 2400);
  // There is one sample per millisecond from 0 to 2400. Sample 0 holds 1 and each of the four
  // interfaces holds its RC, so five samples are non-zero.
  ASSERT_EQ(m.primaryRc.size(), 2401u);
  EXPECT_EQ(m.primaryRc[0], 1.0f);
  EXPECT_EQ(m.primaryRc[300], m.rc[1]);
  EXPECT_EQ(m.primaryRc[1288], m.rc[4]);
  int nonZero = 0;
  for (float x : m.primaryRc) nonZero += x != 0;
  EXPECT_EQ(nonZero, 5);
}

TEST(EarthModel, SampleFileIsTheExample) {
  ModelLoad load = readEarthModelFile("data/5layer.mod");
  ASSERT_TRUE(load.value) << load.report.refusal();
  EXPECT_EQ(load.value->comment, example().comment);
  EXPECT_EQ(load.value->twtMs, example().twtMs);
  EXPECT_EQ(load.value->rc, example().rc);
}

TEST(EarthModel, ShallowModelShortensTheRecord) {
  // Base interface at 300 ms.
  ModelLoad load = parse("three\n3\n0 1500 2\n150 1500 2.2\n225 3000 2.4\n");
  ASSERT_TRUE(load.value);
  EXPECT_EQ(load.value->twtMs[2], 300);
  EXPECT_EQ(load.value->recordLength, 2300);
}

TEST(EarthModel, HalfMillisecondTimesGoToTheEvenNeighbour) {
  // 2 x 601 m / 4000 m/s = 300.5 ms; 2 x 603 m / 4000 m/s = 301.5 ms.
  const std::pair<const char*, int> cases[] = {{"601", 300}, {"603", 302}};
  for (auto [depth, ms] : cases) {
    ModelLoad load = parse(std::string("h\n3\n0 4000 2\n") + depth + " 4000 2.5\n2000 5000 2.6\n");
    ASSERT_TRUE(load.value);
    EXPECT_EQ(load.value->twtMs[1], ms) << depth;
    EXPECT_EQ(load.value->primaryRc[ms], load.value->rc[1]) << depth;
    // The report lists the same whole milliseconds.
    EXPECT_EQ(modelReport(*load.value, "p", "")[12], std::to_string(ms)) << depth;  // h1 + 1
  }
}

TEST(EarthModel, ReadingIsNumberByNumber) {
  // Tabs, blank lines between layers, comments after the values, decimals.
  std::string comment(100, 'c');
  ModelLoad load =
      parse(comment + "\n3 layers follow\n\n0\t1800 2.0 top\n\n270.0 3000 2.5\n795 2600 2.2 x\n");
  ASSERT_TRUE(load.value);
  EXPECT_EQ(load.value->comment, std::string(80, 'c'));
  // These depths and velocities match the example's first two layers, so the time is 650 ms again.
  EXPECT_EQ(load.value->twtMs[2], 650);
}

// Each case must be refused with exactly this message, and no model may be returned.
TEST(EarthModel, RefusalsNameTheProblem) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"a\n2\n0 1800 2\n270 3000 2.5\n", "Only one reflector is present: program will terminate."},
      {"a\n1\n0 1800 2\n", "At least two layers are needed: please check data file for no. of layers"},
      {"a\n0\n", "At least two layers are needed: please check data file for no. of layers"},
      {"a\n101\n", "No more than 100 layers can be modelled: please check data file for no. of layers"},
      {"a\n4\n0 1800 2\n270 3000 2.5\n795 2600 2.2\n",
       "Unexpected end of file encountered: please check data file for no. of layers"},
      {"a\n3\n0 1800 2\n270 3000 2.5\n795 2600\n",
       "Unexpected end of file encountered: please check data file for no. of layers"},
      {"a\n3\n0 1800 2\n270 0 2.5\n795 2600 2.2\n",
       "Layer 2 has a velocity of zero or less: please check data file"},
      {"a\n3\n0 1800 2\n270 3000 -1\n795 2600 2.2\n",
       "Layer 2 has a density of zero or less: please check data file"},
      {"a\n3\n0 1800 2\n270 3000 2.5\n270 2600 2.2\n",
       "Layer 2 has a thickness of zero or less: please check the depths in data file"},
  };
  for (const Case& c : cases) {
    ModelLoad load = parse(c.text);
    EXPECT_FALSE(load.value) << c.text;
    EXPECT_EQ(load.report.refusal(), c.message) << c.text;
  }
}

// For example, 100000 m at 2000 m/s takes 100000 ms, one over the limit. The impedance case
// multiplies 3e38 by 3e38, which is beyond float range.
TEST(EarthModel, TimesAndImpedancesBeyondTheirFieldsAreRefused) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"a\n3\n0 1800 2\n100 2000 2.1\n4294966250 2200 2.2\n",
       "Interface 2 lies deeper than 99999 ms two-way time: please check the depths in data file"},
      {"a\n3\n0 1800 2\n100 2000 2.1\n1e30 2200 2.2\n",
       "Interface 2 lies deeper than 99999 ms two-way time: please check the depths in data file"},
      {"a\n3\n0 2000 2\n100000 2000 2.5\n100001 2200 2.2\n",
       "Interface 1 lies deeper than 99999 ms two-way time: please check the depths in data file"},
      {"a\n3\n0 1800 2\n100 3e38 3e38\n200 2200 2.2\n",
       "Layers 1 and 2 have impedances too large to compare: please check data file"},
  };
  for (const Case& c : cases) {
    ModelLoad load = parse(c.text);
    EXPECT_FALSE(load.value) << c.text;
    EXPECT_EQ(load.report.refusal(), c.message) << c.text;
  }
  // The deepest time the RC file holds.
  ModelLoad deep = parse("a\n3\n0 2000 2\n99998 2000 2.5\n99999 2000 2.2\n");
  ASSERT_TRUE(deep.value) << deep.report.refusal();
  EXPECT_EQ(deep.value->twtMs, (std::vector<int>{0, 99998, 99999}));
}

TEST(EarthModel, UnreadableNumberIsARunTimeError) {
  // An unreadable number and a missing file both throw, unlike the refusals above, which return a
  // report.
  EXPECT_THROW(parse("a\n3\n0 1800 2\n270 fast 2.5\n795 2600 2.2\n"), suite::RunTimeError);
  EXPECT_THROW(readEarthModelFile("/nonexistent/folder/x.mod"), suite::RunTimeError);
}

TEST(EarthModel, RcFileLayout) {
  test::TempFolder dir;
  writeRcFile(dir.folder() + "ex.sig", example());
  std::string text = dir.read("ex.sig");
  std::vector<std::string> l = test::lines(text);
  // The file has three header lines and then 2401 samples, one per millisecond.
  ASSERT_EQ(l.size(), 3u + 2401u);
  EXPECT_EQ(l[0], "RC series input to MultRC calc.: all primaries");
  // The line gives the reflector count 4, then for each interface the velocity above it and its
  // time.
  EXPECT_EQ(l[1], "1  4 1.8E+0003   300 3.0E+0003   650 2.6E+0003  1031 3.5E+0003  1288");
  EXPECT_EQ(l[2], "  2400 0");
  EXPECT_EQ(l[3], "1.0000");
  EXPECT_EQ(l[4], "0.0000");
  EXPECT_EQ(l[3 + 300], "0.3514");
  EXPECT_EQ(l[3 + 650], "-0.1346");
  // Lines end in CR LF.
  EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(EarthModel, ReportLines) {
  std::vector<std::string> r = modelReport(example(), "/data/5layer.mod", "My gather");
  EXPECT_EQ(r[0], "LAYERED EARTH MODEL");
  EXPECT_EQ(r[1], "/data/5layer.mod");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3], "My gather");
  EXPECT_EQ(r[4], "DEPTH(m)  VELOCITY(m/s) DENSITY(g/cc)");
  EXPECT_EQ(r[5], "   0.0       1800.0       2.00");
  EXPECT_EQ(r[6], "");
  EXPECT_EQ(r[7], " 270.0       3000.0       2.50");
  EXPECT_EQ(r[11], "1290.0       3500.0       2.50");
  EXPECT_EQ(r[13], "1740.0       5000.0       2.70");
  // h1 = n + m + 6 = 15
  EXPECT_EQ(r[15], "TWT(ms) to interfaces:-");
  EXPECT_EQ(r[16], "300");
  EXPECT_EQ(r[19], "1288");
  EXPECT_EQ(r[21], "Vrms(m/s) to each interface:-");
  EXPECT_EQ(r[22], "1800");
  EXPECT_EQ(r[23], "2518");
  EXPECT_EQ(r[27], "Reflection Coefficient at each interface:-");
  // RCs are shown to three decimals, with a space where a minus sign would go.
  EXPECT_EQ(r[28], " 0.351");
  EXPECT_EQ(r[29], "-0.135");
  EXPECT_EQ(r[30], " 0.209");
  EXPECT_EQ(r[31], " 0.213");
}

TEST(EarthModel, DepthPrefixesAlignTheColumn) {
  ModelLoad load = parse("d\n4\n0 1800 2\n45 2000 2.1\n270 2500 2.2\n1290 3000 2.3\n");
  ASSERT_TRUE(load.value);
  std::vector<std::string> r = modelReport(*load.value, "p", "");
  EXPECT_EQ(r[5].substr(0, 6), "   0.0");
  EXPECT_EQ(r[7].substr(0, 6), "  45.0");
  EXPECT_EQ(r[9].substr(0, 6), " 270.0");
  EXPECT_EQ(r[11].substr(0, 6), "1290.0");

  EXPECT_EQ(depthPrefix(9.5f), 2);    // the later rule wins
  EXPECT_EQ(depthPrefix(99.5f), 1);
  EXPECT_EQ(depthPrefix(999.5f), 0);
  EXPECT_EQ(depthPrefix(10000.0f), std::nullopt);
}

}  // namespace
}  // namespace rayfan
