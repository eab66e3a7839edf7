// Signal files read as wavelets under each program's rules.
#include "common/signal_file.h"
#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = suite::fuzz::asFile(data, size, "wavelet.sig");
  for (const suite::WaveletRules& rules :
       {suite::geocastWaveletRules(), suite::rayfanWaveletRules(), suite::logtieWaveletRules(2)}) {
    try {
      suite::WaveletResult r = suite::readWavelet(path, rules, [](const std::string&) {});
      if (r.wavelet)
        for (float v : r.wavelet->samples)
          // Rescaled by the peak (or its Round, at least 2/3 of it): never beyond 1500.
          if (!(v >= -1500.01f && v <= 1500.01f)) __builtin_trap();
    } catch (const suite::RunTimeError&) {
    }
  }
  return 0;
}
