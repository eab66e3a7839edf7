/*
 * Draws LOGTIE's three panels beside a TWT grid: an impedance staircase, reflection-coefficient
 * spikes and repeated seismogram traces. The screen and the printed page share one draw routine,
 * and only the Layout (positions, scales, pixels per sample) and the Pens differ. The screen
 * layout uses fixed pixel constants, while the printed layout scales design constants to the page
 * size. Erasing is the same drawing done with white pens.
 */
#include "logtie/plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/trace_plotter.h"

namespace logtie {

using suite::Canvas;
using suite::Color;
using suite::Round;

// Gives pixels per sample. For example, a time scale of 10 gives 2 at a one-way interval of 2 and
// 1 at an interval of 1. Any other interval, including 0 when no log is loaded, returns the scale
// itself.
int timeStepFor(int timeScale, int owtInterval) {
  if (owtInterval == 2) return timeScale / 5;
  if (owtInterval == 1) return timeScale / 10;
  return timeScale;
}

// Gives the smallest time scale for which timeStepFor returns 1 at this interval.
int smallestTimeScale(int owtInterval) {
  if (owtInterval == 2) return 5;
  if (owtInterval == 1) return 10;
  return 1;
}

// Amplitude is a percentage scaled by 1024 / 1032. For example, amplitude 3 gives about 0.0298,
// and a trace interval of 20 gives about 19.84.
void deriveDrawingValues(PlotSettings& s, int owtInterval) {
  s.timeStep = timeStepFor(s.timeScale, owtInterval);
  s.ampFactor = s.amplitude / 100 * 1024 / 1032;
  s.traceSpacing = 1024.0 / 1032 * s.traceInterval;
}

// Integer division truncates toward zero, so a click less than one step from the top line does not
// scroll. For example, 3 pixels above with step 2 moves back 1 sample.
int scrolledOffset(int scrollOffset, int y, int timeStep) {
  if (timeStep <= 0) return scrollOffset;
  return std::max(0, scrollOffset + (y - kTopLine) / timeStep);
}

// With a known resolution, the step becomes printer dots. For example, timeStep 2 at 600 dpi gives
// 1200 / 127, about 9.45 dots per sample. Otherwise it is scaled by the page height.
double printStep(int timeStep, int pageHeight, int dotsPerInch) {
  if (dotsPerInch > 0) return timeStep * dotsPerInch / (2.54 * 50);
  return timeStep * 2.8299 * pageHeight / 3813;
}

namespace {

// Every position and size of the plot, for the screen or for a page.
struct Layout {
  // Horizontal
  int aiX, aiLength, aiTick, rcX, rcHalf, rcTick, gridRight, labelX, twtX, ssX;
  // Offsets that move a label left so it sits roughly centred on its tick.
  int across5, across10;
  int titleAiX, titleRcX, titleSsX;
  // Vertical
  int top, tick, labelUp, title1Y, title2Y, twtY, axisEnd;
  // May be fractional on a page, so rows are rounded one at a time through pixels.
  double step;  // pixels per sample
  // Scales
  double aiScale, rcScale, ampScale;
  int traceSpacing;
  int lineWidth, scaleWidth;
  // Selects the printer options for the traces instead of the screen options.
  bool printed;
};

// A font size in points as the character height in screen pixels (96 an
// inch); a printer canvas scales it to its own resolution.
// A length in pixels, rounded; absurd values (an impedance of 1e30, a
// trace interval of -1e300) are held far off the picture instead of
// overflowing the pixel arithmetic.
int pixels(double v) {
  // v != v is true only for NaN, which is drawn at 0.
  constexpr double far = 1e7;
  return static_cast<int>(Round(v != v ? 0.0 : std::clamp(v, -far, far)));
}

// For example, 12 points gives 16 pixels, and 8 points gives 10.67, rounded to 11.
int fontPixels(int points) { return static_cast<int>(Round(points * 96.0 / 72.0)); }

Layout screenLayout(const PlotSettings& s) {
  Layout l;
  l.aiX = 50, l.aiLength = 280, l.aiTick = 40, l.rcX = 525, l.rcHalf = 150, l.rcTick = 50;
  l.gridRight = 900, l.labelX = 910, l.twtX = 890, l.ssX = 750, l.across5 = 5, l.across10 = 10;
  l.titleAiX = 90, l.titleRcX = 400, l.titleSsX = 700;
  l.top = kTopLine, l.tick = 10, l.labelUp = 25, l.title1Y = 30, l.title2Y = 50, l.twtY = 65;
  l.axisEnd = 868;
  l.step = s.timeStep;
  // An impedance of 10000 gives about 39.7 pixels, close to one 40-pixel tick, so the axis labels
  // 0 to 70 count thousands.
  l.aiScale = 0.004 * 1024 / 1032;
  // A coefficient of 0.1 gives about 49.6 pixels, close to the 50-pixel tick labelled 0.1.
  l.rcScale = 500.0 * 1024 / 1032;
  l.ampScale = s.ampFactor;
  l.traceSpacing = pixels(s.traceSpacing);
  l.lineWidth = 2, l.scaleWidth = 3;
  l.printed = false;
  return l;
}

// For example, a page 4960 dots wide gives aiX = round(4960 / 20.64) = 240.
Layout printedLayout(const PlotSettings& s, int W, int H, int dpi) {
  // Each screen constant c of the 1032 x 746 design page becomes
  // round(W / d) or round(H / d), d = 1032 / c or 746 / c to the digits
  // the design used.
  auto x = [W](double d) { return static_cast<int>(Round(W / d)); };
  auto y = [H](double d) { return static_cast<int>(Round(H / d)); };
  Layout l;
  l.aiX = x(20.64), l.aiLength = x(3.69), l.aiTick = x(25.8), l.rcX = x(1.966);
  l.rcHalf = x(6.88), l.rcTick = x(20.64), l.gridRight = x(1.147), l.labelX = x(1.134);
  l.twtX = x(1.159), l.ssX = x(1.474), l.across5 = x(206.4), l.across10 = x(103.2);
  l.titleAiX = x(11.47), l.titleRcX = x(2.58), l.titleSsX = x(1.474);
  l.top = y(7.46), l.tick = y(74.6), l.labelUp = y(29.84), l.title1Y = y(24.87);
  l.title2Y = y(14.92), l.twtY = y(11.48);
  // The vertical axes run a full page height below the top line.
  l.axisEnd = l.top + H;
  l.step = printStep(s.timeStep, H, dpi);
  l.aiScale = W * 0.004 / 1032;
  l.rcScale = W * 500.0 / 1032;
  l.ampScale = W * s.amplitude / 100 / 1032;
  l.traceSpacing = pixels(W * s.traceSpacing / 1024);
  l.lineWidth = 4, l.scaleWidth = 6;
  l.printed = true;
  return l;
}

struct Pens {
  Color grid, ink, traces;
};

// Leaves the pen at the end point. drawReflectivity relies on this when it continues a line with
// lineTo.
void line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}

// Text is drawn with a clear brush, so grid lines and curves behind it stay visible.
void text(Canvas& c, int x, int y, const std::string& s) {
  c.brush.clear = true;
  c.textOut(x, y, s);
}

void useFont(Canvas& c, int points, Color colour) {
  c.font.name = "Arial";
  c.font.size = fontPixels(points);
  c.font.color = colour;
  c.font.bold = true;
}

// Converts a count of samples below the top of the display into a pixel row.
int row(const Layout& l, int samplesBelowTop) {
  return l.top + pixels(samplesBelowTop * l.step);
}

// A line is drawn at every multiple of 100 ms above displayTop up to the end of the log. For
// example, displayTop 1234 with twt 4 puts the first line, labelled 1300, (100 - 34) / 4 = 16
// samples down, and the next lines follow every 25 samples.
void drawGrid(Canvas& c, const Layout& l, const PlotInput& in, const Pens& p) {
  const int twt = in.log.twtInterval();
  c.pen.color = p.grid;
  c.pen.width = l.lineWidth;
  useFont(c, 12, p.grid);
  const int firstSamples = (100 - in.displayTop % 100) / twt;
  const int perLine = 100 / twt;
  const int firstY = row(l, firstSamples);
  const long long lastLabel = in.displayTop + static_cast<long long>(twt) * in.log.count();
  long long label = (in.displayTop / 100) * 100 + 100;
  for (int n = 0; label <= lastLabel; ++n, label += 100) {
    const int y = firstY + pixels(static_cast<double>(n) * perLine * l.step);
    line(c, l.aiX, y, l.gridRight, y);
    text(c, l.labelX, y - l.tick, std::to_string(label));
  }
  text(c, l.twtX, l.twtY, "TWT(ms)");
}

void drawImpedance(Canvas& c, const Layout& l, const PlotInput& in, const Pens& p) {
  c.pen.color = p.ink;
  useFont(c, 8, p.ink);
  c.pen.width = l.scaleWidth;
  line(c, l.aiX, l.top, l.aiX + l.aiLength, l.top);
  c.pen.width = l.lineWidth;
  for (int i = 0; i <= 7; ++i) {
    const int x = l.aiX + i * l.aiTick;
    line(c, x, l.top - l.tick, x, l.top);
    text(c, x - l.across5, l.top - l.labelUp, std::to_string(10 * i));
  }
  line(c, l.aiX, l.top, l.aiX, l.axisEnd);

  // Draws a staircase. The pen moves along the top line to the first value, and then, for each
  // sample, goes down at its impedance to the next row and across to the next impedance.
  const int o = in.scrollOffset, n = in.log.count();
  if (o >= n) return;  // scrolled past the log: axes only
  const auto& imp = in.log.impedance;
  auto x = [&](int i) { return l.aiX + pixels(imp[i] * l.aiScale); };
  c.moveTo(l.aiX, l.top);
  c.lineTo(x(o), l.top);
  for (int p = o; p <= n - 2; ++p) {
    const int y = row(l, p + 1 - o);
    c.lineTo(x(p), y);
    c.lineTo(x(p + 1), y);
  }
}

void drawReflectivity(Canvas& c, const Layout& l, const PlotInput& in, const Pens& p) {
  c.pen.color = p.ink;
  c.pen.width = l.lineWidth;
  useFont(c, 8, p.ink);
  line(c, l.rcX, l.top - l.tick, l.rcX, l.axisEnd);
  c.pen.width = l.scaleWidth;
  line(c, l.rcX, l.top, l.rcX - l.rcHalf, l.top);
  // Continues from the left end, so the scale bar spans the full width on both sides of zero.
  c.lineTo(l.rcX + l.rcHalf, l.top);
  c.pen.width = l.lineWidth;
  for (int i = 1; i <= 3; ++i) {
    line(c, l.rcX - i * l.rcTick, l.top, l.rcX - i * l.rcTick, l.top - l.tick);
    line(c, l.rcX + i * l.rcTick, l.top, l.rcX + i * l.rcTick, l.top - l.tick);
    text(c, l.rcX - l.across10 - i * l.rcTick, l.top - l.labelUp, "-0." + std::to_string(i));
    text(c, l.rcX - l.across10 + i * l.rcTick, l.top - l.labelUp, "0." + std::to_string(i));
  }
  text(c, l.rcX - l.across5, l.top - l.labelUp, "0");

  const int o = in.scrollOffset;
  // The spikes start at o + 1, so none lands on the top line. Each spike is a horizontal line
  // whose length and side come from the coefficient's sign and size.
  for (int j = o + 1; j < in.log.count(); ++j) {
    const int y = row(l, j - o);
    line(c, l.rcX, y, l.rcX + pixels(in.log.rc[j] * l.rcScale), y);
  }
}

void drawSeismogram(Canvas& c, const Layout& l, const PlotInput& in, const Pens& p) {
  const int count = in.settings.traceCount;
  const suite::TracePlotOptions options =
      l.printed ? suite::logtiePrinter(p.traces) : suite::logtieScreen(p.traces, count == 1);
  // Each trace is the same seismogram, moved right by traceSpacing.
  for (int k = 0; k < count; ++k) {
    suite::TracePlotter(c, in.seismogram, in.scrollOffset, in.nss, p.traces, l.top,
                        l.ssX + k * l.traceSpacing, l.step, l.ampScale, options);
  }
}

// The titles use an opaque white brush. Drawn last, they cover grid lines and curves beneath them,
// and an erase pass covers them too.
void drawTitles(Canvas& c, const Layout& l, const Pens& p) {
  useFont(c, 12, p.ink);
  c.brush.clear = false;
  c.brush.color = suite::colors::White;
  c.textOut(l.titleAiX, l.title1Y, "Acoustic Impedance (AI)");
  c.textOut(l.titleAiX, l.title2Y, "(thousands of ft/s.gm/cc)");
  c.textOut(l.titleRcX, l.title1Y, "Reflection Coefficient (RC)");
  c.textOut(l.titleSsX, l.title1Y, "Synthetic Seismogram");
}

void draw(Canvas& c, const Layout& l, const PlotInput& in, const Pens& p) {
  drawGrid(c, l, in, p);
  drawImpedance(c, l, in, p);
  drawReflectivity(c, l, in, p);
  drawSeismogram(c, l, in, p);
  drawTitles(c, l, p);
}

}  // namespace

void drawPlot(Canvas& c, const PlotInput& in, bool erase) {
  using namespace suite::colors;
  // Erasing sets every pen to white. Otherwise the grid is red, the ink black, and the traces
  // follow the colour setting.
  const Pens pens =
      erase ? Pens{White, White, White} : Pens{Red, Black, in.settings.red ? Red : Black};
  draw(c, screenLayout(in.settings), in, pens);
}

void printPlot(suite::PrintJob& job, const PlotInput& in) {
  using namespace suite::colors;
  // The printed traces are always black, whatever colour was chosen.
  draw(job.canvas(),
       printedLayout(in.settings, job.pageWidth(), job.pageHeight(), job.dotsPerInch()), in,
       Pens{Red, Black, Black});
}

}  // namespace logtie
