// Loading the displayed traces into the TraceStore, with the gain control.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/segy_layout.h"
#include "plotwin/segy_raw.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

using suite::Round;
namespace layout = suite::segy;

std::string nonFiniteSamplesMessage(long long count) {
  return std::to_string(count) + (count == 1 ? " sample is" : " samples are") +
         " not a number (NaN or infinite) in this file and shown as 0";
}

void applyAgc(float* x, int ns, const AgcParameters& agc) {
  if (agc.percent <= 0 || ns < 1) return;
  const int w = agc.window < 1 ? 1 : agc.window;
  const int h = (w - 1) / 2;
  const double f = agc.percent / 100.0;
  // Prefix sums of |x| make every window O(1).
  std::vector<double> prefix(ns + 1, 0.0);
  for (int k = 1; k <= ns; ++k) prefix[k] = prefix[k - 1] + std::fabs(x[k]);
  auto meanAround = [&](int k) {
    double sum = prefix[k + h] - prefix[k - h - 1];
    if (sum == 0) sum = 1;
    return sum / w;
  };
  std::vector<double> gain(ns + 1);
  const int firstFull = h + 1, lastFull = ns - h;
  if (firstFull <= lastFull) {
    for (int k = firstFull; k <= lastFull; ++k) gain[k] = agc.level / meanAround(k);
    // Where the window does not fit, the nearest whole window sets the gain.
    for (int k = 1; k < firstFull; ++k) gain[k] = gain[firstFull];
    for (int k = lastFull + 1; k <= ns; ++k) gain[k] = gain[lastFull];
  } else {
    double sum = prefix[ns];
    if (sum == 0) sum = 1;
    double g = agc.level / (sum / ns);
    for (int k = 1; k <= ns; ++k) gain[k] = g;
  }
  for (int k = 1; k <= ns; ++k) {
    double v = x[k];
    // nearbyint is Round kept as a real: huge amplitudes stay whole numbers,
    // and a gain that lifts one beyond 32 bits stops at the largest float.
    constexpr double top = std::numeric_limits<float>::max();
    x[k] = static_cast<float>(std::clamp(std::nearbyint(f * (v * gain[k]) + (1 - f) * v), -top, top));
  }
}

namespace {
// Converts n samples; those that are not finite (NaN, infinities, IBM values
// beyond the 32-bit range) become 0 and are counted, since one of them would
// turn AGC, the scaling and the exported trace into nonsense.
long long convert(const OpenedSegy& segy, const std::uint8_t* bytes, float* out, int n) {
  switch (segy.sampleFormat) {
    case SampleFormat::IbmBigEndian: convertIbmSamples(bytes, out, n); break;
    case SampleFormat::IeeeBigEndian: convertIeeeBigEndianSamples(bytes, out, n); break;
    case SampleFormat::IeeeLittleEndian: convertIeeeLittleEndianSamples(bytes, out, n); break;
  }
  long long replaced = 0;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(out[i])) {
      out[i] = 0.0f;
      ++replaced;
    }
  return replaced;
}
}  // namespace

long long loadTraces(const OpenedSegy& segy, const LoadRequest& request, TraceStore& store,
                     ReferenceLevels& ref, const std::function<void()>& everyTenthTrace) {
  BinaryFile file(segy.path);
  long long replaced = 0;
  const int ns = segy.sampleCount;
  const long long length = segy.traceLength;
  std::vector<std::uint8_t> buffer;

  if (request.measureReference && segy.traceCount >= 1) {
    const int r = segy.traceCount > 15 ? 16 : static_cast<int>(segy.traceCount);
    buffer.resize(4 * static_cast<std::size_t>(ns));
    file.read(layout::firstSampleByte(r, length) - 1, buffer.data(), buffer.size());
    float* s = store.slot(r);
    convert(segy, buffer.data(), s + 1, ns);  // counted where it is shown
    double sum = 0, peak = 0;
    for (int k = 1; k <= ns; ++k) {
      double a = std::fabs(s[k]);
      sum += a;
      if (a > peak) peak = a;
    }
    ref.meanAbs = ns > 0 ? sum / ns : 0;
    ref.maxAbs = peak;
  }

  AgcParameters agc{request.agcPercent, request.agcWindow, 2 * ref.meanAbs};
  const int start = request.startTrace;
  int count = request.traceCount;
  if (count > segy.traceCount - start + 1) count = static_cast<int>(segy.traceCount - start + 1);
  if (count > MaxTraces) count = MaxTraces;
  if (count < 1 || start < 1) return replaced;
  // The traces lie one after another: read a run of them at a time into one
  // buffer that stays in the cache, the whole range checked first so that a
  // file cut short changes nothing.
  const long long first = layout::traceHeaderByte(start, length, 1) - 1;
  if (first + static_cast<long long>(count) * length > file.size()) throw suite::ioError(100);
  constexpr long long RunBytes = 1 << 20;
  const int perRun = static_cast<int>(std::max(1LL, RunBytes / length));
  for (int p0 = 1; p0 <= count; p0 += perRun) {
    const int n = std::min(perRun, count - p0 + 1);
    buffer.resize(static_cast<std::size_t>(n) * length);
    file.read(first + (p0 - 1) * length, buffer.data(), buffer.size());
    for (int p = p0; p < p0 + n; ++p) {
      float* s = store.slot(p);
      replaced += convert(segy, buffer.data() + (p - p0) * length + layout::TraceHeaderBytes, s + 1, ns);
      applyAgc(s, ns, agc);
      if (p % 10 == 0 && everyTenthTrace) everyTenthTrace();
    }
  }
  return replaced;
}

}  // namespace plotwin
