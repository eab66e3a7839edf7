#include "plotwin/colour_section.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace plotwin {

using suite::Color;
using suite::rgb;
using suite::Round;

ColourRange colourRange(const TraceStore& store, int n, int ns) {
  double mx = 0, mn = 1000000;
  for (int p = 1; p <= n; ++p) {
    const float* s = store.slot(p);
    for (int k = 1; k <= ns; ++k) {
      const double v = s[k];
      if (v > mx) mx = v;
      if (v < mn) mn = v;
    }
  }
  if (std::fabs(mx) > std::fabs(mn)) mx = -mn;
  if (std::fabs(mn) > std::fabs(mx)) mn = -mx;
  return {mn, mx};
}

int colourIndex(double x, const ColourRange& r) {
  const double span = r.max - r.min;
  // An empty range (all samples 0 or below, or the smallest exactly 0)
  // gives no scale: everything is painted as amplitude 0.
  if (span == 0 || !std::isfinite(span)) return ZeroIndex;
  const double t = (x - r.min) / span * 255;
  if (std::isnan(t)) return ZeroIndex;
  return static_cast<int>(Round(std::clamp(t, 0.0, 255.0)));
}

void fillColourIndexGrid(const TraceStore& store, int n, int ns, ColourIndexGrid& grid) {
  const ColourRange r = colourRange(store, n, ns);
  for (int p = 1; p <= n; ++p) {
    const float* s = store.slot(p);
    std::uint8_t* out = grid.slot(p);
    for (int k = 1; k <= ns; ++k) out[k] = static_cast<std::uint8_t>(colourIndex(s[k], r));
  }
}

bool fitsPixelGrid(const SectionGeometry& g) {
  return g.traceX(g.traces) - 1 <= PixelColumns && g.bottomEdge - 1 <= PixelRows;
}

std::string tooLargeMessage(const SectionGeometry& g) {
  // At one pixel per sample only a shorter trace would fit: say so rather
  // than suggest a scale that cannot help.
  const bool samplesTooMany = g.bottomEdge - 1 > PixelRows && g.pixelsPerSample <= 1;
  return "This colour picture would be " + std::to_string(g.traceX(g.traces) - 1) + " x " +
         std::to_string(g.bottomEdge - 1) + " pixels, larger than the " +
         std::to_string(PixelColumns) + " x " + std::to_string(PixelRows) +
         " that PLOTWIN can paint: " +
         (samplesTooMany ? "the traces are too long for a colour picture, please use Variable area"
                         : "please show fewer traces or choose smaller scale factors");
}

namespace {
// Round half to even of an index (0 <= v < 2^51) without a library call:
// adding and taking away 1.5 x 2^52 leaves the nearest whole number, halves
// to even, exactly as Round does in the default rounding mode.
inline int roundIndex(double v) {
  constexpr double Magic = 6755399441055744.0;
  return static_cast<int>((v + Magic) - Magic);
}
}  // namespace

void interpolatePixels(const SectionGeometry& g, const ColourIndexGrid& indices, PixelGrid& pixels,
                       const std::function<void()>& afterTraceCell) {
  const int sp = g.traceSpacing, pps = g.pixelsPerSample;
  const int n = g.traces, ns = g.samples;
  if (n < 2 || ns < 1 || sp < 1 || pps < 1) return;

  // Every cell has the same size, so the reciprocal distances to the four
  // corners depend only on the pixel's place in its cell: computed once per
  // place, then every pixel costs four products, a sum and one division,
  // in the same order as the full formula and so with the same result.
  struct Weights {
    double r1, r2, r3, r4, sum;
  };
  std::vector<Weights> table(static_cast<std::size_t>(sp) * pps);
  for (int dx = 0; dx < sp; ++dx)
    for (int dy = 0; dy < pps; ++dy) {
      const double ex = sp - dx, ey = pps - dy;
      const double d1 = std::sqrt(double(dx) * dx + double(dy) * dy);
      const double d2 = std::sqrt(ex * ex + double(dy) * dy);
      const double d3 = std::sqrt(double(dx) * dx + ey * ey);
      const double d4 = std::sqrt(ex * ex + ey * ey);
      Weights& w = table[static_cast<std::size_t>(dx) * pps + dy];
      // Within a cell only the first corner can be at distance 0; its
      // pixel takes that corner's index (marked by a zero sum).
      if (d1 == 0) {
        w = {0, 0, 0, 0, 0};
        continue;
      }
      w.r1 = 1 / d1;
      w.r2 = 1 / d2;
      w.r3 = 1 / d3;
      w.r4 = 1 / d4;
      w.sum = w.r1 + w.r2 + w.r3 + w.r4;
    }

  for (int b = 1; b < n; ++b) {
    const std::uint8_t* left = indices.slot(b);
    const std::uint8_t* right = indices.slot(b + 1);
    const int x0 = g.traceX(b);
    for (int dx = 0; dx < sp; ++dx) {
      std::uint8_t* col = pixels.column(x0 + dx);
      const Weights* wcol = table.data() + static_cast<std::size_t>(dx) * pps;
      for (int a = 1; a <= ns; ++a) {
        // Below the last sample there is no next one: the cell takes the
        // last sample's indices.
        const int next = a < ns ? a + 1 : a;
        const double v1 = left[a], v2 = right[a], v3 = left[next], v4 = right[next];
        std::uint8_t* out = col + g.topMargin + (a - 1) * pps;
        for (int dy = 0; dy < pps; ++dy) {
          const Weights& w = wcol[dy];
          if (w.sum == 0) {
            out[dy] = static_cast<std::uint8_t>(v1);
          } else {
            const double v = (w.r1 * v1 + w.r2 * v2 + w.r3 * v3 + w.r4 * v4) / w.sum;
            out[dy] = static_cast<std::uint8_t>(roundIndex(v));
          }
        }
      }
    }
    if (afterTraceCell) afterTraceCell();
  }
}

void smoothPixels(const SectionGeometry& g, PixelGrid& pixels) {
  const int xFirst = g.traceX(1) + 1, xLast = g.traceX(g.traces) - 2;
  const int yFirst = g.topMargin + 1, yLast = g.bottomEdge - 2;
  for (int x = xFirst; x <= xLast; ++x) {
    // Column x - 1 is already smoothed and x + 1 not yet; the pixels of
    // one column do not depend on each other.
    const std::uint8_t* before = pixels.column(x - 1);
    const std::uint8_t* after = pixels.column(x + 1);
    std::uint8_t* col = pixels.column(x);
    for (int y = yFirst; y <= yLast; ++y) {
      const int sum = col[y] + before[y - 1] + after[y - 1] + before[y + 1] + after[y + 1];
      // Round(sum / 5): a fifth is never a half, so this is exact.
      col[y] = static_cast<std::uint8_t>((sum + 2) / 5);
    }
  }
}

namespace {

Color grey(long long level) {
  const int l = static_cast<int>(level);
  return rgb(l, l, l);
}

Color redBlue(int a) {
  if (a <= 127) return rgb(255, 2 * a, 2 * a);
  return rgb(2 * (255 - a), 2 * (255 - a), 255);
}

Color redBlack(int a) {
  if (a <= 127) {
    const int g = static_cast<int>(Round(std::pow(a / 128.0, 2) * 255));
    return rgb(255, g, g);
  }
  return grey(Round(std::pow((255 - a) / 128.0, 2) * 255));
}

Color redGreen(int a) {
  if (a <= 123) return rgb(254, 2 * a, static_cast<int>(Round(254.0 / (124 - a))));
  if (a <= 130) return rgb(254, 254, 254);
  return rgb(2 * (255 - a), 254, static_cast<int>(Round(254.0 / (a - 130))));
}

Color greyShade(int a) {
  const int s = std::min(a + 20, 255);
  if (s <= 127) return grey(Round(double(s) * s / 16129 * 127));
  return grey(Round(255 - double(255 - s) * (255 - s) / 16129 * 127));
}

}  // namespace

ColourScale colourScale(DisplayStyle style, bool velocitySpectrum) {
  ColourScale scale{};
  for (int a = 0; a < 256; ++a) {
    Color c = suite::colors::White;
    switch (style) {
      case DisplayStyle::RedBlue: c = redBlue(a); break;
      case DisplayStyle::RedBlack: c = redBlack(a); break;
      case DisplayStyle::RedGreen: c = redGreen(a); break;
      case DisplayStyle::GreyShades: c = greyShade(a); break;
      case DisplayStyle::VariableArea: break;
    }
    if (velocitySpectrum && style != DisplayStyle::GreyShades &&
        style != DisplayStyle::VariableArea) {
      // The lowest contour levels of a spectrum stand out: black, then
      // green, then the scale's red end (the green scale keeps its white
      // band from 124).
      if (a <= 1)
        c = suite::colors::Black;
      else if (a <= 20)
        c = rgb(0, 255, 0);
      else if (a <= 127 && !(style == DisplayStyle::RedGreen && a >= 124))
        c = style == DisplayStyle::RedBlack ? redBlack(a) : redBlue(a);
    }
    scale[a] = c;
  }
  return scale;
}

void ColourSectionPainter::paint(suite::Canvas& canvas, const SectionGeometry& g,
                                 const TraceStore& store, DisplayStyle style,
                                 bool velocitySpectrum, const std::function<void(int)>& advance) {
  const int n = g.traces, ns = g.samples;
  if (n < 2 || ns < 1 || !fitsPixelGrid(g)) return;
  fillColourIndexGrid(store, n, ns, indices);
  interpolatePixels(g, indices, pixels, [&] {
    if (advance) advance(20);
  });
  smoothPixels(g, pixels);

  // Colours row by row for the one block write, 40 columns at a time so
  // that the progress bar moves as the picture is painted.
  const ColourScale scale = colourScale(style, velocitySpectrum);
  const int x0 = g.traceX(1), y0 = g.topMargin;
  const int w = g.traceX(n) - x0, h = g.bottomEdge - y0;
  block_.resize(static_cast<std::size_t>(w) * h);
  constexpr int Band = 40;
  const std::uint8_t* cols[Band];
  for (int c0 = 0; c0 < w; c0 += Band) {
    const int c1 = std::min(w, c0 + Band), bw = c1 - c0;
    for (int c = 0; c < bw; ++c) cols[c] = pixels.column(x0 + c0 + c) + y0;
    // Down the band row by row: each row's colours are written side by side.
    for (int r = 0; r < h; ++r) {
      Color* out = block_.data() + static_cast<std::size_t>(r) * w + c0;
      for (int c = 0; c < bw; ++c) out[c] = scale[cols[c][r]];
    }
    if (advance && bw == Band) advance(1);
  }
  canvas.drawPixels(x0, y0, w, h, block_.data());
}

}  // namespace plotwin
