/*
 * Tests the multiples stage. An earth model becomes an RC series file, and computeMultipleRcSeries
 * turns that file into a second series holding the free-surface response. buildMultipleEvents
 * enumerates bounce paths over that series, keeping those inside the 2400 ms record and selecting
 * those with large enough amplitude. pathCount predicts the number of paths without building them.
 * multipleRows turns events into hyperbolic offset times, and listingRow and multipleListing
 * format the reflection listing.
 */
#include "rayfan/multiples.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/text_reader.h"
#include "common/run_time_error.h"
#include "rayfan/earth_model.h"
#include "rayfan/tests/test_files.h"

namespace rayfan {
namespace {

EarthModel parse(const std::string& text) {
  suite::TextReader in = suite::TextReader::fromString(text);
  ModelLoad load = readEarthModel(in);
  EXPECT_TRUE(load.value) << load.report.refusal();
  return *load.value;
}

// Two interfaces with transit times 300 and 350 ms.
const char* const TwoInterfaces = "two\n3\n0 1800 2.0\n270 2600 2.5\n725 3500 2.5\n";

// The model's RC file and multiples file as the program writes them.
struct Written {
  // Each instance writes the RC file m.sig from the model, then derives mM.sig from it. It reads
  // both back, so every test sees the files exactly as the program writes them.
  test::TempFolder& dir;
  RcSeriesFile rc, multiples;
  Written(test::TempFolder& d, const std::string& model) : dir(d) {
    writeRcFile(dir.folder() + "m.sig", parse(model));
    computeMultipleRcSeries(dir.folder() + "m.sig", dir.folder() + "mM.sig");
    rc = readRcSeriesFile(dir.folder() + "m.sig");
    multiples = readRcSeriesFile(dir.folder() + "mM.sig");
  }
};

// The model is 270 m at 1800 m/s (2 x 270 / 1800 = 300 ms) over 455 m at 2600 m/s (350 ms), giving
// reflectors at 300 and 650 ms.
TEST(Multiples, TwoInterfaceModelEnumeratesThirtyPaths) {
  test::TempFolder dir;
  Written w(dir, TwoInterfaces);
  ASSERT_EQ(w.multiples.twtMs[1], 300);
  ASSERT_EQ(w.multiples.twtMs[2], 650);
  MultipleBuild b = buildMultipleEvents(w.multiples, 5);
  EXPECT_EQ(b.bounceCounts[1], 5);
  EXPECT_EQ(b.bounceCounts[2], 5);
  // Five bounce counts on reflector 1 alone, plus 5 x 5 combinations with reflector 2, give 30.
  // The total counts paths whatever their time.
  EXPECT_EQ(b.total, 30);
  EXPECT_FALSE(b.tooMany);
  // Depth-2 paths at or beyond 2400 ms are not built (5t1 3t2 = 2550 ms).
  int depth2 = 0;
  for (const auto& p : b.paths) {
    if (p.label.find("t2") != std::string::npos) {
      ++depth2;
      EXPECT_LT(p.timeMs, 2400) << p.label;
      EXPECT_NE(p.label, "5t1 3t2");
    }
  }
  // All five depth-1 paths (300 to 1500 ms) fit the record; depth-2 paths come after them, ordered
  // by bounce count on t1, then on t2.
  EXPECT_EQ(b.paths.size(), 5u + depth2);
  EXPECT_EQ(b.paths[0].label, "1t1");
  EXPECT_EQ(b.paths[0].timeMs, 300);
  EXPECT_EQ(b.paths[5].label, "1t1 1t2");
  EXPECT_EQ(b.paths[5].timeMs, 650);
  EXPECT_EQ(b.paths[6].label, "1t1 2t2");
}

TEST(Multiples, AmplitudesCarryTheTransmissionLosses) {
  test::TempFolder dir;
  Written w(dir, TwoInterfaces);
  const float rc1 = w.rc.samples[300], rc2 = w.rc.samples[650];
  const auto& A = w.multiples.samples;
  EXPECT_FLOAT_EQ(A[0], 0.0f);
  EXPECT_NEAR(A[300], rc1, 1e-4);                               // first primary
  // A surface multiple flips sign: the free surface reflects with -1, so 2t1 is -rc1 x rc1.
  EXPECT_NEAR(A[600], -rc1 * rc1, 1e-4);                        // 2t1, surface multiple
  // The second primary loses amplitude passing interface 1 down (1 - rc1) and up (1 + rc1).
  EXPECT_NEAR(A[650], rc2 * (1 - rc1) * (1 + rc1), 1e-4);        // second primary
  MultipleBuild b = buildMultipleEvents(w.multiples, 5);
  EXPECT_FLOAT_EQ(b.paths[0].amplitude, A[300]);
  EXPECT_FLOAT_EQ(b.paths[1].amplitude, A[600]);
}

TEST(Multiples, RecursionOfASingleSpike) {
  // r = 0.5 at 2 ms: primary 0.5 at 2, first surface multiple -0.25 at 4.
  std::vector<float> r(7, 0.0f);
  // Sample 0 holds 1 as the direct term. The response leaves it out, and each extra round trip
  // multiplies by -0.5: 0.5, -0.25, 0.125 at 2, 4, 6 ms.
  r[0] = 1;
  r[2] = 0.5f;
  std::vector<float> A = freeSurfaceResponse(r);
  EXPECT_FLOAT_EQ(A[0], 0);
  EXPECT_FLOAT_EQ(A[1], 0);
  EXPECT_FLOAT_EQ(A[2], 0.5f);
  EXPECT_FLOAT_EQ(A[3], 0);
  EXPECT_FLOAT_EQ(A[4], -0.25f);
  EXPECT_FLOAT_EQ(A[6], 0.125f);
}

TEST(Multiples, VelocitiesPassTheFilesWithTwoDigits) {
  test::TempFolder dir;
  Written w(dir, "v\n3\n0 2518 2.0\n300 2600 2.5\n700 3000 2.4\n");
  // The files store velocities with two significant digits (as in 1.8E+0003), so 2518 m/s comes
  // back as 2500.
  EXPECT_FLOAT_EQ(w.rc.velocity[1], 2500);
  EXPECT_FLOAT_EQ(w.rc.velocity[2], 2600);
  EXPECT_FLOAT_EQ(w.multiples.velocity[1], 2500);
  MultipleBuild b = buildMultipleEvents(w.multiples, 1);
  EXPECT_FLOAT_EQ(b.paths[0].vrms, 2500);
}

TEST(Multiples, RcFilesReadBackAtTheDeepestTimesAndRefuseDisorder) {
  test::TempFolder dir;
  // At 2000 m/s, 99998 m gives 2 x 99998 / 2000 s = 99998 ms, right at the field's limit.
  Written w(dir, "a\n3\n0 2000 2\n99998 2000 2.5\n99999 2000 2.2\n");
  EXPECT_EQ(w.rc.twtMs, (std::vector<int>{0, 99998, 99999}));
  EXPECT_EQ(w.multiples.twtMs, (std::vector<int>{0, 99998, 99999}));

  // Hand-made series whose times go back or pass the field.
  for (const char* line2 : {"1  2 1.8E+0003   300 2.6E+0003   200",
                            "1  2 1.8E+0003  -300 2.6E+0003   650",
                            "1  2 1.8E+0003   300 2.6E+0003 100000"}) {
    // A minimal RC file: title, reflector line under test, sample count line and three samples.
    // Times that fall back, go negative or exceed 99999 must each raise the same error.
    const std::string path =
        dir.write("bad.sig", std::string("RC\r\n") + line2 + "\r\n     2 0\r\n1\r\n0\r\n0\r\n");
    try {
      readRcSeriesFile(path);
      ADD_FAILURE() << line2;
    } catch (const suite::RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()),
                path + ": the reflection times on line 2 do not increase from 0 to at most 99999 ms");
    }
  }
}

TEST(Multiples, MultipleFileLayout) {
  test::TempFolder dir;
  Written w(dir, TwoInterfaces);
  std::vector<std::string> l = test::lines(dir.read("mM.sig"));
  // Three header lines, then one line per millisecond from 0 to 2400.
  ASSERT_EQ(l.size(), 3u + 2401u);
  EXPECT_EQ(l[0], "RC series with multiples.");
  EXPECT_EQ(l[1], "1  2 1.8E+0003   300 2.6E+0003   650");
  EXPECT_EQ(l[2], "  2400 0");
  // Each sample line is a 7-character amplitude followed by the time in 5 characters.
  EXPECT_EQ(l[3], " 0.0000    0");
  EXPECT_EQ(l[3 + 300].substr(7), "  300");
  EXPECT_EQ(l[3 + 2400].substr(7), " 2400");
}

TEST(Multiples, SelectionKeepsAmplitudesAbove0004) {
  RcSeriesFile f;
  f.reflectorCount = 2;
  f.velocity = {0, 2000, 3000};
  f.twtMs = {0, 100, 300};
  f.sampleCount = 1000;
  f.samples.assign(1001, 0.0f);
  // Selection keeps an amplitude only when its magnitude is above 0.004: 0.0041 stays and -0.0040
  // goes.
  f.samples[100] = 0.0041f;   // 1t1: kept
  f.samples[200] = -0.0040f;  // 2t1: dropped
  f.samples[300] = -0.2f;     // 1t1 1t2: kept
  MultipleBuild b = buildMultipleEvents(f, 2);
  ASSERT_EQ(b.selected.size(), 2u);
  EXPECT_EQ(b.selected[0].label, "1t1");
  EXPECT_EQ(b.selected[1].label, "1t1 1t2");
  // rms velocity of 1t1 1t2: (2000² 100 + 3000² 200) / 300
  EXPECT_NEAR(b.selected[1].vrms, std::sqrt((4e6 * 100 + 9e6 * 200) / 300.0), 0.01);
}

TEST(Multiples, ZeroBouncesBuildNothing) {
  test::TempFolder dir;
  Written w(dir, TwoInterfaces);
  MultipleBuild b = buildMultipleEvents(w.multiples, 0);
  EXPECT_EQ(b.total, 0);
  EXPECT_TRUE(b.paths.empty());
}

TEST(Multiples, TooManyPathsAreRefused) {
  // Seven thin layers of 20 ms: 5 bounces give 97,655 paths, most inside
  // the record.
  RcSeriesFile f;
  // Seven 20 ms layers: with 5 bounces the deepest path is 7 x 5 x 20 = 700 ms, so most paths fit
  // the record.
  f.reflectorCount = 7;
  f.velocity.assign(8, 2000.0f);
  f.twtMs = {0, 20, 40, 60, 80, 100, 120, 140};
  f.sampleCount = 2400;
  f.samples.assign(2401, 0.01f);
  MultipleBuild b = buildMultipleEvents(f, 5);
  // 5 + 25 + ... + 5^7 = (5^8 - 5) / 4 = 97655.
  EXPECT_EQ(b.total, 97655);
  EXPECT_TRUE(b.tooMany);
  EXPECT_LE(b.paths.size(), static_cast<std::size_t>(MaxPaths));
  EXPECT_FALSE(buildMultipleEvents(f, 3).tooMany);  // 3 + 9 + ... + 2187 = 3279
  // pathCount stops one past MaxPaths, so the caller learns only that the limit was passed.
  EXPECT_EQ(pathCount(f.twtMs, 2400, 5), MaxPaths + 1);  // counting stops there
  EXPECT_EQ(pathCount(f.twtMs, 2400, 3), 3279);
}

TEST(Multiples, PathCountMatchesTheEnumeration) {
  test::TempFolder dir;
  Written w(dir, TwoInterfaces);
  // The count must equal the built paths for every bounce limit from 0 to 5, so a check can rely
  // on it without building.
  for (int bounces = 0; bounces <= 5; ++bounces)
    EXPECT_EQ(pathCount(w.multiples.twtMs, 2400, bounces),
              static_cast<long long>(buildMultipleEvents(w.multiples, bounces).paths.size()))
        << bounces;
}

TEST(Multiples, OffsetTimesAreHyperbolic) {
  std::vector<MultipleEvent> e = {{600, -0.1f, 2000, "2t1"}};
  auto rows = multipleRows(e, {40, 60});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FLOAT_EQ(rows[1].times[0], 0.6f);
  // Trace 20 at 60 m spacing is 1200 m away: t = sqrt(0.6^2 + 1200^2 / 2000^2).
  EXPECT_NEAR(rows[1].times[20], std::sqrt(0.36 + 1200.0 * 1200 / 4e6), 1e-6);
}

TEST(Multiples, ListingColumns) {
  std::vector<int> twtMs = {0, 300, 650};
  // P marks a time equal to a primary's in twtMs (650 here). The columns are time in 4, amplitude
  // in 9 with three decimals, velocity in 7, then the marker and label.
  EXPECT_EQ(listingRow({650, 0.123f, 2518, "1t1 1t2"}, twtMs), " 650    0.123   2518 P  1t1 1t2");
  EXPECT_EQ(listingRow({650, -0.123f, 2518, "1t1 1t2"}, twtMs), " 650   -0.123   2518 P  1t1 1t2");
  EXPECT_EQ(listingRow({1300, -0.05f, 2200, "2t1 1t2"}, twtMs), "1300   -0.050   2200    2t1 1t2");
  EXPECT_EQ(listingRow({60, 0.2f, 1800, "1t1"}, twtMs), "  60    0.200   1800    1t1");

  std::vector<std::string> l =
      multipleListing({{300, 0.351f, 1800, "1t1"}}, twtMs, "/d/two.mod", "Title");
  // Seven header lines, one event line, then two closing lines ending with END.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "REFLECTION DATA");
  EXPECT_EQ(l[2], "/d/two.mod");
  EXPECT_EQ(l[3], "Title");
  EXPECT_EQ(l[4], "P = Primary reflection time");
  EXPECT_EQ(l[6], "TWT(ms)  RC  Vrms(m/s) Interval Times");
  EXPECT_EQ(l[7], " 300    0.351   1800 P  1t1");
  EXPECT_EQ(l[9], "END");
}

TEST(Multiples, ListingHoldsEveryEvent) {
  std::vector<MultipleEvent> many(1500, {700, 0.01f, 2000, "1t1"});
  // The listing has no cap: all 1500 events appear.
  EXPECT_EQ(multipleListing(many, {0, 300}, "p", "t").size(), 7u + 1500u + 2u);
}

}  // namespace
}  // namespace rayfan
