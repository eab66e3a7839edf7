// Reading a SEG-Y file (the suite's own form or a standard one) into memory
// for analysis, through PLOTWIN's reader: the same files open here as there.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace analysis {

struct SegyInput {
  Gather gather;            // every trace, offsets from the trace headers
  std::string stem;         // the file's name without folder and extension
  int traceInterval = 0;    // metres, rounded; 0 when the headers give none
  bool suiteFile = false;   // the suite's own little-endian form
  std::string kindMessage;  // PLOTWIN's "...... is a ..." for the suite's files
  // Why the file is no CMP gather (a section or spectra the suite wrote);
  // empty for the suite's gathers and for standard files.
  std::string notAGather;
};

// Throws AnalysisError with the reason when the file cannot be read or is
// not a SEG-Y file PLOTWIN can show.
SegyInput readSegy(const std::string& path);

// The offset of each trace: the offset field (bytes 37-40) where any trace
// fills it, else the source-receiver distance (bytes 73-76 and 81-84,
// with the coordinate scalar of bytes 71-72).
struct TraceHeaderFields {
  int offset = 0, scalar = 1, sourceX = 0, sourceY = 0, receiverX = 0, receiverY = 0;
};
std::vector<double> offsetsFromHeaders(const std::vector<TraceHeaderFields>& headers);

}  // namespace analysis
