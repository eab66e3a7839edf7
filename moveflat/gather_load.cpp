/*
 * Builds MOVEFLAT's Gather from the shared gather-file reader, which reads within MOVEFLAT's trace
 * and sample limits. The reader's range error becomes a refusal that names those limits, and
 * intervals that no later step can use are refused. Other errors propagate unchanged.
 */
#include "moveflat/gather_load.h"

#include "common/gather_file.h"
#include "common/run_time_error.h"

namespace moveflat {

namespace {

// A refused load carries no value, only the report with the reason.
GatherLoad refused(std::string why) {
  GatherLoad r;
  r.report.refuse(why);
  return r;
}

}  // namespace

GatherLoad loadGather(const std::string& path) {
  suite::GatherFile file;
  try {
    file = suite::readGatherFile(path, {MaxTraces, MaxSamples});
  } catch (const suite::RunTimeError& e) {
    // The reader's limits are MOVEFLAT's arrays: say which they are.
    if (std::string(e.what()) != suite::rangeCheckError().what()) throw;
    return refused("The gather does not fit: MOVEFLAT takes 1 to " + std::to_string(MaxTraces) +
                   " traces of at most " + std::to_string(MaxSamples) + " samples");
  }
  // correctTrace divides times by this interval, so 0 ms cannot be allowed.
  if (file.sampleInterval <= 0)
    return refused("The gather's sample interval must be above 0 ms");
  if (file.interval < 0) return refused("The gather's trace interval must not be negative");
  Gather g;
  g.title = std::move(file.title);
  g.lastTrace = file.lastTrace;
  g.interval = file.interval;
  g.sampleInterval = file.sampleInterval;
  g.traces = std::move(file.traces);
  GatherLoad r;
  r.value = std::move(g);
  return r;
}

}  // namespace moveflat
