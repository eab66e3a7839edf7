/*
 * Draws gathers onto a RecordingCanvas and checks the recorded operations: frame, offset and
 * timing labels, trace baselines, filled positive lobes, erasing in white, and labels cut off at a
 * narrow frame. flatGather supplies traces of constant amplitude 1, which round onto the
 * baselines, and textAt finds a drawn string, optionally in one row.
 */
#include "rayfan/gather_drawing.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace rayfan {
namespace {

using suite::DrawOp;

// Traces run 0..lastTrace, each with 601 samples 4 ms apart, so 0 to 2400 ms.
GatherFileData flatGather(int lastTrace, int interval) {
  GatherFileData g;
  g.title = "t";
  g.lastTrace = lastTrace;
  g.interval = interval;
  g.sampleInterval = 4;
  g.traces.assign(lastTrace + 1, std::vector<float>(601, 1.0f));
  return g;
}

// The text drawn in row y (any row when y < 0).
const DrawOp* textAt(const suite::RecordingCanvas& c, const std::string& text, int y = -1) {
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Text && op.text == text && (y < 0 || op.points[0].y == y)) return &op;
  return nullptr;
}

TEST(GatherDrawing, FullGatherGeometry) {
  suite::RecordingCanvas c(800, 700);
  drawGather(c, flatGather(40, 60), "/data/ex.cmp", suite::colors::Black);

  auto rects = c.of(DrawOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // Traces sit at x = 60 + 10k, so 41 traces end at 460 and the frame at 470. The 600-pixel height
  // holds 2400 ms, 4 ms per pixel.
  EXPECT_EQ(rects[0].points[0], (suite::Point{50, 50}));
  EXPECT_EQ(rects[0].points[1], (suite::Point{470, 650}));
  EXPECT_EQ(rects[0].pen.width, 2);
  EXPECT_EQ(rects[0].brush.color, suite::colors::White);

  // Offset labels every ten traces.
  const std::pair<const char*, int> labels[] = {{"600", 151}, {"1200", 251}, {"1800", 351},
                                                {"2400", 451}};
  for (auto [text, x] : labels) {
    const DrawOp* op = textAt(c, text, 27);
    ASSERT_TRUE(op) << text;
    EXPECT_EQ(op->points[0], (suite::Point{x, 27}));
  }
  // "3000" would belong to trace 50, beyond the 40 traces drawn.
  EXPECT_FALSE(textAt(c, "3000", 27));
  EXPECT_EQ(textAt(c, "0", 27)->points[0], (suite::Point{56, 27}));
  EXPECT_EQ(textAt(c, "CMP Offset (m)")->points[0], (suite::Point{75, 7}));
  EXPECT_EQ(textAt(c, "TWT")->points[0], (suite::Point{485, 110}));
  EXPECT_EQ(textAt(c, "(ms)")->points[0], (suite::Point{488, 125}));
  EXPECT_EQ(textAt(c, "/data/ex.cmp")->points[0], (suite::Point{50, 655}));
  // Timing labels every 200 ms, 50 pixels apart.
  EXPECT_EQ(textAt(c, "2400")->font.size, 10);
  int timing = 0;
  for (const DrawOp& op : c.of(DrawOp::Text))
    if (op.points[0].x == 475) ++timing;
  // That makes 13 labels, 0 to 2400 ms in 200 ms steps.
  EXPECT_EQ(timing, 13);

  // Trace zero lines from 60 to 460: an amplitude of 1 rounds onto them.
  for (int k : {0, 40}) {
    int x = 60 + 10 * k;
    bool found = false;
    for (const DrawOp& op : c.of(DrawOp::Line))
      found = found || (op.points[0].x == x && op.points[1] == suite::Point{x, 650});
    EXPECT_TRUE(found) << "trace " << k;
  }
  // Tick marks every ten traces, up to the frame's edge.
  int ticks = 0;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[0].y == 50 && op.points[1].y == 45) ++ticks;
  EXPECT_EQ(ticks, 5);
}

TEST(GatherDrawing, PositiveLobesAreFilled) {
  GatherFileData g = flatGather(0, 60);
  // An amplitude of 2000 should reach 10 pixels right of the baseline at 60, so the fill's right
  // edge is 70.
  for (int q = 100; q < 110; ++q) g.traces[0][q] = 2000;  // 10 pixels right
  suite::RecordingCanvas c(800, 700);
  drawGather(c, g, "p", suite::colors::Black);
  auto polys = c.of(DrawOp::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].brush.color, suite::colors::Black);
  int right = 0;
  for (auto p : polys[0].points) right = std::max(right, p.x);
  EXPECT_EQ(right, 70);
}

TEST(GatherDrawing, ErasingDrawsEverythingWhite) {
  suite::RecordingCanvas c(800, 700);
  GatherFileData g = flatGather(10, 50);
  g.traces[3][200] = 3000;
  drawGather(c, g, "p", suite::colors::White);
  for (const DrawOp& op : c.ops) {
    if (op.kind == DrawOp::Text) {
      EXPECT_EQ(op.font.color, suite::colors::White) << op.text;
    }
    if (op.kind == DrawOp::Line || op.kind == DrawOp::Rectangle || op.kind == DrawOp::Polygon) {
      EXPECT_EQ(op.pen.color, suite::colors::White);
    }
  }
}

TEST(GatherDrawing, NarrowGatherHasNoLabelsPastItsFrame) {
  suite::RecordingCanvas c(800, 700);
  // Five traces end at x = 100, so the label for trace 10 would fall outside the frame.
  drawGather(c, flatGather(4, 60), "p", suite::colors::Black);  // frame right edge 110
  EXPECT_FALSE(textAt(c, "600", 27));
  EXPECT_TRUE(textAt(c, "0", 27));
}

}  // namespace
}  // namespace rayfan
