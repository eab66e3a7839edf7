// LOGTIE start-up: building the program (windows, menus, built-in manual),
// drawing the title picture, and printing the manual.
#include <benchmark/benchmark.h>

#include "common/help_windows.h"
#include "logtie/logtie_app.h"
#include "logtie/title_picture.h"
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

BENCHMARK_MAIN();
