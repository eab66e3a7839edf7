// PLOTWIN's whole run on the real Qt layer (offscreen): Data Path, Settings,
// Open, Display, Display Settings, Draw, through the script runner, so the
// figures include the Qt canvas, the progress updates and the repaints.
// Random noise (a new value every sample: a filled lobe starts at every
// second sample) is the hardest case. Compare the two sizes side by side:
//   qt_draw_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "platform/qt/qt_shell.h"
#include "platform/qt/script.h"
#include "platform/qt/script_runner.h"
#include "plotwin/plotwin_app.h"
#include "plotwin/tests/standard_segy_writer.h"

namespace {

std::string noiseFile(int traces, int samples) {
  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() /
                        ("qt-draw-bench-" + std::to_string(traces) + "x" + std::to_string(samples) + ".sgy");
  if (fs::exists(path)) return path.string();
  plotwin::testdata::StandardSegy s;
  s.textLines = {"C 1 NOISE"};
  s.samples = samples;
  s.format = 5;
  s.receiverDx = 25;
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(-500.0f, 500.0f);
  s.traces.assign(traces, std::vector<float>(samples));
  for (auto& t : s.traces)
    for (float& v : t) v = u(gen);
  plotwin::testdata::writeStandardSegy(path.string(), s);
  return path.string();
}

std::vector<suite::qt::ScriptCommand> wholeRun(const std::string& file, int traces) {
  std::istringstream script(
      "menu Configure > Data Path\n"
      "window \"Set Data Path\"\n"
      "set Edit1 " + std::filesystem::temp_directory_path().string() + "/\n"
      "click OK\n"
      "window PLOTWIN\n"
      "menu Configure > Settings\n"
      "window \"DISPLAY SETTINGS\"\n"
      "click OK\n"
      "window PLOTWIN\n"
      "answer open " + file + "\n"
      "menu File > Open\n"
      "window PLOTWIN\n"
      "menu Display\n"
      "window Tform4\n"
      "menu \"Display Settings\"\n"
      "window \"Display settings\"\n"
      "set \"Number of Traces to Display\" " + std::to_string(traces) + "\n"
      "click CHECK\n"
      "window Tform4\n"
      "menu Draw\n");
  return suite::qt::parseScript(script);
}

void BM_PlotwinWholeRun(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0)), samples = static_cast<int>(state.range(1));
  const auto commands = wholeRun(noiseFile(traces, samples), traces);
  std::string transcript;
  for (auto _ : state) {
    transcript.clear();
    suite::qt::QtShell shell(true);
    shell.print = [&](const std::string& line) { transcript += line + "\n"; };
    auto app = plotwin::makePlotwinApp(shell);
    shell.attach(*app);
    suite::qt::runScript(shell, commands);
    shell.detach();
  }
  // A run that stopped early would measure nothing.
  if (transcript.find("error:") != std::string::npos || transcript.find("disabled:") != std::string::npos ||
      transcript.find("hidden:") != std::string::npos)
    state.SkipWithError(transcript.c_str());
}
BENCHMARK(BM_PlotwinWholeRun)->Args({500, 2500})->Args({12, 50})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
