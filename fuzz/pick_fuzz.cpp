// MOVEFLAT's pick files (".tvd"); the first byte chooses the gather's sample interval.
#include "fuzz/fuzz_input.h"
#include "moveflat/picks.h"
#include "common/run_time_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int dt = 1 + data[0] % 8;
  try {
    const auto load = moveflat::readPickText(std::string(reinterpret_cast<const char*>(data + 1), size - 1), dt);
    if (load.value && load.value->size() > 100) __builtin_trap();
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
