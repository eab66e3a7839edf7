/*
 * Tests that drawPanel and drawStack put frames, traces, labels and titles at exact pixel
 * positions on a RecordingCanvas. The screen layout is checked in pixels, and PanelLayout::page is
 * checked through its mapping of screen coordinates onto a large canvas. The first PanelData field
 * picks the panel kind: 1 draws the raw-gather titles and 2 the NMO-corrected title with the red
 * picking grid. drawColours and eraseColours switch the same drawing between painting and erasing.
 */
#include "moveflat/panels.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace moveflat {
namespace {

using suite::DrawOp;
using suite::Point;

// K + 1 traces of constant 1.0; 602 samples matches the corrected-gather length, and the raw-panel
// test passes 601.
std::vector<std::vector<float>> flat(int K, int samples = 602) {
  return std::vector<std::vector<float>>(K + 1, std::vector<float>(samples, 1.0f));
}

// The text drawn in row y (any row when y < 0).
const DrawOp* textAt(const suite::RecordingCanvas& c, const std::string& text, int y = -1) {
  // Returns the first matching text operation in drawing order, or nullptr when none matches.
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Text && op.text == text && (y < 0 || op.points[0].y == y)) return &op;
  return nullptr;
}

// 41 traces at 60 m spacing, so the offset labels run from 0 to 2400 m.
TEST(Panels, RawPanelOf41TracesOnTheScreen) {
  suite::RecordingCanvas c;
  const auto traces = flat(40, 601);
  drawPanel(c, PanelLayout::screen(), PanelData{1, &traces, 60, "/d/g.cmp"}, drawColours());
  const auto rects = c.of(DrawOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].points[0], (Point{100, 50}));
  EXPECT_EQ(rects[0].points[1], (Point{420, 650}));  // xr = 100 + 300 + 20
  EXPECT_EQ(rects[0].brush.color, suite::colors::White);
  // The frame comes first so that its white fill does not hide the traces.
  EXPECT_EQ(c.ops.front().kind, DrawOp::Rectangle);
  // Trace 40 is drawn at 100 + 10 + Round(40 x 7.5) = 410.
  const auto lines = c.of(DrawOp::Line);
  // Trace 40 is found by its first line point and black pen among all drawn lines.
  bool trace40 = false;
  for (const DrawOp& op : lines)
    if (op.points[0] == (Point{410, 50}) && op.pen.color == suite::colors::Black) trace40 = true;
  EXPECT_TRUE(trace40);

  EXPECT_EQ(textAt(c, "CMP Offset (m)")->points[0], (Point{125, 7}));
  EXPECT_EQ(textAt(c, "0", 27)->points[0], (Point{106, 27}));
  // Labels every ten traces: g = Round(75) pixels.
  EXPECT_EQ(textAt(c, "600", 27)->points[0], (Point{170, 27}));
  EXPECT_EQ(textAt(c, "2400", 27)->points[0], (Point{395, 27}));
  EXPECT_EQ(textAt(c, "TWT")->points[0], (Point{435, 110}));
  EXPECT_EQ(textAt(c, "(ms)")->points[0], (Point{438, 125}));
  // With no row given, the first "2400" drawn is the red offset label, not the time scale.
  EXPECT_EQ(textAt(c, "2400")->font.color, suite::colors::Red);
  // Titles carry leading spaces as part of their text, so the search must match the padding
  // exactly; the raw panel adds the file name on a second line at y 670.
  const DrawOp* title = textAt(c, "                         RAW GATHER");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->points[0], (Point{100, 655}));
  EXPECT_EQ(title->font.color, suite::colors::Blue);
  EXPECT_EQ(textAt(c, "     STACKED TRACE")->points[0], (Point{850, 655}));
  EXPECT_EQ(textAt(c, std::string(25, ' ') + "/d/g.cmp")->points[0], (Point{100, 670}));
  EXPECT_FALSE(textAt(c, "                    NMO-CORRECTED GATHER"));
}

// Kind 2 draws red lines over the stacked-trace area from x 850 to 1000: 7 full-height verticals
// from y 50 to 650 and 13 horizontals.
TEST(Panels, CorrectedPanelCarriesThePickingGrid) {
  suite::RecordingCanvas c;
  const auto traces = flat(40);
  drawPanel(c, PanelLayout::screen(), PanelData{2, &traces, 60, {}}, drawColours());
  int vertical = 0, across = 0;
  for (const DrawOp& op : c.of(DrawOp::Line)) {
    if (op.pen.color != suite::colors::Red) continue;
    if (op.points[0].x >= 850 && op.points[0].x == op.points[1].x && op.points[0].y == 50 &&
        op.points[1].y == 650)
      ++vertical;
    if (op.points[0].x == 850 && op.points[1].x == 1000) ++across;
  }
  EXPECT_EQ(vertical, 7);
  EXPECT_EQ(across, 13);
  EXPECT_TRUE(textAt(c, "                    NMO-CORRECTED GATHER"));
  EXPECT_EQ(c.of(DrawOp::Rectangle)[0].points[1], (Point{795, 650}));
}

// Erasing repaints every line, frame and label in white, but titles are still drawn in blue.
TEST(Panels, ErasingDrawsInWhiteButTheTitlesStayBlue) {
  suite::RecordingCanvas c;
  const auto traces = flat(4);
  drawPanel(c, PanelLayout::screen(), PanelData{1, &traces, 60, "p"}, eraseColours());
  for (const DrawOp& op : c.ops) {
    if (op.kind == DrawOp::Text) {
      const bool title = op.text.find("GATHER") != std::string::npos ||
                         op.text.find("STACKED") != std::string::npos;
      EXPECT_EQ(op.font.color, title ? suite::colors::Blue : suite::colors::White) << op.text;
    } else {
      EXPECT_EQ(op.pen.color, suite::colors::White);
    }
  }
}

// With a single trace there is no spacing term, so the frame's right edge is 100 + 20.
TEST(Panels, OneTraceNeedsNoSpacing) {
  suite::RecordingCanvas c;
  const auto traces = flat(0);
  drawPanel(c, PanelLayout::screen(), PanelData{1, &traces, 60, "p"}, drawColours());
  EXPECT_EQ(c.of(DrawOp::Rectangle)[0].points[1], (Point{120, 650}));
}

// A peak of 1000 deflects 5 pixels at factor 1 from the zero line at x 925 (930), and 15 pixels at
// factor 3 (940). Sample 100 sits at y 150, which is 50 + 100.
TEST(Panels, StackedTraceScalesWithTheAmplitudeFactor) {
  std::vector<float> stack(602, 0.0f);
  stack[100] = 1000;  // 5 pixels at factor 1
  for (auto [factor, peak] : {std::pair{1.0, 930}, std::pair{3.0, 940}}) {
    suite::RecordingCanvas c;
    drawStack(c, PanelLayout::screen(), stack, factor, suite::colors::Black);
    int maxX = 0;
    for (const DrawOp& op : c.of(DrawOp::Line)) maxX = std::max(maxX, op.points[1].x);
    EXPECT_EQ(maxX, peak);
    EXPECT_EQ(c.of(DrawOp::Line)[100].points[1], (Point{peak, 150}));
  }
}

// Listed screen coordinates map through a table of divisors; others scale by the page size over
// 1024, e.g. 7017 × 15 / 1024 = 102.8, rounded to 103.
TEST(Panels, PageUsesTheDivisorTable) {
  const PanelLayout l = PanelLayout::page(7017, 4958);  // landscape A4 at 600 dpi
  struct Case {
    int screen, across, down;
  };
  for (const Case& c : {Case{925, 6322, 0}, Case{850, 5848, 0}, Case{300, 2058, 0},
                        Case{475, 3256, 0}, Case{100, 685, 0}})
    EXPECT_EQ(l.across(c.screen), c.across) << c.screen;
  EXPECT_EQ(l.down(50), 323);    // 4958 / 15.36
  EXPECT_EQ(l.down(605), 3907);  // 4958 / 1.269
  EXPECT_EQ(l.down(43), 278);    // 4958 / 17.86
  EXPECT_EQ(l.across(15), 103);  // not in the table: 7017 x 15 / 1024

  suite::RecordingCanvas c(7017, 4958);
  std::vector<float> stack(602, 1.0f);
  const auto traces = flat(40);
  drawPanel(c, l, PanelData{2, &traces, 60, {}}, drawColours());
  drawStack(c, l, stack, 1.0, suite::colors::Black);
  // The screen title row 655 is 50 + 605, so on the page it becomes down(50) + down(605) = 323 +
  // 3907.
  EXPECT_EQ(textAt(c, "                  NMO-CORRECTED GATHER")->points[0],
            (Point{3256, 323 + 3907}));
  EXPECT_EQ(textAt(c, "        STACKED TRACE")->points[0], (Point{5848, 323 + 3907}));
  // The stacked trace starts on its zero line at the page's y0.
  const auto lines = c.of(DrawOp::Line);
  // 6322 is across(925), the stacked trace's zero line on the page.
  EXPECT_EQ(lines.back().points[1].x, 6322);
}

}  // namespace
}  // namespace moveflat
