// Gather files (".cmp") read into the arrays of a reader.
#include "common/gather_file.h"
#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"

// The harness writes the bytes to a file and reads them with the limits {61, 702}. A RunTimeError
// is a refusal and is not a failure. It traps if the traces are not exactly lastTrace + 1 or if
// any trace holds more than 702 samples.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = suite::fuzz::asFile(data, size, "gather.cmp");
  try {
    suite::GatherFile g = suite::readGatherFile(path, {61, 702});
    if (g.traces.size() != static_cast<std::size_t>(g.lastTrace) + 1) __builtin_trap();
    for (const auto& t : g.traces)
      if (t.size() > 702) __builtin_trap();
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
