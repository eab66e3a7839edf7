// velspec: the velocity spectrum of a CMP gather, written as a SEG-Y file
// that PLOTWIN shows in colour.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/cli.h"
#include "analysis/segy_input.h"
#include "common/run_time_error.h"

namespace {

const char* Usage =
    "Usage: velspec GATHER.sgy -o OUT.sgy [--vmin 1500] [--vmax 4500] [--window 40]\n"
    "               [--stretch 1.15] [--raw-stack] [--quiet]\n"
    "\n"
    "Writes the velocity spectrum of a CMP gather (a RAYFAN gather, PLOTWIN's muted\n"
    "copy of one, or a standard SEG-Y gather with offsets in its trace headers).\n"
    "\n"
    "For each trial velocity from --vmin to --vmax (m/s, every 25 m/s, 1000 to 9999)\n"
    "the gather is NMO-corrected and one output trace records, at every time, the\n"
    "semblance of the corrected traces in a window of --window ms (default 40)\n"
    "centred on that time: 0 for no coherence, 100 (per cent) where every trace\n"
    "holds the same signal. Maxima mark the stacking velocity of each reflection.\n"
    "Open OUT.sgy in PLOTWIN: under default settings it is painted in colour, black,\n"
    "green and red at the maxima, white where there is no coherence.\n"
    "\n"
    "--raw-stack  writes the constant-velocity stacks themselves (the mean of the\n"
    "             corrected traces), one trace per trial velocity, for wiggle display.\n"
    "--quiet      no progress line.\n"
    "\n"
    "--stretch    NMO stretch limit (default 1.15): a sample moved to more than this\n"
    "             many times its zero-offset time is left out. Far offsets of shallow\n"
    "             reflections curve away from the hyperbola of the rms velocity, and\n"
    "             with them in, the maxima drift to higher velocities.\n"
    "Exit status: 0 written, 1 the input or a value is wrong (no file is written),\n"
    "2 the command line is wrong.\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  analysis::VelocityOptions options;
  analysis::cli::CommandLine line;
  try {
    line = analysis::cli::parseCommandLine(args, "gather", [&](const std::string& a, const auto& value) {
      if (a == "--vmin") {
        options.vmin = analysis::cli::wholeNumber(a, value());
      } else if (a == "--vmax") {
        options.vmax = analysis::cli::wholeNumber(a, value());
      } else if (a == "--window") {
        options.windowMs = analysis::cli::realNumber(a, value());
      } else if (a == "--stretch") {
        options.stretchLimit = analysis::cli::realNumber(a, value());
      } else if (a == "--raw-stack") {
        options.rawStack = true;
      } else {
        return false;
      }
      return true;
    });
    if (line.help) {
      std::fputs(Usage, stdout);
      return 0;
    }
    analysis::cli::requireFiles(line, "gather");
  } catch (const std::invalid_argument& e) {
    return analysis::cli::usageError("velspec", e.what());
  }
  const std::string& input = line.input;
  const std::string& output = line.output;
  const bool quiet = line.quiet;

  try {
    const analysis::SegyInput in = analysis::readSegy(input);
    if (!in.notAGather.empty()) throw analysis::AnalysisError(in.notAGather);
    analysis::checkVelocityOptions(options, in.gather);
    analysis::cli::ProgressLine progress("velspec");
    const analysis::SpectrumFile f = analysis::velocitySpectrumFile(
        in.gather, options, in.stem,
        quiet ? analysis::Progress{} : analysis::Progress(std::ref(progress)));
    if (!quiet) progress.done();
    analysis::writeSpectrumFile(output, f);
    std::printf("velspec: %s written: %zu traces (%d to %d m/s), %d samples of %g ms\n",
                output.c_str(), f.traces.size(), options.vmin,
                options.vmin + analysis::VelocityStep * static_cast<int>(f.traces.size() - 1),
                f.header.samplesPerTrace, in.gather.sampleIntervalMs);
    return 0;
  } catch (const analysis::AnalysisError& e) {
    std::fprintf(stderr, "velspec: %s\n", e.what());
  } catch (const suite::RunTimeError& e) {
    std::fprintf(stderr, "velspec: %s cannot be written: %s\n", output.c_str(), e.what());
  }
  return 1;
}
