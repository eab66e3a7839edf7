/*
 * Reads a gather file whole into a GatherFile and writes one through a TextWriter. The reader
 * checks K and each trace's sample count against the caller's limits before any vector is sized.
 * The writer puts the header, with K, into its constructor, and the caller then adds traces 0..K
 * one addTrace at a time, in order.
 */
#include "common/gather_file.h"

#include <cmath>

#include "common/numbers.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace suite {

GatherFile readGatherFile(const std::string& path, const GatherFileLimits& limits) {
  TextReader in = TextReader::open(path);
  GatherFile g;
  g.title = in.readLine(80);
  g.lastTrace = in.readInt();
  g.interval = in.readInt();
  g.sampleInterval = in.readInt();
  in.skipLine();
  // This is checked before resize, so a count read from the file cannot size the trace table past
  // the caller's limit.
  if (g.lastTrace < 0 || g.lastTrace >= limits.maxTraces) throw rangeCheckError();
  g.traces.resize(g.lastTrace + 1);
  for (auto& trace : g.traces) {
    int n = in.readInt();
    in.skipLine();
    if (n < 0 || n > limits.maxSamples) throw rangeCheckError();
    trace.resize(n);
    for (float& x : trace) {
      // Each sample is read as a real, so "12.5" is accepted, and it is narrowed to float.
      x = static_cast<float>(in.readReal());
      in.skipLine();
    }
  }
  return g;
}

GatherFileWriter::GatherFileWriter(const std::string& path, const std::string& title,
                                   int lastTrace, int interval, int sampleIntervalMs)
    : out_(path) {
  out_.line(title);
  out_.line(std::to_string(lastTrace) + "   " + std::to_string(interval) + "   " +
            std::to_string(sampleIntervalMs) + "   0.0");
}

void GatherFileWriter::addTrace(std::span<const float> samples, double bias) {
  out_.line(std::to_string(samples.size()));
  for (float x : samples) {
    // A sample that is not finite, or too large to be a whole number, would
    // be written as garbage: the write stops and the previous file stays.
    const double v = double(x) + bias;
    if (!(std::fabs(v) < 1e15)) throw rangeCheckError();
    // Round takes halves to the even number: a sample of 2.5 with bias 0 is written as 2, and 3.5
    // as 4.
    out_.line(std::to_string(Round(v)));
  }
}

}  // namespace suite
