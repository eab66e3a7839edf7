// The CMP gather: the events as spikes on every trace, random noise, the
// wavelet, alignment on the wavelet's time zero, 4-ms resampling and the
// near-trace mute; the gather file and the SEG-Y file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/gather_file.h"
#include "common/random.h"
#include "rayfan/path_table.h"

namespace rayfan {

constexpr int OutputSamples = 601;   // 0..2400 ms at 4 ms
constexpr int OutputIntervalMs = 4;

// The parameters in force for a Display.
struct GatherParameters {
  int traceCount = 41;
  int interval = 50;
  std::string title;
  double noise = 0;      // % of the average RC
  bool noiseOn = false;
  int bounces = 5;
  bool multiples = false;
  int muted = 0;         // inner traces replaced by noise
  GatherGeometry geometry() const { return {traceCount - 1, interval}; }
};

// The wavelet at 1 ms, peak 1000, first sample at firstSample ms (<= 0).
struct GatherWavelet {
  std::vector<float> samples;
  int firstSample = 0;
};

// Spike traces 0..K, samples 0..recordLength: every event that reaches a
// trace adds its amplitude at sample Round(1000 t) + 1.
std::vector<std::vector<float>> spikeTraces(const std::vector<PathRow>& rows, int lastTrace,
                                            int recordLength);

// Adds (2u - 1) * averageRc * noise / 700 to every spike sample.
void addNoise(std::vector<std::vector<float>>& traces, double averageRc, double noisePercent,
              suite::UniformRandom& random);

// One output trace of 601 samples (without the +1.0 the files add): the
// first recordLength samples convolved with the wavelet, aligned, scaled by
// 10 and taken every 4 ms.
std::vector<float> outputTrace(const std::vector<float>& spikes, int recordLength,
                               const GatherWavelet& wavelet);

// Replaces a trace by noise of up to +-100.
void muteTrace(std::vector<float>& out, suite::UniformRandom& random);

struct GatherOutput {
  std::string gatherPath, segyPath;
  std::string modelStem, waveletPath;
};

// Writes both files trace by trace; `progress(k)` is called after trace k.
void writeGather(const GatherOutput& files, const GatherParameters& p,
                 const std::vector<PathRow>& rows, int recordLength, double averageRc,
                 const GatherWavelet& wavelet, suite::UniformRandom& random,
                 const std::function<void(int)>& progress);

// A gather file read back into RAYFAN's arrays (41 traces, 2500 samples).
using GatherFileData = suite::GatherFile;
inline GatherFileData readGatherFile(const std::string& path) {
  return suite::readGatherFile(path, {MaxTraces, 2500});
}

}  // namespace rayfan
