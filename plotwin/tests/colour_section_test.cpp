#include "plotwin/colour_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/recording_canvas.h"

namespace plotwin {
namespace {

using suite::rgb;

// A small section: n traces of ns samples, the given spacing and pixels per
// sample, in the picture's usual margins.
SectionGeometry grid(int n, int ns, int spacing, int pps) {
  SectionGeometry g;
  g.traces = n;
  g.samples = ns;
  g.traceSpacing = spacing;
  g.pixelsPerSample = pps;
  g.rightEdge = g.leftMargin + 20 + n * spacing;
  g.bottomEdge = g.topMargin + ns * pps;
  return g;
}

class ColourSection : public ::testing::Test {
 protected:
  void fill(const std::vector<std::vector<float>>& traces) {
    for (std::size_t p = 0; p < traces.size(); ++p)
      for (std::size_t k = 0; k < traces[p].size(); ++k)
        store->at(static_cast<int>(p) + 1, static_cast<int>(k) + 1) = traces[p][k];
  }
  std::unique_ptr<TraceStore> store = std::make_unique<TraceStore>();
  std::unique_ptr<ColourSectionPainter> painter = std::make_unique<ColourSectionPainter>();
};

TEST_F(ColourSection, SymmetricRangeAndIndices) {
  struct Case {
    const char* what;
    std::vector<std::vector<float>> traces;
    double min, max;
    std::vector<int> indices;  // of trace 1, then trace 2
  } cases[] = {
      {"symmetric data: most negative red end, largest positive blue end, 0 in the middle",
       {{-8, 0, 8}, {4, -4, 0}}, -8, 8, {0, 128, 255, 191, 64, 128}},
      {"samples from -10 to +40: everything from +10 up clamps to 255",
       {{-10, 0, 10}, {20, 40, 5}}, -10, 10, {0, 128, 255, 255, 255, 191}},
      {"every sample positive: the range inverts and every index is 0",
       {{1, 2, 3}, {4, 5, 1}}, 1, -1, {0, 0, 0, 0, 0, 0}},
      {"every sample 0 or below: an empty range, everything at amplitude 0",
       {{-3, 0, -1}, {-2, 0, 0}}, 0, 0, {128, 128, 128, 128, 128, 128}},
      {"largest magnitude negative: the range is cut to the positive side",
       {{-40, 0, 10}, {5, -10, 0}}, -10, 10, {0, 128, 255, 191, 0, 128}},
  };
  for (const auto& c : cases) {
    fill(c.traces);
    const ColourRange r = colourRange(*store, 2, 3);
    EXPECT_EQ(r.min, c.min) << c.what;
    EXPECT_EQ(r.max, c.max) << c.what;
    ColourIndexGrid& idx = painter->indices;
    fillColourIndexGrid(*store, 2, 3, idx);
    std::vector<int> got;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) got.push_back(idx.at(p, k));
    EXPECT_EQ(got, c.indices) << c.what;
  }
  // Round half to even: 127.5 -> 128, and a sample that is not a number is
  // painted as amplitude 0.
  EXPECT_EQ(colourIndex(0, {-1, 1}), 128);
  EXPECT_EQ(colourIndex(-1.0 / 255, {-1, 1}), 127);
  EXPECT_EQ(colourIndex(std::nan(""), {-1, 1}), ZeroIndex);
}

TEST_F(ColourSection, InterpolationBetweenTracesAndSamples) {
  // Two traces 2 pixels apart, 2 pixels per sample, 2 samples.
  const SectionGeometry g = grid(2, 2, 2, 2);
  ColourIndexGrid& idx = painter->indices;
  idx.at(1, 1) = 0;
  idx.at(2, 1) = 100;
  idx.at(1, 2) = 200;
  idx.at(2, 2) = 240;
  PixelGrid& px = painter->pixels;
  int cells = 0;
  interpolatePixels(g, idx, px, [&] { ++cells; });
  EXPECT_EQ(cells, 1);
  const int x = g.traceX(1), y = g.topMargin;
  // On a sample position: that sample's index exactly.
  EXPECT_EQ(px.at(x, y), 0);
  EXPECT_EQ(px.at(x, y + 2), 200);
  // The cell's centre is equally far from its four corners: their mean,
  // 540 / 4 = 135.
  EXPECT_EQ(px.at(x + 1, y + 1), 135);
  // One column right of trace 1, on sample 1: corners at 1, 1, sqrt 5, sqrt 5.
  const double r1 = 1, r5 = 1 / std::sqrt(5.0);
  const double expected = (r1 * 0 + r1 * 100 + r5 * 200 + r5 * 240) / (2 * r1 + 2 * r5);
  EXPECT_EQ(px.at(x + 1, y), static_cast<int>(std::nearbyint(expected)));
  // Rows below the last sample interpolate between its two indices only,
  // rather than towards a sample that does not exist.
  EXPECT_EQ(px.at(x + 1, y + 3), 220);
  const double below = (200 + r5 * 240 + 200 + r5 * 240) / (2 + 2 * r5);
  EXPECT_EQ(px.at(x, y + 3), static_cast<int>(std::nearbyint(below)));
}

TEST_F(ColourSection, SmoothingInPlaceUsesSmoothedNeighbours) {
  // Three traces 2 apart: columns x1 .. x3 - 1 painted, inner columns x1 + 1
  // .. x3 - 2 smoothed.
  const SectionGeometry g = grid(3, 3, 2, 2);
  PixelGrid& px = painter->pixels;
  const int x1 = g.traceX(1), top = g.topMargin;
  for (int x = x1; x < g.traceX(3); ++x)
    for (int y = top; y < g.bottomEdge; ++y) px.at(x, y) = 0;
  px.at(x1 + 1, top + 2) = 100;  // one bright pixel
  smoothPixels(g, px);
  // Its own cell: 100 / 5 = 20. Its lower-right diagonal neighbour is
  // smoothed later in the same pass and sees the new 20: Round(20 / 5) = 4.
  EXPECT_EQ(px.at(x1 + 1, top + 2), 20);
  EXPECT_EQ(px.at(x1 + 2, top + 3), 4);
  EXPECT_EQ(px.at(x1 + 2, top + 1), 4);
  // The frame of the area is left as interpolated.
  EXPECT_EQ(px.at(x1, top + 1), 0);
  // The sum of five is rounded: 3 / 5 = 0.6 -> 1, 2 / 5 = 0.4 -> 0.
  for (int x = x1; x < g.traceX(3); ++x)
    for (int y = top; y < g.bottomEdge; ++y) px.at(x, y) = 0;
  px.at(x1 + 1, top + 2) = 3;
  px.at(x1 + 1, top + 4) = 2;
  smoothPixels(g, px);
  EXPECT_EQ(px.at(x1 + 1, top + 2), 1);
  EXPECT_EQ(px.at(x1 + 1, top + 4), 0);
}

TEST(ColourScales, EndsAndMiddles) {
  const ColourScale redBlue = colourScale(DisplayStyle::RedBlue, false);
  EXPECT_EQ(redBlue[0], rgb(255, 0, 0));
  EXPECT_EQ(redBlue[127], rgb(255, 254, 254));
  EXPECT_EQ(redBlue[128], rgb(254, 254, 255));
  EXPECT_EQ(redBlue[255], rgb(0, 0, 255));

  const ColourScale redBlack = colourScale(DisplayStyle::RedBlack, false);
  EXPECT_EQ(redBlack[0], rgb(255, 0, 0));
  EXPECT_EQ(redBlack[64], rgb(255, 64, 64));  // (1/2)^2 x 255 = 63.75
  EXPECT_EQ(redBlack[128], rgb(251, 251, 251));
  EXPECT_EQ(redBlack[255], rgb(0, 0, 0));

  const ColourScale redGreen = colourScale(DisplayStyle::RedGreen, false);
  EXPECT_EQ(redGreen[0], rgb(254, 0, 2));
  EXPECT_EQ(redGreen[123], rgb(254, 246, 254));
  for (int a = 124; a <= 130; ++a) EXPECT_EQ(redGreen[a], rgb(254, 254, 254)) << a;
  EXPECT_EQ(redGreen[131], rgb(248, 254, 254));
  EXPECT_EQ(redGreen[255], rgb(0, 254, 2));

  const ColourScale grey = colourScale(DisplayStyle::GreyShades, false);
  EXPECT_EQ(grey[0], rgb(3, 3, 3));        // 20^2 / 16129 x 127 = 3.15
  EXPECT_EQ(grey[107], rgb(127, 127, 127));
  EXPECT_EQ(grey[108], rgb(128, 128, 128));
  EXPECT_EQ(grey[255], rgb(255, 255, 255));
  EXPECT_EQ(grey[240], rgb(255, 255, 255));
}

TEST(ColourScales, VelocitySpectrumMarksTheLowestLevels) {
  for (DisplayStyle s : {DisplayStyle::RedBlue, DisplayStyle::RedBlack, DisplayStyle::RedGreen}) {
    const ColourScale v = colourScale(s, true), plain = colourScale(s, false);
    EXPECT_EQ(v[0], rgb(0, 0, 0));
    EXPECT_EQ(v[1], rgb(0, 0, 0));
    EXPECT_EQ(v[2], rgb(0, 255, 0));
    EXPECT_EQ(v[20], rgb(0, 255, 0));
    for (int a = 128; a < 256; ++a) EXPECT_EQ(v[a], plain[a]);
  }
  EXPECT_EQ(colourScale(DisplayStyle::RedBlue, true)[21], rgb(255, 42, 42));
  EXPECT_EQ(colourScale(DisplayStyle::RedGreen, true)[21], rgb(255, 42, 42));
  EXPECT_EQ(colourScale(DisplayStyle::RedGreen, true)[124], rgb(254, 254, 254));
  EXPECT_EQ(colourScale(DisplayStyle::RedBlack, true)[64], rgb(255, 64, 64));
  EXPECT_EQ(colourScale(DisplayStyle::GreyShades, true), colourScale(DisplayStyle::GreyShades, false));
}

TEST_F(ColourSection, PaintsOneBlockBetweenTheFirstAndLastTrace) {
  // Red-Blue, symmetric data: trace 1 all most negative, trace 3 all most
  // positive, trace 2 all zero.
  fill({{-5, -5, -5}, {0, 0, 0}, {5, 5, 5}});
  const SectionGeometry g = grid(3, 3, 4, 2);
  suite::RecordingCanvas canvas(600, 400);
  int cells = 0, bands = 0;
  painter->paint(canvas, g, *store, DisplayStyle::RedBlue, false, [&](int step) {
    if (step == 20) ++cells;
    if (step == 1) ++bands;
  });
  EXPECT_EQ(cells, 2);
  EXPECT_EQ(bands, 0);  // 8 columns: no band of 40 completed
  const auto blocks = canvas.of(suite::DrawOp::Pixels);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].points[0], (suite::Point{g.traceX(1), g.topMargin}));
  EXPECT_EQ(blocks[0].w, 8);
  EXPECT_EQ(blocks[0].h, 6);
  // On trace 1 pure red, on trace 2 the near-white of 0; trace 3's column
  // stays white.
  EXPECT_EQ(canvas.pixel(g.traceX(1), g.topMargin), rgb(255, 0, 0));
  EXPECT_EQ(canvas.pixel(g.traceX(2), g.topMargin), rgb(254, 254, 255));
  EXPECT_EQ(canvas.pixel(g.traceX(3), g.topMargin), suite::colors::White);
  // Just left of trace 3 the picture is nearly blue.
  const suite::Color c = canvas.pixel(g.traceX(3) - 1, g.topMargin);
  EXPECT_EQ(c & 0xFF, 255u);
  EXPECT_LT((c >> 16) & 0xFF, 100u);

  // A single trace paints nothing.
  canvas.clear();
  painter->paint(canvas, grid(1, 3, 4, 2), *store, DisplayStyle::RedBlue, false);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST(ColourPictureSize, FitsThePixelGrid) {
  // The last painted column is the x of trace n minus 1, at most 4000.
  SectionGeometry wide = grid(3, 10, 1257, 1);  // x of trace 3 = 230 + 3771 = 4001
  EXPECT_TRUE(fitsPixelGrid(wide));
  wide = grid(3, 10, 1258, 1);
  EXPECT_FALSE(fitsPixelGrid(wide));
  EXPECT_EQ(tooLargeMessage(wide),
            "This colour picture would be 4003 x 59 pixels, larger than the 4000 x 2000 that "
            "PLOTWIN can paint: please show fewer traces or choose smaller scale factors");
  EXPECT_TRUE(fitsPixelGrid(grid(10, 1951, 2, 1)));  // bottom edge 2001: last row 2000
  EXPECT_FALSE(fitsPixelGrid(grid(10, 1952, 2, 1)));
  EXPECT_EQ(tooLargeMessage(grid(10, 1952, 2, 1)),
            "This colour picture would be 249 x 2001 pixels, larger than the 4000 x 2000 that "
            "PLOTWIN can paint: the traces are too long for a colour picture, please use "
            "Variable area");
  // 2500 samples of 4 ms at the default vertical factor: 5000 rows.
  EXPECT_FALSE(fitsPixelGrid(grid(500, 2500, 2, 2)));
}

}  // namespace
}  // namespace plotwin
