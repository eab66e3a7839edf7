// Files written by other software: each opens and draws, or is refused with
// a clear message, and nothing reads past a file's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/recording_canvas.h"
#include "common/run_time_error.h"
#include "plotwin/section_drawing.h"
#include "plotwin/segy_reader.h"

namespace plotwin {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The path is relative, so it depends on the folder the test runs from. A missing file skips that
// case instead of failing.
const std::string kDir = "../shared/data/segy/";

// One row per file. The counts and intervals are checked only when opens is true.
struct RealFile {
  const char* name;
  bool opens;
  int traces, samples, intervalMs;
  double traceInterval;  // -1: no distances
  const char* lastMessage;  // part of it
};

// Named by their file: GoogleTest lists the parameter so, and CTest turns
// ".../3  # GetParam() = broken.sgy" into ".../broken.sgy".
void PrintTo(const RealFile& f, std::ostream* os) { *os << f.name; }

class PlotwinRealFiles : public ::testing::TestWithParam<RealFile> {};

TEST_P(PlotwinRealFiles, OpenAndDrawOrRefuse) {
  const RealFile& f = GetParam();
  if (!std::filesystem::exists(kDir + f.name)) GTEST_SKIP() << "no shared data";
  OpenedSegy segy;
  // Only the message callback is given; the second callback slot stays empty.
  std::vector<std::string> memo = initialHeaderMemo(), messages;
  const bool opened =
      openSegy(kDir + f.name, segy, memo, {[&](const std::string& m) { messages.push_back(m); }, {}})
          .loaded();
  ASSERT_EQ(opened, f.opens) << f.name;
  // Every file, opened or declined, must produce at least one message.
  ASSERT_FALSE(messages.empty());
  // An empty lastMessage skips the check on the last message.
  if (*f.lastMessage) {
    EXPECT_THAT(messages.back(), HasSubstr(f.lastMessage)) << f.name;
  }
  if (!opened) return;
  EXPECT_EQ(segy.traceCount, f.traces) << f.name;
  EXPECT_EQ(segy.sampleCount, f.samples) << f.name;
  EXPECT_EQ(segy.sampleInterval, f.intervalMs) << f.name;
  if (f.traceInterval < 0) {
    EXPECT_FALSE(segy.distancesKnown) << f.name;
  } else {
    EXPECT_TRUE(segy.distancesKnown) << f.name;
    EXPECT_DOUBLE_EQ(segy.traceInterval, f.traceInterval) << f.name;
  }

  DisplaySettings s;
  // At most 500 traces are loaded and drawn. The min is taken in long long because traceCount can
  // exceed an int.
  s.tracesToShow = static_cast<int>(std::min<long long>(segy.traceCount, 500));
  TraceStore store;
  ReferenceLevels ref;
  // The third field true measures the reference levels, so a nonzero maxAbs shows that real
  // samples were read.
  loadTraces(segy, {1, s.tracesToShow, true, 0, 15}, store, ref);
  EXPECT_GT(ref.maxAbs, 0) << f.name;
  // Slots and samples are counted from 1.
  for (int p = 1; p <= s.tracesToShow; ++p)
    for (int k = 1; k <= segy.sampleCount; ++k)
      ASSERT_TRUE(std::isfinite(store.at(p, k))) << f.name << " " << p << " " << k;
  suite::RecordingCanvas c(2048, 1152);
  SectionGeometry g = sectionGeometry(segy, s);
  drawTraces(c, g, store, amplitudeScale(ref, s));
  drawAnnotation(c, g, segy, s, true);
  // Every file in this list is expected to open as a plain seismic section, whose title this is.
  EXPECT_TRUE(c.hasText("SEISMIC SECTION"));
}

// Each refused row carries part of its refusal message, and each opened row the layout the file
// must give.
INSTANTIATE_TEST_SUITE_P(
    Shared, PlotwinRealFiles,
    ::testing::Values(
        RealFile{"small-ibm.sgy", true, 25, 50, 4, -1, "no trace coordinates"},
        // The trace headers claim 462 samples; the file holds 75 a trace.
        RealFile{"f3-crop-ibm.sgy", true, 414, 75, 4, 25, ""},
        RealFile{"f3-crop-ieee.sgy", true, 414, 75, 4, 25, ""},
        RealFile{"su-shaping-data.sgy", true, 10, 201, 1, -1,
                 "less than 11 traces"},
        RealFile{"field-one-trace-ibm.sgy", true, 1, 2050, 2, -1,
                 "less than 10 traces"},
        RealFile{"field-section-ieee-bigendian.sgy", true, 225, 850, 4, 13.4, ""},
        RealFile{"header-only.sgy", false, 0, 0, 0, 0, "no traces"},
        RealFile{"broken.sgy", false, 0, 0, 0, 0, "not a whole number of traces"},
        RealFile{"sin-wave.sgy", false, 0, 0, 0, 0, "16666 samples per trace"}));

}  // namespace
}  // namespace plotwin
