// MOVEFLAT: start-up, the title picture, and one Display of the largest
// gather (61 traces of 702 samples): NMO, auto-mute, stack and the redraw of
// the three panels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "moveflat/moveflat_app.h"
#include "moveflat/nmo.h"
#include "moveflat/panels.h"
#include "moveflat/picks.h"
#include "moveflat/title_picture.h"
#include "platform/fake_shell.h"

namespace {

// Three hyperbolic reflections on RAYFAN's +1 offset, with a little ripple.
moveflat::Gather largestGather() {
  // lastTrace 60 gives traces 0 to 60, 40 m apart, with 4 ms samples.
  moveflat::Gather g;
  g.lastTrace = 60;
  g.interval = 40;
  g.sampleInterval = 4;
  g.traces.assign(61, std::vector<float>(702));
  for (int k = 0; k <= 60; ++k)
    for (int i = 0; i < 702; ++i) {
      double v = 1 + 20 * std::sin(i * 0.7 + k);
      for (double t0 : {0.4, 1.0, 1.6}) {
        // The same 2500 m/s hyperbolas as the analysis benchmark. At k = 60 (2400 m) the first
        // reflection arrives at 1.04 s.
        const double x = k * 40.0, t = std::sqrt(t0 * t0 + x * x / (2500.0 * 2500.0));
        v += 2000 * std::exp(-std::pow((i * 0.004 - t) / 0.01, 2));
      }
      g.traces[k][i] = static_cast<float>(v);
    }
  return g;
}

moveflat::NmoSettings picked(int dt) {
  moveflat::NmoSettings s;
  s.variable = true;
  s.autoMute = true;
  s.innerTraces = 3;
  // Four picked pairs turned into a function of dt over OutputSamples samples.
  s.velocities = moveflat::velocityFunction({{0, 1800}, {400, 2200}, {1600, 3000}, {2404, 3200}},
                                            dt, moveflat::OutputSamples);
  return s;
}

}  // namespace

static void BM_MoveflatStartUp(benchmark::State& state) {
  for (auto _ : state) {
    suite::FakeShell shell;
    moveflat::MoveflatApp app(shell);
    shell.show(app.main.window);
    benchmark::DoNotOptimize(app.help.manualMemo().lines.data());
  }
}
BENCHMARK(BM_MoveflatStartUp)->Unit(benchmark::kMicrosecond);

static void BM_MoveflatTitlePicture(benchmark::State& state) {
  suite::RecordingCanvas canvas(525, 432);
  for (auto _ : state) {
    canvas.clear();
    moveflat::drawTitlePicture(canvas);
  }
}
BENCHMARK(BM_MoveflatTitlePicture)->Unit(benchmark::kMicrosecond);

// The computation alone: NMO with picked velocities, auto-mute, inner
// traces and the stack.
static void BM_MoveflatNmoAndStack61x702(benchmark::State& state) {
  const moveflat::Gather g = largestGather();
  const moveflat::NmoSettings s = picked(g.sampleInterval);
  for (auto _ : state) {
    // Only the correction and stack are timed; the gather and settings are built before the loop.
    moveflat::NmoResult r = moveflat::correctAndStack(g, s);
    benchmark::DoNotOptimize(r.stack.data());
  }
}
BENCHMARK(BM_MoveflatNmoAndStack61x702)->Unit(benchmark::kMillisecond);

// NMO, stack and the redraw of the three panels on a recording canvas
// (which stores every call, so it is slower than the window's own).
static void BM_MoveflatNmoStackRedraw61x702(benchmark::State& state) {
  const moveflat::Gather g = largestGather();
  const moveflat::NmoSettings s = picked(g.sampleInterval);
  // The canvas is cleared in each pass, so its stored calls stay those of a single redraw.
  suite::RecordingCanvas canvas(1024, 768);
  const moveflat::PanelLayout l = moveflat::PanelLayout::screen();
  for (auto _ : state) {
    canvas.clear();
    moveflat::NmoResult r = moveflat::correctAndStack(g, s);
    // Panel 1 shows the input traces with the file path, and panel 2 the corrected traces with no
    // path.
    moveflat::drawPanel(canvas, l, {1, &g.traces, g.interval, "/data/big.cmp"},
                        moveflat::drawColours());
    moveflat::drawPanel(canvas, l, {2, &r.corrected, g.interval, {}}, moveflat::drawColours());
    // The stack is drawn at a scale of 1.0 in black.
    moveflat::drawStack(canvas, l, r.stack, 1.0, suite::colors::Black);
    benchmark::DoNotOptimize(canvas.ops.data());
  }
}
BENCHMARK(BM_MoveflatNmoStackRedraw61x702)->Unit(benchmark::kMillisecond);

// The whole Display command of the program, gather file read beforehand.
static void BM_MoveflatDisplayCommand61x702(benchmark::State& state) {
  namespace fs = std::filesystem;
  // The process id in the name keeps concurrent runs from sharing a directory.
  const fs::path dir = fs::temp_directory_path() / ("moveflat_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    const moveflat::Gather g = largestGather();
    std::ofstream out(dir / "big.cmp", std::ios::binary);
    // The header repeats largestGather's values (last trace 60, 40 m, 4 ms) with CRLF line ends.
    // Each trace is then written as its sample count followed by one sample per line.
    out << "bench\r\n60   40   4   0.0\r\n";
    for (const auto& t : g.traces) {
      out << t.size() << "\r\n";
      // Samples are rounded to integers, so the traces read back differ from g by up to half a
      // unit.
      for (float x : t) out << std::lround(x) << "\r\n";
    }
  }
  // The setup is driven through the menus in order: leave the title, set the data path, open the
  // file, choose settings, then accept the velocity dialog.
  suite::FakeShell shell;
  moveflat::MoveflatApp app(shell);
  shell.attach(app);
  shell.click(app.main.ContinueButton);
  shell.choose(app.main.window, {"Configure", "Set Data Path"});
  app.setDataPath.Edit1.text = dir.string();
  shell.click(app.setDataPath.OKButton);
  // The answer must be queued before File > Open is chosen so that the open dialog receives it.
  shell.openAnswers.push_back((dir / "big.cmp").string());
  shell.choose(app.main.window, {"File", "Open"});
  shell.choose(app.main.window, {"Settings"});
  // Item 0 of RadioGroup2 selects auto-mute, matching the NMO-only benchmarks above.
  app.settings.RadioGroup2.itemIndex = 0;  // auto-mute on
  shell.click(app.settings.OKButton);
  shell.click(app.stackingVelocity.OKButton);
  for (auto _ : state) {
    // Clearing the screen recording in each pass keeps its size to one Display.
    shell.recording(app.main.Screen).clear();
    shell.choose(app.main.window, {"Display"});
  }
  // If no stack reached the screen, the loop timed nothing useful, so the run is reported as
  // skipped.
  if (!app.stackOnScreen) state.SkipWithError("the gather was not displayed");
  fs::remove_all(dir);
}
BENCHMARK(BM_MoveflatDisplayCommand61x702)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
