// WAVEBENCH's spectrum files, and what the program computes from one.
#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"
#include "wavebench/spectra.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = suite::fuzz::asFile(data, size, "spectrum.fdt");
  try {
    wavebench::SpectrumFileResult r = wavebench::readSpectrumFile(path);
    wavebench::SpectralSet& s = r.set;
    wavebench::computeLevels(s);
    for (float v : s.level)
      if (!std::isfinite(v)) __builtin_trap();  // a saved level must read back
    wavebench::thin(s, wavebench::kMaxComponents);
    if (s.count() >= 2) wavebench::fileStep(s);
    wavebench::spectralListLines(s);
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
