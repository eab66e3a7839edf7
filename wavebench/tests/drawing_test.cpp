/*
 * Tests the drawing and geometry functions directly on a RecordingCanvas, without the application.
 * It covers the screen and printed page geometry of the spectra, component and signal panels, and
 * where axes, ticks and labels land. It also covers which labels are dropped or covered, and how a
 * press maps back to a line, a level, a phase or a clip sample. Expected coordinates are worked
 * out from the page constants, so a change of layout shows up as a mismatch of specific pixels.
 */
#include "wavebench/drawing.h"
#include "wavebench/spectrum_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/recording_canvas.h"

namespace wavebench {
namespace {

using suite::DrawOp;
using suite::RecordingCanvas;
namespace colors = suite::colors;

// Both ends must match in order, along with the exact pen colour and width; the same line drawn
// the other way round does not count.
bool hasLine(const RecordingCanvas& c, int x1, int y1, int x2, int y2, suite::Color color,
             int width) {
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[0] == suite::Point{x1, y1} && op.points[1] == suite::Point{x2, y2} &&
        op.pen.color == color && op.pen.width == width)
      return true;
  return false;
}

// A text's position is its first point only.
bool hasTextAt(const RecordingCanvas& c, const std::string& t, int x, int y) {
  for (const DrawOp& op : c.of(DrawOp::Text))
    if (op.text == t && op.points[0] == suite::Point{x, y}) return true;
  return false;
}

// The default Ricker spectrum: 45 lines, 2 Hz apart.
class WavebenchRicker45 : public ::testing::Test {
 protected:
  SpectralSet s = rickerSpectrum(30, 2, 0, "Ricker");
  Page page = screenPage();
};

TEST_F(WavebenchRicker45, GeometryOfTheScreenPage) {
  // For 45 lines, 8 pixels each give wS 360. The amplitude panel's top is yB - 2 hP = 26 and its
  // middle yZ = yB - hP = 122. The phase panel starts 60 pixels past xL + wS.
  const SpectraGeometry g = spectraGeometry(page, 45);
  EXPECT_EQ(g.xL, 114);
  EXPECT_EQ(g.sxS, 8);
  EXPECT_EQ(g.wS, 360);
  EXPECT_EQ(g.yB, 218);
  EXPECT_EQ(g.hP, 96);
  EXPECT_EQ(g.xP, 534);
  EXPECT_EQ(g.yZ, 122);
  EXPECT_EQ(g.ampX(0), 122);
  EXPECT_EQ(g.phaseX(44), 534 + 360);
}

TEST_F(WavebenchRicker45, PanelsAtTheirCoordinates) {
  RecordingCanvas c;
  drawSpectra(c, page, s, colors::Black, colors::Blue, 2);
  EXPECT_TRUE(hasTextAt(c, "SPECTRA", 7, 137));
  EXPECT_TRUE(hasLine(c, 114, 218, 474, 218, colors::Black, 1));   // frequency axis
  EXPECT_TRUE(hasLine(c, 114, 218, 114, 26, colors::Black, 1));    // amplitude axis
  // A tick every 5 lines, 5 x 8 = 40 pixels right of xL, reaching 3 pixels each way.
  EXPECT_TRUE(hasLine(c, 154, 215, 154, 221, colors::Black, 1));   // first tick
  EXPECT_TRUE(hasLine(c, 114, 122, 124, 122, colors::Black, 1));   // 50 % mark
  EXPECT_TRUE(hasTextAt(c, "+100%", 126, 19));
  EXPECT_TRUE(hasTextAt(c, "Amplitude", 126, 39));
  // Labels stand 8 pixels left of their tick.
  EXPECT_TRUE(hasTextAt(c, "10", 114 + 40 - 8, 225));              // 5 x step
  EXPECT_TRUE(hasTextAt(c, "Frequency (Hz)", 474 - 59, 225));
  EXPECT_TRUE(hasLine(c, 122 + 8 * 14, 218, 122 + 8 * 14, 26, colors::Blue, 2));  // 30 Hz at 1000
  // Phase panel: axes about the zero line, "+180" and "-180", flat lines.
  EXPECT_TRUE(hasLine(c, 534, 122, 894, 122, colors::Black, 1));
  EXPECT_TRUE(hasLine(c, 534, 26, 534, 218, colors::Black, 1));
  EXPECT_TRUE(hasTextAt(c, "+180", 546, 19));
  EXPECT_TRUE(hasTextAt(c, "Phase Shift", 546, 40));
  EXPECT_TRUE(hasTextAt(c, "-180", 546, 211));
  EXPECT_TRUE(hasTextAt(c, "10", 534 + 40 - 8, 129));
  // Phase 0 gives a line of zero length on the zero line at 542 = xP + 8.
  EXPECT_TRUE(hasLine(c, 542, 122, 542, 122, colors::Blue, 2));
}

TEST(WavebenchSpectraLabels, EightLinesOrFewerAreLabelledOneByOne) {
  SpectralSet s;
  s.resize(8);
  s.step = 10;
  for (int i = 0; i < 8; ++i) s.frequency[i] = 10.0f * (i + 1);
  s.frequency[7] = 82.5f;
  RecordingCanvas c;
  drawSpectra(c, screenPage(), s, colors::Black, colors::Blue, 2);
  // Eight lines or fewer share 398 pixels, 49 each, and frequencies are labelled one by one 5
  // pixels left of their line; 82.5 keeps its decimal.
  const int sx = 398 / 8;  // 49
  EXPECT_TRUE(hasTextAt(c, "10", 114 + sx - 5, 225));
  EXPECT_TRUE(hasTextAt(c, "82.5", 114 + sx + sx * 7 - 5, 225));
  const SpectraGeometry g = spectraGeometry(screenPage(), 8);
  EXPECT_TRUE(hasTextAt(c, "82.5", g.xP + sx + sx * 7 - 5, 129));
  // With nine lines only multiples of 5 x step are labelled: 50 appears and 20 does not.
  s.resize(9);
  for (int i = 0; i < 9; ++i) s.frequency[i] = 10.0f * (i + 1);
  c.clear();
  drawSpectra(c, screenPage(), s, colors::Black, colors::Blue, 2);
  EXPECT_FALSE(c.hasText("20"));
  EXPECT_TRUE(c.hasText("50"));  // 5 x step
}

TEST_F(WavebenchRicker45, ClicksMapToLinesLevelsAndPhases) {
  // Line 0 is at x 122 and is hit from 119 to 125 only.
  for (int x = 115; x <= 130; ++x) {
    SpectralSet e = s;
    const bool hit = editSpectraAt(e, page, x, 122);
    const bool expected = x >= 119 && x <= 125;
    EXPECT_EQ(e.level[0] == 500.0f, expected) << x;
    if (x < 127) {
      EXPECT_EQ(e.level[1], s.level[1]) << x;  // the neighbour stays
    }
    EXPECT_EQ(hit, expected || x >= 127) << x;
  }
  struct Case { int y; float level; };
  // Level runs linearly from 0 at yB 218 to 1000 at 26 and is clamped above: y 170 is 48 of 192
  // pixels up, which gives 250.
  for (Case c : {Case{122, 500}, Case{10, 1000}, Case{26, 1000}, Case{218, 0}, Case{170, 250}}) {
    SpectralSet e = s;
    editSpectraAt(e, page, 122, c.y);
    EXPECT_FLOAT_EQ(e.level[0], c.level) << c.y;
  }
  struct PhaseCase { int y; float phase; };
  // Phase runs from 0 at yZ 122 to +-180 at 96 pixels away, clamped: y 74 is 48 up, which gives
  // 90. Phase presses leave the levels alone.
  for (PhaseCase c : {PhaseCase{26, 180}, PhaseCase{122, 0}, PhaseCase{300, -180},
                      PhaseCase{10, 180}, PhaseCase{74, 90}, PhaseCase{218, -180}}) {
    SpectralSet e = s;
    editSpectraAt(e, page, 542, c.y);
    EXPECT_FLOAT_EQ(e.phase[0], c.phase) << c.y;
    EXPECT_EQ(e.level, s.level);
  }
}

TEST(WavebenchSignalGeometry, TwoHundredMsAtOneMs) {
  // N = 100 spread over 427.5 pixels each way gives sxT 4.275, and x(-100) = x0 = 99.
  const SignalGeometry g = signalGeometry(screenPage(), 100);
  EXPECT_DOUBLE_EQ(g.sxT, 4.275);
  EXPECT_EQ(g.x0, 99);
  EXPECT_EQ(g.xC, 99 + 428);
  EXPECT_EQ(g.yS, 614);
  EXPECT_EQ(g.hS, 82);
  EXPECT_EQ(g.x(-100), 99);
  // Clip clicks: the nearest sample, clamped to the signal.
  EXPECT_EQ(clipSampleAt(g, g.x(-30)), -30);
  EXPECT_EQ(clipSampleAt(g, g.x(30) + 1), 30);
  EXPECT_EQ(clipSampleAt(g, 0), -100);
  EXPECT_EQ(clipSampleAt(g, 1023), 100);
}

TEST(WavebenchSignalDrawing, AxesTicksAndLabels) {
  const Signal sig = synthesize(rickerSpectrum(30, 2, 0, "r"), 200, 1);
  const Page page = screenPage();
  const SignalGeometry g = signalGeometry(page, 100);
  RecordingCanvas c;
  drawSignalAxes(c, page, sig, colors::Black);
  drawSignalCurve(c, page, sig, -100, 100, colors::Red, 2);
  drawSignalLabel(c, page, colors::Black);
  // The axes run over xC +- 428 and over yS +- hS, that is 614 +- 82.
  EXPECT_TRUE(hasLine(c, g.xC - 428, 614, g.xC + 428, 614, colors::Black, 1));
  EXPECT_TRUE(hasLine(c, g.xC, 532, g.xC, 696, colors::Black, 1));
  EXPECT_TRUE(hasLine(c, g.x(5), 611, g.x(5), 617, colors::Black, 1));
  EXPECT_TRUE(hasLine(c, g.xC - 5, 532, g.xC + 5, 532, colors::Black, 1));
  EXPECT_TRUE(hasTextAt(c, "+100%", g.xC + 12, 614 - 85));
  EXPECT_TRUE(hasTextAt(c, "-100%", g.xC + 12, 614 + 77));
  // Labels every 10 samples up to N = 100, each 8 pixels left of its tick, and none beyond.
  for (int t = 10; t <= 100; t += 10) {
    EXPECT_TRUE(hasTextAt(c, std::to_string(t), g.xC + int(std::nearbyint(4.275 * t - 8)), 621)) << t;
    EXPECT_TRUE(c.hasText(std::to_string(-t))) << t;
  }
  EXPECT_FALSE(c.hasText("110"));
  EXPECT_FALSE(c.hasText("-110"));
  EXPECT_TRUE(hasTextAt(c, "Time (ms)", g.xC + 428 - 60, 614 + 7));
  EXPECT_TRUE(hasTextAt(c, "SIGNAL", 7, 610));
  // The peak of the curve reaches 100 % at time zero.
  EXPECT_TRUE(hasLine(c, g.x(-1), int(std::nearbyint(614 - 82 * sig.at(-1) / 100)), g.x(0), 532,
                      colors::Red, 2));
}

TEST(WavebenchSignalDrawing, AxisTitleCoversTheLabelsUnderItWhole) {
  // "Time (ms)" runs over the labels 90 and 100; the covered part reaches
  // the end of "100", so no digits of it show beside the title.
  const Signal sig = synthesize(rickerSpectrum(30, 2, 0, "r"), 200, 1);
  const SignalGeometry g = signalGeometry(screenPage(), 100);
  RecordingCanvas c;
  drawSignalAxes(c, screenPage(), sig, colors::Black);
  // The label 100 starts at xC + round(427.5 - 8), and its right end lies past the right end of
  // the title.
  const int hundred = g.xC + int(std::nearbyint(4.275 * 100 - 8));
  const int hundredRight = hundred + c.textWidth("100");
  const int title = g.xC + 428 - 60;
  ASSERT_GT(hundredRight, title + c.textWidth("Time (ms)"));
  const auto fills = c.of(DrawOp::FillRect);
  // One white rectangle runs from the title's left edge to that right end, one label high; the
  // title is then written over it last.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].brush.color, colors::White);
  EXPECT_EQ(fills[0].points[0], (suite::Point{title, 621}));
  EXPECT_EQ(fills[0].points[1], (suite::Point{hundredRight, 621 + c.textHeight("100")}));
  EXPECT_EQ(c.of(DrawOp::Text).back().text, "Time (ms)");
  // A label lying within the title's own box needs no extra cover (the 30 Hz
  // label of three lines 132 pixels apart).
  RecordingCanvas spectra;
  SpectralSet few;
  few.resize(3);
  few.frequency = {10, 20, 30};
  drawSpectra(spectra, screenPage(), few, colors::Black, colors::Blue, 2);
  EXPECT_TRUE(spectra.of(DrawOp::FillRect).empty());
}

TEST(WavebenchSignalDrawing, LabelsThatWouldRunIntoEachOtherAreLeftOut) {
  // 2000 ms on the screen (a label every 50 ms, 21 pixels apart) and 1000 ms
  // on paper (every 10 samples): the labels written never overlap, and those
  // next to time zero are always there.
  const SpectralSet s = rickerSpectrum(30, 2, 0, "r");
  struct Case { Page page; int length, first; };
  for (const Case& k : {Case{screenPage(), 2000, 50}, Case{printedPage(4800, 6600), 1000, 10}}) {
    const Signal sig = synthesize(s, k.length, 1);
    const SignalGeometry g = signalGeometry(k.page, sig.halfCount);
    RecordingCanvas c(k.page.W, k.page.H);
    drawSignalAxes(c, k.page, sig, colors::Black);
    std::vector<std::pair<int, int>> spans;
    for (const DrawOp& op : c.of(DrawOp::Text))
      if (op.points[0].y == g.yS + 7 && op.text != "Time (ms)") {
        c.font = op.font;
        spans.push_back({op.points[0].x, op.points[0].x + c.textWidth(op.text)});
      }
    std::sort(spans.begin(), spans.end());
    ASSERT_GT(spans.size(), 4u) << k.length;
    // Each right end must lie strictly before the next left end.
    for (std::size_t i = 1; i < spans.size(); ++i)
      EXPECT_LT(spans[i - 1].second, spans[i].first) << k.length << " label " << i;
    EXPECT_TRUE(c.hasText(std::to_string(k.first))) << k.length;
    EXPECT_TRUE(c.hasText(std::to_string(-k.first))) << k.length;
  }
}

TEST(WavebenchSignalDrawing, TickAndLabelSpacingByHalfLength) {
  const SpectralSet s = rickerSpectrum(30, 2, 0, "r");
  // Tells whether a 3-pixel tick stands at sample k for a signal of the given length at 1 ms.
  auto ticksAt = [&](int length, int k) {
    const Signal sig = synthesize(s, length, 1);
    const SignalGeometry g = signalGeometry(screenPage(), sig.halfCount);
    RecordingCanvas c;
    drawSignalAxes(c, screenPage(), sig, colors::Black);
    return hasLine(c, g.x(k), g.yS - 3, g.x(k), g.yS + 3, colors::Black, 1);
  };
  EXPECT_TRUE(ticksAt(400, 5));    // half length 200: every 5
  EXPECT_FALSE(ticksAt(402, 5));   // 201: none at all
  EXPECT_FALSE(ticksAt(402, 25));
  EXPECT_FALSE(ticksAt(404, 5));   // 202: every 25
  EXPECT_TRUE(ticksAt(404, 25));
  // Paper: every 5 and 10 whatever the length.
  const Signal longSig = synthesize(s, 1000, 1);
  const Page paper = printedPage(4800, 6600);
  RecordingCanvas c(4800, 6600);
  drawSignalAxes(c, paper, longSig, colors::Black);
  EXPECT_TRUE(c.hasText("10"));
  EXPECT_TRUE(c.hasText("-20"));
}

TEST(WavebenchComponents, StrideRowsAndLabels) {
  struct Case { int n, stride; };
  // Stride is n / 24 rounded up, so there are at most 24 rows: 24 gives 1, 25 gives 2 and 150
  // gives 7.
  for (Case c : {Case{1, 1}, Case{24, 1}, Case{25, 2}, Case{48, 2}, Case{49, 3}, Case{72, 3},
                 Case{73, 4}, Case{96, 4}, Case{97, 5}, Case{120, 5}, Case{121, 6}, Case{144, 6},
                 Case{145, 7}, Case{150, 7}})
    EXPECT_EQ(componentStride(c.n), c.stride) << c.n;

  SpectralSet s;
  s.resize(30);
  for (int i = 0; i < 30; ++i) {
    s.frequency[i] = 2.0f * (i + 1);
    s.level[i] = 1000;
  }
  const Signal sig = synthesize(s, 200, 1);
  RecordingCanvas c;
  drawComponents(c, screenPage(), sig, colors::Black, colors::Red);
  EXPECT_TRUE(hasTextAt(c, "Hz", 985, 231));
  EXPECT_TRUE(hasTextAt(c, "SOME", 7, 344));
  EXPECT_TRUE(hasTextAt(c, "SIGNAL", 7, 361));
  EXPECT_TRUE(hasTextAt(c, "COMPONENTS", 7, 376));
  // Lines 0, 2 ... 28: 15 rows 15 pixels apart, labelled by frequency.
  for (int row = 0; row < 15; ++row)
    EXPECT_TRUE(hasTextAt(c, std::to_string(2 + 4 * row), 985, 252 + 15 * row - 5)) << row;
  EXPECT_FALSE(c.hasText("4"));
  EXPECT_FALSE(c.hasText("62"));
  // A component at level 1000 swings 26 pixels: 21 x 125 %.
  const SignalGeometry g = signalGeometry(screenPage(), 100);
  bool peak = false;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[1] == suite::Point{g.xC, 252 - 26} && op.pen.color == colors::Red) peak = true;
  EXPECT_TRUE(peak);

  s.resize(12);
  for (int i = 0; i < 12; ++i) s.frequency[i] = float(i + 1);
  RecordingCanvas few;
  drawComponents(few, screenPage(), synthesize(s, 200, 1), colors::Black, colors::Red);
  // Twelve lines fit at stride 1, so the panel is titled ALL and its rows stand 21 pixels apart.
  EXPECT_TRUE(hasTextAt(few, "ALL", 7, 344));
  EXPECT_TRUE(hasTextAt(few, "2", 985, 252 + 21 - 5));
}

TEST(WavebenchPrintedPage, ConstantsThatDifferOnPaper) {
  const SpectralSet s = rickerSpectrum(30, 2, 0, "r");
  const Page paper = printedPage(4800, 6600);
  // On a 4800 x 6600 page P is 1650: the full-level line runs from yB up by P.
  EXPECT_EQ(paper.P, 1650);
  const SpectraGeometry g = spectraGeometry(paper, 45);
  EXPECT_EQ(g.xL, 533);
  EXPECT_EQ(g.yB, 220 + 1650);
  RecordingCanvas c(4800, 6600);
  drawSpectra(c, paper, s, colors::Black, colors::Blue, 6);
  EXPECT_TRUE(hasLine(c, g.xL, g.yB, g.xL + 46, g.yB, colors::Black, 1));    // W/105 marks
  EXPECT_TRUE(hasTextAt(c, "+100%", g.xL + 55, g.yB - 61 - 1650));           // H/109
  EXPECT_TRUE(hasTextAt(c, "Frequency (Hz)", g.xL + g.wS - 282, g.yB + 62));  // W/17
  EXPECT_TRUE(hasTextAt(c, "+180", g.xP + 12, g.yZ - g.hP - 61));
  EXPECT_TRUE(hasTextAt(c, "Phase Shift", g.xP + 12, g.yZ - g.hP + 114));     // H/58
  EXPECT_TRUE(hasLine(c, g.ampX(14), g.yB, g.ampX(14), g.yB - 1650, colors::Blue, 6));
  // On paper, component rows for 45 lines start at 2357 and lie 129 apart.
  EXPECT_EQ(componentRowY(paper, 45, 0), 2357);
  EXPECT_EQ(componentRowY(paper, 45, 1), 2357 + 129);
  const Signal sig = synthesize(s, 200, 1);
  RecordingCanvas sc(4800, 6600);
  drawSignalAxes(sc, paper, sig, colors::Black);
  const SignalGeometry sg = signalGeometry(paper, 100);
  EXPECT_TRUE(hasTextAt(sc, "+100%", sg.xC + 12, sg.yS - 400));  // W/12
  EXPECT_TRUE(hasTextAt(sc, "-100%", sg.xC + 12, sg.yS + 343));  // W/14
}

TEST(WavebenchPrintedPage, FixedScreenLengthsScaleWithThePaper) {
  // On a 6600-pixel page a component of level 1000 swings 125 % of a half
  // height of round(21 x 6600 / 768) = 180, not of 21 printer pixels, and
  // the ticks reach round(3 x 6600 / 768) = 26 each way.
  EXPECT_EQ(pagePixels(screenPage(), 21), 21);
  const Page paper = printedPage(4800, 6600);
  EXPECT_EQ(pagePixels(paper, 21), 180);
  SpectralSet s;
  s.resize(1);
  s.frequency = {10};
  s.level = {1000};
  const Signal sig = synthesize(s, 200, 1);
  const SignalGeometry g = signalGeometry(paper, 100);
  const int row = componentRowY(paper, 1, 0);
  RecordingCanvas c(4800, 6600);
  drawComponents(c, paper, sig, colors::Black, colors::Red);
  bool peak = false;
  for (const DrawOp& op : c.of(DrawOp::Line))
    peak |= op.points[1] == suite::Point{g.xC, row - 225} && op.pen.color == colors::Red;
  EXPECT_TRUE(peak);
  EXPECT_TRUE(hasLine(c, g.xC, row - 180, g.xC, row + 180, colors::Black, 1));
  EXPECT_TRUE(hasLine(c, g.x(5), row - 26, g.x(5), row + 26, colors::Black, 1));
  RecordingCanvas axes(4800, 6600);
  drawSignalAxes(axes, paper, sig, colors::Black);
  EXPECT_TRUE(hasLine(axes, g.xC - 43, g.yS, g.xC + 43, g.yS, colors::Black, 1));  // 5 -> 43
}

TEST(WavebenchSourcePath, BlueAtTheTop) {
  RecordingCanvas c;
  // The path is drawn once, at (298, 2), in a 20-point font of the given colour.
  drawSourcePath(c, screenPage(), "/data/x.fdt", colors::Blue);
  auto t = c.of(DrawOp::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].points[0], (suite::Point{298, 2}));
  EXPECT_EQ(t[0].font.color, colors::Blue);
  EXPECT_EQ(t[0].font.size, 20);
}

}  // namespace
}  // namespace wavebench
