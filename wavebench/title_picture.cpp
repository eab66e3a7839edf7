// The picture WAVEBENCH opens on: its name and a sketch of what it does, a
// few cosine components summing into a wavelet beside their spectrum.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/title_page.h"
#include "wavebench/wavebench_app.h"

namespace wavebench {

namespace {

namespace title = suite::title;

using suite::Canvas;
using suite::Color;
using suite::draw::px;

constexpr Color kSpectrum = 0x1F5FA8;
constexpr Color kComponent = 0xC08080;
constexpr Color kWavelet = 0xB22222;

double rickerAmplitude(double f, double fc) {
  const double x = f / fc;
  return x * x * std::exp(1 - x * x);  // 1 at the centre frequency
}

}  // namespace

void drawTitlePicture(Canvas& c) {
  const int w = c.width(), h = c.height();
  title::drawHeading(c, "WAVEBENCH", "Wavelets by Fourier synthesis of spectral lines");

  // A Ricker amplitude spectrum of eight lines on the left.
  const int top = 118, bottom = h - 48;
  const int sx0 = 30, sx1 = 170;
  const double fc = 30, step = 10;
  title::line(c, sx0, bottom, sx1, bottom, title::Ink);
  title::line(c, sx0, bottom, sx0, top, title::Ink);
  title::text(c, sx0, bottom + 6, "Amplitude spectrum", 12, title::Muted, false);
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    const int x = sx0 + px((i + 1) * (sx1 - sx0) / double(n + 1));
    const int y = bottom - px((bottom - top - 10) * rickerAmplitude((i + 1) * step, fc));
    title::line(c, x, bottom, x, y, kSpectrum, 3);
  }

  // The first components of that spectrum, one row each, and the sum of
  // all eight below: one period of 100 ms, centred on time zero.
  const int cx0 = 200, cx1 = w - 70;
  const int rows = 5, rowH = 26;
  const double pi = std::numbers::pi;
  auto time = [&](int x) { return (x - (cx0 + cx1) / 2.0) / (cx1 - cx0) * 0.1; };  // seconds
  for (int r = 0; r < rows; ++r) {
    const double f = (r + 1) * step;
    const double a = rickerAmplitude(f, fc);
    const int y0 = top + 4 + r * rowH;
    title::line(c, cx0, y0, cx1, y0, 0xD8D4C8);
    c.pen = suite::Pen{kComponent, 1};
    c.moveTo(cx0, y0 - px(12 * a * std::cos(2 * pi * f * time(cx0))));
    for (int x = cx0 + 1; x <= cx1; ++x) c.lineTo(x, y0 - px(12 * a * std::cos(2 * pi * f * time(x))));
    title::text(c, cx1 + 10, y0 - 7, std::to_string(int(f)) + " Hz", 11, title::Muted, false);
  }
  const int yS = bottom - 40;
  auto sum = [&](int x) {
    double s = 0, peak = 0;
    for (int i = 1; i <= n; ++i) {
      s += rickerAmplitude(i * step, fc) * std::cos(2 * pi * i * step * time(x));
      peak += rickerAmplitude(i * step, fc);
    }
    return s / peak;
  };
  title::line(c, cx0, yS, cx1, yS, title::Ink);
  c.pen = suite::Pen{kWavelet, 3};
  c.moveTo(cx0, yS - px(55 * sum(cx0)));
  for (int x = cx0 + 1; x <= cx1; ++x) c.lineTo(x, yS - px(55 * sum(x)));
  title::text(c, cx0, bottom + 6, "Sum of the components: the wavelet", 12, title::Muted, false);
}

}  // namespace wavebench
