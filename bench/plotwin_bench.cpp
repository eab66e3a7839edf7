// PLOTWIN: opening and drawing a full section (500 traces x 2500 samples),
// the IBM-to-IEEE sample conversion, and painting the largest colour picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "plotwin/colour_section.h"
#include "plotwin/section_drawing.h"
#include "plotwin/segy_reader.h"
#include "plotwin/tests/standard_segy_writer.h"

namespace {

// A canvas that only counts, so the figures are those of PLOTWIN's own work
// (the Qt canvas adds the pixel writes).
class CountingCanvas : public suite::Canvas {
 public:
  // One per primitive call, and one per vertex for polygons.
  long long ops = 0;
  // A fixed 2048 × 1152 size, so the layout is the same on every machine.
  int width() const override { return 2048; }
  int height() const override { return 1152; }
  void lineTo(int x, int y) override { ++ops; penPos_ = {x, y}; }
  void rectangle(int, int, int, int) override { ++ops; }
  void fillRect(int, int, int, int) override { ++ops; }
  void ellipse(int, int, int, int) override { ++ops; }
  void polygon(const std::vector<suite::Point>& p) override { ops += p.size(); }
  void textOut(int, int, const std::string&) override { ++ops; }
  // Fixed text metrics of 6 px per character and 13 px high, so the annotation layout does not
  // depend on fonts.
  int textWidth(const std::string& t) override { return 6 * static_cast<int>(t.size()); }
  int textHeight(const std::string&) override { return 13; }
  void setPixel(int, int, suite::Color) override { ++ops; }
  // Every pixel reads as 0.
  suite::Color pixel(int, int) const override { return 0; }
  void drawPixels(int, int, int, int, const suite::Color*) override { ++ops; }
};

// The file is cached in the temporary directory: it is written on the first run and reused
// whenever it already exists.
std::string sectionFile(int format) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("plotwin-bench-" + std::to_string(format) + ".sgy")).string();
  if (std::filesystem::exists(path)) return path;
  plotwin::testdata::StandardSegy s;
  s.textLines = {"C 1 BENCHMARK SECTION"};
  s.samples = 2500;
  // SEG-Y format code 1 is IBM floating point and 5 is IEEE floating point, which the Ibm and Ieee
  // benchmarks below select.
  s.format = format;
  s.receiverDx = 25;
  s.traces = plotwin::testdata::syntheticSection(500, 2500, 4);
  plotwin::testdata::writeStandardSegy(path, s);
  return path;
}

void openAndDraw(benchmark::State& state, int format) {
  const std::string path = sectionFile(format);
  // Allocated once outside the loop and reused by every pass.
  auto store = std::make_unique<plotwin::TraceStore>();
  for (auto _ : state) {
    plotwin::OpenedSegy segy;
    std::vector<std::string> memo = plotwin::initialHeaderMemo();
    // The file is opened again in each pass, so reading and header parsing are in the figure.
    plotwin::openSegy(path, segy, memo, {});
    plotwin::DisplaySettings s;
    s.tracesToShow = 500;
    // The AGC percentage comes from the benchmark argument: 0 and 100 for IBM, and 0 only for
    // IEEE.
    s.agcPercent = static_cast<int>(state.range(0));
    plotwin::ReferenceLevels ref;
    plotwin::loadTraces(segy, {1, 500, true, s.agcPercent, 15}, *store, ref);
    CountingCanvas c;
    plotwin::SectionGeometry g = plotwin::sectionGeometry(segy, s);
    // Clear, traces, then annotation: the annotation is drawn over the traces.
    plotwin::clearPicture(c);
    plotwin::drawTraces(c, g, *store, plotwin::amplitudeScale(ref, s));
    plotwin::drawAnnotation(c, g, segy, s, true);
    benchmark::DoNotOptimize(c.ops);
  }
  // Items are samples, 500 × 2500 per pass, so the rate is samples per second.
  state.SetItemsProcessed(state.iterations() * 500LL * 2500);
}

void BM_OpenAndDrawIbm(benchmark::State& state) { openAndDraw(state, 1); }
void BM_OpenAndDrawIeee(benchmark::State& state) { openAndDraw(state, 5); }
BENCHMARK(BM_OpenAndDrawIbm)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndDrawIeee)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_IbmToIeee(benchmark::State& state) {
  // 2^20 samples, held in 4 MiB of bytes.
  const std::size_t n = 1 << 20;
  std::vector<std::uint8_t> bytes(4 * n);
  // A fixed seed gives the same data in every run.
  std::mt19937 gen(1);
  std::normal_distribution<double> amp(0, 1000);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t w = plotwin::testdata::encodeIbm(amp(gen));
    // The word is stored high byte first: b = 0 takes bits 24 to 31.
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(w >> (24 - 8 * b));
  }
  std::vector<float> out(n);
  for (auto _ : state) {
    plotwin::convertIbmSamples(bytes.data(), out.data(), n);
    benchmark::DoNotOptimize(out.data());
    // Makes the writes to out count as observed, so the conversion cannot be removed.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(n));
}
BENCHMARK(BM_IbmToIeee);

// A picture held in memory as 32-bit pixels, written the way the Qt canvas
// writes its image: row by row, each pixel made opaque.
class PixelCanvas : public CountingCanvas {
 public:
  // A fixed 4001 × 2001 image, large enough for largestPicture's area.
  static constexpr int W = 4001, H = 2001;
  std::vector<std::uint32_t> image = std::vector<std::uint32_t>(std::size_t(W) * H);
  void drawPixels(int x, int y, int w, int h, const suite::Color* data) override {
    for (int row = 0; row < h; ++row) {
      // Row y + row starts at (y + row) · W, offset by x within it.
      std::uint32_t* line = image.data() + std::size_t(y + row) * W + x;
      const suite::Color* src = data + std::size_t(row) * w;
      // Setting the top byte makes each pixel opaque; the colour fills the lower 24 bits.
      for (int col = 0; col < w; ++col) line[col] = 0xFF000000u | src[col];
    }
  }
};

// 470 traces 8 pixels apart, 975 samples of 2 pixels: 3752 x 1950 pixels,
// nearly the whole 4000 x 2000 grid.
plotwin::SectionGeometry largestPicture() {
  plotwin::SectionGeometry g;
  g.traces = 470;
  g.samples = 975;
  g.traceSpacing = 8;
  g.pixelsPerSample = 2;
  // The right edge is leftMargin + 20 + 470 × 8 = leftMargin + 3780, and the bottom edge is
  // topMargin + 975 × 2 = topMargin + 1950.
  g.rightEdge = g.leftMargin + 20 + g.traces * g.traceSpacing;
  g.bottomEdge = g.topMargin + g.samples * g.pixelsPerSample;
  return g;
}

void BM_PaintColourPicture(benchmark::State& state) {
  const plotwin::SectionGeometry g = largestPicture();
  auto store = std::make_unique<plotwin::TraceStore>();
  const auto traces = plotwin::testdata::syntheticSection(g.traces, g.samples, 4);
  for (int p = 1; p <= g.traces; ++p)
    for (int k = 1; k <= g.samples; ++k) store->at(p, k) = traces[p - 1][k - 1];
  auto painter = std::make_unique<plotwin::ColourSectionPainter>();
  auto canvas = std::make_unique<PixelCanvas>();
  // The style comes from the benchmark argument: RedBlue and GreyShades are run.
  const auto style = static_cast<plotwin::DisplayStyle>(state.range(0));
  for (auto _ : state) {
    painter->paint(*canvas, g, *store, style, false, [](int) {});
    benchmark::DoNotOptimize(canvas->image.data());
    benchmark::ClobberMemory();
  }
  // The pixel count is the width from the first to the last trace times the picture height, the
  // area each paint covers.
  const long long pixels = (g.traceX(g.traces) - g.traceX(1)) * 1LL * (g.bottomEdge - g.topMargin);
  state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_PaintColourPicture)
    ->Arg(static_cast<int>(plotwin::DisplayStyle::RedBlue))
    ->Arg(static_cast<int>(plotwin::DisplayStyle::GreyShades))
    ->Unit(benchmark::kMillisecond);

// The bare block write of the same picture, for comparison.
void BM_BarePixelWrite(benchmark::State& state) {
  const plotwin::SectionGeometry g = largestPicture();
  // A block of one colour, the same size as the painted area.
  const int w = g.traceX(g.traces) - g.traceX(1), h = g.bottomEdge - g.topMargin;
  std::vector<suite::Color> block(std::size_t(w) * h, 0x123456);
  auto canvas = std::make_unique<PixelCanvas>();
  for (auto _ : state) {
    // Written at the first trace's x and the top margin, where the paint above begins.
    canvas->drawPixels(g.traceX(1), g.topMargin, w, h, block.data());
    benchmark::DoNotOptimize(canvas->image.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1LL * w * h);
}
BENCHMARK(BM_BarePixelWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
