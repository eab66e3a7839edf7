#include "rayfan/gather.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/suite_segy.h"
#include "common/run_time_error.h"
#include "rayfan/earth_model.h"

namespace rayfan {

std::vector<std::vector<float>> spikeTraces(const std::vector<PathRow>& rows, int lastTrace,
                                            int recordLength) {
  std::vector<std::vector<float>> traces(lastTrace + 1,
                                         std::vector<float>(recordLength + 1, 0.0f));
  for (std::size_t e = 1; e < rows.size(); ++e) {
    const PathRow& row = rows[e];
    for (int k = 0; k <= lastTrace && k < static_cast<int>(row.times.size()); ++k) {
      if (!reaches(row.times[k])) continue;
      // The first 1-ms sample after the event's time.
      long long s = suite::Round(milliseconds(row.times[k])) + 1;
      if (s >= 1 && s <= recordLength) traces[k][s] += row.amplitude;
    }
  }
  return traces;
}

void addNoise(std::vector<std::vector<float>>& traces, double averageRc, double noisePercent,
              suite::UniformRandom& random) {
  const double level = averageRc * noisePercent / 700;
  for (auto& trace : traces)
    for (float& x : trace) x = static_cast<float>(x + (2 * random.next() - 1) * level);
}

std::vector<float> outputTrace(const std::vector<float>& spikes, int recordLength,
                               const GatherWavelet& wavelet) {
  const auto& w = wavelet.samples;
  const int L = static_cast<int>(w.size());
  const int t0 = wavelet.firstSample;  // <= 0: the wavelet starts before time zero
  // Shifted by the wavelet's start (its time zero lands on the event) and
  // scaled; only every fourth 1-ms sample is kept, so only those are
  // convolved. Each sum runs over the spikes in rising order, skipping empty
  // ones, exactly as a full convolution would add them.
  const int end = recordLength + L - 2 + t0;  // the last sample of the shifted range
  std::vector<float> out(OutputSamples, 0.0f);
  for (int q = 0; q < OutputSamples && 4 * q <= end; ++q) {
    const int n = 4 * q - t0;  // the convolution's sample
    const int lo = std::max(0, n - L + 1), hi = std::min(n, recordLength - 1);
    float sum = 0.0f;
    for (int i = lo; i <= hi; ++i) {
      const float a = spikes[i];
      if (a == 0) continue;
      sum += a * w[n - i];
    }
    out[q] = 10 * sum;
  }
  return out;
}

void muteTrace(std::vector<float>& out, suite::UniformRandom& random) {
  for (float& x : out) x = static_cast<float>((2 * random.next() - 1) * 100);
}

void writeGather(const GatherOutput& files, const GatherParameters& p,
                 const std::vector<PathRow>& rows, int recordLength, double averageRc,
                 const GatherWavelet& wavelet, suite::UniformRandom& random,
                 const std::function<void(int)>& progress) {
  const int K = p.traceCount - 1;
  suite::GatherFileWriter gather(files.gatherPath, p.title, K, p.interval, OutputIntervalMs);

  auto spikes = spikeTraces(rows, K, recordLength);
  if (p.noiseOn) addNoise(spikes, averageRc, p.noise, random);

  suite::SuiteSegyWriter segy(files.segyPath,
                              suite::rayfanHeader(files.modelStem, files.waveletPath,
                                                  p.interval, p.noise, p.muted));
  for (int k = 0; k <= K; ++k) {
    std::vector<float> out = outputTrace(spikes[k], recordLength, wavelet);
    if (k < p.muted) muteTrace(out, random);
    gather.addTrace(out, 1.0);
    segy.addTrace(out);
    if (progress) progress(k);
  }
  segy.close();
  gather.close();
}

}  // namespace rayfan
