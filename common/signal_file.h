// The signal file: one sampled signal as text. Line 1 the title, line 2 the
// sample interval (ms, integer), line 3 the sample count and the first
// sample's time (ms), then one value per line. Three programs write it, each
// in its own number format; three read it as a wavelet, each with its own
// interval rule, capacity and rescaling.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/load_report.h"

namespace suite {

// ---- Writing (file created anew; failures throw the run time's ioError) ----

// WAVEBENCH: line 3 is the count, three blanks and firstIndex * interval;
// values with 2 decimals, the last without a line end.
void writeWavebenchSignal(const std::string& path, const std::string& title, int intervalMs,
                          int firstIndex, std::span<const float> samples);
void writeWavebenchSignal(const std::string& path, const std::string& title, int intervalMs,
                          int firstIndex, std::span<const double> samples);

// PLOTWIN's "onetrace.sig": title "One trace saved from PLOTWIN", line 3 the
// count, three blanks and "0"; values with 2 decimals (7 significant
// digits), the last without a line end.
void writePlotwinTrace(const std::string& path, int intervalMs, std::span<const float> samples);

// LOGTIE: title cut to 80 characters; line 3 the count in 4 characters and
// the first-sample time in 5 (with a blank before it when it fills the 5);
// values in the 23-character scientific form; every line ended.
void writeLogtieSignal(const std::string& path, const std::string& title, int intervalMs,
                       int firstTimeMs, std::span<const float> samples);

// ---- Reading a wavelet ----

// What differs between the readers.
struct WaveletRules {
  enum class Check { AfterInterval, AfterSamples };
  int requiredInterval = 1;       // ms
  std::string intervalMessage;    // shown (returned) when the interval differs
  Check check = Check::AfterInterval;
  int capacity = 0;               // most samples held
  bool roundedDivisor = true;     // divide by Round(max |x|) (else by max |x|)
};

// "Wavelet's sample interval must be 1 ms: please check data"; 200 samples.
WaveletRules geocastWaveletRules();
// "The wavelet's sample interval must be 1.  Please load another wavelet",
// checked after the samples (an interval <= 0 at once); 2501 samples.
WaveletRules rayfanWaveletRules();
// Interval must equal the reflectivity's two-way interval:
// "Wavelet's sample interval differs from RC series: please check data";
// 4001 samples; divided by the exact peak.
WaveletRules logtieWaveletRules(int rcIntervalMs);

struct Wavelet {
  std::string title;            // first 80 characters of line 1
  int intervalMs = 0;
  int firstSample = 0;          // first-sample time in samples (t0 div interval)
  std::vector<float> samples;   // rescaled so the largest magnitude is 1000
};

struct WaveletResult {
  std::optional<Wavelet> wavelet;  // set when loaded
  std::string refusal;             // the message to show when not loaded
};

// Reads a wavelet under the program's rules. A file ending before its
// announced count calls `message` with "Unexpected end of file encountered: "
// + count + " samples read, but OK to continue" and loading goes on. A
// wrong interval, more samples than the capacity, or samples that cannot be
// rescaled (all zero, or all below 0.5 with a rounded divisor) refuse the
// file: the result holds the message and no wavelet. A file that cannot be
// opened or a field that is not a number throws RunTimeError (ioError,
// "Invalid numeric input").
WaveletResult readWavelet(const std::string& path, const WaveletRules& rules,
                          const std::function<void(const std::string&)>& message);
// The same from text in memory (tests).
WaveletResult readWaveletText(std::string text, const WaveletRules& rules,
                              const std::function<void(const std::string&)>& message);

// The same as the suite's one load report: the end-of-file message said
// along the way, a refusal's reason last.
Loaded<Wavelet> loadWavelet(const std::string& path, const WaveletRules& rules);
Loaded<Wavelet> loadWaveletText(std::string text, const WaveletRules& rules);

}  // namespace suite
