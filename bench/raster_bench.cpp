// The direct drawing of a variable-area section, without Qt around it: the
// wiggles and filled lobes that PLOTWIN gives 500 traces of random noise
// (2 pixels per sample and between traces, 25 pixels for the largest
// amplitude), written into a 2560 x 1536 picture on one thread. This is
// most of the cost of drawing a noisy section; qt_draw_bench measures the
// whole run around it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/trace_plotter.h"
#include "platform/null_canvas.h"
#include "platform/qt/raster_rules.h"

namespace {

// Keeps what the trace plotter draws, as the Qt canvas receives it.
class ShapeCollector : public suite::NullCanvas {
 public:
  ShapeCollector() : NullCanvas(2560, 1536) {}
  std::vector<std::vector<suite::Point>> lines, lobes;
  void lineTo(int x, int y) override {
    lines.push_back({penPos_, {x, y}});
    penPos_ = {x, y};
  }
  void polyline(const std::vector<suite::Point>& points) override {
    lines.push_back(points);
    penPos_ = points.back();
  }
  void polygon(const std::vector<suite::Point>& points) override { lobes.push_back(points); }
};

const ShapeCollector& noiseSection() {
  static const ShapeCollector shapes = [] {
    ShapeCollector c;
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(-500.0f, 500.0f);
    std::vector<float> trace(2501);
    for (int i = 1; i <= 500; ++i) {
      for (float& v : trace) v = u(gen);
      suite::TracePlotter(c, trace, 1, 2500, suite::colors::Black, 50, 230 + 2 * i, 2, 25.0 / 500.0);
    }
    return c;
  }();
  return shapes;
}

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(2560 * 1536, 0xFFFFFFFFu);
  suite::qt::PixelRows rows{pixels.data(), 2560, 2560, 1536};
};

void BM_DirectWiggles(benchmark::State& state) {
  const ShapeCollector& s = noiseSection();
  Picture p;
  for (auto _ : state)
    for (const auto& line : s.lines)
      // In pieces of 64 segments, as the canvas keeps them.
      for (std::size_t from = 0; from + 1 < line.size(); from += 64)
        suite::qt::drawPolylineDirect(p.rows, line.data() + from, std::min<std::size_t>(65, line.size() - from),
                                      0xFF000000u);
  benchmark::DoNotOptimize(p.pixels.data());
}
BENCHMARK(BM_DirectWiggles)->Unit(benchmark::kMillisecond);

void BM_DirectLobes(benchmark::State& state) {
  const ShapeCollector& s = noiseSection();
  Picture p;
  for (auto _ : state)
    for (const auto& lobe : s.lobes)
      suite::qt::drawPolygonDirect(p.rows, lobe.data(), lobe.size(), 0xFF000000u, 0xFF000000u);
  benchmark::DoNotOptimize(p.pixels.data());
}
BENCHMARK(BM_DirectLobes)->Unit(benchmark::kMillisecond);

// The trace plotter's own work for the same section (the canvas keeps
// nothing): noise turns its lobe tests every way at random.
void BM_PlotNoiseTraces(benchmark::State& state) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-500.0f, 500.0f);
  std::vector<std::vector<float>> traces(500, std::vector<float>(2501));
  for (auto& t : traces)
    for (float& v : t) v = u(gen);
  suite::NullCanvas canvas(2560, 1536);
  for (auto _ : state)
    for (std::size_t i = 0; i < traces.size(); ++i)
      suite::TracePlotter(canvas, traces[i], 1, 2500, suite::colors::Black, 50, 232 + 2 * static_cast<int>(i), 2,
                          25.0 / 500.0);
}
BENCHMARK(BM_PlotNoiseTraces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
