// PLOTWIN: opening and drawing a full section (500 traces x 2500 samples),
// and the IBM-to-IEEE sample conversion.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "plotwin/section_drawing.h"
#include "plotwin/segy_reader.h"
#include "plotwin/tests/standard_segy_writer.h"

namespace {

// A canvas that only counts, so the figures are those of PLOTWIN's own work
// (the Qt canvas adds the pixel writes).
class CountingCanvas : public suite::Canvas {
 public:
  long long ops = 0;
  int width() const override { return 2048; }
  int height() const override { return 1152; }
  void lineTo(int x, int y) override { ++ops; penPos_ = {x, y}; }
  void rectangle(int, int, int, int) override { ++ops; }
  void fillRect(int, int, int, int) override { ++ops; }
  void ellipse(int, int, int, int) override { ++ops; }
  void polygon(const std::vector<suite::Point>& p) override { ops += p.size(); }
  void textOut(int, int, const std::string&) override { ++ops; }
  int textWidth(const std::string& t) override { return 6 * static_cast<int>(t.size()); }
  int textHeight(const std::string&) override { return 13; }
  void setPixel(int, int, suite::Color) override { ++ops; }
  suite::Color pixel(int, int) const override { return 0; }
  void drawPixels(int, int, int, int, const suite::Color*) override { ++ops; }
};

std::string sectionFile(int format) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("plotwin-bench-" + std::to_string(format) + ".sgy")).string();
  if (std::filesystem::exists(path)) return path;
  plotwin::testdata::StandardSegy s;
  s.textLines = {"C 1 BENCHMARK SECTION"};
  s.samples = 2500;
  s.format = format;
  s.receiverDx = 25;
  s.traces = plotwin::testdata::syntheticSection(500, 2500, 4);
  plotwin::testdata::writeStandardSegy(path, s);
  return path;
}

void openAndDraw(benchmark::State& state, int format) {
  const std::string path = sectionFile(format);
  auto store = std::make_unique<plotwin::TraceStore>();
  for (auto _ : state) {
    plotwin::OpenedSegy segy;
    std::vector<std::string> memo = plotwin::initialHeaderMemo();
    plotwin::openSegy(path, segy, memo, {});
    plotwin::DisplaySettings s;
    s.tracesToShow = 500;
    s.agcPercent = static_cast<int>(state.range(0));
    plotwin::ReferenceLevels ref;
    plotwin::loadTraces(segy, {1, 500, true, s.agcPercent, 15}, *store, ref);
    CountingCanvas c;
    plotwin::SectionGeometry g = plotwin::sectionGeometry(segy, s);
    plotwin::clearPicture(c);
    plotwin::drawTraces(c, g, *store, plotwin::amplitudeScale(ref, s));
    plotwin::drawAnnotation(c, g, segy, s, true);
    benchmark::DoNotOptimize(c.ops);
  }
  state.SetItemsProcessed(state.iterations() * 500LL * 2500);
}

void BM_OpenAndDrawIbm(benchmark::State& state) { openAndDraw(state, 1); }
void BM_OpenAndDrawIeee(benchmark::State& state) { openAndDraw(state, 5); }
BENCHMARK(BM_OpenAndDrawIbm)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndDrawIeee)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_IbmToIeee(benchmark::State& state) {
  const std::size_t n = 1 << 20;
  std::vector<std::uint8_t> bytes(4 * n);
  std::mt19937 gen(1);
  std::normal_distribution<double> amp(0, 1000);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t w = plotwin::testdata::encodeIbm(amp(gen));
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(w >> (24 - 8 * b));
  }
  std::vector<float> out(n);
  for (auto _ : state) {
    plotwin::convertIbmSamples(bytes.data(), out.data(), n);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(n));
}
BENCHMARK(BM_IbmToIeee);

}  // namespace

BENCHMARK_MAIN();
