// LOGTIE: start-up, the title picture, memo printing, and the work of one
// Draw: a long log convolved with a long wavelet and the three-panel plot.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/help_windows.h"
#include "logtie/logtie_app.h"
#include "logtie/plot.h"
#include "logtie/seismogram.h"
#include "logtie/title_picture.h"
#include "logtie/well_log.h"
#include "platform/fake_shell.h"

static void BM_LogtieStartUp(benchmark::State& state) {
  for (auto _ : state) {
    suite::FakeShell shell;
    logtie::LogtieApp app(shell);
    shell.show(app.main.window);  // draws the title picture
    benchmark::DoNotOptimize(app.help.manualMemo().lines.data());
  }
}
BENCHMARK(BM_LogtieStartUp)->Unit(benchmark::kMicrosecond);

static void BM_LogtieTitlePicture(benchmark::State& state) {
  suite::RecordingCanvas canvas(587, 417);
  for (auto _ : state) {
    canvas.clear();
    logtie::drawTitlePicture(canvas);
  }
}
BENCHMARK(BM_LogtieTitlePicture)->Unit(benchmark::kMicrosecond);

// A 5000-line memo: about 95 pages.
static void BM_MemoPrinting(benchmark::State& state) {
  suite::Memo memo;
  memo.font = suite::Font{"Times New Roman", 20};
  for (int i = 0; i < 5000; ++i) memo.lines.push_back("line " + std::to_string(i));
  for (auto _ : state) {
    suite::RecordingPrintJob job(4960, 7016);
    suite::printMemoLines(job, memo.lines, memo.font);
    benchmark::DoNotOptimize(job.pages.size());
  }
}
BENCHMARK(BM_MemoPrinting)->Unit(benchmark::kMicrosecond);

namespace {

// A layered log of n samples at 2 ms one-way with some texture.
logtie::WellLog layeredLog(int n) {
  logtie::WellLog log;
  log.wellTitle = "Bench";
  log.startTwt = 1000;
  log.owtInterval = 2;
  for (int i = 0; i < n; ++i) {
    log.transitTime.push_back(static_cast<float>(90 + 20 * std::sin(i / 37.0) + (i / 50 % 3) * 7));
    log.density.push_back(0.0f);
  }
  logtie::computeImpedanceAndRc(log);
  return log;
}

// A zero-phase Ricker wavelet of n samples at 4 ms, peak 1000.
std::vector<float> ricker(int n) {
  std::vector<float> w;
  for (int i = -(n / 2); i <= n / 2; ++i) {
    const double a = 3.14159265358979 * 25 * i * 0.004;
    w.push_back(static_cast<float>(1000 * (1 - 2 * a * a) * std::exp(-a * a)));
  }
  return w;
}

}  // namespace

// The convolution of a full 4001-sample log with a 201-sample wavelet (4201
// values: more than the seismogram holds, so it is the raw convolution), its
// scaling, and the plot of that log with the seismogram drawn to the end.
static void BM_Convolve4001x201AndDraw(benchmark::State& state) {
  const logtie::WellLog log = layeredLog(4001);
  const std::vector<float> wavelet = ricker(201);
  logtie::PlotSettings settings;
  logtie::deriveDrawingValues(settings, 2);
  suite::RecordingCanvas canvas(1024, 900);
  for (auto _ : state) {
    std::vector<float> full = logtie::convolve32(log.rc, wavelet);
    double peak = 0;
    for (float v : full) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    for (float& v : full) v = static_cast<float>(1000.0 * v / peak);
    canvas.clear();
    logtie::drawPlot(canvas, logtie::PlotInput{log, full, 4001, settings, 0, log.startTwt});
    benchmark::DoNotOptimize(canvas.ops.size());
  }
}
BENCHMARK(BM_Convolve4001x201AndDraw)->Unit(benchmark::kMillisecond);

// One Draw at capacity: a 3801-sample log and a 201-sample wavelet fill the
// 4001-sample seismogram; computed, erased and drawn again as a scroll does.
static void BM_SeismogramAtCapacityAndScroll(benchmark::State& state) {
  const logtie::WellLog log = layeredLog(3801);
  const std::vector<float> wavelet = ricker(201);
  logtie::PlotSettings settings;
  logtie::deriveDrawingValues(settings, 2);
  suite::RecordingCanvas canvas(1024, 900);
  for (auto _ : state) {
    const logtie::Seismogram s = logtie::computeSeismogram(log.rc, wavelet, -100);
    canvas.clear();
    const logtie::PlotInput in{log, s.samples, s.nss, settings, 0, log.startTwt};
    logtie::drawPlot(canvas, in, true);
    logtie::drawPlot(canvas, in);
    benchmark::DoNotOptimize(canvas.ops.size());
  }
}
BENCHMARK(BM_SeismogramAtCapacityAndScroll)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
