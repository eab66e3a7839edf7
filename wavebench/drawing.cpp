/*
 * Draws WAVEBENCH's picture on a canvas: the amplitude and phase spectrum panels, the signal's
 * axes and curve, the component rows and the opened file's path. Every coordinate comes from one
 * Page through spectraGeometry and signalGeometry, which spectrum_edit.cpp also uses to map mouse
 * positions back to lines and samples. Texts go through text(), which paints an opaque white cell
 * behind them. The number labels of each axis go through AxisLabels, which drops labels that would
 * collide and blanks those the axis title overlaps.
 */
#include "wavebench/drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/draw.h"
#include "common/format.h"
#include "common/numbers.h"

namespace wavebench {

using suite::Canvas;
using suite::Color;
using suite::draw::line;
using suite::draw::px;
using suite::draw::setPen;

namespace {

// Texts on a white ground, drawn in order: an axis title covers the
// frequency or time labels that run under it, and drawing a text again in
// white erases it completely.
void text(Canvas& c, Color color, int x, int y, const std::string& t) {
  c.font.color = color;
  // The opaque white brush fills each text's cell, so whatever was drawn there before is hidden
  // and a later text wins over an earlier one.
  c.brush.color = suite::colors::White;
  c.brush.clear = false;
  c.textOut(x, y, t);
}

// The number labels along an axis and the axis title written after them.
// A label that would run into one already written is left out (long signals
// put more labels on the axis than it has room for, on paper above all), and
// the title covers the labels it runs over whole, so that no digits of a
// half-covered number show beside it.
class AxisLabels {
 public:
  // y is the row every label of the axis is written on; spans_ starts empty, so each axis needs
  // its own AxisLabels.
  AxisLabels(Canvas& c, Color color, int y) : c_(c), color_(color), y_(y) {}
  void label(int x, const std::string& t) {
    // A label is skipped when its extent, widened by one space's width on each side, meets any
    // extent already written. Example: with a label over 100 ... 130 and a space 4 wide, a label
    // at 132 is dropped because 132 < 134.
    const int gap = c_.textWidth(" ");
    const int right = x + c_.textWidth(t);
    for (auto [from, to] : spans_)
      if (x < to + gap && right + gap > from) return;
    text(c_, color_, x, y_, t);
    spans_.push_back({x, right});
  }
  void title(int x, int y, const std::string& t) {
    const int right = x + c_.textWidth(t);
    // left and cover grow to take in every written label that overlaps the title's own extent x
    // ... right. If any of them reaches past either end, a white rectangle from the higher to the
    // lower of the two rows, one text height deep, blanks those labels whole before the title is
    // written.
    int left = x, cover = right;
    for (auto [from, to] : spans_)
      if (from < right && to > x) {
        left = std::min(left, from);
        cover = std::max(cover, to);
      }
    if (left < x || cover > right) {
      c_.brush.color = suite::colors::White;
      c_.brush.clear = false;
      c_.fillRect(left, std::min(y, y_), cover, std::max(y, y_) + c_.textHeight(t));
    }
    text(c_, color_, x, y, t);
  }

 private:
  Canvas& c_;
  Color color_;
  int y_;
  // The horizontal extent, from x to x plus the text width, of each label written so far.
  std::vector<std::pair<int, int>> spans_;
};

void useFont(Canvas& c, const Page& page, int points) {
  c.font.name = "MS Sans Serif";
  c.font.size = fontPixels(page, points);
  c.font.bold = false;
}

}  // namespace

// P, the full height of the amplitude panel, is a quarter of the 768-pixel height.
Page screenPage() { return Page{1024, 768, 192, false}; }

Page printedPage(int width, int height) { return Page{width, height, height / 4, true}; }

int pagePixels(const Page& page, int screenPixels) {
  // On paper the length scales by H / 768. For example, 10 screen pixels on a page 3072 pixels
  // high become px of 40.0.
  return page.printed ? px(screenPixels * page.H / 768.0) : screenPixels;
}

int fontPixels(const Page&, int points) {
  // Sizes are screen pixels (96 an inch, the cell about 1.22 times the em:
  // 8 points -> 13 pixels); a printer canvas scales them to its resolution.
  return std::max(1, px(points * 96.0 / 72.0 * 1.22));
}

// Each panel is n lines sxS pixels apart and takes at most half the width left after a margin of
// xL on each side. The integer divisions truncate: with W 1024, an xL of 114 and 100 lines, sxS is
// (796 / 2) / 100 = 3 and wS is 300, while no lines give 0 for both. The phase zero line yZ lies
// hP = P / 2 above yB, so the phase panel spans the same P as the amplitude panel.
SpectraGeometry spectraGeometry(const Page& page, int n) {
  SpectraGeometry g;
  g.n = n;
  g.xL = px(page.W / 9.0);
  g.sxS = n > 0 ? ((page.W - 2 * g.xL) / 2) / n : 0;
  g.wS = n * g.sxS;
  g.yB = px(page.H / 30.0) + page.P;
  g.hP = page.P / 2;
  g.xP = g.xL + g.wS + px(page.W / 17.0);
  g.yZ = g.yB - g.hP;
  return g;
}

// Sample k lies k x sxT pixels right of time zero; negative k lie to its left.
int SignalGeometry::x(int k) const { return xC + px(k * sxT); }

SignalGeometry signalGeometry(const Page& page, int halfCount) {
  SignalGeometry g;
  g.N = halfCount;
  const int xL = px(page.W / 9.0);
  // The samples -N ... N share the width W less xL and px(W / 18.7). The axis begins at x0, and
  // time zero xC sits halfWidth to its right. A halfCount of 0 gives sxT 0, which puts every
  // sample on xC.
  g.sxT = halfCount > 0 ? (page.W - xL - px(page.W / 18.7)) / (2.0 * halfCount) : 0.0;
  g.x0 = px(page.W / 10.3);
  g.halfWidth = px(halfCount * g.sxT);
  g.xC = g.x0 + g.halfWidth;
  g.yS = px(page.H / 1.25);
  g.hS = px(page.H / 9.4);
  return g;
}

void drawAmplitudePanel(Canvas& c, const Page& page, const SpectralSet& s, Color axes,
                        Color lines, int lineWidth) {
  const SpectraGeometry g = spectraGeometry(page, s.count());
  const int W = page.W, H = page.H, P = page.P;
  useFont(c, page, 8);
  text(c, axes, px(W / 140.0), px(W / 7.5), "SPECTRA");
  setPen(c, axes, 1);
  line(c, g.xL, g.yB, g.xL + g.wS, g.yB);
  line(c, g.xL, g.yB, g.xL, g.yB - P);
  const int tick = px(H / 249.0);
  // Tick m stands at ampX(5m - 1), under the 5th, 10th ... line; ticks stop before the panel's
  // right end.
  for (int m = 1; g.xL + g.sxS * 5 * m < g.xL + g.wS; ++m)
    line(c, g.xL + g.sxS * 5 * m, g.yB - tick, g.xL + g.sxS * 5 * m, g.yB + tick);
  const int mark = page.printed ? px(W / 105.0) : px(W / 100.0);
  for (int y : {g.yB - P, g.yB - P + g.hP, g.yB}) line(c, g.xL, y, g.xL + mark, y);
  const int above = page.printed ? px(H / 109.0) : px(H / 107.0);
  text(c, axes, g.xL + px(W / 88.0), g.yB - above - P, "+100%");
  text(c, axes, g.xL + px(W / 88.0), g.yB + px(H / 58.0) - P, "Amplitude");
  const int labelY = g.yB + px(H / 107.0);
  AxisLabels labels(c, axes, labelY);
  // Above 8 lines the labels follow the ticks, with tick m read as m x 5 x step Hz, which is the
  // frequency under it when lines run step, 2 step ... Hz. With 8 lines or fewer, each line
  // carries its own frequency.
  if (g.n > 8) {
    const int offset = page.printed ? px(W / 131.25) : px(W / 131.0);
    for (int m = 1;; ++m) {
      const int x = g.xL + g.sxS * 5 * m - offset;
      if (x >= g.xL + g.wS) break;
      labels.label(x, std::to_string(m * 5 * s.step));
    }
  } else {
    for (int i = 0; i < g.n; ++i)
      labels.label(g.xL + g.sxS + g.sxS * i - px(W / 210.0), suite::shortest(s.frequency[i]));
  }
  const int fromEnd = page.printed ? px(W / 17.0) : px(W / 17.5);
  labels.title(g.xL + g.wS - fromEnd, labelY, "Frequency (Hz)");
  setPen(c, lines, lineWidth);
  for (int i = 0; i < g.n; ++i)
    line(c, g.ampX(i), g.yB, g.ampX(i), px(g.yB - P * double(s.level[i]) / 1000.0));
}

// Laid out like the amplitude panel, but around the zero line yZ, with hP standing for 180 degrees
// above and below. Several offsets here are fixed screen pixels that are not scaled on paper.
void drawPhasePanel(Canvas& c, const Page& page, const SpectralSet& s, Color axes, Color lines,
                    int lineWidth) {
  const SpectraGeometry g = spectraGeometry(page, s.count());
  const int H = page.H;
  useFont(c, page, 8);
  setPen(c, axes, 1);
  line(c, g.xP, g.yZ, g.xP + g.wS, g.yZ);
  line(c, g.xP, g.yZ - g.hP, g.xP, g.yZ + g.hP);
  const int tick = px(H / 249.0);
  for (int m = 1; g.xP + g.sxS * 5 * m < g.xP + g.wS; ++m)
    line(c, g.xP + g.sxS * 5 * m, g.yZ - tick, g.xP + g.sxS * 5 * m, g.yZ + tick);
  for (int y : {g.yZ - g.hP, g.yZ, g.yZ + g.hP}) line(c, g.xP, y, g.xP + pagePixels(page, 10), y);
  const int above = page.printed ? px(H / 109.0) : 7;
  const int below = page.printed ? px(H / 58.0) : 14;
  text(c, axes, g.xP + 12, g.yZ - g.hP - above, "+180");
  text(c, axes, g.xP + 12, g.yZ - g.hP + below, "Phase Shift");
  text(c, axes, g.xP + 12, g.yZ + g.hP - 7, "-180");
  const int labelY = g.yZ + 7;
  AxisLabels labels(c, axes, labelY);
  if (g.n > 8) {
    for (int m = 1;; ++m) {
      const int x = g.xP + g.sxS * 5 * m - 8;
      if (x >= g.xP + g.wS) break;
      labels.label(x, std::to_string(m * 5 * s.step));
    }
  } else {
    for (int i = 0; i < g.n; ++i)
      labels.label(g.xP + g.sxS + g.sxS * i - 5, suite::shortest(s.frequency[i]));
  }
  labels.title(g.xP + g.wS - px(page.W / 17.0), labelY, "Frequency (Hz)");
  setPen(c, lines, lineWidth);
  for (int i = 0; i < g.n; ++i)
    line(c, g.phaseX(i), g.yZ, g.phaseX(i), px(g.yZ - g.hP * double(s.phase[i]) / 180.0));
}

void drawSpectra(Canvas& c, const Page& page, const SpectralSet& s, Color axes, Color lines,
                 int lineWidth) {
  // A set with no lines draws nothing, not even axes.
  if (s.count() == 0) return;
  drawAmplitudePanel(c, page, s, axes, lines, lineWidth);
  drawPhasePanel(c, page, s, axes, lines, lineWidth);
}

namespace {

// Ticks every 5 samples for short signals, every 25 for long ones; a half
// length of exactly 201 ms gets none. Paper always has them every 5.
int tickSpacing(const Page& page, const Signal& sig) {
  if (page.printed || sig.halfLength < 201) return 5;
  return sig.halfLength > 201 ? 25 : 0;
}

int labelSpacing(const Page& page, const Signal& sig) {
  // Labels fall every 10 samples, or every 50 on the screen from a half length of 201 on. A half
  // length of exactly 201 is therefore labelled every 50 though it has no ticks.
  return page.printed || sig.halfLength < 201 ? 10 : 50;
}

// Time axis, vertical axis and ticks of the signal or of one component row.
void drawTimeAxes(Canvas& c, const Page& page, const Signal& sig, const SignalGeometry& g, int y,
                  int half) {
  line(c, g.xC - g.halfWidth, y, g.xC + g.halfWidth, y);
  line(c, g.xC, y - half, g.xC, y + half);
  const int tick = pagePixels(page, 3);
  // Ticks pair up at +k and -k samples, and a spacing of 0 draws none.
  if (const int every = tickSpacing(page, sig))
    for (int k = every; k <= g.N; k += every) {
      line(c, g.x(k), y - tick, g.x(k), y + tick);
      line(c, g.x(-k), y - tick, g.x(-k), y + tick);
    }
}

void drawCurve(Canvas& c, const SignalGeometry& g, int y, double half, int a, int b,
               const auto& value) {
  // value(k) is a percentage: 100 reaches half above y and -100 half below. The moveTo to sample a
  // keeps the curve from joining the pen's earlier position.
  if (a > b) return;
  c.moveTo(g.x(a), px(y - half * value(a) / 100.0));
  for (int k = a + 1; k <= b; ++k) c.lineTo(g.x(k), px(y - half * value(k) / 100.0));
}

}  // namespace

void drawSignalAxes(Canvas& c, const Page& page, const Signal& sig, Color axes) {
  const SignalGeometry g = signalGeometry(page, sig.halfCount);
  const int W = page.W, H = page.H;
  useFont(c, page, 8);
  setPen(c, axes, 1);
  drawTimeAxes(c, page, sig, g, g.yS, g.hS);
  const int mark = pagePixels(page, 5);
  for (int y : {g.yS - g.hS, g.yS, g.yS + g.hS}) line(c, g.xC - mark, y, g.xC + mark, y);
  const int above = page.printed ? px(W / 12.0) : px(H / 9.0);
  const int below = page.printed ? px(W / 14.0) : px(H / 10.0);
  text(c, axes, g.xC + 12, g.yS - above, "+100%");
  text(c, axes, g.xC + 12, g.yS + below, "-100%");
  const int every = labelSpacing(page, sig);
  AxisLabels labels(c, axes, g.yS + 7);
  // Right-hand labels are written first, at multiples of the label spacing. Each shows its time in
  // ms (samples x interval), shifted 8 pixels left of its tick, and they stop once past the axis
  // end.
  for (int m = 1;; ++m) {
    const int x = g.xC + px(g.sxT * every * m - 8);
    if (x > g.xC + g.halfWidth) break;
    labels.label(x, std::to_string(m * every * sig.interval));
  }
  // Left-hand labels carry negative times and may reach px(W / 115) beyond the axis's left end
  // before they stop.
  for (int m = 1;; ++m) {
    const int x = g.xC - px(g.sxT * every * m) - px(W / 129.0);
    if (x <= g.xC - g.halfWidth - px(W / 115.0)) break;
    labels.label(x, std::to_string(-m * every * sig.interval));
  }
  // The title is written last so that it blanks the labels it overlaps.
  labels.title(g.xC + g.halfWidth - px(W / 17.0), g.yS + px(W / 147.0), "Time (ms)");
}

void drawSignalCurve(Canvas& c, const Page& page, const Signal& sig, int a, int b, Color curve,
                     int width) {
  const SignalGeometry g = signalGeometry(page, sig.halfCount);
  setPen(c, curve, width);
  // Only samples a ... b are drawn, so a caller can draw part of the curve.
  drawCurve(c, g, g.yS, g.hS, a, b, [&](int k) { return double(sig.at(k)); });
}

void drawSignalLabel(Canvas& c, const Page& page, Color color) {
  useFont(c, page, 8);
  text(c, color, px(page.W / 140.0), px(page.H / 1.26), "SIGNAL");
}

int componentStride(int n) {
  // One row for each of the first 24 lines, then one more line per row for
  // every further 24 (145 ... 168 lines: every 7th).
  return n <= 0 ? 1 : (n - 1) / 24 + 1;
}

int componentRowY(const Page& page, int n, int row) {
  const int H = page.H;
  const int first = page.printed ? px(H / 2.8) : px(H / 3.05);
  // Rows lie further apart below 13 lines than from 13 lines on. Row 0 sits at first, a little
  // lower on paper.
  const int spacing = n < 13 ? px(H / 37.3) : (page.printed ? px(H / 51.0) : px(H / 49.73));
  return first + row * spacing;
}

void drawComponents(Canvas& c, const Page& page, const Signal& sig, Color axes, Color curves) {
  const SignalGeometry g = signalGeometry(page, sig.halfCount);
  const int W = page.W, H = page.H, n = sig.lines;
  const int textX = px(W / 1.04);
  useFont(c, page, 8);
  text(c, axes, textX, componentRowY(page, n, 0) - px(H / 36.0), "Hz");
  const int stride = componentStride(n);
  const int half = pagePixels(page, 21);
  // i picks the component and row the place: row counts only the components drawn, so the rows
  // stay packed whatever the stride.
  for (int i = 0, row = 0; i < n; i += stride, ++row) {
    const int y = componentRowY(page, n, row);
    setPen(c, axes, 1);
    drawTimeAxes(c, page, sig, g, y, half);
    setPen(c, curves, 1);
    // A component is divided by 8 before use as a percentage, so a value of 800 fills the row's
    // half height.
    drawCurve(c, g, y, half, -g.N, g.N, [&](int k) { return sig.component(i, k) / 8.0; });
    text(c, axes, textX, y - px(H / 149.0), suite::shortest(sig.frequencies[i]));
  }
  const int x = px(W / 140.0);
  // ALL is written when the stride is 1 and every line has its row, SOME otherwise.
  text(c, axes, x, px(H / 2.23), n <= 24 ? "ALL" : "SOME");
  text(c, axes, x, px(H / 2.13), "SIGNAL");
  text(c, axes, x, px(H / 2.04), "COMPONENTS");
}

void drawSourcePath(Canvas& c, const Page& page, const std::string& path, Color color) {
  if (path.empty()) return;
  useFont(c, page, 12);
  const int y = page.printed ? px(page.H / 75.0) : 2;
  text(c, color, px(page.W / 3.44), y, path);
  // Size 8 is restored after the size-12 path, since every other text here is written in size 8.
  useFont(c, page, 8);
}

}  // namespace wavebench
