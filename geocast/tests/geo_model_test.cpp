/*
 * Tests the geological model functions: Gardner density, the digitising file header, turning a
 * digitising file into a model file, and merging CPs at one distance. It also covers writing and
 * reading model files within their limits, the errors of unreadable input, the section length, and
 * the report lines. File tests write into a temporary folder and compare whole files byte for byte
 * with CR LF lines built by crlf. Refusals are checked by their exact text, through
 * FinishResult.refusal or ModelLoad.report.refusal(), with value or the model file absent.
 */
#include "geocast/geo_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/format.h"
#include "common/run_time_error.h"
#include "platform/temp_folder.h"

namespace geocast {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each CR LF as written, so comparisons see the exact bytes.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// CR LF lines, as the suite writes them.
std::string crlf(const std::vector<std::string>& lines) {
  // The last line gets its CR LF too, and an empty list gives an empty string.
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// folder() is joined to names by plain concatenation, so these tests need it to end with a
// separator for folder() + name and dir / name to be the same file.
class ModelFiles : public ::testing::Test {
 protected:
  suite::test::TempFolder dir{"geocast"};
  std::string folder() const { return dir.folder(); }
  void write(const std::string& name, const std::string& text) { dir.write(name, text); }
};

// The values match 0.31 * V^0.25: for 2000 m/s, 0.31 * 6.687 = 2.0731, printed to 3 places as
// 2.073.
TEST(Gardner, DensityFromVelocity) {
  EXPECT_NEAR(gardnerDensity(2000), 2.0731, 5e-5);
  EXPECT_EQ(suite::fixed(gardnerDensity(2000), 3), "2.073");
  EXPECT_NEAR(gardnerDensity(1800), 2.0192, 5e-5);
  EXPECT_EQ(suite::fixed(gardnerDensity(1800), 2), "2.02");
}

// Lithology entries start at index 1. The Gardner density 2.0731 is written to two decimals as
// 2.07, and each velocity with two decimals.
TEST_F(ModelFiles, DigitisingHeaderHasNameCountAndOneLinePerLithology) {
  LithologyTable t;
  t.count = 2;
  t.velocity[1] = 2000;
  t.density[1] = gardnerDensity(2000);
  t.velocity[2] = 2300;
  t.density[2] = 2.5f;
  writeDigitisingHeader(folder() + "m.txt", "Pinchout", t);
  EXPECT_EQ(slurp(dir / "m.txt"), crlf({"Pinchout", "2", "1  2000.00   2.07", "2  2300.00   2.50"}));
}

// Three CPs measured by the user and one made by the program at the
// distance of its neighbour.
const std::vector<std::string> kDigitised = {
    "Faulted", "3",
    "1  2000.00   2.07", "2  2500.00   2.19", "3  3000.00   2.29",
    "1", "3", "0.0 100.0", "0.0 200.0", "0.0 300.0", "1/2/3/1",
    "2", "3", "1482.0 81.0", "1484.0 180.0", "1483.0 250.0", "1/2/3/1",
    "3", "3", "1483  120.0", "1483  220.0", "1483  320.0", "1/2/3/1",
    "4", "3", "3000.0 120.0", "3000.0 220.0", "3000.0 320.0", "1/2/3/1"};

// Each CP in the model file is a line "distance count", then its lithologies and depths
// alternating, ending with the lithology below the last interface. Velocities are written without
// decimals. The file read back has lithology[4] = 1, the fourth unit of "1/2/3/1", counted from 1.
TEST_F(ModelFiles, FinishConvertsTheDigitisingFileIntoTheModelFile) {
  write("Faulted.txt", crlf(kDigitised));
  FinishResult r = convertDigitisingFile(folder() + "Faulted.txt", folder(), 0.5f, 1.0f);
  ASSERT_EQ(r.refusal, "");
  EXPECT_EQ(r.modelPath, folder() + "Faulted.mod");
  // Mean distance of 1482, 1484 and 1483 is 1483. The deepest interface is
  // 320 m at a mean velocity of 2500 m/s: 256 ms, so 400 ms.
  EXPECT_EQ(slurp(dir / "Faulted.mod"),
            crlf({"Faulted", "3", "1   2000 2.07", "2   2500 2.19", "3   3000 2.29", "4",
                  "      0  3", "  1   100  2   200  3   300  1",
                  "   1483  3", "  1    81  2   180  3   250  1",
                  "   1483  3", "  1   120  2   220  3   320  1",
                  "   3000  3", "  1   120  2   220  3   320  1", "400"}));

  ModelLoad back = readGeoModelFile(r.modelPath);
  ASSERT_TRUE(back.value) << back.report.refusal();
  EXPECT_EQ(back.value->cps.size(), 4u);
  EXPECT_EQ(back.value->cps[1].distance, 1483);
  EXPECT_EQ(back.value->cps[2].lithology[4], 1);
}

// Each case adds CP lines to a two-lithology header. Any Bad.mod from the case before is removed
// first, so the final check shows that a refused file writes no model at all.
TEST_F(ModelFiles, FinishRefusesDigitisingFilesThatMakeNoModel) {
  struct Case {
    std::vector<std::string> cps;
    std::string refusal;
  };
  const std::vector<std::string> head = {"Bad", "2", "1  2000.00   2.07", "2  2500.00   2.19"};
  for (const Case& c : {
           Case{{}, "This model has no control points"},
           Case{{"1", "1", "0.0 100.0", "1/2/1"},
                "Control point 1 has 1 interfaces, so its lithology sequence needs 2 numbers "
                "separated by /: \"1/2/1\""},
           Case{{"1", "1", "0.0 100.0", "1/2", "3", "1", "900.0 100.0", "1/2"},
                "Control point 2 is missing from the digitising file"},
           Case{{"41", "1", "0.0 100.0", "1/2"},
                "Control point 41 is outside 1 to 40: at most 40 control points can be used"},
           Case{{"1", "1", "0.0 100.0", "1/5"},
                "Control point 1 uses lithology 5, which the model does not define"},
           Case{{"1", "1", "500.0 100.0", "1/2", "2", "1", "0.0 100.0", "1/2"},
                "Control point 2 is out of order: it lies before control point 1 (control "
                "points must be in order of increasing distance)"},
       }) {
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), c.cps.begin(), c.cps.end());
    write("Bad.txt", crlf(lines));
    fs::remove(dir / "Bad.mod");
    FinishResult r = convertDigitisingFile(folder() + "Bad.txt", folder(), 1, 1);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_FALSE(fs::exists(dir / "Bad.mod")) << c.refusal;
  }
}

// At one distance (700 m), depths 100 and 101 are averaged to 100.5 in both CPs. 300 and 310 stay
// apart.
TEST(Merge, CoincidentCpsShareDepthsWithinTheTolerances) {
  ControlPoint a, b;
  a.distance = b.distance = 700;
  a.n = b.n = 2;
  a.depth[1] = 100;
  a.depth[2] = 300;
  b.depth[1] = 101;
  b.depth[2] = 310;
  std::vector<ControlPoint> cps = {a, b};
  mergeCoincidentControlPoints(cps, 1.0f, 1.0f);
  EXPECT_EQ(cps[0].depth[1], 100.5f);
  EXPECT_EQ(cps[1].depth[1], 100.5f);
  EXPECT_EQ(cps[0].depth[2], 300.0f) << "10 m apart is beyond Round(4 * 1) m";
  EXPECT_EQ(cps[1].depth[2], 310.0f);

  // Finer than 1/6 m per pixel: Round(3 * xScale) = 0, nothing is near.
  cps = {a, b};
  mergeCoincidentControlPoints(cps, 0.16f, 1.0f);
  EXPECT_EQ(cps[0].depth[1], 100.0f);
  EXPECT_EQ(cps[1].depth[1], 101.0f);
}

// Depths are written as whole metres: 100.5 goes down to 100 and 101.5 up to 102.
TEST_F(ModelFiles, DepthsEndingInAHalfAreWrittenRoundedToEven) {
  GeoModel m;
  m.name = "Half";
  m.lithologies.count = 2;
  m.lithologies.velocity = {0, 2000, 2500};
  m.lithologies.density = {0, 2.07f, 2.19f};
  ControlPoint c;
  c.n = 2;
  c.depth[1] = 100.5f;
  c.depth[2] = 101.5f;
  c.lithology = {0, 1, 2, 1};
  m.cps = {c};
  m.sectionLength = 300;
  writeGeoModelFile(folder() + "Half.mod", m);
  EXPECT_NE(slurp(dir / "Half.mod").find("  1   100  2   102  1\r\n"), std::string::npos);
}

// The number at the start of a lithology line is ignored: "3 3000" fills entry 1. A CP's lithology
// 3 therefore means the third line read, 2500 m/s. Tabs and runs of spaces both separate fields.
TEST(ModelReading, LithologiesFillEntriesInFileOrderWhateverTheirNumbers) {
  ModelLoad r = readGeoModelText(crlf({"Order", "3", "3   3000 2.29", "1 2000   2.07",
                                       "  2\t2500 2.19", "1", "      0  2",
                                       "  1   100  3   200  2", "300"}));
  ASSERT_TRUE(r.value) << r.report.refusal();
  EXPECT_EQ(r.value->name, "Order");
  EXPECT_EQ(r.value->lithologies.count, 3);
  EXPECT_EQ(r.value->lithologies.velocity[1], 3000.0f);
  EXPECT_EQ(r.value->lithologies.velocity[2], 2000.0f);
  EXPECT_EQ(r.value->lithologies.velocity[3], 2500.0f);
  EXPECT_EQ(r.value->lithologies.density[3], 2.19f);
  EXPECT_EQ(r.value->cps[0].lithology[2], 3);
  EXPECT_EQ(r.value->cps[0].depth[2], 200.0f);
  EXPECT_EQ(r.value->sectionLength, 300);
}

// A model of `lith` lithologies and the given CP lines.
std::string modelText(int lith, const std::vector<std::string>& cpLines, int cps) {
  std::vector<std::string> lines = {"Big", std::to_string(lith)};
  for (int k = 1; k <= lith; ++k) lines.push_back(std::to_string(k) + "   2000 2.07");
  lines.push_back(std::to_string(cps));
  lines.insert(lines.end(), cpLines.begin(), cpLines.end());
  lines.push_back("500");
  return crlf(lines);
}

// many holds 41 CPs at 0, 10, ... 400 m. deep has 22 depths. The name case swaps the first five
// characters, "Big" plus CR LF, for "../up". CPs at different distances must have the same number
// of interfaces.
TEST(ModelReading, ModelsBeyondTheLimitsOrOutOfOrderAreRefused) {
  std::vector<std::string> many;
  for (int c = 0; c < 41; ++c) many.insert(many.end(), {std::to_string(c * 10) + " 1", "1 100 2"});
  std::string deep = "1 100";
  for (int r = 0; r < 21; ++r) deep += " 1 " + std::to_string(100 + r);
  struct Case {
    std::string text;
    std::string refusal;
  };
  for (const Case& c : {
           Case{modelText(10, {"0 1", "1 100 2"}, 1),
                "This model has 10 lithologies: at most 9 can be used"},
           Case{modelText(2, many, 41), "This model has 41 control points: at most 40 can be used"},
           Case{modelText(2, {"0 22", deep + " 2"}, 1),
                "Control point 1 has 22 interfaces: at most 21 can be used"},
           Case{modelText(2, {"500 1", "1 100 2", "400 1", "1 100 2"}, 2),
                "Control point 2 is out of order: it lies before control point 1 (control "
                "points must be in order of increasing distance)"},
           Case{modelText(2, {"0 1", "1 100 3"}, 1),
                "Control point 1 uses lithology 3, which the model does not define"},
           Case{modelText(2, {"0 1", "1 100 2", "400 2", "1 100 2 200 1"}, 2),
                "Control points 1 and 2 lie at different distances but have different numbers "
                "of interfaces"},
           Case{"../up\r\n" + modelText(2, {"0 1", "1 100 2"}, 1).substr(5),
                "The model name \"../up\" cannot name the model's files: it is blank or holds "
                "a / or \\"},
           Case{modelText(2, {"0 1", "1 40000 2"}, 1),
                "Control point 1 has a depth beyond the range of -32768 to 32767 m"},
       }) {
    ModelLoad r = readGeoModelText(c.text);
    EXPECT_FALSE(r.value) << c.refusal;
    EXPECT_EQ(r.report.refusal(), c.refusal);
  }
  // CPs sharing a distance may differ: the faulted and program-made ones.
  EXPECT_TRUE(readGeoModelText(modelText(2, {"0 1", "1 100 2", "0 2", "1 100 2 200 1"}, 2)).value);
}

// The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception. A
// non-numeric density throws while the text is read, and FAIL() marks the case where nothing is
// thrown.
TEST_F(ModelFiles, UnreadableFilesAreTheRunTimesErrors) {
  EXPECT_THROW(
      {
        try {
          readGeoModelFile(folder() + "none.mod");
        } catch (const suite::RunTimeError& e) {
          EXPECT_STREQ(e.what(), "I/O error 2");
          throw;
        }
      },
      suite::RunTimeError);
  try {
    readGeoModelText(crlf({"Text", "2", "1 2000 abc"}));
    FAIL() << "no error";
  } catch (const suite::RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
}

// The mean is taken over entries 1 to 7 only: 20600 / 7 = 2942.86 m/s. Setting n to 0 leaves no
// interface to measure.
TEST(SectionLength, DeepestInterfaceInTwoWayTimeAtTheMeanVelocity) {
  GeoModel m;
  m.lithologies.count = 7;
  m.lithologies.velocity = {0, 1800, 2200, 2600, 3000, 3400, 3500, 4100};  // mean 2942.86
  ControlPoint c;
  c.n = 2;
  c.depth[1] = 300;
  c.depth[2] = 849.4f;
  m.cps = {c};
  // 849 / 2942.86 * 1000 = 288.49, rounded 288, doubled 576: 700 ms.
  EXPECT_EQ(sectionLengthOf(m), 700);
  m.cps[0].n = 0;
  EXPECT_EQ(sectionLengthOf(m), 200) << "no interface: depth 0";
}

// The report always has 60 lines, padded with " ". Sequences end in a slash and depth lists in a
// space.
TEST(Report, LinesOfASmallModel) {
  ModelLoad r = readGeoModelText(crlf({"Report", "2", "1 1800 2.02", "2 2500 2.19", "2",
                                       "0 3", "1 81 2 180 1 250 2", "500 3",
                                       "1 90 2 190 1 260 2", "700"}));
  ASSERT_TRUE(r.value);
  std::vector<std::string> lines = modelReport(*r.value);
  ASSERT_EQ(lines.size(), 60u);
  const std::vector<std::string> head = {"Report",
                                         "2 Lithology Definitions",
                                         "Velocity m/s   Density g/cc",
                                         "1800                 2.02",
                                         "2500                 2.19",
                                         "2 Control Points",
                                         "Lithologies....",
                                         "1/2/1/2/",
                                         "1/2/1/2/",
                                         "Depths....",
                                         "81 180 250 ",
                                         "90 190 260 "};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i;
  for (std::size_t i = head.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], " ") << i;
}

TEST(Report, SevenLithologiesAndEighteenCpsUseLinesZeroTo48) {
  std::vector<std::string> cps;
  for (int c = 0; c < 18; ++c) cps.insert(cps.end(), {std::to_string(c * 100) + " 1", "1 1234.5 7"});
  ModelLoad r = readGeoModelText(modelText(7, cps, 18));
  ASSERT_TRUE(r.value) << r.report.refusal();
  std::vector<std::string> lines = modelReport(*r.value);
  EXPECT_EQ(lines[10], "18 Control Points");
  EXPECT_EQ(lines[11], "Lithologies....");
  EXPECT_EQ(lines[12], "1/7/");
  EXPECT_EQ(lines[30], "Depths....");
  EXPECT_EQ(lines[31], "1234.5");
  EXPECT_EQ(lines[48], "1234.5");
  EXPECT_EQ(lines[49], " ");
  EXPECT_EQ(lines.size(), 60u);
}

}  // namespace
}  // namespace geocast
