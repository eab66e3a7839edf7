// MOVEFLAT start-up: building the program and drawing its title picture.
#include <benchmark/benchmark.h>

#include "moveflat/moveflat_app.h"
#include "moveflat/title_picture.h"
#include "platform/fake_shell.h"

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

BENCHMARK_MAIN();
