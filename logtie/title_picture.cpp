#include "logtie/title_picture.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/trace_plotter.h"

namespace logtie {

namespace {

using suite::Canvas;
using suite::Color;

constexpr Color kPaper = 0xFBFAF5;
constexpr Color kInk = 0x1B2A4A;
constexpr Color kMuted = 0x5A6478;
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
  for (int i = -half; i <= half; ++i) {
    double a = (i / width) * (i / width);
    w[i + half] = (1 - 2 * a) * std::exp(-a);
  }
  return w;
}

void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold) {
  c.font = suite::Font{"Arial", size, color, bold};
  c.brush.clear = true;
  c.textOut(x, y, s);
  c.brush.clear = false;
}

void line(Canvas& c, int x1, int y1, int x2, int y2, Color color, int width = 1) {
  c.pen = suite::Pen{color, width};
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}

}  // namespace

void drawTitlePicture(Canvas& c) {
  const int w = c.width(), h = c.height();
  c.pen = suite::Pen{kPaper, 1};
  c.brush = suite::Brush{kPaper, false};
  c.fillRect(0, 0, w, h);
  c.pen = suite::Pen{kInk, 2};
  c.brush.clear = true;
  c.rectangle(4, 4, w - 4, h - 4);
  c.brush.clear = false;

  text(c, 24, 16, "LOGTIE", 44, kInk, true);
  text(c, 27, 66, "Synthetic seismograms from sonic and density logs", 15, kMuted, false);

  // Three panels side by side, as the program plots them.
  const int top = 122, bottom = h - 40;
  const int left = 24, right = w - 24;
  const int span = right - left;
  const int aiLeft = left, aiRight = left + span * 30 / 100;
  const int rcLeft = aiRight + 14, rcRight = left + span * 55 / 100;
  const int ssLeft = rcRight + 14, ssRight = right;
  const int rows = (bottom - top) / 2;  // two pixels a sample

  text(c, aiLeft, top - 22, "Impedance", 12, kInk, true);
  text(c, rcLeft, top - 22, "Reflectivity", 12, kInk, true);
  text(c, ssLeft, top - 22, "Synthetic", 12, kInk, true);
  for (int x : {aiLeft, rcLeft, ssLeft}) line(c, x, top, x, bottom, kMuted);
  line(c, aiLeft, top, aiRight, top, kMuted);
  line(c, rcLeft, top, rcRight, top, kMuted);
  line(c, ssLeft, top, ssRight, top, kMuted);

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
  line(c, rcZero, top, rcZero, bottom, kMuted);
  const double rcScale = (rcRight - rcLeft) / 2.0 / 0.16;
  for (int i = 1; i < rows; ++i)
    if (rc[i] != 0)
      line(c, rcZero, top + 2 * i, rcZero + int(suite::Round(rc[i] * rcScale)), top + 2 * i,
           kReflectivity, 3);

  // The seismogram: reflectivity convolved with a Ricker wavelet.
  std::vector<double> wave = ricker(12, 4.5);
  const int half = 12;
  std::vector<float> ss(rows, 0.0f);
  double peak = 0;
  for (int i = 0; i < rows; ++i) {
    double s = 0;
    for (int k = -half; k <= half; ++k)
      if (i - k >= 0 && i - k < rows) s += rc[i - k] * wave[k + half];
    ss[i] = float(s);
    peak = std::max(peak, std::abs(s));
  }
  const int traces = 3;
  const int spacing = (ssRight - ssLeft - 20) / traces;
  const double scale = peak > 0 ? spacing * 0.6 / peak : 0;
  for (int k = 0; k < traces; ++k) {
    const int zeroX = ssLeft + 24 + k * spacing;
    suite::TracePlotter(c, ss, 0, rows - 1, suite::colors::Black, top, zeroX, 2.0, scale);
  }

  text(c, 26, h - 30, "Logs  >  impedance  >  reflection coefficients  >  seismogram", 12,
       kMuted, false);
}

}  // namespace logtie
