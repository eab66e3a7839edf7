// bandsplit: the spectra of every trace of a section, or one frequency of
// it along time, written as a SEG-Y file that PLOTWIN shows.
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
    "Usage: bandsplit SECTION.sgy -o OUT.sgy [--amplitude | --power | --phase]\n"
    "                 [--frequency HZ] [--quiet]\n"
    "\n"
    "Without --frequency: every trace of SECTION.sgy becomes its spectrum, sampled\n"
    "every 1 Hz from 0 Hz to the Nyquist frequency (125 Hz at 4 ms): sample k of an\n"
    "output trace is the frequency k Hz, as PLOTWIN's header report and frequency\n"
    "axis show it.\n"
    "\n"
    "With --frequency HZ (a whole number from 1 to the Nyquist frequency): the\n"
    "single-frequency section, every trace's HZ component along time, measured in a\n"
    "Hann window three periods long that slides down the trace.\n"
    "\n"
    "--amplitude  the amplitude (default): a sine of amplitude A shows A.\n"
    "--power      the amplitude squared.\n"
    "--phase      the phase in degrees, -180 to 180.\n"
    "--quiet      no progress line.\n"
    "\n"
    "Reads the suite's SEG-Y and standard SEG-Y, up to 500 traces.\n"
    "Exit status: 0 written, 1 the input or a value is wrong (no file is written),\n"
    "2 the command line is wrong.\n";

}  // namespace

int main(int argc, char** argv) {
  analysis::SpectrumKind kind = analysis::SpectrumKind::Amplitude;
  // Counts every kind flag given, so oneKind rejects two different kinds and also one repeated,
  // e.g. "--power --power".
  int kinds = 0;
  int frequency = 0;
  bool single = false;
  // Receives each option the shared parser does not know; returning false makes it an
  // unknown-option error, and value() consumes the next argument.
  auto option = [&](const std::string& a, const auto& value) {
    if (a == "--amplitude") {
      kind = analysis::SpectrumKind::Amplitude, ++kinds;
    } else if (a == "--power") {
      kind = analysis::SpectrumKind::Power, ++kinds;
    } else if (a == "--phase") {
      kind = analysis::SpectrumKind::Phase, ++kinds;
    } else if (a == "--frequency" || a == "-f") {
      const std::string v = value();
      const double hz = analysis::cli::realNumber(a, v);
      // Accepts "30" or "30.0" but rejects "30.5"; the whole value is then passed through
      // wholeNumber for its range check.
      if (hz != static_cast<double>(static_cast<long long>(hz)))
        throw std::invalid_argument(a + " needs a whole number of Hz, not '" + v + "'");
      frequency = analysis::cli::wholeNumber(a, std::to_string(static_cast<long long>(hz)));
      // Only the form of the frequency is checked here; its range 1..Nyquist depends on the
      // input's interval and is checked in singleFrequencyFile, so a bad range gives exit status
      // 1, not 2.
      single = true;
    } else {
      return false;
    }
    return true;
  };
  // Run by runTool after the whole command line is read, as the tool's own option check.
  auto oneKind = [&] {
    if (kinds > 1) throw std::invalid_argument("choose one of --amplitude, --power and --phase");
  };
  // Reads the section, computes the chosen file, ends the progress line through computed before
  // writing, then writes and returns the summary line runTool prints.
  auto work = [&](const analysis::cli::CommandLine& line, const analysis::Progress& progress,
                  const std::function<void()>& computed) {
    const analysis::SegyInput in = analysis::readSegy(line.input);
    const analysis::SpectrumFile f =
        single ? analysis::singleFrequencyFile(in.gather, kind, frequency, in.stem, in.traceInterval, progress)
               : analysis::spectraFile(in.gather, kind, in.stem, in.traceInterval, progress);
    computed();
    analysis::writeSpectrumFile(line.output, f);
    if (single)
      return analysis::cli::printed("%s written: %s at %d Hz of %zu traces", line.output.c_str(),
                                    analysis::kindWord(kind), frequency, f.traces.size());
    // samplesPerTrace - 1 is the top frequency, since sample k is k Hz.
    return analysis::cli::printed("%s written: %s spectra of %zu traces, 0 to %d Hz", line.output.c_str(),
                                  analysis::kindWord(kind), f.traces.size(), f.header.samplesPerTrace - 1);
  };
  return analysis::cli::runTool({"bandsplit", "section", Usage}, argc, argv, option, oneKind, work);
}
