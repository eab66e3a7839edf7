#include "moveflat/gather_load.h"

#include "common/text_reader.h"

namespace moveflat {

namespace {

GatherLoad refused(std::string why) {
  GatherLoad r;
  r.refusal = std::move(why);
  return r;
}

}  // namespace

GatherLoad loadGather(const std::string& path) {
  suite::TextReader in = suite::TextReader::open(path);
  Gather g;
  g.title = in.readLine(80);
  g.lastTrace = in.readInt();
  g.interval = in.readInt();
  g.sampleInterval = in.readInt();
  in.skipLine();
  if (g.lastTrace + 1 > MaxTraces || g.lastTrace < 0)
    return refused("The gather has " + std::to_string(g.lastTrace + 1) +
                   " traces: MOVEFLAT takes 1 to " + std::to_string(MaxTraces));
  if (g.sampleInterval <= 0)
    return refused("The gather's sample interval must be above 0 ms");
  if (g.interval < 0) return refused("The gather's trace interval must not be negative");
  g.traces.resize(g.lastTrace + 1);
  for (int k = 0; k <= g.lastTrace; ++k) {
    const int n = in.readInt();
    in.skipLine();
    if (n > MaxSamples || n < 0)
      return refused("Trace " + std::to_string(k) + " has " + std::to_string(n) +
                     " samples: MOVEFLAT takes at most " + std::to_string(MaxSamples));
    g.traces[k].resize(n);
    for (float& x : g.traces[k]) {
      x = static_cast<float>(in.readReal());
      in.skipLine();
    }
  }
  GatherLoad r;
  r.gather = std::move(g);
  return r;
}

}  // namespace moveflat
