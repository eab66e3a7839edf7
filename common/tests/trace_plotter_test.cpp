// The variable-area trace plotter on a recording canvas.
#include "common/trace_plotter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/recording_canvas.h"

namespace suite {
namespace {

// Top row and zero-amplitude column shared by every plot below.
constexpr int Top = 50;
constexpr int ZeroX = 100;

struct Plot {
  RecordingCanvas canvas;
  std::vector<DrawOp> lines, polygons;
};

// Constructing TracePlotter draws at once onto the canvas. Afterwards the recorded operations are
// split into lines and polygons.
Plot plot(const std::vector<float>& s, int first, int last, double pps, double scale,
          const TracePlotOptions& o = plotwinScreen()) {
  Plot p;
  TracePlotter(p.canvas, s, first, last, colors::Blue, Top, ZeroX, pps, scale, o);
  p.lines = p.canvas.of(DrawOp::Line);
  p.polygons = p.canvas.of(DrawOp::Polygon);
  return p;
}

// The end point of each line segment, i.e. where each sample was drawn.
std::vector<Point> ends(const std::vector<DrawOp>& lines) {
  std::vector<Point> e;
  for (const auto& l : lines) e.push_back(l.points[1]);
  return e;
}

// Samples 0 to 5 give 5 segments starting at (ZeroX, Top), because the last sample is not drawn by
// this variant.
TEST(TracePlotter, AllZerosIsAStraightLineOnTheZeroColumn) {
  const Plot p = plot(std::vector<float>(6, 0.0f), 0, 5, 1, 10);
  ASSERT_EQ(p.lines.size(), 5u);
  EXPECT_EQ(p.lines[0].points[0], (Point{ZeroX, Top}));
  for (const auto& l : p.lines) EXPECT_EQ(l.points[1].x, ZeroX);
  EXPECT_TRUE(p.polygons.empty());
}

// Sample k is drawn at row Top + (k + 1) here. Value 5 at scale 2 lands on column 110. The fill
// starts at the zero sample before the lobe, passes the peak, returns to zero and repeats its
// first point to close.
TEST(TracePlotter, OnePositiveSampleGivesAFourPointPolygon) {
  const Plot p = plot({0, 0, 5, 0, 0}, 0, 4, 1, 2);
  EXPECT_EQ(ends(p.lines), (std::vector<Point>{{100, 51}, {100, 52}, {110, 53}, {100, 54}}));
  ASSERT_EQ(p.polygons.size(), 1u);
  EXPECT_EQ(p.polygons[0].points, (std::vector<Point>{{100, 52}, {110, 53}, {100, 54}, {100, 52}}));
  EXPECT_EQ(p.polygons[0].brush.color, colors::Blue);
  EXPECT_EQ(p.polygons[0].pen.color, colors::Blue);
  EXPECT_EQ(p.polygons[0].pen.width, 1);
  EXPECT_FALSE(p.polygons[0].brush.clear);
}

TEST(TracePlotter, CrossingsAreInterpolatedWithIntegerDivision) {
  const Plot p = plot({-3, 4, -3, 0}, 0, 3, 10, 1);
  // (97,60) -> (104,70): 60 + 10*3 div 7 = 64; (104,70) -> (97,80): 70 + 10*4 div 7 = 75.
  ASSERT_EQ(p.polygons.size(), 1u);
  EXPECT_EQ(p.polygons[0].points, (std::vector<Point>{{100, 64}, {104, 70}, {100, 75}, {100, 64}}));
}

// The lobe 3, 4, 6 never returns to zero, so only the first lobe gets a polygon. The last end is
// sample 4 at (104, 55), because sample 5 is the last sample and is not drawn.
TEST(TracePlotter, ALobeOpenAtTheEndIsNotFilled) {
  const Plot p = plot({0, 5, 0, 3, 4, 6}, 0, 5, 1, 1);
  EXPECT_EQ(p.polygons.size(), 1u);  // only the closed first lobe
  EXPECT_EQ(p.lines.size(), 5u);
  EXPECT_EQ(p.lines.back().points[1], (Point{104, 55}));
}

// Negative lobes are drawn as lines only and never filled.
TEST(TracePlotter, NegativeOnlyDrawsLeftOfTheZeroLine) {
  const Plot p = plot({-1, -5, -0.5f, -7, 0}, 0, 4, 1, 1);
  EXPECT_TRUE(p.polygons.empty());
  for (const auto& l : p.lines) EXPECT_LE(l.points[1].x, ZeroX);
  EXPECT_EQ(ends(p.lines)[2], (Point{100, 53}));  // -0.5 truncates to the zero line
}

// With first = 1 and 2 pixels per sample, sample 1 is at row 52. Sample 4, the last, is not drawn.
TEST(TracePlotter, RowRuleWithTwoPixelsPerSample) {
  const std::vector<float> s = {9, 1, 2, 3, 4};
  const Plot p = plot(s, 1, 4, 2, 1);
  // sample 1 at row top + 2, sample 4 (lastSample) not drawn
  EXPECT_EQ(ends(p.lines), (std::vector<Point>{{101, 52}, {102, 54}, {103, 56}}));
}

// A sample of exactly zero, or one that truncates to the zero column (0.4, 0.9), opens no lobe, so
// nothing is filled.
TEST(TracePlotter, SamplesOnTheZeroLineAndSubPixelAmplitudesStartNoLobe) {
  const Plot p = plot({0, 0.4f, 0, 0.9f, 0}, 0, 4, 1, 1);
  EXPECT_TRUE(p.polygons.empty());
}

TEST(TracePlotter, VariantsDifferInRangeRowsAndColumns) {
  const std::vector<float> s = {2, -1.5f, 2.5f, -0.5f, 1, 3};
  struct Case {
    const char* name;
    TracePlotOptions options;
    std::vector<Point> ends;
  };
  // first 1, last 5, 1.5 pixels per sample, scale 1
  const std::vector<Case> cases = {
      // k = 1..4, row top + Round((k - 1 + 1) * 1.5), column zeroX + Trunc(v)
      {"plotwin", plotwinScreen(), {{99, 52}, {102, 53}, {100, 54}, {101, 56}}},
      // k = 2..5, row top + Round(k * 1.5), column Round(v + zeroX)
      {"rayfan", rayfanScreen(), {{102, 53}, {100, 54}, {101, 56}, {103, 58}}},
      // k = 1..3, row top + Round((k - 1) * 1.5), column Trunc(v + zeroX)
      {"logtie", logtieScreen(colors::Red, false), {{98, 50}, {102, 52}, {99, 53}}},
      {"logtie printer", logtiePrinter(colors::Black), {{98, 50}, {102, 52}, {99, 53}}},
      // k = 1..5, row top + Round(k * 1.5), column Trunc(v * 0.005 * 200 + zeroX)
      {"moveflat", moveflatScreen(), {{98, 52}, {102, 53}, {99, 54}, {101, 56}, {103, 58}}},
      // k = 1..3, row top + Round((k - 1) * 1.5), column Trunc(v * 1 + zeroX): the
      // paper's scale is passed whole, with no factor of the screen's 0.005
      {"moveflat printer", moveflatPrinter(), {{98, 50}, {102, 52}, {99, 53}}},
  };
  // Only the MOVEFLAT screen has an amplitudeFactor of 0.005, so its scale is 200, making 200 ×
  // 0.005 = 1 like every other variant.
  for (const Case& c : cases) {
    const double scale = c.options.amplitudeFactor == 1.0 ? 1.0 : 200.0;
    const Plot p = plot(s, 1, 5, 1.5, scale, c.options);
    EXPECT_EQ(ends(p.lines), c.ends) << c.name;
    EXPECT_EQ(p.lines.front().points[0], (Point{ZeroX, Top})) << c.name;
  }
}

TEST(TracePlotter, LogtiePensAndMarker) {
  const std::vector<float> s = {0, 5, 0, 0};
  const Plot screen = plot(s, 0, 4, 2, 1, logtieScreen(colors::Red, true));
  ASSERT_EQ(screen.polygons.size(), 1u);
  EXPECT_EQ(screen.polygons[0].brush.color, colors::Blue);  // fill in `colour`
  EXPECT_EQ(screen.polygons[0].pen.color, colors::Red);     // wiggle in the second colour
  EXPECT_EQ(screen.lines[0].pen.width, 2);
  const DrawOp& marker = screen.lines.back();
  EXPECT_EQ(marker.points, (std::vector<Point>{{700, Top}, {800, Top}}));
  EXPECT_EQ(marker.pen.width, 4);
  EXPECT_EQ(marker.pen.color, colors::Red);

  const Plot noMarker = plot(s, 0, 4, 2, 1, logtieScreen(colors::Red, false));
  EXPECT_EQ(noMarker.lines.size(), screen.lines.size() - 1);

  const Plot printer = plot(s, 0, 4, 2, 1, logtiePrinter(colors::Black));
  EXPECT_EQ(printer.lines[0].pen.width, 4);
  EXPECT_EQ(printer.lines[0].pen.color, colors::Black);
}

// One lobe of 2999 samples of 10 between zeros. Scale 1 / amplitudeFactor puts 10 on column 110 in
// every variant. Its polygon has 2999 samples, 2 crossings and the closing point.
TEST(TracePlotter, LobesLongerThanTheOldBufferAreFilledInEveryVariant) {
  std::vector<float> s(3000, 10.0f);
  s.front() = 0;
  s.push_back(0);
  s.push_back(0);
  s.push_back(0);
  for (const TracePlotOptions& o : {plotwinScreen(), rayfanScreen(), logtieScreen(colors::Red, true),
                                    logtiePrinter(colors::Black), moveflatScreen(), moveflatPrinter()}) {
    const Plot p = plot(s, 0, static_cast<int>(s.size()) - 1, 0.5, 1 / o.amplitudeFactor, o);
    ASSERT_EQ(p.polygons.size(), 1u);
    const auto& pts = p.polygons[0].points;
    EXPECT_EQ(pts.size(), 2999u + 3);  // every positive sample, two crossings, closed
    EXPECT_EQ(pts.front(), pts.back());
    EXPECT_EQ(pts[1].x, 110);
  }
}

// A range from -5 to 100 on 3 samples draws only the 3 that exist and reads nothing outside them.
TEST(TracePlotter, RangeBeyondTheSamplesIsNeverRead) {
  const Plot p = plot({1, 2, 3}, -5, 100, 1, 1, moveflatScreen());
  EXPECT_EQ(p.lines.size(), 3u);
}

// With a huge, infinite or NaN amplitude and a scale of 1e10, columns stay within 2^24 of the zero
// column and rows stay in range. The 3e38 sample still forms one filled lobe.
TEST(TracePlotter, AbsurdAmplitudesStayOnSaneCoordinates) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const TracePlotOptions& o : {plotwinScreen(), rayfanScreen(), moveflatScreen()}) {
    const Plot p = plot({0, 3e38f, 0, -inf, nan, 0}, 0, 5, 1, 1e10, o);
    for (const auto& l : p.lines) {
      EXPECT_LE(std::abs(l.points[1].x), (1 << 24) + ZeroX);
      EXPECT_LT(l.points[1].y, Top + 10);
    }
    EXPECT_EQ(p.polygons.size(), 1u);
  }
}

}  // namespace
}  // namespace suite
