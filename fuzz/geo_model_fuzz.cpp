// GEOCAST's geological model files (".mod").
#include "fuzz/fuzz_input.h"
#include "geocast/geo_model.h"
#include "common/run_time_error.h"

// The harness passes the bytes straight in as text. A RunTimeError counts as a refusal, but any
// other exception escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto loaded = geocast::readGeoModelText(std::string(reinterpret_cast<const char*>(data), size));
    (void)loaded;
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
