// Reading log files, Gardner's law, impedance and the RC series.
#include "logtie/well_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "logtie/tests/test_files.h"
#include "common/run_time_error.h"

namespace logtie {
namespace {

using test::logText;
using test::repeated;

// The log read, its messages and the reason of a refusal.
struct Read {
  // Empty when the text was refused; refusal then holds the reason.
  std::optional<WellLog> log;
  std::vector<std::string> messages;
  std::string refusal;
};

// Refusals come back in the Read, but unreadable numbers and the capacity limit throw
// suite::RunTimeError out of this call.
Read read(const std::string& text) {
  suite::Loaded<WellLog> l = loadLogText(text);
  return {std::move(l.value), l.report.messages(), l.report.refusal()};
}

TEST(WellLog, GardnerDensityWhereNoneWasMeasured) {
  // Transit time 100 gives velocity 1e6 / 100 = 10000, then 0.23 * 10000^0.25 = 2.3 and impedance
  // 10000 * 2.3 = 23000.
  const Read r = read(logText("W1", 640, 2, 1, {"100 0"}));
  ASSERT_TRUE(r.log);
  EXPECT_NEAR(r.log->density[0], 2.3f, 1e-6);
  EXPECT_NEAR(r.log->impedance[0], 23000.0f, 0.01);
  EXPECT_FLOAT_EQ(gardnerDensity(10000), 2.3f);
}

TEST(WellLog, DensitiesThatRoundToZeroAreReplaced) {
  struct Case {
    std::string density;
    float expected;
  };
  // Densities are rounded half to even, so 0.5 and -0.5 both go to 0 and are replaced by 2.3,
  // while 0.6 rounds to 1 and is kept.
  for (const Case& c : {Case{"0", 2.3f}, Case{"0.4", 2.3f}, Case{"0.5", 2.3f}, Case{"-0.5", 2.3f},
                        Case{"0.6", 0.6f}, Case{"2.65", 2.65f}}) {
    const Read r = read(logText("W1", 0, 1, 1, {"100 " + c.density}));
    ASSERT_TRUE(r.log) << c.density;
    EXPECT_NEAR(r.log->density[0], c.expected, 1e-6) << c.density;
  }
  // A line with a transit time alone measured no density.
  const Read alone = read(logText("W1", 0, 1, 1, {"100"}));
  ASSERT_TRUE(alone.log);
  EXPECT_NEAR(alone.log->density[0], 2.3f, 1e-6);
}

TEST(WellLog, ReflectionCoefficientsAtEveryBoundary) {
  // Impedance 20 000, 20 000, 30 000, 20 000.
  const Read r = read(logText("W1", 640, 2, 4, {"100 2", "100 2.0", "100 3", "100 2"}));
  ASSERT_TRUE(r.log);
  const WellLog& log = *r.log;
  ASSERT_EQ(log.rc.size(), 4u) << "one entry per log sample";
  EXPECT_EQ(log.rc[0], 0.0f);
  EXPECT_EQ(log.rc[1], 0.0f);
  EXPECT_FLOAT_EQ(log.rc[2], 0.2f);
  EXPECT_FLOAT_EQ(log.rc[3], -0.2f);
  EXPECT_EQ(log.startTwt, 1280);
  EXPECT_EQ(log.twtInterval(), 4);
}

TEST(WellLog, TitleIsTenCharactersOfLettersDigitsHyphensAndUnderscores) {
  struct Case {
    std::string line;
    bool passes;
    std::string title;
  };
  // Only the first 10 characters are kept and checked, so later words may hold spaces; a space,
  // slash or non-ASCII byte among those 10 refuses the file, and an empty line passes.
  for (const Case& c :
       {Case{"Well_99-33 drilled 1987", true, "Well_99-33"}, Case{"", true, ""},
        Case{"Well 99", false, ""}, Case{"Well/99", false, ""}, Case{"Wellé", false, ""}}) {
    const Read r = read(logText(c.line, 0, 2, 1, {"80 0"}));
    EXPECT_EQ(bool(r.log), c.passes) << c.line;
    if (c.passes)
      EXPECT_EQ(r.log->wellTitle, c.title);
    else
      EXPECT_EQ(r.refusal, "Check top line of .sdt file: only numbers and letters?");
  }
}

TEST(WellLog, IntervalMustBeOneOrTwo) {
  for (int interval : {0, 3, 4, -2}) {
    const Read r = read(logText("W1", 0, interval, 1, {"80 0"}));
    EXPECT_FALSE(r.log);
    EXPECT_EQ(r.refusal, "OWT sample interval should be 1 or 2: check file");
  }
}

TEST(WellLog, ShortFileKeepsTheSamplesRead) {
  // The announced 126 meets only 100 lines: the samples read are kept and a message is given
  // instead of a refusal.
  const Read r = read(logText("W1", 640, 2, 126, repeated(100, "79 0")));
  ASSERT_TRUE(r.log);
  EXPECT_EQ(r.log->count(), 100);
  EXPECT_EQ(r.messages,
            std::vector<std::string>{
                "Unexpected end of file encountered: 100 samples read, but OK to continue"});

  // Lines after the announced count are not read; a count of 0 reads to the end.
  EXPECT_EQ(read(logText("W1", 0, 2, 3, repeated(5, "79 0"))).log->count(), 3);
  // A count of 0 can only stop at the end of the file, so it always brings the end-of-file
  // message.
  const Read all = read(logText("W1", 0, 2, 0, repeated(5, "79 0")));
  EXPECT_EQ(all.log->count(), 5);
  EXPECT_EQ(all.messages.size(), 1u);
  // Blank lines between samples are skipped; LF alone ends lines too.
  const Read lf = read("W1\n0\n2\n2\n\n80 2.1\n\n  81 2.2  extra words\n");
  ASSERT_TRUE(lf.log);
  EXPECT_EQ(lf.log->transitTime, (std::vector<float>{80, 81}));
  EXPECT_TRUE(lf.messages.empty());
}

TEST(WellLog, RefusedSamplesNameTheirLine) {
  struct Case {
    std::vector<std::string> samples;
    std::string refusal;
  };
  for (const Case& c :
       {Case{{"80 0", "0 2.2"}, "Check line 6 of .sdt file: transit time must be above 0"},
        Case{{"-80 0"}, "Check line 5 of .sdt file: transit time must be above 0"},
        Case{{"80 0", "80 0", "1e-300 0"},
             "Check line 7 of .sdt file: transit time must be above 0"},
        Case{{"1e-37 2"}, "Check line 5 of .sdt file: transit time or density out of range"},
        Case{{"80 2", "80 3e38"}, "Check line 6 of .sdt file: transit time or density out of range"},
        Case{{"80 -2.2"}, "Check line 5 of .sdt file: density must not be negative"},
        Case{{}, "No samples in .sdt file: check file"}}) {
    const Read r = read(logText("W1", 0, 2, 3, c.samples));
    EXPECT_FALSE(r.log);
    EXPECT_EQ(r.refusal, c.refusal);
  }
}

TEST(WellLog, NumbersThatCannotBeReadStopTheLoad) {
  struct Case {
    std::string text, error;
  };
  for (const Case& c :
       {Case{"W1\r\n6x0\r\n2\r\n1\r\n80 0\r\n", "Invalid numeric input on line 2"},
        Case{"W1\r\n640\r\n2.0\r\n1\r\n80 0\r\n", "Invalid numeric input on line 3"},
        Case{logText("W1", 0, 2, 2, {"80 0", "eighty 0"}), "Invalid numeric input on line 6"},
        Case{logText("W1", 0, 2, 1, {"80 2,3"}), "Invalid numeric input on line 5"},
        Case{"W1\r\n640\r\n2\r\n", "Invalid numeric input on line 4"}}) {
    try {
      read(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const suite::RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

TEST(WellLog, MoreThanTheCapacityIsARangeError) {
  // 4001 is the capacity, and a 4002nd sample throws whether the count announces it or is 0.
  EXPECT_EQ(read(logText("W1", 0, 2, 4001, repeated(4001, "80 0"))).log->count(), 4001);
  for (int count : {4002, 0})
    EXPECT_THROW(read(logText("W1", 0, 2, count, repeated(4002, "80 0"))), suite::RunTimeError);
}

TEST(WellLog, SampleLogsOfTheProject) {
  // The path is relative to the working folder; wellB's densities are all 0, so Gardner's law
  // supplies each one.
  if (!std::filesystem::exists("data/wellB.sdt")) GTEST_SKIP() << "data/wellB.sdt not found";
  suite::Loaded<WellLog> b = loadLog("data/wellB.sdt");
  ASSERT_TRUE(b.value);
  EXPECT_EQ(b.value->wellTitle, "WellB-2");
  EXPECT_EQ(b.value->startTwt, 1280);
  EXPECT_EQ(b.value->count(), 126);
  EXPECT_GT(b.value->density[0], 2.0f) << "Gardner's densities";
  suite::Loaded<WellLog> a = loadLog("data/wellA.sdt");
  ASSERT_TRUE(a.value);
  EXPECT_EQ(a.value->count(), 400);
  EXPECT_TRUE(a.report.messages().empty());
  EXPECT_TRUE(b.report.messages().empty());
}

}  // namespace
}  // namespace logtie
