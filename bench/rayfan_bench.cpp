// RAYFAN's long computations: the free-surface recursion of a full record
// and a whole Display with multiples for a 7-layer model.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "common/random.h"
#include "platform/fake_shell.h"
#include "common/text_reader.h"
#include "rayfan/earth_model.h"
#include "rayfan/gather.h"
#include "rayfan/multiples.h"
#include "rayfan/primaries.h"
#include "rayfan/rayfan_app.h"

namespace {

// The same text is also written to seven.mod for the Display command benchmark, so both Display
// benchmarks read one model.
const char* const SevenReflectors =
    "8 layers\n8\n0 1800 2.0\n270 3000 2.5\n795 2600 2.2\n1290 3500 2.5\n1600 3200 2.4\n"
    "1900 4000 2.6\n2200 4200 2.6\n2500 5000 2.7\n";

// The text is parsed again on every call, so each caller gets its own model.
rayfan::EarthModel sevenReflectorModel() {
  suite::TextReader in = suite::TextReader::fromString(SevenReflectors);
  return *rayfan::readEarthModel(in).value;
}

// The loop makes 101 samples from i = -50 to 50, with firstSample marking -50 as the first. At i =
// 0, a is 0 and the sample is 1000. At i = ±50, a = 1.5π ≈ 4.71, so exp(-a²) ≈ 2e-10 and the ends
// are close to zero.
rayfan::GatherWavelet ricker() {
  rayfan::GatherWavelet w;
  w.firstSample = -50;
  for (int i = -50; i <= 50; ++i) {
    double a = 3.14159265358979 * 30 * i / 1000.0;
    w.samples.push_back(static_cast<float>(1000 * (1 - 2 * a * a) * std::exp(-a * a)));
  }
  return w;
}

void Recursion2400(benchmark::State& state) {
  rayfan::EarthModel m = sevenReflectorModel();
  std::vector<float> r = m.primaryRc;
  // r is copied once before the loop, so every iteration runs the recursion on the same series.
  for (auto _ : state) benchmark::DoNotOptimize(rayfan::freeSurfaceResponse(r));
  state.counters["N"] = static_cast<double>(r.size() - 1);
}
BENCHMARK(Recursion2400)->Unit(benchmark::kMillisecond);

// Everything a Display with multiples does for 41 traces: the model and its
// RC files, the enumeration with 5 bounces, the hyperbolas and both files.
void DisplayWithMultiples(benchmark::State& state) {
  // The files here are overwritten on every iteration and the folder is removed after the loop.
  auto dir = std::filesystem::temp_directory_path() / "rayfan_bench";
  std::filesystem::create_directories(dir);
  const std::string folder = dir.string() + "/";
  rayfan::GatherWavelet w = ricker();
  std::size_t events = 0;
  for (auto _ : state) {
    // The model is parsed inside the loop, so its reading counts toward the time.
    rayfan::EarthModel m = sevenReflectorModel();
    rayfan::writeRcFile(folder + "b.sig", m);
    // Each step reads the file the step before it wrote: b.sig, then bM.sig, then the gather
    // files. The order cannot change.
    rayfan::computeMultipleRcSeries(folder + "b.sig", folder + "bM.sig");
    rayfan::RcSeriesFile f = rayfan::readRcSeriesFile(folder + "bM.sig");
    rayfan::MultipleBuild b = rayfan::buildMultipleEvents(f, 5);
    rayfan::GatherParameters p;
    p.traceCount = 41;
    p.interval = 60;
    p.noise = 10;
    p.noiseOn = true;
    p.multiples = true;
    auto rows = rayfan::multipleRows(b.selected, p.geometry());
    // The generator is seeded again on every iteration, so every iteration writes the same noise.
    suite::UniformRandom random(1);
    rayfan::writeGather({folder + "bM.cmp", folder + "bM.sgy", "b", "w.sig"}, p, rows,
                        f.sampleCount, m.averageRc, w, random, nullptr);
    rayfan::GatherFileData g = rayfan::readGatherFile(folder + "bM.cmp");
    benchmark::DoNotOptimize(g);
    // Only the count from the last iteration is reported.
    events = b.selected.size();
  }
  state.counters["events"] = static_cast<double>(events);
  std::filesystem::remove_all(dir);
}
BENCHMARK(DisplayWithMultiples)->Unit(benchmark::kMillisecond);

// The Display command itself, as the user chooses it: the same work plus the
// messages, the listing, the caption and the gather drawn from its file.
void DisplayCommandWithMultiples(benchmark::State& state) {
  // This folder has its own name, so it never shares files with DisplayWithMultiples.
  auto dir = std::filesystem::temp_directory_path() / "rayfan_bench_app";
  std::filesystem::create_directories(dir);
  const std::string folder = dir.string() + "/";
  {
    // The block closes both streams, which flushes them before the application opens the files.
    std::ofstream(folder + "seven.mod") << SevenReflectors;
    std::ofstream w(folder + "ricker.sig");
    rayfan::GatherWavelet r = ricker();
    w << "Ricker 30 Hz\n1\n" << r.samples.size() << " " << r.firstSample << "\n";
    for (float x : r.samples) w << x << "\n";
  }
  suite::FakeShell shell;
  rayfan::RayfanApp app(shell, suite::HelpTexts{"manual", "quick"});
  shell.click(app.main.Button1);
  shell.choose(app.main.window, {"Configure", "Data Path"});
  app.dataPath.Edit1.text = folder;
  shell.click(app.dataPath.OKButton);
  // Each answer is queued before the menu choice whose open dialog takes it.
  shell.openAnswers.push_back(folder + "seven.mod");
  shell.choose(app.main.window, {"File", "Open", "Earth Model"});
  shell.openAnswers.push_back(folder + "ricker.sig");
  shell.choose(app.main.window, {"File", "Open", "Wavelet"});
  shell.choose(app.main.window, {"Parameters"});
  app.parameters.RadioGroup1.itemIndex = 1;
  // The radio choice takes effect only through Button1, and the check below confirms that
  // multiples ended up in force.
  shell.click(app.parameters.Button1);
  if (!app.inForce.multiples) state.SkipWithError("multiples are not on");
  for (auto _ : state) {
    shell.choose(app.main.window, {"Display"});
    // Messages and the drawing record are cleared on every iteration, so they do not grow across
    // iterations.
    shell.messages.clear();
    shell.recording(app.main.Image2).clear();
  }
  // Only the state after the last iteration is checked.
  if (!app.gatherOnScreen || !shell.errors.empty()) state.SkipWithError("no gather drawn");
  state.counters["lines"] = static_cast<double>(app.multiplesListing.Memo1.lines.size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(DisplayCommandWithMultiples)->Unit(benchmark::kMillisecond);

// A Display of primaries: the ray fans of every interface.
void PrimaryRayFans(benchmark::State& state) {
  rayfan::EarthModel m = sevenReflectorModel();
  for (auto _ : state)
    benchmark::DoNotOptimize(rayfan::primaryEvents(m, {40, 60}, [](const std::string&) {}));
}
BENCHMARK(PrimaryRayFans)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
