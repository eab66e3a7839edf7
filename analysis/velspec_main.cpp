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

// Passed to runTool together with the tool name and the word for its input. The defaults, ranges
// and exit statuses it states must stay in step with VelocityOptions and checkVelocityOptions.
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
  analysis::VelocityOptions options;
  // Called for each option word a. value is called only by the options that take one, so
  // --raw-stack uses up no further argument. Any word not listed returns false and is left to
  // runTool.
  auto option = [&](const std::string& a, const auto& value) {
    if (a == "--vmin") {
      // The velocities are read as whole numbers and the window and stretch as reals. None of them
      // is range-checked here; that happens only in checkVelocityOptions, once the gather has been
      // read.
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
  };
  // Reads the gather, checks the options against it, computes the spectrum and writes it, in that
  // order. computed is called between building the spectrum and writing the file.
  auto work = [&](const analysis::cli::CommandLine& line, const analysis::Progress& progress,
                  const std::function<void()>& computed) {
    const analysis::SegyInput in = analysis::readSegy(line.input);
    // A file that can be read but is not a gather carries a non-empty message. It is thrown before
    // any computation, so nothing is written.
    if (!in.notAGather.empty()) throw analysis::AnalysisError(in.notAGather);
    // The check takes the gather as well as the options, so it comes after readSegy and before any
    // work.
    analysis::checkVelocityOptions(options, in.gather);
    const analysis::SpectrumFile f = analysis::velocitySpectrumFile(in.gather, options, in.stem, progress);
    // Signals that the spectrum is complete before the output file is opened.
    computed();
    analysis::writeSpectrumFile(line.output, f);
    // The last velocity is vmin plus VelocityStep for each trace after the first. With the usage's
    // 25 m/s step, 121 traces from 1500 give 1500 + 25 × 120 = 4500 m/s.
    return analysis::cli::printed(
        "%s written: %zu traces (%d to %d m/s), %d samples of %g ms", line.output.c_str(),
        f.traces.size(), options.vmin,
        options.vmin + analysis::VelocityStep * static_cast<int>(f.traces.size() - 1),
        f.header.samplesPerTrace, in.gather.sampleIntervalMs);
  };
  // option and work are handed to runTool, and main returns whatever status runTool gives back.
  return analysis::cli::runTool({"velspec", "gather", Usage}, argc, argv, option, {}, work);
}
