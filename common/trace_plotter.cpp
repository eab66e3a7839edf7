#include "common/trace_plotter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/numbers.h"

namespace suite {

TracePlotOptions plotwinScreen() { return {}; }

TracePlotOptions rayfanScreen() {
  TracePlotOptions o;
  o.startOffset = 1;
  o.endOffset = 0;
  o.rowFromFirst = false;
  o.rowShift = 0;
  o.column = TracePlotOptions::Column::SumRound;
  return o;
}

TracePlotOptions logtieScreen(Color wiggleColor, bool marker) {
  TracePlotOptions o;
  o.endOffset = 2;
  o.rowShift = 0;
  o.column = TracePlotOptions::Column::SumTrunc;
  o.penWidth = 2;
  o.wiggleColor = wiggleColor;
  o.marker = marker;
  return o;
}

// As on the screen, with a wider pen and never the marker.
TracePlotOptions logtiePrinter(Color wiggleColor) {
  TracePlotOptions o = logtieScreen(wiggleColor, false);
  o.penWidth = 4;
  return o;
}

TracePlotOptions moveflatScreen() {
  TracePlotOptions o;
  o.endOffset = 0;
  o.rowFromFirst = false;
  o.rowShift = 0;
  o.column = TracePlotOptions::Column::SumTrunc;
  o.amplitudeFactor = 0.005;
  return o;
}

// The paper's amplitude scale comes whole from the print layout (0.004, not
// the screen's 0.005, times the page factor), so nothing is multiplied here.
TracePlotOptions moveflatPrinter() {
  TracePlotOptions o;
  o.endOffset = 2;
  o.rowShift = 0;
  o.column = TracePlotOptions::Column::SumTrunc;
  return o;
}

namespace {

// Keeps absurd amplitudes (and NaN) from overflowing the pixel arithmetic;
// nothing that large is ever on a picture.
constexpr double Bound = 1 << 24;
double bounded(double v) { return v != v ? 0.0 : std::clamp(v, -Bound, Bound); }

// rows * part / whole, truncated, in 64 bits. The operands of any real
// picture fit a 32-bit division, which is several times faster, and a noisy
// section has two of these per lobe.
long long scaledStep(int rows, int part, int whole) {
  const long long p = static_cast<long long>(rows) * part;
  if (p > INT_MIN && p <= INT_MAX) return static_cast<int>(p) / whole;
  return p / whole;
}

}  // namespace

void TracePlotter(Canvas& canvas, std::span<const float> samples, int firstSample,
                  int lastSample, Color colour, int top, int zeroX, double pixelsPerSample,
                  double amplitudeScale, const TracePlotOptions& options) {
  canvas.pen.color = options.wiggleColor.value_or(colour);
  canvas.pen.width = options.penWidth;
  canvas.brush.color = colour;
  canvas.brush.clear = false;
  canvas.moveTo(zeroX, top);

  // Reused between calls so that drawing a section does not allocate per
  // trace; they grow past the customary 1001 points for long lobes.
  thread_local std::vector<Point> lobe;
  thread_local std::vector<Point> wiggle;
  lobe.clear();
  wiggle.clear();
  // One colour and a thin pen: the picture is the same whatever the order,
  // so the wiggle goes to the canvas as one polyline after the lobes.
  const bool oneRun = options.penWidth == 1 && options.wiggleColor.value_or(colour) == colour;
  if (oneRun) wiggle.push_back({zeroX, top});
  // Rows from here down are off the canvas: once the trace is past them with
  // no lobe open, nothing more of it shows.
  const int offCanvas = pixelsPerSample > 0 ? canvas.height() : std::numeric_limits<int>::max();

  const double a = amplitudeScale * options.amplitudeFactor;
  const int base = options.rowFromFirst ? firstSample : 0;
  const int from = std::max(firstSample + options.startOffset, 0);
  const int to = std::min(lastSample - options.endOffset, static_cast<int>(samples.size()) - 1);

  int prevX = zeroX, prevY = top;
  Point lobeStart{zeroX, top};
  // Whole pixels per sample (the usual case) give whole rows: no rounding.
  const long long wholePps = pixelsPerSample == std::floor(pixelsPerSample) &&
                                     std::fabs(pixelsPerSample) <= (1 << 20)
                                 ? static_cast<long long>(pixelsPerSample)
                                 : 0;
  for (int k = from; k <= to; ++k) {
    const long long step = static_cast<long long>(k - base + options.rowShift);
    const int y = static_cast<int>(
        wholePps != 0 && std::llabs(step * wholePps) <= Bound
            ? top + step * wholePps
            : top + Round(bounded(static_cast<double>(step) * pixelsPerSample)));
    if (prevY >= offCanvas && y >= offCanvas && prevX <= zeroX) break;
    const double v = samples[k];
    long long column = 0;
    switch (options.column) {
      case TracePlotOptions::Column::OffsetTrunc: {
        // A cast truncates as Trunc does wherever bounded leaves the value.
        const double d = v * a;
        column = zeroX + (std::fabs(d) <= Bound ? static_cast<long long>(d) : Trunc(bounded(d)));
        break;
      }
      case TracePlotOptions::Column::SumTrunc: {
        const double d = v * a + zeroX;
        column = std::fabs(d) <= Bound ? static_cast<long long>(d) : Trunc(bounded(d));
        break;
      }
      case TracePlotOptions::Column::SumRound: column = Round(bounded(v * a + zeroX)); break;
    }
    const int x = static_cast<int>(column);
    if (oneRun)
      wiggle.push_back({x, y});
    else
      canvas.lineTo(x, y);

    if (x > zeroX && prevX <= zeroX) {  // upward crossing: a lobe starts
      lobe.clear();
      const long long cy = prevY + scaledStep(y - prevY, zeroX - prevX, x - prevX);
      lobeStart = {zeroX, static_cast<int>(cy)};
      lobe.push_back(lobeStart);
    } else if (prevX > zeroX && x <= zeroX) {  // downward crossing: fill it
      lobe.push_back({prevX, prevY});
      const long long cy = prevY + scaledStep(y - prevY, prevX - zeroX, prevX - x);
      lobe.push_back({zeroX, static_cast<int>(cy)});
      lobe.push_back(lobeStart);
      canvas.polygon(lobe);
      lobe.clear();
    } else if (prevX > zeroX && x > zeroX) {
      lobe.push_back({prevX, prevY});
    }
    prevX = x;
    prevY = y;
  }
  if (oneRun) canvas.polyline(wiggle);

  if (options.marker) {
    canvas.pen.color = options.wiggleColor.value_or(colour);
    canvas.pen.width = 4;
    canvas.moveTo(700, top);
    canvas.lineTo(800, top);
  }
}

}  // namespace suite
