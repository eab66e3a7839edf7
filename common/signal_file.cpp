/*
 * Writes a sampled signal as text in each program's number format, and reads one back as a wavelet
 * under per-program rules. All three writers go through writeSignal, which writes the title,
 * interval and count line first and then one formatted value per line. Reading runs through
 * readWaveletFrom on a TextReader opened from a file or from memory. It checks the interval, reads
 * up to the announced count and rescales by the peak. The load functions wrap that reader so its
 * end-of-file message and any refusal land in one report, with the refusal after the message.
 */
#include "common/signal_file.h"

#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace suite {

namespace {

// Each value is checked just before it is written, so a non-finite sample throws before its own
// line is written and before close() is reached. Only the last value is affected by lastLineEnded;
// for an empty span the three header lines, each ended, are all that is written.
template <typename T, typename Format>
void writeSignal(const std::string& path, const std::string& title, const std::string& interval,
                 const std::string& countLine, std::span<const T> samples, Format format,
                 bool lastLineEnded) {
  TextWriter w(path);
  w.line(title);
  w.line(interval);
  w.line(countLine);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // NAN or INF would be written as a value no reader takes back.
    if (!std::isfinite(samples[i])) throw invalidFloatingPointOperation();
    const std::string text = format(samples[i]);
    if (i + 1 == samples.size() && !lastLineEnded)
      w.write(text);
    else
      w.line(text);
  }
  w.close();
}

// Count, three blanks, time: 3 samples starting at -8 ms give "3   -8".
std::string countLine(std::size_t count, long long firstTimeMs) {
  return std::to_string(count) + "   " + std::to_string(firstTimeMs);
}

template <typename T>
void writeWavebench(const std::string& path, const std::string& title, int intervalMs,
                    int firstIndex, std::span<const T> samples) {
  // The first time is firstIndex * interval in 64-bit arithmetic, so index -2 at 4 ms writes -8
  // and a large index cannot overflow int; float and double spans alike are formatted through a
  // double with 2 decimals.
  writeSignal(path, title, std::to_string(intervalMs),
              countLine(samples.size(), static_cast<long long>(firstIndex) * intervalMs), samples,
              [](double v) { return fixed(v, 2); }, false);
}

}  // namespace

void writeWavebenchSignal(const std::string& path, const std::string& title, int intervalMs,
                          int firstIndex, std::span<const float> samples) {
  writeWavebench(path, title, intervalMs, firstIndex, samples);
}

void writeWavebenchSignal(const std::string& path, const std::string& title, int intervalMs,
                          int firstIndex, std::span<const double> samples) {
  writeWavebench(path, title, intervalMs, firstIndex, samples);
}

void writePlotwinTrace(const std::string& path, int intervalMs, std::span<const float> samples) {
  writeSignal(path, "One trace saved from PLOTWIN", std::to_string(intervalMs),
              countLine(samples.size(), 0), samples,
              [](float v) { return fixedSignificant(v, 2, 7); }, false);
}

void writeLogtieSignal(const std::string& path, const std::string& title, int intervalMs,
                       int firstTimeMs, std::span<const float> samples) {
  // The time's field supplies the only blank between the two numbers; a
  // time that fills it (below -999 or above 9999 ms) gets one of its own so
  // the line still reads as two numbers.
  std::string time = rightAligned(firstTimeMs, 5);
  if (time[0] != ' ') time.insert(0, 1, ' ');
  // For 12 samples starting at 40 ms the count line is "  12   40"; only this writer ends the last
  // value's line.
  writeSignal(path, title.substr(0, 80), std::to_string(intervalMs),
              rightAligned(static_cast<long long>(samples.size()), 4) + time, samples,
              [](float v) { return scientific23(v); }, true);
}

// Fields in declaration order: required interval, message, when the interval is checked, capacity,
// and whether the divisor is rounded.
WaveletRules geocastWaveletRules() {
  return {1, "Wavelet's sample interval must be 1 ms: please check data",
          WaveletRules::Check::AfterInterval, 200, true};
}

WaveletRules rayfanWaveletRules() {
  return {1, "The wavelet's sample interval must be 1.  Please load another wavelet",
          WaveletRules::Check::AfterSamples, 2501, true};
}

// The required interval comes from the caller rather than being 1, and the divisor is the exact
// peak, so the largest magnitude becomes exactly 1000.
WaveletRules logtieWaveletRules(int rcIntervalMs) {
  return {rcIntervalMs, "Wavelet's sample interval differs from RC series: please check data",
          WaveletRules::Check::AfterInterval, 4001, false};
}

namespace {

WaveletResult refuse(std::string message) { return {std::nullopt, std::move(message)}; }

// Fields are read in a fixed order: title line, interval line, count and first time on one line,
// then one value per line; skipLine after each means anything after a number on its line is
// ignored.
WaveletResult readWaveletFrom(TextReader& r, const WaveletRules& rules,
                              const std::function<void(const std::string&)>& message) {
  Wavelet w;
  w.title = r.readLine(80);
  w.intervalMs = r.readInt();
  r.skipLine();
  // The interval divides the first-sample time below, so zero never passes.
  if (w.intervalMs == 0 ||
      (rules.check == WaveletRules::Check::AfterInterval && w.intervalMs != rules.requiredInterval) ||
      (rules.check == WaveletRules::Check::AfterSamples && w.intervalMs <= 0))
    return refuse(rules.intervalMessage);

  int n = r.readInt();
  const int t0 = r.readInt();
  r.skipLine();
  // Integer division truncates toward zero: t0 = -50 at 4 ms gives firstSample -12.
  w.firstSample = t0 / w.intervalMs;

  // A count of zero or less is never met: everything up to the end is read.
  int count = 0;
  // End of file is tested before capacity, so a file holding exactly capacity samples loads even
  // with no count, while one sample more refuses it. With capacity 200 and a count of 201, the
  // refusal comes as the 201st value is about to be read.
  while (n <= 0 || count != n) {
    if (r.seekEof()) {
      message(unexpectedEndOfFile(count));
      n = count;
      break;
    }
    if (count == rules.capacity)
      return refuse("The wavelet has more than " + std::to_string(rules.capacity) +
                    " samples: please load a shorter wavelet");
    w.samples.push_back(static_cast<float>(r.readReal()));
    r.skipLine();
    ++count;
  }

  // For AfterSamples a positive interval that differs is refused only here, so an end-of-file
  // message or a capacity refusal comes before it.
  if (rules.check == WaveletRules::Check::AfterSamples && w.intervalMs != rules.requiredInterval)
    return refuse(rules.intervalMessage);

  double peak = 0;
  for (float v : w.samples) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  if (peak == 0)
    return refuse("The wavelet has no sample other than zero: please load another wavelet");
  // nearbyint is Round kept as a real, so a peak of 1e20 divides as itself.
  const double divisor = rules.roundedDivisor ? std::nearbyint(peak) : peak;
  if (divisor == 0)
    return refuse("The wavelet's largest sample is below 0.5: please load another wavelet");
  // With a rounded divisor the largest magnitude becomes 1000 only when the peak is whole: a peak
  // of 2.6 divides by 3 and scales to about 866.7.
  for (float& v : w.samples) v = static_cast<float>(1000.0 * v / divisor);
  return {std::move(w), {}};
}

}  // namespace

WaveletResult readWavelet(const std::string& path, const WaveletRules& rules,
                          const std::function<void(const std::string&)>& message) {
  TextReader r = TextReader::open(path);
  return readWaveletFrom(r, rules, message);
}

WaveletResult readWaveletText(std::string text, const WaveletRules& rules,
                              const std::function<void(const std::string&)>& message) {
  TextReader r = TextReader::fromString(std::move(text));
  return readWaveletFrom(r, rules, message);
}

namespace {
Loaded<Wavelet> asLoaded(const std::function<WaveletResult(const Say&)>& read) {
  Loaded<Wavelet> out;
  // Reader messages are added to the report as they arrive, so the end-of-file message is already
  // there when a refusal is added after it.
  WaveletResult r = read([&out](const std::string& m) { out.report.say(m); });
  if (r.wavelet)
    out.value = std::move(r.wavelet);
  else
    out.report.refuse(r.refusal);
  return out;
}
}  // namespace

Loaded<Wavelet> loadWavelet(const std::string& path, const WaveletRules& rules) {
  return asLoaded([&](const Say& say) { return readWavelet(path, rules, say); });
}

Loaded<Wavelet> loadWaveletText(std::string text, const WaveletRules& rules) {
  // The text is moved into the reader inside the lambda; asLoaded calls it once, so the moved-from
  // string is not used again.
  return asLoaded([&](const Say& say) { return readWaveletText(std::move(text), rules, say); });
}

}  // namespace suite
