// GEOCAST start-up: building the program and drawing its start-up picture.
#include <benchmark/benchmark.h>

#include "geocast/geocast_app.h"
#include "geocast/start_picture.h"
#include "platform/fake_shell.h"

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
  suite::RecordingCanvas canvas(geocast::kStartPictureWidth, geocast::kStartPictureHeight);
  for (auto _ : state) {
    canvas.clear();
    geocast::drawStartPicture(canvas);
  }
}
BENCHMARK(BM_GeocastStartPicture)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
