// Reads a saved wavelet with the suite's own signal reader (the rules of
// the programs that take 1 ms wavelets) and prints what it got, for the
// scenario checks: "samples N first F interval I", or the refusal.
#include <cstdio>
#include <string>

#include "common/signal_file.h"
#include "common/run_time_error.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wavebench_readback FILE.sig\n");
    return 2;
  }
  try {
    const suite::WaveletResult r = suite::readWavelet(
        argv[1], suite::rayfanWaveletRules(),
        [](const std::string& m) { std::printf("message: %s\n", m.c_str()); });
    if (!r.wavelet) {
      std::printf("refused: %s\n", r.refusal.c_str());
      return 1;
    }
    std::printf("samples %zu first %d interval %d\n", r.wavelet->samples.size(),
                r.wavelet->firstSample, r.wavelet->intervalMs);
  } catch (const suite::RunTimeError& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
  return 0;
}
