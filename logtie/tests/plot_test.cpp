// The plot on a recording canvas and on a recorded page: time steps, the
// grid, the three panels, scrolling and the printed scale.
#include "logtie/plot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake_shell.h"
#include "platform/recording_canvas.h"

namespace logtie {
namespace {

using suite::DrawOp;
using suite::Point;
using suite::RecordingCanvas;

// The step is scale div 5 for a 2-ms log, div 10 for a 1-ms log and the scale itself without a
// log, e.g. 9 div 10 = 0; smallestTimeScale must be the exact threshold in every case.
TEST(PlotSettings, TimeStepFromTheScaleAndTheLogInterval) {
  struct Case {
    int scale, owt, step;
  };
  for (const Case& c : {Case{10, 2, 2}, Case{10, 1, 1}, Case{7, 2, 1}, Case{5, 2, 1}, Case{4, 2, 0},
                        Case{9, 1, 0}, Case{40, 2, 8}, Case{40, 1, 4}, Case{10, 0, 10}}) {
    EXPECT_EQ(timeStepFor(c.scale, c.owt), c.step) << c.scale << " cm/s, " << c.owt << " ms";
    EXPECT_GE(timeStepFor(smallestTimeScale(c.owt), c.owt), 1);
    EXPECT_EQ(timeStepFor(smallestTimeScale(c.owt) - 1, c.owt), 0);
  }
  PlotSettings s;
  s.amplitude = 3;
  s.traceInterval = 20;
  deriveDrawingValues(s, 2);
  // ampFactor is amplitude / 100 scaled by 1024 / 1032, 0.02977 pixels per unit; traceSpacing is
  // 20 x 1024 / 1032 = 19.845.
  EXPECT_DOUBLE_EQ(s.ampFactor, 0.03 * 1024 / 1032);
  EXPECT_NEAR(s.traceSpacing, 19.845, 1e-3);
}

TEST(PlotSettings, ClicksScrollByWholeSamples) {
  // timeStep 2: 40 pixels below the top line are 20 samples.
  int offset = scrolledOffset(0, 140, 2);
  EXPECT_EQ(offset, 20);
  offset = scrolledOffset(offset, 60, 2);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(scrolledOffset(offset, 60, 2), 0) << "never above the start";
  // Row 97 is 3 pixels above the top line: -3 / 2 truncates to -1, so 5 becomes 4, while row 99
  // gives -1 / 2 = 0.
  EXPECT_EQ(scrolledOffset(5, 97, 2), 4) << "the division truncates toward zero";
  EXPECT_EQ(scrolledOffset(5, 99, 2), 5);
}

// A log of n samples from startTwt at 2 ms one-way, impedance 20 000 with a
// step to 30 000 at sample 10.
struct Fixture {
  // Transit time 100 with density 2 gives impedance 20 000, density 3 gives 30 000, so rc[10] = 10
  // 000 / 50 000 = 0.2.
  WellLog log;
  std::vector<float> seismogram = std::vector<float>(4001, 0.0f);
  int nss = 0;
  PlotSettings settings;
  Fixture(int n, int startTwt) {
    log.startTwt = startTwt;
    log.owtInterval = 2;
    log.transitTime.assign(n, 100.0f);
    log.density.assign(n, 2.0f);
    for (int i = 10; i < n; ++i) log.density[i] = 3.0f;
    computeImpedanceAndRc(log);
    // n + 24 fits a 25-sample wavelet; the single spike of 1000 at sample 11 gives one lobe per
    // trace.
    nss = n + 24;
    seismogram[11] = 1000;
    deriveDrawingValues(settings, 2);
  }
  PlotInput input(int offset = 0) const {
    // displayTop follows from the offset, e.g. offset 20 at 4 ms two-way gives 1280 + 80 = 1360.
    return PlotInput{log,      seismogram, nss,
                     settings, offset,     log.startTwt + offset * log.twtInterval()};
  }
};

std::vector<DrawOp> redLines(const RecordingCanvas& c) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.pen.color == suite::colors::Red && op.points[0].x == 50) out.push_back(op);
  return out;
}

const DrawOp* text(const RecordingCanvas& c, const std::string& t) {
  // Returns the first text operation with that text, or null.
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Text && op.text == t) return &op;
  return nullptr;
}

TEST(Plot, GridEveryHundredMillisecondsFromTheFirstFullHundred) {
  Fixture f(126, 1280);
  RecordingCanvas c(1024, 900);
  drawPlot(c, f.input());
  const std::vector<DrawOp> grid = redLines(c);
  // 1280 + 4 x 126 = 1784: lines 1300 ... 1700.
  ASSERT_EQ(grid.size(), 5u);
  // 1300 is 20 ms, 5 samples of 2 pixels, below the top line at 1280; each label stands 10 pixels
  // above its line at x 910.
  EXPECT_EQ(grid[0].points[0], (Point{50, 110})) << "5 samples of 2 pixels below the top";
  EXPECT_EQ(grid[0].points[1], (Point{900, 110}));
  EXPECT_EQ(grid[1].points[0].y, 160);
  EXPECT_EQ(grid[0].pen.width, 2);
  ASSERT_TRUE(text(c, "1300"));
  EXPECT_EQ(text(c, "1300")->points[0], (Point{910, 100}));
  EXPECT_EQ(text(c, "1400")->points[0], (Point{910, 150}));
  EXPECT_EQ(text(c, "1300")->font.color, suite::colors::Red);
  EXPECT_TRUE(text(c, "1700"));
  EXPECT_FALSE(text(c, "1800"));
  EXPECT_EQ(text(c, "TWT(ms)")->points[0], (Point{890, 65}));

  // Scrolled by 20 samples: the top is 1360 and the first line 1400, 10 samples down.
  RecordingCanvas s(1024, 900);
  // Offset 20 puts 1360 on the top line; 1400 lies 10 samples, 20 pixels, below it.
  drawPlot(s, f.input(20));
  EXPECT_EQ(redLines(s)[0].points[0].y, 120);
  EXPECT_EQ(text(s, "1400")->points[0].y, 110);
}

TEST(Plot, ImpedanceStaircaseAndReflectionBars) {
  Fixture f(12, 0);
  RecordingCanvas c(1024, 900);
  drawPlot(c, f.input());
  // 20 000 is 80 x 1024 / 1032 = 79.4 -> 79 pixels; 30 000 -> 119.
  std::vector<Point> curve;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.pen.color == suite::colors::Black && op.pen.width == 2 && op.points[0].x >= 50 &&
        op.points[0].x < 300 && op.points[0].y >= 100 &&
        !(op.points[0].x == 50 && op.points[1].x == 50))
      curve.push_back(op.points[1]);
  ASSERT_GE(curve.size(), 4u);
  // The staircase starts at 50 + 79 and descends 2 pixels a sample.
  EXPECT_EQ(curve[0], (Point{129, 100}));
  EXPECT_EQ(curve[1], (Point{129, 102}));
  EXPECT_EQ(curve[2], (Point{129, 102}));
  // The step from sample 9 to 10 lies on the row of sample 10.
  EXPECT_TRUE(std::find(curve.begin(), curve.end(), Point{169, 120}) != curve.end());

  // The one bar: rc[10] = 0.2 -> 100 x 1024 / 1032 = 99.2 -> 99 pixels at row 120.
  std::vector<DrawOp> bars;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[0].x == 525 && op.points[0].y == op.points[1].y && op.points[0].y > 100)
      bars.push_back(op);
  // One horizontal bar per j from 1 to 11 starts at x 525; bars[9] is j = 10 and ends at 525 + 99,
  // while the zero rc[1] gives a bar of no length.
  ASSERT_EQ(bars.size(), 11u) << "j = 1 ... 11";
  EXPECT_EQ(bars[9].points[0].y, 120);
  EXPECT_EQ(bars[9].points[1].x, 624);
  EXPECT_EQ(bars[0].points[1].x, 525);

  EXPECT_TRUE(text(c, "Acoustic Impedance (AI)"));
  EXPECT_EQ(text(c, "(thousands of ft/s.gm/cc)")->points[0], (Point{90, 50}));
  EXPECT_EQ(text(c, "Synthetic Seismogram")->points[0], (Point{700, 30}));
  EXPECT_EQ(text(c, "-0.3")->points[0], (Point{365, 75}));
  EXPECT_EQ(text(c, "0")->points[0], (Point{45, 75})) << "the AI scale's first";
  EXPECT_TRUE(std::any_of(c.ops.begin(), c.ops.end(), [](const DrawOp& op) {
    return op.kind == DrawOp::Text && op.text == "0" && op.points[0] == Point{520, 75};
  })) << "the RC scale's zero";
  EXPECT_EQ(text(c, "70")->points[0], (Point{325, 75}));
}

TEST(Plot, SeismogramTracesAndTheSingleTraceMarker) {
  Fixture f(12, 0);
  RecordingCanvas c(1024, 900);
  drawPlot(c, f.input());
  // Three traces 20 pixels apart, each with the lobe of sample 11.
  std::vector<DrawOp> lobes = c.of(DrawOp::Polygon);
  ASSERT_EQ(lobes.size(), 3u);
  // The first trace's zero line is x 750; sample 11 sits on row 100 + 11 x 2 = 122.
  EXPECT_EQ(lobes[0].points[1], (Point{750 + 29, 122})) << "1000 x 0.03 x 1024 / 1032 = 29.8";
  EXPECT_EQ(lobes[1].points[1].x, 770 + 29);
  EXPECT_EQ(lobes[2].points[1].x, 790 + 29);

  // A single red trace adds the 4-wide red marker from 700 to 800 on the top line, drawn as the
  // last line.
  f.settings.traceCount = 1;
  f.settings.red = true;
  RecordingCanvas one(1024, 900);
  drawPlot(one, f.input());
  ASSERT_EQ(one.of(DrawOp::Polygon).size(), 1u);
  EXPECT_EQ(one.of(DrawOp::Polygon)[0].brush.color, suite::colors::Red);
  const DrawOp marker = one.of(DrawOp::Line).back();
  EXPECT_EQ(marker.points[0], (Point{700, 100}));
  EXPECT_EQ(marker.points[1], (Point{800, 100}));
  EXPECT_EQ(marker.pen.width, 4);
  EXPECT_EQ(marker.pen.color, suite::colors::Red);
}

TEST(Plot, ErasingDrawsTheSameInWhite) {
  Fixture f(30, 1280);
  RecordingCanvas drawn(1024, 900), erased(1024, 900);
  // Erasing with the same input repeats every operation at the same points, with a white pen and
  // font.
  drawPlot(drawn, f.input(3));
  drawPlot(erased, f.input(3), true);
  ASSERT_EQ(drawn.ops.size(), erased.ops.size());
  for (std::size_t i = 0; i < drawn.ops.size(); ++i) {
    EXPECT_EQ(drawn.ops[i].points, erased.ops[i].points);
    EXPECT_EQ(erased.ops[i].pen.color, suite::colors::White);
    EXPECT_EQ(erased.ops[i].font.color, suite::colors::White);
  }
}

TEST(Plot, PastTheEndOfTheLogOnlyAxesAndGridRemain) {
  Fixture f(12, 0);
  RecordingCanvas c(1024, 900);
  // 500 samples past the start of a 12-sample log: no lobes, and each line left is red grid, at or
  // above the top line, or vertical.
  drawPlot(c, f.input(500));
  EXPECT_TRUE(c.of(DrawOp::Polygon).empty());
  for (const DrawOp& op : c.of(DrawOp::Line))
    EXPECT_TRUE(op.pen.color == suite::colors::Red || op.points[0].y <= 100 ||
                op.points[0].x == op.points[1].x)
        << op.points[0].x << "," << op.points[0].y;
}

TEST(PrintedPlot, TimeScaleIsExactFromThePrintersResolution) {
  // 10 cm/s with 4-ms samples: 25 samples (100 ms) to the centimetre.
  EXPECT_NEAR(25 * printStep(2, 7017, 600), 600 / 2.54, 1e-9);
  EXPECT_NEAR(25 * printStep(2, 3000, 300), 300 / 2.54, 1e-9) << "whatever the page height";
  // Without a resolution: 3813 pixels make 26.95 cm.
  EXPECT_NEAR(printStep(2, 3813, 0), 2 * 2.8299, 1e-12);
}

TEST(PrintedPlot, PageLayoutScalesTheScreen) {
  Fixture f(126, 1280);
  suite::RecordingPrintJob job(4958, 7017);
  job.dpi = 600;
  printPlot(job, f.input());
  const RecordingCanvas& c = job.pages.front();
  const int top = 941;  // round(7017 / 7.46)
  const std::vector<DrawOp> grid = redLines(c);
  ASSERT_TRUE(grid.empty()) << "the page's grid starts at round(4958 / 20.64)";
  std::vector<DrawOp> redOnPage;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.pen.color == suite::colors::Red) redOnPage.push_back(op);
  ASSERT_EQ(redOnPage.size(), 5u);
  EXPECT_EQ(redOnPage[0].points[0], (Point{240, top + 47}));  // round(5 x 9.449)
  EXPECT_EQ(redOnPage[0].points[1].x, 4323);                  // round(4958 / 1.147)
  // 100 ms is 25 samples, 236 pixels at 600 dpi.
  EXPECT_EQ(redOnPage[1].points[0].y - redOnPage[0].points[0].y, 236) << "1 cm at 600 dpi";
  EXPECT_EQ(redOnPage[0].pen.width, 4);
  EXPECT_EQ(text(c, "1300")->points[0], (Point{4372, top + 47 - 94}));
  EXPECT_EQ(text(c, "Acoustic Impedance (AI)")->points[0], (Point{432, 282}));

  // Traces black, from the screen's 700, no marker, 4 pixels wide.
  const std::vector<DrawOp> lobes = c.of(DrawOp::Polygon);
  ASSERT_EQ(lobes.size(), 3u);
  EXPECT_EQ(lobes[0].brush.color, suite::colors::Black);
  EXPECT_EQ(lobes[0].pen.width, 4);
  EXPECT_EQ(lobes[0].points[0].x, 3364);                       // round(4958 / 1.474)
  EXPECT_EQ(lobes[1].points[0].x - lobes[0].points[0].x, 96);  // round(4958 x 19.845 / 1024)
  // The scale lines are 6 wide; the vertical axes run the page's height.
  bool axis = false;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[0] == Point{240, top} && op.points[1] == Point{240, top + 7017}) axis = true;
  EXPECT_TRUE(axis);
}

}  // namespace
}  // namespace logtie
