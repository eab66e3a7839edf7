// Velocity spectra of CMP gathers and band-split (spectral) sections, and
// the SuiteSegy files PLOTWIN recognises them by. No Qt, no file reading:
// callers hand in traces already in memory.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/suite_segy.h"

namespace analysis {

// Trial velocities are 25 m/s apart, so that PLOTWIN's velocity axis
// (500 m/s every 20 traces) reads true.
constexpr int VelocityStep = 25;
// Four characters of the text header hold each velocity.
constexpr int MinVelocity = 1000;
constexpr int MaxVelocity = 9999;
// PLOTWIN shows at most this many traces and samples.
constexpr int MaxOutputTraces = 500;
constexpr int MaxOutputSamples = 2500;

// Problems with the input or the options: the message says what is wrong.
struct AnalysisError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Called with a fraction done (0..1) now and then during long work.
using Progress = std::function<void(double)>;

// A CMP gather (or any section) in memory: traces of equal length, sample
// interval in ms, the source-receiver offset of each trace in metres.
struct Gather {
  std::vector<std::vector<float>> traces;
  std::vector<double> offsets;
  double sampleIntervalMs = 4;
  int samples() const { return traces.empty() ? 0 : static_cast<int>(traces[0].size()); }
};

// ---- Velocity spectra ----

struct VelocityOptions {
  int vmin = 1500, vmax = 4500;  // m/s; traces every VelocityStep from vmin up to vmax
  double windowMs = 40;          // semblance window, centred on each output sample
  bool rawStack = false;         // constant-velocity stacks instead of semblance
  // NMO stretch beyond this (t / t0) leaves a sample out: far offsets at
  // shallow times curve away from the hyperbola of the rms velocity and
  // would pull the maxima to higher velocities.
  double stretchLimit = 1.15;
};

// Checks the options against the gather; throws AnalysisError naming the fault.
void checkVelocityOptions(const VelocityOptions& o, const Gather& g);
// The trial velocities vmin, vmin + 25, ... up to vmax.
std::vector<int> trialVelocities(const VelocityOptions& o);

// One trace per trial velocity, the gather's samples and interval.
// Semblance: 0 (no coherence) to 1 (every trace alike along the hyperbola).
// Raw stack: the mean of the NMO-corrected traces at that velocity.
std::vector<std::vector<float>> semblanceSpectrum(const Gather& g, const VelocityOptions& o,
                                                  const Progress& progress = {});
std::vector<std::vector<float>> rawStackSpectrum(const Gather& g, const VelocityOptions& o,
                                                 const Progress& progress = {});

// A file ready to write: its header and traces.
struct SpectrumFile {
  suite::SuiteSegyHeader header;
  std::vector<std::vector<float>> traces;
};

// The velocity spectrum file of a gather. Semblance is stored in per cent,
// and sample 1 (time 0) of every trace holds minus the colour contour level
// (the largest semblance in per cent), so that PLOTWIN's symmetric colour
// range reaches from -level to +level: under its default colours (Red-Blue,
// reversed) no coherence paints white and the semblance maxima black, green
// and red. Raw stacks are stored as stacked, for wiggle display.
SpectrumFile velocitySpectrumFile(const Gather& g, const VelocityOptions& o,
                                  const std::string& gatherStem, const Progress& progress = {});

// ---- Band-split sections ----

enum class SpectrumKind { Amplitude, Power, Phase };
const char* kindWord(SpectrumKind k);  // "AMPLITUDE", "POWER", "PHASE"

// Spectra are sampled every 1 Hz (PLOTWIN reads the sample interval of a
// spectra file as whole Hz) from 0 Hz up to the Nyquist frequency.
int nyquistHz(double sampleIntervalMs);

// The spectrum of one trace at 0, 1, 2 ... nyquistHz Hz: amplitude
// (|sum x e^-iwt| * 2 / n, so a sine of amplitude A shows A), its square,
// or the phase in degrees (-180..180) relative to the first sample.
std::vector<float> traceSpectrum(const std::vector<float>& trace, double sampleIntervalMs,
                                 SpectrumKind kind);

// The amplitude, power or phase (degrees) of one trace at one frequency
// along time: a Hann window three periods long slides over the trace, and
// the amplitude is scaled so that a sine of amplitude A shows A.
std::vector<float> singleFrequencyTrace(const std::vector<float>& trace,
                                        double sampleIntervalMs, int frequencyHz,
                                        SpectrumKind kind);

// The files: spectra of every trace, or the single-frequency section.
// A frequency outside 1..Nyquist throws AnalysisError.
SpectrumFile spectraFile(const Gather& g, SpectrumKind kind, const std::string& sectionStem,
                         int traceInterval, const Progress& progress = {});
SpectrumFile singleFrequencyFile(const Gather& g, SpectrumKind kind, int frequencyHz,
                                 const std::string& sectionStem, int traceInterval,
                                 const Progress& progress = {});

// Writes through the suite's atomic writer: on any error the target is left
// as it was and no other file remains.
void writeSpectrumFile(const std::string& path, const SpectrumFile& f);

}  // namespace analysis
