// PLOTWIN's SEG-Y opening and trace loading (with AGC), on any bytes.
#include <cmath>

#include "fuzz/fuzz_input.h"
#include "common/run_time_error.h"
#include "plotwin/segy_reader.h"

// Each input is written out as a file and taken through the program's own open, describe and load
// steps. Only RunTimeError is caught, so any other exception or trap counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = suite::fuzz::asFile(data, size, "section.sgy");
  // Static so that the large store is allocated once for all inputs rather than on every call.
  static plotwin::TraceStore store;  // 5 MB: made once
  try {
    plotwin::OpenedSegy segy;
    std::vector<std::string> memo = plotwin::initialHeaderMemo();
    // A file that does not load ends the run quietly. The message callback passed here does
    // nothing.
    if (!plotwin::openSegy(path, segy, memo, {[](const std::string&) {}, {}}).loaded()) return 0;
    plotwin::kindMessage(segy);
    plotwin::ReferenceLevels ref;
    plotwin::LoadRequest request;
    request.traceCount = 50;
    request.agcPercent = 50;
    plotwin::loadTraces(segy, request, store, ref);
    // Checks the first two traces, up to 50 samples or the file's sample count, whichever is
    // smaller.
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= segy.sampleCount && k <= 50; ++k)
        if (!std::isfinite(store.at(p, k))) __builtin_trap();  // shown as 0, never NaN
  } catch (const suite::RunTimeError&) {
  }
  return 0;
}
