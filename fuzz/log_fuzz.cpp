// LOGTIE's sonic and density logs (".sdt").
#include "fuzz/fuzz_input.h"
#include "logtie/well_log.h"
#include "common/run_time_error.h"

// Works like the geological model harness: the bytes go in as text, and only a RunTimeError is
// taken as a proper refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto loaded = logtie::loadLogText(std::string(reinterpret_cast<const char*>(data), size));
    (void)loaded;
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
