/*
 * Builds velocity spectra of CMP gathers and frequency spectra of sections, and packs each result
 * with its text header into a SuiteSegy file. For velocity spectra, checkVelocityOptions validates
 * the input and withoutMean removes each trace's mean. Then, for every trial velocity, nmoSums
 * gathers the NMO-corrected sums, which semblanceSpectrum turns into windowed semblance and
 * rawStackSpectrum into mean stacks. For band-split sections, traceSpectrum evaluates a direct
 * Fourier sum at every whole Hz, while singleFrequencyTrace slides a Hann-weighted phasor down
 * each trace; spectraFile and singleFrequencyFile check the section and build the header. Progress
 * is reported after each velocity or trace.
 */
#include "analysis/analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "common/format.h"
#include "common/numbers.h"

namespace analysis {

namespace {

using suite::Round;

// At least this many traces (and an eighth of the gather) must see a sample
// for its semblance to count: a few near traces alone always look coherent.
constexpr int MinLiveTraces = 3;

// Right-pads with spaces so the following text lands at a fixed header column; a string already as
// long as width or longer is returned unchanged, never cut.
std::string pad(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Clamps the fraction into 0..1 and does nothing when no progress callback was given.
void report(const Progress& p, double fraction) {
  if (p) p(std::clamp(fraction, 0.0, 1.0));
}

// The first trace sets the length every other trace must match. The negated comparison also
// rejects a NaN interval, and the floor test rejects e.g. 2.5 ms.
void checkTraces(const Gather& g, const char* what) {
  if (g.traces.empty()) throw AnalysisError(std::string("The ") + what + " holds no traces");
  const std::size_t ns = g.traces[0].size();
  for (const auto& t : g.traces)
    if (t.size() != ns) throw AnalysisError("The traces are not all of the same length");
  if (ns < 5) throw AnalysisError("The traces have fewer than 5 samples");
  if (!(g.sampleIntervalMs >= 1) || g.sampleIntervalMs != std::floor(g.sampleIntervalMs))
    throw AnalysisError("The sample interval must be a whole number of ms, at least 1 ms");
}

// The traces without their mean: RAYFAN's files add 1.0 to every sample,
// and a constant is perfectly coherent at every velocity.
std::vector<std::vector<float>> withoutMean(const Gather& g) {
  // Works on a copy. The mean is summed in double to keep float rounding down on long traces, e.g.
  // samples 1, 2, 3 have mean 2 and become -1, 0, 1.
  std::vector<std::vector<float>> out = g.traces;
  for (auto& t : out) {
    double sum = 0;
    for (float v : t) sum += v;
    const float mean = static_cast<float>(sum / static_cast<double>(t.size()));
    for (float& v : t) v -= mean;
  }
  return out;
}

// The NMO-corrected sums at one trial velocity: for every output sample the
// sum, the sum of squares and the number of traces that contributed.
struct NmoSums {
  // All three vectors are indexed by output sample; one NmoSums is reused for every velocity, and
  // nmoSums resets it with assign.
  std::vector<double> sum, sumSq;
  std::vector<int> count;
};

// For output time t0 = j*dt, a trace of offset x is read at t = sqrt(t0² + (x/v)²), linearly
// interpolated between samples k and k+1. Example: dt 0.004 s, x 1000 m, v 2000 m/s gives x/v =
// 0.5; at j = 250, t0 = 1.0, t = 1.118 s, p = 279.5, so k = 279, f = 0.5, and a is halfway between
// samples 279 and 280.
void nmoSums(const std::vector<std::vector<float>>& traces, const std::vector<double>& offsets,
             double dt, double velocity, double stretchLimit, NmoSums& s) {
  const int ns = static_cast<int>(traces[0].size());
  s.sum.assign(ns, 0);
  s.sumSq.assign(ns, 0);
  s.count.assign(ns, 0);
  const double limit2 = stretchLimit * stretchLimit;
  for (std::size_t i = 0; i < traces.size(); ++i) {
    const float* x = traces[i].data();
    const double xv = offsets[i] / velocity, xv2 = xv * xv;
    for (int j = 0; j < ns; ++j) {
      const double t0 = j * dt, t0sq = t0 * t0, t2 = t0sq + xv2;
      // Stretch t / t0 beyond the limit: the sample is left out.
      if (t2 > limit2 * t0sq && xv2 > 0) continue;
      const double p = std::sqrt(t2) / dt;
      const int k = static_cast<int>(p);
      // For a fixed trace t grows with j, so once k+1 falls past the last sample no later j can
      // interpolate either.
      if (k >= ns - 1) break;  // later samples lie later still
      const double f = p - k;
      const double a = x[k] + f * (x[k + 1] - x[k]);
      s.sum[j] += a;
      s.sumSq[j] += a * a;
      ++s.count[j];
    }
  }
}

// Besides the shared trace checks, the offsets must pair one-to-one with the traces, there must be
// two traces or more, and the offsets must not all be equal.
void checkGatherForVelocities(const Gather& g) {
  checkTraces(g, "gather");
  if (g.offsets.size() != g.traces.size())
    throw AnalysisError("Every trace needs its offset");
  if (g.traces.size() < 2) throw AnalysisError("A velocity spectrum needs a gather of 2 traces or more");
  const auto [lo, hi] = std::minmax_element(g.offsets.begin(), g.offsets.end());
  if (*lo == *hi)
    throw AnalysisError(
        "All traces have the same offset: a velocity spectrum needs a CMP gather whose trace "
        "headers give the source-receiver offsets");
}

}  // namespace

// Semblance window rule, e.g. at 4 ms with 1001 samples (4000 ms): the window must be 8 to 2000
// ms. The negated tests also reject NaN windows and stretch limits; the window is not checked for
// raw stacks.
void checkVelocityOptions(const VelocityOptions& o, const Gather& g) {
  if (o.vmin < MinVelocity || o.vmax > MaxVelocity)
    throw AnalysisError("Velocities must lie between " + std::to_string(MinVelocity) + " and " +
                        std::to_string(MaxVelocity) + " m/s");
  if (o.vmin >= o.vmax)
    throw AnalysisError("The velocity range is out of order: the start velocity (" +
                        std::to_string(o.vmin) + " m/s) must be below the stop velocity (" +
                        std::to_string(o.vmax) + " m/s)");
  checkGatherForVelocities(g);
  const double lengthMs = g.sampleIntervalMs * (g.samples() - 1);
  if (!o.rawStack && (!(o.windowMs >= 2 * g.sampleIntervalMs) || o.windowMs > lengthMs / 2))
    throw AnalysisError("The semblance window must be from " + suite::shortest(2 * g.sampleIntervalMs) +
                        " ms (two samples) to " + suite::shortest(std::floor(lengthMs / 2)) +
                        " ms (half the trace length)");
  if (!(o.stretchLimit > 1)) throw AnalysisError("The stretch limit must be above 1");
}

// Steps of VelocityStep from vmin while not above vmax, so vmax itself appears only when vmax -
// vmin is a multiple of 25; the defaults 1500..4500 give 121 velocities.
std::vector<int> trialVelocities(const VelocityOptions& o) {
  std::vector<int> v;
  for (int x = o.vmin; x <= o.vmax; x += VelocityStep) v.push_back(x);
  return v;
}

// Semblance at sample j is the windowed sum of (Σa)² over the windowed sum of N·Σa², which lies in
// 0..1 since (Σa)² ≤ N·Σa². Example: a 40 ms window at 4 ms gives half = 5, an 11-sample window;
// 48 traces need 6 live traces, 2 traces need both.
std::vector<std::vector<float>> semblanceSpectrum(const Gather& g, const VelocityOptions& o,
                                                  const Progress& progress) {
  checkVelocityOptions(o, g);
  const auto traces = withoutMean(g);
  const int ns = g.samples();
  const double dt = g.sampleIntervalMs / 1000;
  const int half = std::max(1, static_cast<int>(Round(o.windowMs / g.sampleIntervalMs / 2)));
  const int n = static_cast<int>(traces.size());
  const int minLive = std::min(n, std::max(MinLiveTraces, n / 8));
  const std::vector<int> velocities = trialVelocities(o);
  std::vector<std::vector<float>> out;
  out.reserve(velocities.size());
  NmoSums s;
  // num[0] and den[0] stay 0 from construction; each velocity rewrites entries 1..ns, so one
  // window sum is a single subtraction.
  std::vector<double> num(ns + 1), den(ns + 1);  // running sums, num[j] = sum over 0..j-1
  for (std::size_t iv = 0; iv < velocities.size(); ++iv) {
    nmoSums(traces, g.offsets, dt, velocities[iv], o.stretchLimit, s);
    for (int j = 0; j < ns; ++j) {
      // A sample with too few contributing traces adds nothing to either sum, so it cannot show as
      // coherence on its own.
      const bool live = s.count[j] >= minLive;
      num[j + 1] = num[j] + (live ? s.sum[j] * s.sum[j] : 0);
      den[j + 1] = den[j] + (live ? s.count[j] * s.sumSq[j] : 0);
    }
    std::vector<float> trace(ns);
    for (int j = 0; j < ns; ++j) {
      // The window is clipped at the trace ends: with half = 5, j = 0 spans samples 0..5 (a = 0, b
      // = 6).
      const int a = std::max(0, j - half), b = std::min(ns, j + half + 1);
      const double d = den[b] - den[a];
      // A relative floor keeps rounding noise of empty stretches from
      // showing as coherence.
      trace[j] = d > 1e-12 * den[ns] && d > 0 ? static_cast<float>((num[b] - num[a]) / d) : 0.0f;
    }
    out.push_back(std::move(trace));
    report(progress, static_cast<double>(iv + 1) / velocities.size());
  }
  return out;
}

// The mean of the NMO-corrected samples that contributed, 0 where none did; unlike semblance there
// is no window and no minimum trace count.
std::vector<std::vector<float>> rawStackSpectrum(const Gather& g, const VelocityOptions& o,
                                                 const Progress& progress) {
  checkVelocityOptions(o, g);
  const auto traces = withoutMean(g);
  const int ns = g.samples();
  const double dt = g.sampleIntervalMs / 1000;
  const std::vector<int> velocities = trialVelocities(o);
  std::vector<std::vector<float>> out;
  NmoSums s;
  for (std::size_t iv = 0; iv < velocities.size(); ++iv) {
    nmoSums(traces, g.offsets, dt, velocities[iv], o.stretchLimit, s);
    std::vector<float> trace(ns);
    for (int j = 0; j < ns; ++j)
      trace[j] = s.count[j] > 0 ? static_cast<float>(s.sum[j] / s.count[j]) : 0.0f;
    out.push_back(std::move(trace));
    report(progress, static_cast<double>(iv + 1) / velocities.size());
  }
  return out;
}

// Semblance is turned into per cent and its peak found before sample 0 is overwritten. Example: a
// peak of 0.634 becomes 63.4, giving contour 63, and every trace's first sample becomes -63. Raw
// stacks keep their values and the level text "n/a".
SpectrumFile velocitySpectrumFile(const Gather& g, const VelocityOptions& o,
                                  const std::string& gatherStem, const Progress& progress) {
  SpectrumFile f;
  const std::vector<int> v = trialVelocities(o);
  f.traces = o.rawStack ? rawStackSpectrum(g, o, progress) : semblanceSpectrum(g, o, progress);
  suite::SuiteSegyHeader& h = f.header;
  std::string level = "n/a";
  if (!o.rawStack) {
    double peak = 0;
    for (auto& t : f.traces)
      for (float& x : t) {
        x *= 100;
        peak = std::max(peak, static_cast<double>(x));
      }
    // At least 1, so even a spectrum with no coherence gets a non-zero contour level.
    const int contour = static_cast<int>(std::max<long long>(1, Round(peak)));
    level = std::to_string(contour);
    for (auto& t : f.traces) t[0] = static_cast<float>(-contour);
  }
  // PLOTWIN reads: line 2 characters 5-29 (and 21: blank for semblance,
  // a letter for raw stacks), line 3 characters 5-8 and 13-16, line 4
  // characters 5-7, line 5 characters 5-28.
  h.lines[0] = "C01 VELOCITY SPECTRUM: " + gatherStem;
  h.lines[1] = o.rawStack ? "C02 Constant-velocity stacks" : "C02 Semblance of NMO stacks";
  h.lines[2] = "C03 " + std::to_string(v.front()) + " to " + std::to_string(v.back()) +
               " m/s, one trace every " + std::to_string(VelocityStep) + " m/s";
  h.lines[3] = "C04 " + pad(level, 3) +
               (o.rawStack ? " (no colour contour level for raw stacks)"
                           : " = Colour contour level (largest semblance, %)");
  h.lines[4] = "C05 " + pad(o.rawStack ? "Stacks after NMO" : "Window " + suite::shortest(o.windowMs) + " ms", 24) +
               " NMO stretch limit " + suite::shortest(o.stretchLimit);
  // The interval is stored in whole microseconds: 4 ms becomes 4000.
  h.sampleIntervalUs = static_cast<int>(Round(g.sampleIntervalMs * 1000));
  h.samplesPerTrace = g.samples();
  // The trace spacing is the velocity step, so trace numbers read as velocities.
  h.traceInterval = VelocityStep;
  h.traceText = "Trial velocity " + std::to_string(v.front()) + " m/s + " +
                std::to_string(VelocityStep) + " m/s per trace after the first";
  return f;
}

// ---- Band-split sections ----

const char* kindWord(SpectrumKind k) {
  // The return after the switch covers values outside the three enumerators.
  switch (k) {
    case SpectrumKind::Amplitude: return "AMPLITUDE";
    case SpectrumKind::Power: return "POWER";
    case SpectrumKind::Phase: return "PHASE";
  }
  return "";
}

int nyquistHz(double sampleIntervalMs) {
  // Floor of 500 / interval in ms, e.g. 4 ms gives 125 Hz and 3 ms gives 166 Hz; the 1e-9 keeps a
  // quotient rounded just below a whole number from losing a hertz.
  return static_cast<int>(std::floor(500.0 / sampleIntervalMs + 1e-9));
}

namespace {

// Three periods, at least 5 samples, an odd number so that it centres.
int windowSamples(int frequencyHz, double sampleIntervalMs) {
  // 3000 / (f·dt) is three periods in samples; n | 1 sets the low bit, so an even count grows by
  // one. Example: 30 Hz at 4 ms gives 25 samples, and 125 Hz at 4 ms gives 6, then 7.
  const long long n = Round(3000.0 / (frequencyHz * sampleIntervalMs));
  return static_cast<int>(std::max<long long>(5, n | 1));
}

float valueOf(std::complex<double> z, double amplitudeScale, SpectrumKind kind) {
  // Phase comes from arg in degrees; where the scaled amplitude is exactly 0 it is reported as 0.
  const double a = std::abs(z) * amplitudeScale;
  switch (kind) {
    case SpectrumKind::Amplitude: return static_cast<float>(a);
    case SpectrumKind::Power: return static_cast<float>(a * a);
    case SpectrumKind::Phase:
      return a == 0 ? 0.0f : static_cast<float>(std::arg(z) * 180 / std::numbers::pi);
  }
  return 0;
}

}  // namespace

// A direct Fourier sum evaluated at each whole hertz, not an FFT, since whole hertz need not fall
// on the trace's DFT bins; the cost is n times (top + 1). At 4 ms and 10 Hz the phase step w is
// about 0.251 rad per sample.
std::vector<float> traceSpectrum(const std::vector<float>& trace, double sampleIntervalMs,
                                 SpectrumKind kind) {
  const int n = static_cast<int>(trace.size());
  const int top = nyquistHz(sampleIntervalMs);
  const double dt = sampleIntervalMs / 1000;
  std::vector<float> out(top + 1);
  for (int f = 0; f <= top; ++f) {
    const double w = 2 * std::numbers::pi * f * dt;
    std::complex<double> sum = 0;
    // Sum in blocks with an exact phasor at the start of each, so the
    // rotation's rounding never builds up.
    constexpr int Block = 64;
    const std::complex<double> step = std::polar(1.0, -w);
    // Each 64-sample block restarts from a freshly computed phasor, so only up to 63 successive
    // multiplications ever accumulate error.
    for (int b = 0; b < n; b += Block) {
      std::complex<double> ph = std::polar(1.0, -w * b);
      const int e = std::min(n, b + Block);
      for (int k = b; k < e; ++k) {
        sum += static_cast<double>(trace[k]) * ph;
        ph *= step;
      }
    }
    // A sine of amplitude A shows A; 0 Hz (and exactly Nyquist) the mean.
    const bool edge = f == 0 || std::abs(f * dt - 0.5) < 1e-12;
    out[f] = valueOf(sum, (edge ? 1.0 : 2.0) / n, kind);
  }
  return out;
}

// For each centre sample c, a Hann-weighted window of samples is multiplied by e^{-iw(k-half)}, so
// the phase is relative to the centre. Dividing by the weights actually used keeps the scaling
// right where the window is cut at the trace ends.
std::vector<float> singleFrequencyTrace(const std::vector<float>& trace,
                                        double sampleIntervalMs, int frequencyHz,
                                        SpectrumKind kind) {
  const int n = static_cast<int>(trace.size());
  const double dt = sampleIntervalMs / 1000;
  const double w = 2 * std::numbers::pi * frequencyHz * dt;
  const int len = windowSamples(frequencyHz, sampleIntervalMs);
  const int half = len / 2;
  std::vector<double> weight(len);
  for (int k = 0; k < len; ++k)
    weight[k] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (k + 1) / (len + 1));
  std::vector<std::complex<double>> phasor(len);
  for (int k = 0; k < len; ++k) phasor[k] = weight[k] * std::polar(1.0, -w * (k - half));
  std::vector<float> out(n);
  for (int c = 0; c < n; ++c) {
    std::complex<double> sum = 0;
    double wsum = 0;
    // Near the ends the window is cut: with len 25 (half 12), c = 0 covers samples 0..12 and
    // weight indices 12..24.
    const int a = std::max(0, c - half), b = std::min(n - 1, c + half);
    for (int j = a; j <= b; ++j) {
      const int k = j - c + half;
      sum += static_cast<double>(trace[j]) * phasor[k];
      wsum += weight[k];
    }
    out[c] = valueOf(sum, 2 / wsum, kind);
  }
  return out;
}

namespace {

std::string kindLine(SpectrumKind kind) {
  switch (kind) {
    case SpectrumKind::Amplitude: return "Amplitude: a sine of amplitude A shows A";
    case SpectrumKind::Power: return "Power: the amplitude squared";
    case SpectrumKind::Phase: return "Phase in degrees, -180 to 180";
  }
  return "";
}

}  // namespace

// Each output trace has top + 1 samples, sample k being k Hz; the section is refused above
// MaxOutputTraces before any spectrum is computed.
SpectrumFile spectraFile(const Gather& g, SpectrumKind kind, const std::string& sectionStem,
                         int traceInterval, const Progress& progress) {
  checkTraces(g, "section");
  if (g.traces.size() > static_cast<std::size_t>(MaxOutputTraces))
    throw AnalysisError("The section has " + std::to_string(g.traces.size()) +
                        " traces, more than the " + std::to_string(MaxOutputTraces) +
                        " PLOTWIN can show");
  SpectrumFile f;
  const int top = nyquistHz(g.sampleIntervalMs);
  for (std::size_t i = 0; i < g.traces.size(); ++i) {
    f.traces.push_back(traceSpectrum(g.traces[i], g.sampleIntervalMs, kind));
    report(progress, static_cast<double>(i + 1) / g.traces.size());
  }
  suite::SuiteSegyHeader& h = f.header;
  // PLOTWIN reads characters 16-17 of line 1: "AM", "PO" or "PH".
  h.lines[0] = std::string("C01 SPECTRA OF ") + kindWord(kind) + ": " + sectionStem;
  h.lines[1] = "C02 The spectrum of every trace of " + sectionStem;
  h.lines[2] = "C03 Sample k is the frequency k Hz: 0 to " + std::to_string(top) + " Hz (Nyquist)";
  h.lines[3] = "C04 Traces of " + std::to_string(g.samples()) + " samples of " +
               suite::shortest(g.sampleIntervalMs) + " ms";
  h.lines[4] = "C05 " + kindLine(kind);
  h.sampleIntervalUs = 1000;  // 1 Hz, read as a whole number
  h.samplesPerTrace = top + 1;
  h.traceInterval = traceInterval;
  h.traceText = "The spectrum of the trace of the same number in " + sectionStem;
  return f;
}

// The frequency is checked against this interval's Nyquist frequency before the trace count. The
// header's window length is len·dt rounded, e.g. 25 samples at 4 ms gives 100 ms.
SpectrumFile singleFrequencyFile(const Gather& g, SpectrumKind kind, int frequencyHz,
                                 const std::string& sectionStem, int traceInterval,
                                 const Progress& progress) {
  checkTraces(g, "section");
  const int top = nyquistHz(g.sampleIntervalMs);
  if (frequencyHz < 1 || frequencyHz > top)
    throw AnalysisError("The frequency must be from 1 Hz to " + std::to_string(top) +
                        " Hz, the Nyquist frequency of a " + suite::shortest(g.sampleIntervalMs) +
                        " ms sample interval");
  if (g.traces.size() > static_cast<std::size_t>(MaxOutputTraces))
    throw AnalysisError("The section has " + std::to_string(g.traces.size()) +
                        " traces, more than the " + std::to_string(MaxOutputTraces) +
                        " PLOTWIN can show");
  SpectrumFile f;
  for (std::size_t i = 0; i < g.traces.size(); ++i) {
    f.traces.push_back(singleFrequencyTrace(g.traces[i], g.sampleIntervalMs, frequencyHz, kind));
    report(progress, static_cast<double>(i + 1) / g.traces.size());
  }
  const int windowMs = static_cast<int>(
      Round(windowSamples(frequencyHz, g.sampleIntervalMs) * g.sampleIntervalMs));
  suite::SuiteSegyHeader& h = f.header;
  // PLOTWIN reads characters 14-15 of line 1 ("AM", "PO", "PH") and the
  // frequency from characters 29-32.
  h.lines[0] = "C01 SPECTRAL " + pad(kindWord(kind), 9) + " AT F=" +
               pad(std::to_string(frequencyHz), 4) + " Hz: " + sectionStem;
  h.lines[1] = "C02 The " + std::to_string(frequencyHz) + " Hz component of every trace of " +
               sectionStem + " along time";
  h.lines[2] = "C03 Hann window of " + std::to_string(windowMs) + " ms (three periods)";
  h.lines[3] = "C04 Traces of " + std::to_string(g.samples()) + " samples of " +
               suite::shortest(g.sampleIntervalMs) + " ms";
  h.lines[4] = "C05 " + kindLine(kind);
  h.sampleIntervalUs = static_cast<int>(Round(g.sampleIntervalMs * 1000));
  h.samplesPerTrace = g.samples();
  h.traceInterval = traceInterval;
  h.traceText = "The " + std::to_string(frequencyHz) + " Hz component of the trace of the same number";
  return f;
}

// Hands the header and traces to the suite's SEG-Y writer unchanged.
void writeSpectrumFile(const std::string& path, const SpectrumFile& f) {
  suite::writeSuiteSegy(path, f.header, f.traces);
}

}  // namespace analysis
