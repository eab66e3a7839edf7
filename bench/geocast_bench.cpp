// GEOCAST start-up: building the program and drawing its start-up picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "geocast/geocast_app.h"
#include "geocast/section.h"
#include "geocast/start_picture.h"
#include "platform/fake_shell.h"

// A fresh shell and app in each pass, so the whole construction and the first show are timed.
// Touching the manual memo's data keeps that work from being dropped.
static void BM_GeocastStartUp(benchmark::State& state) {
  for (auto _ : state) {
    suite::FakeShell shell;
    geocast::GeocastApp app(shell);
    shell.show(app.main.window);
    benchmark::DoNotOptimize(app.help.manualMemo().lines.data());
  }
}
BENCHMARK(BM_GeocastStartUp)->Unit(benchmark::kMicrosecond);

static void BM_GeocastStartPicture(benchmark::State& state) {
  // Sized to the start picture. It is cleared in each pass so the recorded operations do not pile
  // up.
  suite::RecordingCanvas canvas(geocast::kStartPictureWidth, geocast::kStartPictureHeight);
  for (auto _ : state) {
    canvas.clear();
    geocast::drawStartPicture(canvas);
  }
}
BENCHMARK(BM_GeocastStartPicture)->Unit(benchmark::kMicrosecond);

namespace {

// A dipping five-interface model 19 980 m long: 1000 traces at 20 m, a
// 1000-ms record, and a 200-sample wavelet.
geocast::GeoModel wideModel() {
  geocast::GeoModel m;
  m.name = "bench";
  m.lithologies.count = 6;
  for (int k = 1; k <= 6; ++k) {
    // Velocities run from 2200 to 4200 m/s in steps of 400 for k = 1 to 6, and each density comes
    // from gardnerDensity of its velocity.
    m.lithologies.velocity[k] = 1800.0f + 400.0f * k;
    m.lithologies.density[k] = geocast::gardnerDensity(m.lithologies.velocity[k]);
  }
  for (int c = 0; c < 2; ++c) {
    geocast::ControlPoint cp;
    // Two control points, at 0 and 19 980 m. Interface r lies at 150·r m at the first and 100 m
    // deeper at the second, which gives the dip.
    cp.distance = c * 19980;
    cp.n = 5;
    for (int r = 1; r <= 5; ++r) cp.depth[r] = 150.0f * r + 100.0f * c;
    // Layer r takes lithology r: six layers around the five interfaces.
    for (int r = 1; r <= 6; ++r) cp.lithology[r] = r;
    m.cps.push_back(cp);
  }
  m.sectionLength = 1000;
  return m;
}

geocast::SectionWavelet longWavelet() {
  geocast::SectionWavelet w;
  w.firstMs = -100;
  for (int i = -100; i < 100; ++i) {
    // A 15 Hz Ricker pulse sampled every 1 ms (i / 1000 s). Its 200 samples run from -100 to 99
    // ms, which matches firstMs.
    const double a = std::numbers::pi * 15.0 * i / 1000.0;
    w.samples.push_back(static_cast<float>(1000.0 * (1 - 2 * a * a) * std::exp(-a * a)));
  }
  w.path = "bench.sig";
  return w;
}

}  // namespace

// Create's whole work for the largest section: listing excluded, SEG-Y file
// written (1000 traces, 200-sample wavelet, noise on).
static void BM_GeocastSection1000Traces(benchmark::State& state) {
  const geocast::GeoModel m = wideModel();
  // The second field comes from the benchmark argument, and runs with 1 and 2 are made.
  const geocast::SectionParameters p{20, static_cast<int>(state.range(0)), 0.015f, 70};
  const geocast::SectionWavelet w = longWavelet();
  // The model traces are built once outside the loop, so only writeSection is timed.
  const auto traces = geocast::buildModelTraces(m, geocast::segmentTraceCounts(m, p.traceInterval));
  const std::string path =
      (std::filesystem::temp_directory_path() / "geocast_bench_section.sgy").string();
  for (auto _ : state)
    geocast::writeSection(path, m.name, m.sectionLength, traces, p, w, nullptr, nullptr);
  std::remove(path.c_str());
  // Reports how many traces each written section holds.
  state.counters["traces"] = static_cast<double>(traces.size());
}
BENCHMARK(BM_GeocastSection1000Traces)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same traces computed without the file: reflectivity, noise and the
// 200-sample convolution.
static void BM_GeocastSynthesis1000Traces(benchmark::State& state) {
  const geocast::GeoModel m = wideModel();
  const geocast::SectionParameters p{20, 1, 0.015f, 70};
  const geocast::SectionWavelet w = longWavelet();
  const auto traces = geocast::buildModelTraces(m, geocast::segmentTraceCounts(m, p.traceInterval));
  for (auto _ : state) {
    // A new synthesizer and a generator with the fixed seed in each pass, so every pass produces
    // the same noise. startNoise is called before the first nextTrace.
    geocast::SectionSynthesizer synth(p, w, m.sectionLength);
    suite::UniformRandom random(suite::UniformRandom::GeocastSeed);
    synth.startNoise(random);
    for (const auto& t : traces) benchmark::DoNotOptimize(synth.nextTrace(t, random).data());
  }
}
BENCHMARK(BM_GeocastSynthesis1000Traces)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
