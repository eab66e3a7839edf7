/*
 * Writes gather files trace by trace through GatherFileWriter, which adds a bias to each sample,
 * rounds it to a whole number and replaces the file only at close(). Reads them back with
 * readGatherFile, which checks the header and the counts against a trace capacity and a sample
 * capacity.
 */
#include "common/gather_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/tests/test_files.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

using test_files::fileBytes;
using test_files::tempDir;
using test_files::writeBytes;

// Worked through: 0+1 = 1, 2.5+1 = 3.5 → 4, -1.6+1 = -0.6 → -1, and 3.5+1 = 4.5 → 4, the even
// neighbour; reading returns these stored values without taking the bias off.
TEST(GatherFile, WrittenTraceByTraceAndReadBack) {
  const auto path = tempDir() / "g.cmp";
  GatherFileWriter w(path.string(), "Two traces", 1, 60, 4);
  const std::vector<float> a{0.0f, 2.5f, -1.6f}, b{3.5f};
  w.addTrace(a, 1.0);
  w.addTrace(b, 1.0);
  w.close();
  // Samples plus the bias, rounded half to even.
  EXPECT_EQ(fileBytes(path), "Two traces\r\n1   60   4   0.0\r\n3\r\n1\r\n4\r\n-1\r\n1\r\n4\r\n");

  GatherFile g = readGatherFile(path.string(), {41, 2500});
  EXPECT_EQ(g.title, "Two traces");
  // The header reads 1 for two traces: it holds the index of the last trace, counted from 0.
  EXPECT_EQ(g.lastTrace, 1);
  EXPECT_EQ(g.interval, 60);
  EXPECT_EQ(g.sampleInterval, 4);
  ASSERT_EQ(g.traces.size(), 2u);
  EXPECT_EQ(g.traces[0], (std::vector<float>{1, 4, -1}));
  EXPECT_EQ(g.traces[1], (std::vector<float>{4}));
}

// NaN, infinity and -1e20 cannot become a whole sample, so addTrace throws; each writer is then
// destroyed without close() and the file keeps its old bytes.
TEST(GatherFile, SamplesThatAreNoWholeNumberStopTheWriteAndKeepTheOldFile) {
  const auto path = tempDir() / "keep.cmp";
  writeBytes(path, "old gather");
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -1e20f}) {
    GatherFileWriter w(path.string(), "t", 0, 60, 4);
    const std::vector<float> trace{1.0f, bad};
    EXPECT_THROW(w.addTrace(trace, 1.0), RunTimeError) << bad;
  }
  EXPECT_EQ(fileBytes(path), "old gather");
}

// Text after a number on the same line is ignored, LF-only line ends are accepted and samples may
// be reals.
TEST(GatherFile, ReadsLinesWithExtrasAndRealSamples) {
  const auto path = tempDir() / "extras.cmp";
  writeBytes(path, std::string(90, 'T') + "\n0 50 4 0.0\n2 samples\n1.5 one\n-2e1\n");
  GatherFile g = readGatherFile(path.string(), {61, 702});
  EXPECT_EQ(g.title, std::string(80, 'T'));  // the title is cut at 80
  ASSERT_EQ(g.traces.size(), 1u);
  EXPECT_EQ(g.traces[0], (std::vector<float>{1.5f, -20.0f}));
}

// A gather larger than the reader's arrays is refused, never written past them.
TEST(GatherFile, RefusesWhatDoesNotFitOrEndsEarly) {
  struct Case {
    const char* name;
    std::string text;
    GatherFileLimits limits;
    std::string error;
  };
  const Case cases[] = {
      {"61 traces into 41", "t\n60 50 4 0.0\n", {41, 2500}, "Range check error"},
      {"negative K", "t\n-1 50 4 0.0\n", {41, 2500}, "Range check error"},
      {"703 samples into 702", "t\n0 50 4 0.0\n703\n", {61, 702}, "Range check error"},
      {"ends early", "t\n0 50 4 0.0\n3\n1\n2\n", {61, 702}, "Invalid numeric input"},
      {"letters for K", "t\nforty 50 4 0.0\n", {61, 702}, "Invalid numeric input"},
      {"sample beyond 32 bits", "t\n0 50 4 0.0\n2\n1\n1e39\n", {61, 702},
       "Invalid numeric input: '1e39' on line 5 is beyond the range of 32-bit floating point "
       "numbers"},
  };
  for (const Case& c : cases) {
    const auto path = tempDir() / "bad.cmp";
    writeBytes(path, c.text);
    try {
      readGatherFile(path.string(), c.limits);
      ADD_FAILURE() << c.name << ": read";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.what(), c.error) << c.name;
    }
  }
}

}  // namespace
}  // namespace suite
