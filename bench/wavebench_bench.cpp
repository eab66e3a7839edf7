// WAVEBENCH's heaviest work: synthesising the largest signal (150 lines x
// 2001 samples) and redrawing the whole page (spectra, components, signal).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/recording_canvas.h"
#include "wavebench/drawing.h"
#include "wavebench/spectra.h"
#include "wavebench/synthesis.h"

namespace {

// x = f/50, so the level 1000·x²·e^(1−x²) peaks at 50 Hz with 1000 and falls to about 3 at 150 Hz.
// The phase (i·37 mod 361) − 180 stays within −180 … 180: i = 0 gives −180 and i = 10 gives −171.
wavebench::SpectralSet largestSet() {
  // 150 lines at 1 ... 150 Hz under a Ricker-like envelope, phase varying.
  wavebench::SpectralSet s;
  s.step = 1;
  // The arrays are sized before the loop indexes them.
  s.resize(150);
  for (int i = 0; i < 150; ++i) {
    s.frequency[i] = float(i + 1);
    const double x = (i + 1) / 50.0;
    s.level[i] = float(1000 * x * x * std::exp(1 - x * x));
    s.phase[i] = float((i * 37) % 361 - 180);
  }
  return s;
}

void BM_Synthesis150x2001(benchmark::State& state) {
  const wavebench::SpectralSet s = largestSet();
  for (auto _ : state) {
    // A new signal is built on every iteration, and DoNotOptimize keeps its samples from being
    // dropped.
    wavebench::Signal sig = wavebench::synthesize(s, 2000, 1);
    benchmark::DoNotOptimize(sig.signal.data());
  }
}
BENCHMARK(BM_Synthesis150x2001)->Unit(benchmark::kMillisecond);

// A canvas that only counts calls: the cost of the drawing's own arithmetic.
class CountingCanvas : public suite::Canvas {
 public:
  long calls = 0;
  int width() const override { return 1024; }
  int height() const override { return 768; }
  // The pen position is kept up to date, so drawing that continues from the pen still sees real
  // positions.
  void lineTo(int x, int y) override { ++calls; penPos_ = {x, y}; }
  void rectangle(int, int, int, int) override { ++calls; }
  void fillRect(int, int, int, int) override { ++calls; }
  void ellipse(int, int, int, int) override { ++calls; }
  void polygon(const std::vector<suite::Point>&) override { ++calls; }
  void textOut(int, int, const std::string&) override { ++calls; }
  // Fixed text sizes, 7 per character and 13 high, let the layout arithmetic run without a font:
  // "Hz" measures 14.
  int textWidth(const std::string& t) override { return int(t.size()) * 7; }
  int textHeight(const std::string&) override { return 13; }
  void setPixel(int, int, suite::Color) override { ++calls; }
  suite::Color pixel(int, int) const override { return 0; }
  void drawPixels(int, int, int, int, const suite::Color*) override { ++calls; }
};

void BM_SynthesisAndFullRedraw(benchmark::State& state) {
  const wavebench::SpectralSet s = largestSet();
  const wavebench::Page page = wavebench::screenPage();
  CountingCanvas c;
  for (auto _ : state) {
    wavebench::Signal sig = wavebench::synthesize(s, 2000, 1);
    // Repaint: erase and redraw spectra, components and signal.
    for (suite::Color ink : {suite::colors::White, suite::colors::Black}) {
      wavebench::drawSpectra(c, page, s, ink, ink, 2);
      wavebench::drawComponents(c, page, sig, ink, ink);
      wavebench::drawSignalAxes(c, page, sig, ink);
      // The range −halfCount … halfCount draws the whole signal.
      wavebench::drawSignalCurve(c, page, sig, -sig.halfCount, sig.halfCount, ink, 2);
    }
    // The counter is kept alive, so the counted calls are not optimised away.
    benchmark::DoNotOptimize(c.calls);
  }
}
BENCHMARK(BM_SynthesisAndFullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
