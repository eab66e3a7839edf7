// RAYFAN's RC series files as read back for the multiples.
#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"
#include "rayfan/multiples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    rayfan::RcSeriesFile f =
        rayfan::readRcSeriesFile(suite::fuzz::asFile(data, size, "series.sig"));
    for (int bounces = 1; bounces <= 2; ++bounces) rayfan::buildMultipleEvents(f, bounces);
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
