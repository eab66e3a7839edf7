/*
 * Tests the drawing layer. sectionGeometry turns an OpenedSegy and DisplaySettings into a pixel
 * layout, and drawAnnotation uses that layout for the frame, timing lines, axis labels and title
 * box. titleLines gives the title box text, and amplitudeScale feeds drawTraces. Each test builds
 * its inputs with section() and boxes() and draws onto a RecordingCanvas. It then picks the
 * recorded operations by kind, position and text. The fixed numbers used throughout are the
 * section's top row at 50 and trace positions that start from x 230.
 */
#include "plotwin/section_drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plotwin {
namespace {

using suite::DrawOp;
using suite::RecordingCanvas;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Sets only interval, sample count, trace count, kind and stem; everything else keeps the
// OpenedSegy defaults, so distances are unknown and the delay is whatever the type starts with.
// The stem "line1" is the second line of every title box.
OpenedSegy section(int dt, int ns, int traces, SectionKind kind = SectionKind::OtherSection) {
  OpenedSegy s;
  s.sampleInterval = dt;
  s.sampleCount = ns;
  s.traceCount = traces;
  s.kind = kind;
  s.stem = "line1";
  return s;
}

// Takes the factors named in the test cases and stores half of each in the settings, so boxes(1,
// 1, n) holds scales of 0.5. defaults chooses between the default and the variable layout rules.
DisplaySettings boxes(double vertical, double horizontal, int n, bool defaults = true) {
  DisplaySettings d;
  d.verticalScale = vertical / 2;
  d.horizontalScale = horizontal / 2;
  d.tracesToShow = n;
  d.defaultSettings = defaults;
  return d;
}

// Example for the first case: 500 samples at 2 pixels a sample and 120 traces 2 pixels apart give
// right edge 220 + 20 + 240 = 480, bottom edge 50 + 1000 = 1050 and trace 1 at x 232. Under
// defaults a model gather is fixed at 1 pixel and spacing 8, whatever the factors.
TEST(PlotwinGeometry, PixelsPerSampleAndTraceSpacing) {
  struct Case {
    const char* what;
    OpenedSegy segy;
    DisplaySettings settings;
    int pixelsPerSample, spacing;
  } cases[] = {
      {"4-ms section at factors 1 and 1", section(4, 500, 120), boxes(1, 1, 120), 2, 2},
      {"gather under defaults", section(4, 601, 30, SectionKind::ModelGather), boxes(1, 1, 30), 1, 8},
      {"gather under variable settings", section(4, 601, 30, SectionKind::ModelGather),
       boxes(1, 1, 30, false), 2, 2},
      {"1-ms gather halves to one pixel", section(1, 601, 30, SectionKind::ModelGather),
       boxes(1, 1, 30), 1, 8},
      {"velocity spectrum under defaults", section(4, 200, 40, SectionKind::VelocitySpectrum),
       boxes(4, 2, 40), 4, 16},
      {"rounding half to even", section(1, 100, 10), boxes(5, 0.25, 10), 2, 1},
      {"a tiny horizontal factor keeps one pixel", section(2, 100, 10), boxes(1, 0.1, 10), 1, 1},
  };
  for (const auto& c : cases) {
    SectionGeometry g = sectionGeometry(c.segy, c.settings);
    EXPECT_EQ(g.pixelsPerSample, c.pixelsPerSample) << c.what;
    EXPECT_EQ(g.traceSpacing, c.spacing) << c.what;
    // Every layout must keep these sums: 20 pixels past the last trace slot on the right and 50
    // rows above the first sample.
    EXPECT_EQ(g.rightEdge, 220 + 20 + c.settings.tracesToShow * c.spacing) << c.what;
    EXPECT_EQ(g.bottomEdge, 50 + c.segy.sampleCount * c.pixelsPerSample) << c.what;
    // Trace slot p sits at 230 + p × spacing; the label and polygon tests below rely on the same
    // rule.
    EXPECT_EQ(g.traceX(1), 230 + c.spacing) << c.what;
  }
}

// timingStep is samples per timing line and timingMs is step × interval. Where the interval
// divides 100 the lines fall every 100 ms (4 ms: 25 samples). Otherwise, as for 3 and 8 ms, they
// fall every 10 samples.
TEST(PlotwinGeometry, TimingStepAndLabelSpacing) {
  struct Case { int dt, step, ms; } cases[] = {
      {4, 25, 100}, {2, 50, 100}, {1, 100, 100}, {5, 20, 100}, {3, 10, 30}, {8, 10, 80}};
  for (auto c : cases) {
    SectionGeometry g = sectionGeometry(section(c.dt, 100, 10), boxes(1, 1, 10));
    EXPECT_EQ(g.timingStep, c.step) << c.dt;
    EXPECT_EQ(g.timingMs, c.ms) << c.dt;
  }
  // The label step follows the file's trace count, not tracesToShow: both calls show 10 traces,
  // yet 100 traces give labels every 10 and 101 give every 50.
  EXPECT_EQ(sectionGeometry(section(4, 100, 100), boxes(1, 1, 10)).labelEvery, 10);
  EXPECT_EQ(sectionGeometry(section(4, 100, 101), boxes(1, 1, 10)).labelEvery, 50);
}

// Texts right of the title box in one row.
std::vector<std::string> textsInRow(const RecordingCanvas& c, int row) {
  std::vector<std::string> out;
  for (const DrawOp& op : c.of(DrawOp::Text))
    if (op.points[0].y == row && op.points[0].x > 150) out.push_back(op.text);
  return out;
}

// 40 traces label every 10th trace from the first. In the second case 300 traces switch to every
// 50th, counted from startTrace 51.
TEST(PlotwinAnnotation, TraceLabelsStepByTenOrFifty) {
  RecordingCanvas c(4000, 2000);
  OpenedSegy s = section(4, 100, 40);
  DisplaySettings d = boxes(1, 1, 40);
  drawAnnotation(c, sectionGeometry(s, d), s, d, true);
  EXPECT_THAT(textsInRow(c, 25), ElementsAre("Trace No.", "1", "11", "21", "31"));

  RecordingCanvas c2(4000, 2000);
  s = section(4, 100, 300);
  d = boxes(1, 1, 200);
  d.startTrace = 51;
  drawAnnotation(c2, sectionGeometry(s, d), s, d, true);
  EXPECT_THAT(textsInRow(c2, 25), ElementsAre("Trace No.", "51", "101", "151", "201"));
  // Each 50 traces further right.
  std::vector<int> xs;
  for (const DrawOp& op : c2.of(DrawOp::Text))
    if (op.points[0].y == 25 && op.text != "Trace No.") xs.push_back(op.points[0].x);
  // Each label starts 5 pixels left of its trace: trace 51 is slot 1 at x 232, so 227. Then 50
  // slots × 2 pixels = 100 per label.
  EXPECT_THAT(xs, ElementsAre(227, 327, 427, 527));
}

// A trace interval alone draws no distance row; distancesKnown must be set as well.
TEST(PlotwinAnnotation, DistancesOnlyFromCoordinates) {
  OpenedSegy s = section(4, 100, 40);
  s.traceInterval = 12.5;
  DisplaySettings d = boxes(1, 1, 40);
  RecordingCanvas without(4000, 2000);
  drawAnnotation(without, sectionGeometry(s, d), s, d, true);
  EXPECT_FALSE(without.hasText("Distance (m)"));

  s.distancesKnown = true;
  RecordingCanvas with(4000, 2000);
  drawAnnotation(with, sectionGeometry(s, d), s, d, true);
  // Round(10 x 12.5 x k), halves to even.
  EXPECT_THAT(textsInRow(with, 10), ElementsAre("Distance (m)", "0", "125", "250", "375"));
}

// 100 samples at 2 pixels give bottom edge 50 + 200 = 250, and 10 traces at spacing 2 give right
// edge 220 + 20 + 20 = 260. The expected lines are the top edge, the left and right frame at 225
// and 265, and the timing lines every 25 samples, at rows 100 to 250. Time labels sit 5 rows above
// their line and add the 4 ms delay, so the line at row 100 reads 104.
TEST(PlotwinAnnotation, FrameTimingLinesAndTimeLabels) {
  OpenedSegy s = section(4, 100, 10);
  s.delay = 4;
  DisplaySettings d = boxes(1, 1, 10);  // 2 pixels a sample: 100 ms every 50 rows
  SectionGeometry g = sectionGeometry(s, d);
  ASSERT_EQ(g.bottomEdge, 250);
  ASSERT_EQ(g.rightEdge, 260);
  RecordingCanvas c(4000, 2000);
  drawAnnotation(c, g, s, d, true);
  std::vector<std::pair<suite::Point, suite::Point>> lines;
  for (const DrawOp& op : c.of(DrawOp::Line)) lines.push_back({op.points[0], op.points[1]});
  using P = suite::Point;
  EXPECT_THAT(lines, ElementsAreArray(std::vector<std::pair<P, P>>{
                         {{220, 50}, {265, 50}},
                         {{225, 50}, {225, 250}},
                         {{265, 50}, {265, 250}},
                         {{220, 100}, {265, 100}},
                         {{220, 150}, {265, 150}},
                         {{220, 200}, {265, 200}},
                         {{220, 250}, {265, 250}}}));
  // Left labels while the row plus 23 stays inside: 100..300 ms.
  EXPECT_THAT(textsInRow(c, 95), ElementsAre("104", "104"));
  EXPECT_THAT(textsInRow(c, 195), ElementsAre("304", "304"));
  EXPECT_TRUE(textsInRow(c, 245).empty());
  // The delay appears as a label at row 45 left of the section and at row 40 on the right.
  EXPECT_THAT(textsInRow(c, 45), ElementsAre("4"));   // left delay
  EXPECT_THAT(textsInRow(c, 40), ElementsAre("4"));   // right delay
  EXPECT_TRUE(c.hasText("TWT"));
  EXPECT_TRUE(c.hasText("(ms)"));
}

// Lines fall at rows 70, 90, … 250. Each label sits 5 rows above its line: the line at row 230 is
// 90 samples down, so it reads 270.
TEST(PlotwinAnnotation, OddIntervalLabelsItsTimingLinesWithTheirRealTimes) {
  // 3 ms: no whole number of samples makes 100 ms, so a line every 10
  // samples (30 ms); 2 pixels a sample puts them 20 rows apart.
  OpenedSegy s = section(3, 100, 10);
  DisplaySettings d = boxes(1, 1, 10);
  SectionGeometry g = sectionGeometry(s, d);
  ASSERT_EQ(g.pixelsPerSample, 2);
  RecordingCanvas c(4000, 2000);
  drawAnnotation(c, g, s, d, true);
  EXPECT_THAT(textsInRow(c, 65), ElementsAre("30", "30"));
  EXPECT_THAT(textsInRow(c, 85), ElementsAre("60", "60"));
  EXPECT_THAT(textsInRow(c, 225), ElementsAre("270", "270"));
  EXPECT_TRUE(textsInRow(c, 245).empty());  // too near the bottom edge
  // Counts horizontal lines below the top edge at row 50, so the top frame line is left out.
  int timingLines = 0;
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.points[0].y == op.points[1].y && op.points[0].y > 50) ++timingLines;
  EXPECT_EQ(timingLines, 10);  // rows 70 .. 250, the last on the bottom edge
}

// The title box lines follow from kind, text fields and settings. Noise values are text and get
// "%" appended as is, so "5 =" becomes "5 =%". With true as the last argument, the gather drops
// its AGC and polarity lines, which the seismic section keeps.
TEST(PlotwinAnnotation, TitleBoxPerKind) {
  OpenedSegy s = section(4, 100, 10, SectionKind::ModelledSection);
  s.modelOrWaveletName = "ricker25";
  s.noiseAmplitude = "0.500";
  s.noiseCoherence = "50 ";
  DisplaySettings d = boxes(1, 1, 10);
  d.agcPercent = 30;
  d.style = DisplayStyle::RedBlue;
  EXPECT_THAT(titleLines(s, d, false),
              ElementsAre("MODELLED SECTION", "line1", "AGC 30%", "Polarity: reversed",
                          "Wavelet: ricker25", "Noise Ampl.: 0.500", "Noise Coherence: 50 %",
                          "Colour: linear"));
  s.kind = SectionKind::ModelGather;
  s.noiseAmplitude = "5 =";
  EXPECT_THAT(titleLines(s, d, true),
              ElementsAre("MODEL CMP GATHER", "line1", "Wavelet: ricker25", "Noise Ampl.: 5 =%"));
  s.kind = SectionKind::OtherSection;
  d.style = DisplayStyle::GreyShades;
  EXPECT_THAT(titleLines(s, d, true),
              ElementsAre("SEISMIC SECTION", "line1", "AGC 30%", "Polarity: normal"));
  s.kind = SectionKind::SingleFrequencySection;
  // The fixed-frequency line takes its value from the text after "F= " in the first text line.
  s.textLines[0] = std::string("C01 SPECTRAL PO") + " SECTION  F= " + "30.0";
  EXPECT_THAT(titleLines(s, d, true), ElementsAre("BANDSPLIT SECTION", "line1",
                                                  "Fixed Frequency = 30.0", "Traces are power"));

  // The title box is the only rectangle drawn: (3, 50) to (173, 210). Its first line starts 6
  // pixels in and 5 rows down, in the title font. The third line is at row 95 in the small font.
  RecordingCanvas c(4000, 2000);
  drawAnnotation(c, sectionGeometry(s, d), s, d, true);
  auto rects = c.of(DrawOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].points[0], (suite::Point{3, 50}));
  EXPECT_EQ(rects[0].points[1], (suite::Point{173, 210}));
  auto texts = c.of(DrawOp::Text);
  EXPECT_EQ(texts[0].text, "BANDSPLIT SECTION");
  EXPECT_EQ(texts[0].points[0], (suite::Point{9, 55}));
  EXPECT_EQ(texts[0].font.size, TitleFontPx);
  EXPECT_EQ(texts[2].points[0], (suite::Point{9, 95}));
  EXPECT_EQ(texts[2].font.size, SmallFontPx);
}

// 41 traces at spacing 8 end at right edge 220 + 20 + 328 = 568. Velocity values go up by 500
// every 20 traces, starting from startVelocity. No trace number row is drawn.
TEST(PlotwinAnnotation, VelocitySpectrumHasAVelocityAxisAndNoTraceAxis) {
  OpenedSegy s = section(4, 200, 41, SectionKind::VelocitySpectrum);
  s.startVelocity = "1500";
  DisplaySettings d = boxes(1, 1, 41);  // spacing 8
  RecordingCanvas c(4000, 2000);
  drawAnnotation(c, sectionGeometry(s, d), s, d, true);
  EXPECT_FALSE(c.hasText("Trace No."));
  EXPECT_TRUE(c.hasText("Velocity (m/s)"));
  // Values every 20 traces: x = 228, 388, 548 (right edge 568).
  EXPECT_THAT(textsInRow(c, 38), ElementsAre("1500", "1500", "2000", "2500"));
}

// With default levels (maxAbs 0) the scale is 0. With maxAbs 50 and amplitude factor 1 it is 0.5.
TEST(PlotwinDrawing, FlatReferenceTraceDrawsFlatTraces) {
  ReferenceLevels ref;
  DisplaySettings d = boxes(1, 1, 2);
  EXPECT_EQ(amplitudeScale(ref, d), 0);
  ref.maxAbs = 50;
  d.amplitudeFactor = 1;
  EXPECT_DOUBLE_EQ(amplitudeScale(ref, d), 0.5);

  TraceStore store;
  for (int k = 1; k <= 10; ++k) store.at(1, k) = store.at(2, k) = (k % 2) ? 5.0f : -5.0f;
  OpenedSegy s = section(4, 10, 2);
  SectionGeometry g = sectionGeometry(s, d);
  RecordingCanvas c(4000, 2000);
  int fifth = 0;
  // At scale 0 no polygon is filled and each line drawn is vertical. The progress callback is not
  // called for two traces, while the next test shows one call for five.
  drawTraces(c, g, store, 0.0, [&] { ++fifth; });
  EXPECT_TRUE(c.of(DrawOp::Polygon).empty());
  for (const DrawOp& op : c.of(DrawOp::Line)) EXPECT_EQ(op.points[1].x, op.points[0].x);
  EXPECT_EQ(fifth, 0);
}

// Each trace has a single peak of 100 at sample 5. At scale 0.1 that peak lies 10 pixels right of
// the trace's x. Sample k lies at row 50 + k × pixelsPerSample, so sample 5 at 2 pixels is row 60.
TEST(PlotwinDrawing, TracesSitOnTheirZeroLines) {
  TraceStore store;
  for (int i = 1; i <= 5; ++i)
    for (int k = 1; k <= 10; ++k) store.at(i, k) = k == 5 ? 100.0f : 0.0f;
  OpenedSegy s = section(4, 10, 5);
  DisplaySettings d = boxes(1, 1, 5);
  SectionGeometry g = sectionGeometry(s, d);
  RecordingCanvas c(4000, 2000);
  int fifth = 0;
  drawTraces(c, g, store, 0.1, [&] { ++fifth; });
  auto polygons = c.of(DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // The peak of trace i + 1: 10 pixels right of its zero line, at sample 5.
    EXPECT_THAT(polygons[i].points, ::testing::Contains(suite::Point{g.traceX(i + 1) + 10, 60}));
  }
  EXPECT_EQ(fifth, 1);
}

}  // namespace
}  // namespace plotwin
