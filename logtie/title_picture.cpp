/*
 * Draws LOGTIE's title picture: a heading, then three panels side by side, all computed from a
 * fixed ten-layer model rather than from any loaded log. The model is sampled into one impedance
 * per two pixel rows. Reflection coefficients come from each pair of neighbouring samples, and the
 * synthetic is those coefficients convolved with a Ricker wavelet. Impedance is drawn as a
 * staircase, coefficients as bars about a zero line, and the synthetic as three identical traces
 * scaled to its largest magnitude. Panel edges and the number of samples follow the canvas's width
 * and height.
 */
#include "logtie/title_picture.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/title_page.h"
#include "common/trace_plotter.h"

namespace logtie {

namespace {

namespace title = suite::title;

using suite::Canvas;
using suite::Color;

constexpr Color kImpedance = 0x1F5FA8;
constexpr Color kReflectivity = 0xA83232;

// A made-up well: layer tops (as fractions of the depth shown) and their
// impedances, in thousands of ft/s.g/cc.
struct Layer {
  double top;
  double impedance;
};
constexpr Layer kLayers[] = {{0.00, 22}, {0.12, 27}, {0.23, 24}, {0.31, 33}, {0.44, 30},
                             {0.52, 41}, {0.60, 36}, {0.71, 45}, {0.80, 38}, {0.90, 50}};

// Each sample takes the impedance of the last layer whose top is at or above its fraction i / n;
// kLayers ascends by top, so that is the layer containing it.
std::vector<double> impedanceLog(int n) {
  std::vector<double> z(n);
  for (int i = 0; i < n; ++i) {
    double f = double(i) / n;
    for (const Layer& l : kLayers)
      if (f >= l.top) z[i] = l.impedance;
  }
  return z;
}

// Ricker wavelet of peak 1 with `half` samples either side of its centre.
std::vector<double> ricker(int half, double width) {
  std::vector<double> w(2 * half + 1);
  for (int i = -half; i <= half; ++i) w[i + half] = title::ricker(i, width);
  return w;
}

}  // namespace

void drawTitlePicture(Canvas& c) {
  const int w = c.width(), h = c.height();
  title::drawHeading(c, "LOGTIE", "Synthetic seismograms from sonic and density logs");

  // Three panels side by side, as the program plots them.
  const int top = 122, bottom = h - 40;
  const int left = 24, right = w - 24;
  const int span = right - left;
  // Impedance takes the first 30% of the width and reflectivity reaches 55%, with 14-pixel gaps
  // between panels.
  const int aiLeft = left, aiRight = left + span * 30 / 100;
  const int rcLeft = aiRight + 14, rcRight = left + span * 55 / 100;
  const int ssLeft = rcRight + 14, ssRight = right;
  const int rows = (bottom - top) / 2;  // two pixels a sample

  title::text(c, aiLeft, top - 22, "Impedance", 12, title::Ink, true);
  title::text(c, rcLeft, top - 22, "Reflectivity", 12, title::Ink, true);
  title::text(c, ssLeft, top - 22, "Synthetic", 12, title::Ink, true);
  for (int x : {aiLeft, rcLeft, ssLeft}) title::line(c, x, top, x, bottom, title::Muted);
  title::line(c, aiLeft, top, aiRight, top, title::Muted);
  title::line(c, rcLeft, top, rcRight, top, title::Muted);
  title::line(c, ssLeft, top, ssRight, top, title::Muted);

  std::vector<double> z = impedanceLog(rows);
  std::vector<double> rc(rows, 0.0);
  for (int i = 1; i < rows; ++i) rc[i] = (z[i] - z[i - 1]) / (z[i] + z[i - 1]);

  // Impedance as a staircase.
  auto zx = [&](double v) { return aiLeft + int(suite::Round((v - 15) / 40 * (aiRight - aiLeft))); };
  c.pen = suite::Pen{kImpedance, 2};
  c.moveTo(zx(z[0]), top);
  for (int i = 1; i < rows; ++i) {
    c.lineTo(zx(z[i - 1]), top + 2 * i);
    c.lineTo(zx(z[i]), top + 2 * i);
  }
  c.lineTo(zx(z[rows - 1]), bottom);

  // Reflection coefficients as bars from the zero line.
  const int rcZero = (rcLeft + rcRight) / 2;
  title::line(c, rcZero, top, rcZero, bottom, title::Muted);
  // A coefficient of 0.16 reaches the panel's edge; the model's largest, (33 - 24) / 57 ≈ 0.158,
  // just fits.
  const double rcScale = (rcRight - rcLeft) / 2.0 / 0.16;
  for (int i = 1; i < rows; ++i)
    if (rc[i] != 0)
      title::line(c, rcZero, top + 2 * i, rcZero + int(suite::Round(rc[i] * rcScale)), top + 2 * i,
           kReflectivity, 3);

  // The seismogram: reflectivity convolved with a Ricker wavelet.
  std::vector<double> wave = ricker(12, 4.5);
  // Must equal the half passed to ricker above, or wave is indexed out of range.
  const int half = 12;
  std::vector<float> ss(rows, 0.0f);
  double peak = 0;
  // Centred convolution: the output keeps the log's length, each boundary sits under the wavelet's
  // centre, and terms outside the log are left out.
  for (int i = 0; i < rows; ++i) {
    double s = 0;
    for (int k = -half; k <= half; ++k)
      if (i - k >= 0 && i - k < rows) s += rc[i - k] * wave[k + half];
    ss[i] = float(s);
    peak = std::max(peak, std::abs(s));
  }
  const int traces = 3;
  const int spacing = (ssRight - ssLeft - 20) / traces;
  // The largest sample swings 60% of the trace spacing; a zero peak gives scale 0 instead of
  // dividing by zero.
  const double scale = peak > 0 ? spacing * 0.6 / peak : 0;
  for (int k = 0; k < traces; ++k) {
    const int zeroX = ssLeft + 24 + k * spacing;
    suite::TracePlotter(c, ss, 0, rows - 1, suite::colors::Black, top, zeroX, 2.0, scale);
  }

  title::text(c, 26, h - 30, "Logs  >  impedance  >  reflection coefficients  >  seismogram", 12,
       title::Muted, false);
}

}  // namespace logtie
