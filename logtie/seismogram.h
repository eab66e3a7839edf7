// The synthetic seismogram: the RC series convolved with the wavelet in
// 32-bit floats, scaled to a peak of 1000 and aligned with the wavelet's
// time zero; and the four files LOGTIE writes on every Draw.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "logtie/well_log.h"

namespace logtie {

struct Seismogram {
  // seismogram[k], k = 0 ... 4000 at least; entries past the convolution are 0.
  std::vector<float> samples;
  int nss = 0;        // rc count + wavelet count - 1
  bool flat = false;  // no impedance change: nothing to scale, all zero
};

// The full convolution of rc with the wavelet, nrc + nw - 1 values, every
// product and partial sum rounded to 32 bits, the sums grown in the order of
// the wavelet's samples.
std::vector<float> convolve32(std::span<const float> rc, std::span<const float> wavelet);

// rc[0 .. nrc-1] convolved with wavelet[0 .. nw-1], every product and sum
// rounded to 32 bits; scaled to 1000 x full[k] / max |full|; when the
// wavelet starts s samples before time zero (waveletStart = -s), shifted up
// by s - 1 samples, so the response to rc[m] has its time zero at m + 1.
// More than 4001 samples throw "Range check error".
Seismogram computeSeismogram(std::span<const float> rc, std::span<const float> wavelet,
                             int waveletStart);

// The text of the "Files saved" window's first four lines.
std::vector<std::string> filesSavedLines(const std::string& dataFolder,
                                         const std::string& wellTitle);

// Writes SS<well>.sig, SS<well>.sgy, RC<well>.sig and RC<well>.sgy into the
// data folder. A file that cannot be written throws the run time's ioError;
// those written before it remain.
void writeOutputFiles(const std::string& dataFolder, const WellLog& log, const Seismogram& s,
                      int waveletInterval, int waveletStart);

}  // namespace logtie
