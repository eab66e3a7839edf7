// Velocity spectra and band-split sections: the largest gather MOVEFLAT
// takes (61 traces of 702 samples) over 1500-4500 m/s, and the spectra of a
// 500-trace section.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/analysis.h"

namespace {

// 61 traces at offsets 0 to 2400 m in 40 m steps, each 702 samples at 4 ms. Each trace holds a
// ripple of amplitude 20 around 1, plus three pulses on hyperbolas for 2500 m/s.
analysis::Gather largestGather() {
  analysis::Gather g;
  g.sampleIntervalMs = 4;
  for (int k = 0; k <= 60; ++k) {
    std::vector<float> t(702);
    const double x = k * 40.0;
    for (int i = 0; i < 702; ++i) {
      double v = 1 + 20 * std::sin(i * 0.7 + k);
      for (double t0 : {0.4, 1.0, 1.6}) {
        // Hyperbolic travel time. At x = 2400 and t0 = 0.4: 2400² / 2500² = 0.9216, plus 0.16
        // gives 1.0816, whose root is 1.04 s, near sample 260.
        const double te = std::sqrt(t0 * t0 + x * x / (2500.0 * 2500.0));
        // i * 0.004 is the sample time in seconds. The Gaussian's width of 0.01 s spans about 2.5
        // samples on each side of te.
        v += 2000 * std::exp(-std::pow((i * 0.004 - te) / 0.01, 2));
      }
      t[i] = static_cast<float>(v);
    }
    g.traces.push_back(t);
    g.offsets.push_back(x);
  }
  return g;
}

void BM_SemblanceSpectrum(benchmark::State& state) {
  const analysis::Gather g = largestGather();
  // Default options, so the figures follow whatever VelocityOptions starts from.
  analysis::VelocityOptions o;
  for (auto _ : state) benchmark::DoNotOptimize(analysis::semblanceSpectrum(g, o));
}
BENCHMARK(BM_SemblanceSpectrum)->Unit(benchmark::kMillisecond);

void BM_RawStackSpectrum(benchmark::State& state) {
  const analysis::Gather g = largestGather();
  analysis::VelocityOptions o;
  o.rawStack = true;
  for (auto _ : state) benchmark::DoNotOptimize(analysis::rawStackSpectrum(g, o));
}
BENCHMARK(BM_RawStackSpectrum)->Unit(benchmark::kMillisecond);

// Zero offsets, with a sine whose phase shifts by one radian per trace. The values only fill the
// section; they do not model reflections.
analysis::Gather section(int traces, int samples) {
  analysis::Gather g;
  g.sampleIntervalMs = 4;
  for (int k = 0; k < traces; ++k) {
    std::vector<float> t(samples);
    for (int i = 0; i < samples; ++i) t[i] = static_cast<float>(std::sin(i * 0.3 + k) * 100);
    g.traces.push_back(t);
    g.offsets.push_back(0);
  }
  return g;
}

void BM_AmplitudeSpectra500x500(benchmark::State& state) {
  const analysis::Gather g = section(500, 500);
  for (auto _ : state)
    benchmark::DoNotOptimize(analysis::spectraFile(g, analysis::SpectrumKind::Amplitude, "s", 25));
}
BENCHMARK(BM_AmplitudeSpectra500x500)->Unit(benchmark::kMillisecond);

void BM_SingleFrequency500x500At10Hz(benchmark::State& state) {
  const analysis::Gather g = section(500, 500);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        analysis::singleFrequencyFile(g, analysis::SpectrumKind::Amplitude, 10, "s", 25));
}
BENCHMARK(BM_SingleFrequency500x500At10Hz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
