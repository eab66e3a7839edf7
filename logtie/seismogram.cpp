#include "logtie/seismogram.h"

#include <algorithm>
#include <cmath>

#include "common/signal_file.h"
#include "common/suite_segy.h"
#include "common/run_time_error.h"

namespace logtie {

std::vector<float> convolve32(std::span<const float> rc, std::span<const float> wavelet) {
  const std::size_t nrc = rc.size(), nw = wavelet.size();
  if (nrc == 0 || nw == 0) return {};
  std::vector<float> full(nrc + nw - 1, 0.0f);
  // The wavelet outside, so that each sum grows in the same order as ever
  // (the order decides the 32-bit roundings).
  for (std::size_t j = 0; j < nw; ++j) {
    const float w = wavelet[j];
    float* out = full.data() + j;
    for (std::size_t i = 0; i < nrc; ++i) {
      const float product = rc[i] * w;
      out[i] = out[i] + product;
    }
  }
  return full;
}

Seismogram computeSeismogram(std::span<const float> rc, std::span<const float> wavelet,
                             int waveletStart) {
  const int nrc = static_cast<int>(rc.size()), nw = static_cast<int>(wavelet.size());
  Seismogram s;
  s.nss = nrc + nw - 1;
  if (s.nss > kCapacity) throw suite::rangeCheckError();
  // Room for every value the files take: up to nss + waveletStart values
  // from index 0 and nss values from index 1.
  s.samples.assign(std::max(kCapacity, s.nss + std::max(waveletStart, 0) + 1), 0.0f);
  if (s.nss <= 0) {
    s.nss = std::max(s.nss, 0);
    s.flat = true;
    return s;
  }

  const std::vector<float> full = convolve32(rc, wavelet);

  double peak = 0;
  for (float v : full) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  if (peak == 0) {
    s.flat = true;  // all zero already: nothing to scale or align
    return s;
  }
  for (int k = 0; k < s.nss; ++k) s.samples[k] = static_cast<float>(1000.0 * full[k] / peak);

  if (waveletStart < 0) {
    const int shift = -waveletStart - 1;
    for (int k = 0; k + shift < s.nss && k < s.nss + waveletStart; ++k)
      s.samples[k] = s.samples[k + shift];
  }
  return s;
}

std::vector<std::string> filesSavedLines(const std::string& dataFolder,
                                         const std::string& wellTitle) {
  const std::string ss = dataFolder + "SS" + wellTitle, rc = dataFolder + "RC" + wellTitle;
  return {"Seismogram saved in " + ss + ".sig", "             and in " + ss + ".sgy  (SEG-Y)",
          "RC Series saved in " + rc + ".sig", "            and in " + rc + ".sgy  (SEG-Y)"};
}

void writeOutputFiles(const std::string& dataFolder, const WellLog& log, const Seismogram& s,
                      int waveletInterval, int waveletStart) {
  const std::string ssTitle = "SS" + log.wellTitle, rcTitle = "RC" + log.wellTitle;
  const std::span<const float> seis(s.samples);

  // The seismogram from the log's first time, as many values as the
  // wavelet's start leaves (the entries after the seismogram are zeros).
  const int ssCount = std::max(0, s.nss + waveletStart);
  suite::writeLogtieSignal(dataFolder + ssTitle + ".sig", ssTitle, waveletInterval, log.startTwt,
                           seis.subspan(0, ssCount));
  suite::writeSuiteSegy(dataFolder + ssTitle + ".sgy",
                        suite::logtieHeader(ssTitle, waveletInterval, s.nss),
                        {std::vector<float>(seis.begin() + 1, seis.begin() + 1 + s.nss)});

  const int nrc = log.count();
  suite::writeLogtieSignal(dataFolder + rcTitle + ".sig", rcTitle, waveletInterval, log.startTwt,
                           log.rc);
  // rc[1 .. nrc]: the last one is the zero entry after the series.
  std::vector<float> rcTrace(log.rc.begin() + std::min(1, nrc), log.rc.end());
  rcTrace.push_back(0.0f);
  suite::writeSuiteSegy(dataFolder + rcTitle + ".sgy",
                        suite::logtieHeader(rcTitle, waveletInterval, nrc), {rcTrace});
}

}  // namespace logtie
