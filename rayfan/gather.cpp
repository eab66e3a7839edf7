#include "rayfan/gather.h"

#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/suite_segy.h"
#include "platform/run_time_error.h"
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
  const int convolved = recordLength + L - 1;
  const int last = 4 * (OutputSamples - 1);
  std::vector<float> y(std::max(convolved, last + 1), 0.0f);
  for (int i = 0; i < recordLength; ++i) {
    const float a = spikes[i];
    if (a == 0) continue;
    float* yi = y.data() + i;
    for (int j = 0; j < L; ++j) yi[j] += a * w[j];
  }
  // Shift by the wavelet's start so its time zero lands on the event, and
  // scale; what lies beyond the shifted range is empty.
  const int end = recordLength + L - 2 + t0;
  for (int i = 0; i <= end; ++i) y[i] = 10 * y[i - t0];
  for (int i = std::max(end + 1, 0); i < static_cast<int>(y.size()); ++i) y[i] = 0;
  std::vector<float> out(OutputSamples);
  for (int q = 0; q < OutputSamples; ++q) out[q] = y[4 * q];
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
