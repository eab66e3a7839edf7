// RAYFAN's earth models, and the RC files and multiples the program derives
// from an accepted one: what it writes it must read back.
#include "common/text_reader.h"
#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"
#include "rayfan/earth_model.h"
#include "rayfan/multiples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rayfan::ModelLoad load;
  try {
    suite::TextReader in = suite::TextReader::fromString(suite::fuzz::asText(data, size));
    load = rayfan::readEarthModel(in);
  } catch (const suite::RunTimeError&) {
    return 0;
  }
  if (!load.value) return 0;
  const rayfan::EarthModel& m = *load.value;
  rayfan::modelReport(m, "model.mod", "title");
  const std::string rc = suite::fuzz::scratchFolder() + "m.sig";
  const std::string multiples = suite::fuzz::scratchFolder() + "mM.sig";
  rayfan::writeRcFile(rc, m);  // an accepted model's files never fail to read back
  rayfan::computeMultipleRcSeries(rc, multiples);
  rayfan::RcSeriesFile series = rayfan::readRcSeriesFile(multiples);
  if (series.twtMs != m.twtMs) __builtin_trap();
  for (int bounces = 1; bounces <= 2; ++bounces)
    if (!rayfan::multiplesRefusal(m, bounces)) rayfan::buildMultipleEvents(series, bounces);
  return 0;
}
