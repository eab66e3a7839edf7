/*
 * Draws MOVEFLAT's picture onto a canvas: the raw and the corrected gather panels, the stacked
 * trace and the picking banner. Panel and stack distances are given in screen units and pass
 * through a PanelLayout's across and down. Those return their argument on the 1024 x 768 screen
 * and scale it to the page when printed, so one drawing routine serves both. drawPanel draws the
 * frame, the traces through the shared trace plotter, the time and offset annotation and the
 * titles. Drawing again with white colours erases, except for the blue titles.
 */
#include "moveflat/panels.h"

#include <cmath>

#include "common/numbers.h"

namespace moveflat {

namespace {

struct Divisor {
  int screen;
  double divisor;
};

// The print layout's divisors: page width or height over the divisor gives
// the screen distance on paper.
constexpr Divisor kAcross[] = {{3, 341.3},   {5, 204.8},   {6, 170.7},  {10, 102.4},
                               {20, 51.2},   {25, 40.96},  {100, 10.24}, {300, 3.41},
                               {475, 2.155}, {850, 1.2},   {900, 1.138}, {925, 1.11},
                               {950, 1.078}, {1000, 1.024}};
constexpr Divisor kDown[] = {{5, 153.6},  {7, 109.7}, {10, 76.8}, {15, 51.2},
                             {23, 33.4},  {43, 17.86}, {50, 15.36}, {110, 6.98},
                             {600, 1.28}, {605, 1.269}, {620, 1.24}};

// Maps a screen distance onto a page of `page` pixels laid out for `design` screen pixels. A
// distance the table names uses its divisor and any other the plain proportion: on a 2048-wide
// page 925 gives 2048 / 1.11 = 1845, while 30 gives 2048 x 30 / 1024 = 60.
template <std::size_t N>
int scaled(int value, int page, int design, const Divisor (&table)[N]) {
  if (value == 0) return 0;
  for (const Divisor& d : table)
    if (d.screen == value) return static_cast<int>(suite::Round(page / d.divisor));
  return static_cast<int>(suite::Round(double(page) * value / design));
}

const char* const kRawTitleScreen = "                         RAW GATHER";
const char* const kCorrectedTitleScreen = "                    NMO-CORRECTED GATHER";
const char* const kStackTitleScreen = "     STACKED TRACE";
const char* const kRawTitlePaper = "                         RAW GATHER";
const char* const kCorrectedTitlePaper = "                  NMO-CORRECTED GATHER";
const char* const kStackTitlePaper = "        STACKED TRACE";

void line(suite::Canvas& c, int x1, int y1, int x2, int y2) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}

}  // namespace

PanelLayout PanelLayout::screen() { return PanelLayout{}; }

PanelLayout PanelLayout::page(int width, int height) {
  PanelLayout l;
  l.printed_ = true;
  l.w_ = width;
  l.h_ = height;
  return l;
}

int PanelLayout::across(int u) const { return printed_ ? scaled(u, w_, 1024, kAcross) : u; }
int PanelLayout::down(int v) const { return printed_ ? scaled(v, h_, 768, kDown) : v; }
// One plot row per sample on screen and H / 768 on paper, so the 601 samples take the same share
// of the page height as of the screen's 768 rows.
double PanelLayout::rowsPerSample() const { return printed_ ? h_ / 768.0 : 1.0; }
// On the screen the plotter's own 0.005 applies; paper takes 0.004 per
// screen pixel, scaled to the page.
double PanelLayout::amplitudeScale() const { return printed_ ? 0.004 * h_ / 768.0 : 1.0; }
suite::TracePlotOptions PanelLayout::plotOptions() const {
  return printed_ ? suite::moveflatPrinter() : suite::moveflatScreen();
}

void drawPanel(suite::Canvas& c, const PanelLayout& l, const PanelData& p, PanelColours colours) {
  const auto& traces = *p.traces;
  const int K = static_cast<int>(traces.size()) - 1;
  const int x0 = l.across(p.number == 1 ? RawX0 : CorrectedX0);
  const int y0 = l.down(PanelTop);
  const int bottom = y0 + l.down(600);
  // All traces share a fan 300 units wide; with K = 40 the spacing s is 7.5, so trace 40 sits 300
  // units right of trace 0.
  const double fan = l.across(300);
  // One trace alone sits on the first position; there is no spacing to share.
  const double s = K > 0 ? fan / K : fan;
  // The frame's right edge is the fan plus 20 units, e.g. 100 + 300 + 20 = 420 for the raw panel
  // on screen.
  const int xr = x0 + static_cast<int>(suite::Round(K * s)) + l.across(20);

  // The frame is filled white before the traces, so that it does not cover them.
  c.brush.color = suite::colors::White;
  c.brush.clear = false;
  c.pen.color = colours.trace;
  c.pen.width = 1;
  c.rectangle(x0, y0, xr, bottom);

  // The corrected panel plots one sample more, matching the corrected traces' extra sample 601.
  const int lastSample = p.number == 1 ? 600 : 601;
  const suite::TracePlotOptions options = l.plotOptions();
  for (int i = 0; i <= K; ++i) {
    const int zero = x0 + l.across(10) + static_cast<int>(suite::Round(i * s));
    suite::TracePlotter(c, traces[i], 0, lastSample, colours.trace, y0, zero,
                        l.rowsPerSample(), l.amplitudeScale(), options);
  }

  c.pen.color = colours.annotation;
  c.pen.width = 1;
  c.brush.color = suite::colors::White;
  c.brush.clear = false;
  c.font = suite::Font{};
  c.font.size = 10;
  c.font.color = colours.annotation;
  // Thirteen time lines, one every 50 rows from time 0 down to row 600, labelled 0 to 2400 ms,
  // which fits 4-ms samples at one row each; each label sits 7 rows up from its line.
  for (int j = 0; j <= 12; ++j) {
    const int y = y0 + l.down(50 * j);
    line(c, x0, y, xr, y);
    c.textOut(xr + l.across(5), y - l.down(7), std::to_string(200 * j));
    if (p.number == 2) line(c, l.across(GridLeft), y, l.across(GridRight), y);
  }
  if (p.number == 2)
    for (int x = GridLeft; x <= GridRight; x += 25) line(c, l.across(x), y0, l.across(x), bottom);

  c.textOut(x0 + l.across(25), y0 - l.down(43), "CMP Offset (m)");
  c.textOut(x0 + l.across(6), y0 - l.down(23), "0");
  // g is ten trace spacings in pixels, e.g. 75 for K = 40, labelled 600, 1200, 1800, 2400 m at d =
  // 60. With g at 0 neither loop's condition would ever change, hence the guard.
  const int g = static_cast<int>(suite::Round(10 * s));
  if (g > 0) {
    for (int j = 1; x0 - l.across(5) + j * g <= xr; ++j)
      c.textOut(x0 - l.across(5) + j * g, y0 - l.down(23), std::to_string(j * 10 * p.interval));
    for (int j = 0; x0 + l.across(10) + j * g <= xr; ++j) {
      const int x = x0 + l.across(10) + j * g;
      line(c, x, y0, x, y0 - l.down(7));
    }
  }
  c.textOut(xr + l.across(15), l.down(110), "TWT");
  c.textOut(xr + l.across(18), l.down(125), "(ms)");

  // The titles stay blue, also when the rest is erased.
  c.font.color = suite::colors::Blue;
  const int titleY = y0 + l.down(605);
  if (p.number == 1)
    c.textOut(x0, titleY, l.printed() ? kRawTitlePaper : kRawTitleScreen);
  else
    c.textOut(x0, titleY, l.printed() ? kCorrectedTitlePaper : kCorrectedTitleScreen);
  c.textOut(l.across(GridLeft), titleY, l.printed() ? kStackTitlePaper : kStackTitleScreen);
  if (p.number == 1) {
    c.font.color = colours.trace;
    // The path is drawn in the trace colour, so unlike the titles it goes when erased.
    c.textOut(x0, y0 + l.down(620), std::string(25, ' ') + p.path);
  }
}

void drawStack(suite::Canvas& c, const PanelLayout& l, const std::vector<float>& stack,
               double amplitudeFactor, suite::Color colour) {
  // The user's amplitude factor multiplies the layout's own scale.
  suite::TracePlotter(c, stack, 0, 601, colour, l.down(PanelTop), l.across(StackX),
                      l.rowsPerSample(), l.amplitudeScale() * amplitudeFactor, l.plotOptions());
}

void drawPickingBanner(suite::Canvas& c, suite::Color colour) {
  c.font = suite::Font{};
  c.font.size = 14;
  c.font.color = colour;
  c.brush.color = suite::colors::White;
  c.brush.clear = false;
  c.textOut(GridLeft, 7, "PICKING TIMES");
}

}  // namespace moveflat
