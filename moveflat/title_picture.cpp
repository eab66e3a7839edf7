/*
 * Draws the opening picture on any canvas size. A heading sits above two framed panels of nine
 * synthetic traces, the same three reflections on the left with hyperbolic moveout and on the
 * right flattened. The right-hand strip holds a red grid with the average of the flattened traces,
 * and an arrow and captions finish the picture. Every size comes from the canvas width and height.
 */
#include "moveflat/title_picture.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/title_page.h"
#include "common/trace_plotter.h"

namespace moveflat {

namespace {

namespace title = suite::title;

using suite::Canvas;
using suite::Color;

// Colour of the grid behind the stacked trace.
constexpr Color kGrid = 0xD04040;

// Three reflections: zero-offset time (samples), amplitude. Moveout is
// computed for one constant velocity, so deeper events are flatter.
struct Event {
  double t0, amplitude;
};
// Zero-offset times are in samples of the picture's rows, not milliseconds.
constexpr Event kEvents[] = {{55, 1.0}, {125, -0.75}, {195, 0.85}};
constexpr int kTraces = 9;
constexpr double kOffsetStep = 10.0;  // samples of moveout per trace step at zero time

// Sums one Ricker wavelet of width 5 per event, centred at t. Raw traces place it at sqrt(t0² +
// (10k)²); for k = 8 and t0 = 55 that is sqrt(3025 + 6400) ≈ 97.1 samples, while corrected traces
// keep 55.
std::vector<float> trace(int rows, int k, bool corrected) {
  std::vector<float> s(rows, 0.0f);
  for (const Event& e : kEvents) {
    double x = k * kOffsetStep;
    double t = corrected ? e.t0 : std::sqrt(e.t0 * e.t0 + x * x);
    for (int i = 0; i < rows; ++i) s[i] += float(e.amplitude * title::ricker(i - t, 5.0));
  }
  return s;
}

// A clear brush outlines the rectangle without covering what lies inside it.
void frame(Canvas& c, int x1, int y1, int x2, int y2) {
  c.pen = suite::Pen{title::Muted, 1};
  c.brush.clear = true;
  c.rectangle(x1, y1, x2, y2);
  c.brush.clear = false;
}

}  // namespace

void drawTitlePicture(Canvas& c) {
  const int w = c.width(), h = c.height();
  title::drawHeading(c, "MOVEFLAT", "NMO correction and stacking of CMP gathers");

  // The top leaves room for the heading, and the bottom leaves 40 pixels for the captions drawn at
  // bottom + 8.
  const int top = 108, bottom = h - 40;
  const int rows = bottom - top - 4;
  // Each gather panel takes 34% of the width; nine traces are spread over panelW − 24, which
  // leaves a 12-pixel margin on each side.
  const int panelW = w * 34 / 100;
  const int rawLeft = 20, rawRight = rawLeft + panelW;
  const int nmoLeft = rawRight + 40, nmoRight = nmoLeft + panelW;
  const int stackLeft = nmoRight + 22, stackRight = w - 20;
  const double spacing = double(panelW - 24) / (kTraces - 1);
  const double scale = spacing * 0.8;

  frame(c, rawLeft, top, rawRight, bottom);
  frame(c, nmoLeft, top, nmoRight, bottom);
  // The stack sits in its picking grid, as in the program.
  c.pen = suite::Pen{kGrid, 1};
  // Horizontal grid lines every 25 pixels; the verticals fall at the left edge, middle and right
  // of the stack strip.
  for (int y = top; y <= bottom; y += 25) {
    c.moveTo(stackLeft, y);
    c.lineTo(stackRight, y);
  }
  for (int x = stackLeft; x <= stackRight; x += (stackRight - stackLeft) / 2) {
    c.moveTo(x, top);
    c.lineTo(x, bottom);
  }

  // Each flattened trace adds a ninth of itself, so aligned events in the stack keep a single
  // trace's amplitude.
  std::vector<float> stack(rows, 0.0f);
  for (int k = 0; k < kTraces; ++k) {
    const int dx = int(suite::Round(k * spacing));
    suite::TracePlotter(c, trace(rows, k, false), 0, rows - 1, suite::colors::Black, top,
                        rawLeft + 12 + dx, 1.0, scale);
    std::vector<float> flat = trace(rows, k, true);
    suite::TracePlotter(c, flat, 0, rows - 1, suite::colors::Black, top, nmoLeft + 12 + dx, 1.0,
                        scale);
    for (int i = 0; i < rows; ++i) stack[i] += flat[i] / kTraces;
  }
  // The stack is centred in its strip, with half the strip width as its amplitude scale.
  suite::TracePlotter(c, stack, 0, rows - 1, suite::colors::Black, top,
                      (stackLeft + stackRight) / 2, 1.0, (stackRight - stackLeft) * 0.5);

  // An arrow from the gather to its correction.
  const int ay = top + (bottom - top) / 2;
  // A 3-pixel shaft ends 8 pixels short of the corrected panel, and a filled triangle with its tip
  // at nmoLeft − 6 forms the head.
  c.pen = suite::Pen{title::Ink, 3};
  c.moveTo(rawRight + 8, ay);
  c.lineTo(nmoLeft - 8, ay);
  c.brush = suite::Brush{title::Ink, false};
  c.pen = suite::Pen{title::Ink, 1};
  c.polygon({{nmoLeft - 6, ay}, {nmoLeft - 16, ay - 7}, {nmoLeft - 16, ay + 7}});

  title::text(c, rawLeft, bottom + 8, "CMP gather", 12, title::Muted, true);
  title::text(c, nmoLeft, bottom + 8, "NMO corrected", 12, title::Muted, true);
  title::text(c, stackLeft, bottom + 8, "Stack", 12, title::Muted, true);
}

}  // namespace moveflat
