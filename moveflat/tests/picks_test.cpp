/*
 * Tests how a velocity pick list is built, stored and used. sortPicks orders picks by time with
 * equal times kept in entry order, rounds velocities, and adds a start entry at 0 ms and an end
 * entry at 2404 ms that copy the first and last velocities. mergeClosePicks replaces each run of
 * entries under 10 ms apart with the run's last entry. The pick file is a count line and then
 * right-aligned time and velocity columns. readPickText refuses bad text with a message naming the
 * fault, and velocityFunction turns a list into one velocity per sample.
 */
#include "moveflat/picks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_folder.h"

namespace moveflat {
namespace {

// Builds an integer PickList so expectations stay short.
PickList entries(std::initializer_list<std::pair<int, int>> pairs) {
  PickList l;
  for (auto [t, v] : pairs) l.push_back({t, v});
  return l;
}

TEST(PickSave, SortsAddsTheEndsAndRoundsVelocities) {
  // 1999.5 rounds up to 2000 and 2750.4 down to 2750; the added ends take those rounded
  // velocities.
  const PickList sorted = sortPicks({{1200, 2750.4}, {400, 1999.5}});
  EXPECT_EQ(sorted, entries({{0, 2000}, {400, 2000}, {1200, 2750}, {2404, 2750}}));
  EXPECT_EQ(mergeClosePicks(sorted), sorted);
}

TEST(PickSave, EqualTimesKeepThePickRecordedFirst) {
  // Equal times keep their order, and the merge keeps the later 800 ms entry (2500) while the 0 ms
  // entry still copies 2600.
  const PickList sorted = sortPicks({{800, 2500}, {800, 2600}});
  EXPECT_EQ(sorted, entries({{0, 2600}, {800, 2600}, {800, 2500}, {2404, 2500}}));
  EXPECT_EQ(mergeClosePicks(sorted), entries({{0, 2600}, {800, 2500}, {2404, 2500}}));
}

TEST(PickSave, RunsCloserThanTenMillisecondsBecomeTheirLastEntry) {
  struct Case {
    std::vector<Pick> picks;
    PickList merged;
  };
  // In the first case 100, 105 and 108 ms are each under 10 ms from the next, so only 108 ms
  // survives; the 0 ms entry is 100 ms away and stays.
  const Case cases[] = {
      {{{100, 2000}, {105, 2100}, {108, 2200}}, entries({{0, 2000}, {108, 2200}, {2404, 2200}})},
      // An early pick removes the start entry.
      {{{8, 1800}, {600, 2200}}, entries({{8, 1800}, {600, 2200}, {2404, 2200}})},
      // A pick near the end is taken over by the end entry.
      {{{2400, 3000}}, entries({{0, 3000}, {2404, 3000}})},
      // 10 ms apart stay apart.
      {{{400, 2000}, {410, 2100}}, entries({{0, 2000}, {400, 2000}, {410, 2100}, {2404, 2100}})},
  };
  for (const Case& c : cases) EXPECT_EQ(mergeClosePicks(sortPicks(c.picks)), c.merged);
}

TEST(PickFile, ExactTextAndReadBack) {
  const PickList list = entries({{0, 2000}, {400, 2000}, {1200, 2750}, {2404, 2750}});
  // Each entry takes two six-character right-aligned columns: "     0" then "  2000".
  const std::vector<std::string> expected = {"4", "     0  2000", "   400  2000", "  1200  2750",
                                             "  2404  2750"};
  EXPECT_EQ(pickFileLines(list), expected);

  suite::test::TempFolder dir("moveflat");
  const std::string path = dir.path("g.tvd");
  writePickFile(path, list);
  // Lines end in CR LF.
  EXPECT_EQ(dir.read("g.tvd"), "4\r\n     0  2000\r\n   400  2000\r\n  1200  2750\r\n  2404  2750\r\n");
  // The arguments are the sample interval in ms and the refusal text used when the file cannot be
  // read.
  suite::Loaded<PickList> back = readPickFile(path, 4, "no file");
  ASSERT_TRUE(back.value) << back.report.refusal();
  EXPECT_EQ(*back.value, list);
  std::filesystem::remove(path);
  EXPECT_EQ(readPickFile(path, 4, "no file").report.refusal(), "no file");
}

TEST(PickFile, HandWrittenSpacingReadsTheSame) {
  // The count line may carry trailing words, fields may be separated by any whitespace, and text
  // after the second number is ignored.
  suite::Loaded<PickList> r =
      readPickText("4 trailing words\n0 2000\n  400     2000 x\n1200\t2750\n2404 2750", 4);
  ASSERT_TRUE(r.value) << r.report.refusal();
  EXPECT_EQ(*r.value, entries({{0, 2000}, {400, 2000}, {1200, 2750}, {2404, 2750}}));
}

TEST(PickFile, UnusableFilesAreRefusedNamingTheFault) {
  // 101 entries, one over the limit of 100.
  std::string many = "101\n";
  for (int i = 0; i < 101; ++i) many += std::to_string(i * 24) + " 2000\n";
  struct Case {
    std::string text;
    std::string fault;
  };
  const Case cases[] = {
      {many, "101 entries, more than 100"},
      {"0\n", "no entries"},
      {"3\n0 2000\n800 2500\n400 2600\n", "out of order at entry 3"},
      {"3\n0 2000\n2 2500\n2404 2600\n", "entry 2 lies less than one sample (4 ms)"},
      {"2\n0 2000\n2000 2500\n", "do not reach 2404 ms"},
      {"2\n0 0\n2404 2500\n", "velocity of entry 1 is not above 0"},
      {"2\n-8 2000\n2404 2500\n", "below 0"},
      {"2\n0 2000\nabc 2500\n", "numbers expected"},
      {"3\n0 2000\n2404 2500\n", "numbers expected"},  // too short
  };
  for (const Case& c : cases) {
    suite::Loaded<PickList> r = readPickText(c.text, 4);
    EXPECT_FALSE(r.value) << c.text;
    ASSERT_TRUE(r.report.refused());
    EXPECT_NE(r.report.refusal().find(c.fault), std::string::npos) << r.report.refusal();
  }
}

TEST(VelocityFunction, StepsLinearlyAndReachesEachPickOnItsSample) {
  // From 400 ms (sample 100) to 1200 ms (sample 300), 800 m/s spread over 200 samples gives 4 per
  // sample: 2004 at sample 101 and 2400 at sample 200.
  const auto vel = velocityFunction(entries({{0, 2000}, {400, 2000}, {1200, 2800}, {2404, 2800}}), 4, 601);
  ASSERT_EQ(vel.size(), 601u);
  EXPECT_EQ(vel[0], 2000);
  EXPECT_EQ(vel[100], 2000);  // 400 ms
  EXPECT_FLOAT_EQ(vel[101], 2004);
  EXPECT_FLOAT_EQ(vel[200], 2400);
  EXPECT_EQ(vel[300], 2800);  // 1200 ms
  EXPECT_EQ(vel[600], 2800);
}

TEST(VelocityFunction, AListStartingAfterZeroKeepsItsTimes) {
  // A pick at 8 ms took the place of the start entry: 0..8 ms take its velocity.
  const auto vel = velocityFunction(entries({{8, 1800}, {408, 2200}, {2404, 2200}}), 4, 601);
  ASSERT_EQ(vel.size(), 601u);
  EXPECT_EQ(vel[0], 1800);
  EXPECT_EQ(vel[2], 1800);
  EXPECT_FLOAT_EQ(vel[3], 1804);
  EXPECT_EQ(vel[102], 2200);  // 408 ms
  EXPECT_EQ(vel[600], 2200);
}

}  // namespace
}  // namespace moveflat
