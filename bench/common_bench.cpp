// Speed of the common library's file formats and trace plotter.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/format.h"
#include "common/signal_file.h"
#include "common/suite_segy.h"
#include "platform/null_canvas.h"
#include "common/trace_plotter.h"
#include "platform/recording_canvas.h"

namespace {

// Files go in the system temporary directory, and each benchmark removes its own file after its
// loop.
std::string scratch(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<float> sine(int n) {
  std::vector<float> s(n);
  for (int i = 0; i < n; ++i) s[i] = static_cast<float>(1000 * std::sin(i * 0.05));
  return s;
}

// A GEOCAST-sized section: 500 traces of 1001 samples.
void BM_WriteSuiteSegy500Traces(benchmark::State& state) {
  const auto trace = sine(1001);
  const auto header = suite::geocastHeader("bench", "/data/w.sig", 25, 0.5, 50, 2, 1001);
  const std::string path = scratch("common_bench.sgy");
  // A new writer is opened, filled and closed in every iteration, so opening and closing the file
  // are part of the figure.
  for (auto _ : state) {
    suite::SuiteSegyWriter w(path, header);
    for (int k = 0; k < 500; ++k) w.addTrace(trace);
    w.close();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSuiteSegy500Traces)->Unit(benchmark::kMillisecond);

// The cost of writing atomically (temporary file, flush, fsync, rename) over
// overwriting in place, for the 2.7 MB of a GEOCAST section.
void BM_WriteInPlace2700KB(benchmark::State& state) {
  // One 2.7 MB buffer of 'x', written with plain stdio as the baseline for the atomic write below.
  const std::string bytes(2700000, 'x'), path = scratch("common_bench_plain.bin");
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteInPlace2700KB)->Unit(benchmark::kMillisecond);

void BM_WriteAtomically2700KB(benchmark::State& state) {
  const std::string bytes(2700000, 'x'), path = scratch("common_bench_atomic.bin");
  // The same path is replaced in every iteration.
  for (auto _ : state) suite::writeFileAtomically(path, bytes);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteAtomically2700KB)->Unit(benchmark::kMillisecond);

void BM_ReadWavelet2001Samples(benchmark::State& state) {
  const std::string path = scratch("common_bench.sig");
  // The signal file is written once before the loop, so only readWavelet is timed.
  suite::writeWavebenchSignal(path, "bench", 1, -1000, sine(2001));
  for (auto _ : state) {
    // The callback ignores every string it is given, so no message handling is timed.
    auto r = suite::readWavelet(path, suite::rayfanWaveletRules(), [](const std::string&) {});
    benchmark::DoNotOptimize(r);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadWavelet2001Samples)->Unit(benchmark::kMicrosecond);

void BM_WriteLogtieSignal4001Samples(benchmark::State& state) {
  const std::string path = scratch("common_bench_lt.sig");
  const auto s = sine(4001);
  // Overwrites the same file in every iteration.
  for (auto _ : state) suite::writeLogtieSignal(path, "SSbench", 2, 0, s);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteLogtieSignal4001Samples)->Unit(benchmark::kMicrosecond);

// Counts calls only, so the figure is the plotter's own cost.
class CountingCanvas : public suite::NullCanvas {
 public:
  // A 4000 × 4000 canvas, larger than any trace drawn here.
  CountingCanvas() : NullCanvas(4000, 4000) {}
  long calls = 0;
  // Keeps penPos_ current as a drawing canvas would, so the plotter sees the same pen state.
  void lineTo(int x, int y) override { ++calls; penPos_ = {x, y}; }
  // Adds one per vertex rather than one per call, so a filled lobe weighs by its size.
  void polygon(const std::vector<suite::Point>& p) override { calls += static_cast<long>(p.size()); }
};

void BM_TracePlotter2500Samples(benchmark::State& state) {
  const auto s = sine(2500);
  // Built outside the loop, so calls keeps growing across iterations.
  CountingCanvas canvas;
  for (auto _ : state) {
    // A temporary: what is timed is what constructing it does to the canvas, over samples 0 to
    // 2499.
    suite::TracePlotter(canvas, s, 0, 2499, suite::colors::Black, 50, 200, 0.4, 0.02);
    benchmark::DoNotOptimize(canvas.calls);
  }
}
BENCHMARK(BM_TracePlotter2500Samples)->Unit(benchmark::kMicrosecond);

void BM_Scientific23(benchmark::State& state) {
  // v rises by 1 in each pass, so successive calls format different values.
  float v = 0.1f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(suite::scientific23(v));
    v += 1.0f;
  }
}
BENCHMARK(BM_Scientific23);

}  // namespace

BENCHMARK_MAIN();
