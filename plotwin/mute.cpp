/*
 * Checks the four values of a mute line, finds where the line crosses each trace, and produces a
 * muted copy of a gather. checkMuteSchedule rereads the boxes on every pass, resets each failed
 * one and reports it, until a whole pass is clean. muteGather reads every trace of the file into
 * the shared TraceStore and then overwrites the chosen side of the line with muteNoise samples.
 * writeMutedGather then writes the store's slots as the copy's samples, so it must follow
 * muteGather. Form9OkClick tests muteRefusal before either, because TraceReader converts IEEE
 * little-endian samples only.
 */
#include "plotwin/mute.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "common/convert.h"
#include "common/input_file.h"
#include "common/numbers.h"
#include "common/suite_segy.h"
#include "common/run_time_error.h"

namespace plotwin {

// Example: 24 traces give 23, and 100 traces give 40. Two traces or fewer give 2, which is still
// above the start trace 1 the check repairs to.
int muteStopTraceProposal(long long traceCount) {
  return static_cast<int>(std::clamp<long long>(traceCount - 1, 2, MuteMaxStopTrace));
}

void checkMuteSchedule(MuteBoxes& boxes, MuteSchedule& s, long long traceCount,
                       const std::function<void(const std::string&)>& say) {
  s.checked = false;
  // Computed once before the loop, because it depends only on the trace count.
  const std::string stopTraceReset = std::to_string(muteStopTraceProposal(traceCount));
  bool again = true;
  // Each value written by a repair passes its own tests. A conflict that a partial reset leaves
  // behind is caught and reset on the next pass, so the loop ends.
  while (again) {
    again = false;
    auto fail = [&](const std::string& message) {
      say(message);
      again = true;
    };
    auto resetTraces = [&] {
      boxes.edit[1] = "1";
      boxes.edit[3] = stopTraceReset;
    };
    // Read again on every pass, so repaired boxes are tested too. A non-number throws from here
    // with checked still false.
    s.startTrace = suite::StrToInt(boxes.edit[1]);
    s.startTime = suite::StrToInt(boxes.edit[2]);
    s.stopTrace = suite::StrToInt(boxes.edit[3]);
    s.stopTime = suite::StrToInt(boxes.edit[4]);

    // Example: start 500 ms and stop 300 ms fail here, and both times go back to 0 and 2400.
    if (s.stopTime < s.startTime) {
      fail("Start Time cannot be greater than Stop Time");
      boxes.edit[2] = "0";
      boxes.edit[4] = "2400";
    }
    if (s.stopTime > MuteMaxStopTime) {
      fail("Stop Time must be less than 2400 ms");
      boxes.edit[4] = "2400";
    }
    // Every trace fault resets both trace boxes together, because fixing one box alone could leave
    // the pair still wrong.
    if (s.stopTrace < s.startTrace) {
      fail("Start Trace cannot be greater than Stop Trace");
      resetTraces();
    }
    if (s.stopTrace == s.startTrace) {
      fail("Stop Trace must be at least 1 greater than Start Trace. ");
      resetTraces();
    }
    if (s.stopTrace > MuteMaxStopTrace) {
      fail("Stop Trace not to exceed 40 ");
      resetTraces();
    }
    // Trace numbers start at 1; a line from trace 0 or below would address
    // traces that do not exist.
    if (s.startTrace < 1) {
      fail("Start Trace must be at least 1");
      boxes.edit[1] = "1";
    }
  }
  s.checked = true;
  say("Mute Schedule OK");
}

// Example: trace 1 at 0 ms and trace 21 at 400 ms give 400 / 20 = 20 ms per trace. Equal times
// give 0.01 instead of 0. After a passing check, stopTrace exceeds startTrace, so the divisor is
// at least 1.
double muteSlope(const MuteSchedule& s) {
  if (s.stopTime == s.startTime) return 0.01;
  return static_cast<double>(s.stopTime - s.startTime) / (s.stopTrace - s.startTrace);
}

// Continuing the example with 4 ms samples: trace 6 lies at 0 + 5 × 20 = 100 ms, which is sample
// 25.
long long muteLineSample(const MuteSchedule& s, int t, int sampleInterval) {
  const double time = s.startTime + (t - s.startTrace) * muteSlope(s);
  return suite::Round(time / sampleInterval);
}

std::string muteRefusal(const OpenedSegy& segy) {
  // EBCDIC files and any sample format other than IEEE little-endian are refused, because
  // TraceReader converts only that format.
  if (segy.coding == Coding::EbcdicIbm || segy.sampleFormat != SampleFormat::IeeeLittleEndian)
    return "PLOTWIN mutes files in the suite's own SEG-Y form only: this standard SEG-Y file "
           "cannot be muted";
  // More traces than MaxTraces would not fit the store's slots.
  if (segy.traceCount > MaxTraces)
    return "This gather has " + std::to_string(segy.traceCount) +
           " traces, more than the 500 PLOTWIN can hold: it cannot be muted";
  // A zero interval would make muteLineSample divide by zero.
  if (segy.sampleInterval < 1)
    return "This gather has no sample interval (0 ms): it cannot be muted";
  return "";
}

std::string mutedFileName(const OpenedSegy& segy) { return segy.stem + "M.sgy"; }

namespace {

// The source file, read trace by trace.
class TraceReader {
 public:
  // The buffer holds 4 bytes per sample, one IEEE single each. A negative sample count gives an
  // empty buffer.
  explicit TraceReader(const OpenedSegy& segy)
      : segy_(segy), f_(suite::openRegularFile(segy.path)),  // a pipe never blocks
        buffer_(4 * static_cast<std::size_t>(std::max(0, segy.sampleCount))) {}
  ~TraceReader() {
    if (f_) std::fclose(f_);
  }
  TraceReader(const TraceReader&) = delete;
  TraceReader& operator=(const TraceReader&) = delete;

  // Samples 1..ns of trace t into slot t.
  void read(int t, TraceStore& store) {
    // The samples of trace t start after the file header, then t - 1 whole traces, then this
    // trace's own header. A failed seek or a short read throws the I/O error.
    const long long at = suite::SegyFileHeaderBytes +
                         static_cast<long long>(t - 1) * segy_.traceLength +
                         suite::SegyTraceHeaderBytes;
    if (::fseeko(f_, static_cast<off_t>(at), SEEK_SET) != 0 ||
        std::fread(buffer_.data(), 1, buffer_.size(), f_) != buffer_.size())
      throw suite::ioError(100);
    // Samples land from index 1 of the slot, matching the 1-based sample loops used with the
    // store.
    convertIeeeLittleEndianSamples(buffer_.data(), store.slot(t) + 1, segy_.sampleCount);
  }

 private:
  // Held by reference, so the OpenedSegy must outlive the reader.
  const OpenedSegy& segy_;
  std::FILE* f_;
  std::vector<std::uint8_t> buffer_;
};

// from and to are inclusive sample indices. When to < from, nothing is written.
void noise(float* trace, long long from, long long to, suite::UniformRandom& rng) {
  for (long long k = from; k <= to; ++k) trace[k] = muteNoise(rng);
}

}  // namespace

void muteGather(const OpenedSegy& segy, const MuteSchedule& s, TraceStore& store,
                suite::UniformRandom& rng, const std::function<void()>& everyTenthTrace) {
  const int ns = segy.sampleCount, dt = segy.sampleInterval;
  // Traces beyond MaxTraces are neither read nor muted, the same limit writeMutedGather uses.
  const int last = static_cast<int>(std::min<long long>(segy.traceCount, MaxTraces));
  // An empty file or a zero interval returns before anything is read or muted.
  if (ns < 1 || dt < 1 || last < 1) return;
  // Every trace of the file comes into the slot of its number, so the copy
  // written from the store holds the file's own samples wherever nothing
  // is muted, whatever range, gain or polarity the last display used.
  TraceReader file(segy);
  for (int t = 1; t <= last; ++t) file.read(t, store);
  // The line may run beyond the file's traces and above or below its
  // samples; only what exists is muted.
  const int lineFirst = std::max(1, s.startTrace), lineLast = std::min(s.stopTrace, last);
  // Above/right: on each line trace, samples 1 up to the crossing sample (capped at ns) become
  // noise. A crossing at or before 0 gives an empty range.
  if (s.area == MuteArea::AboveRight) {
    int done = 0;
    for (int t = lineFirst; t <= lineLast; ++t) {
      const long long count = std::min<long long>(muteLineSample(s, t, dt), ns);
      noise(store.slot(t), 1, count, rng);
      // Counts line traces, not trace numbers. With lineFirst 5, it fires at traces 14, 24 and so
      // on.
      if (++done % 10 == 0 && everyTenthTrace) everyTenthTrace();
    }
    // Every trace after the stop trace is muted whole, even when the line was cut short at the
    // file's last trace.
    for (int t = s.stopTrace + 1; t <= last; ++t) noise(store.slot(t), 1, ns, rng);
  } else {
    // Below/left: every trace before the line is muted whole. On each line trace, samples from the
    // crossing (at least 1) down to ns become noise; a crossing beyond ns mutes nothing there.
    for (int t = 1; t < std::min(lineFirst, last + 1); ++t) noise(store.slot(t), 1, ns, rng);
    for (int t = lineFirst; t <= lineLast; ++t) {
      const long long m = std::max<long long>(1, muteLineSample(s, t, dt));
      noise(store.slot(t), m, ns, rng);
    }
  }
}

void writeMutedGather(const OpenedSegy& segy, const TraceStore& store, const std::string& path) {
  // Headers come from the source path, and samples come from slots 1..last, each starting at index
  // 1.
  suite::SegyCopyWriter out(segy.path, path, segy.sampleCount);
  const int last = static_cast<int>(std::min<long long>(segy.traceCount, MaxTraces));
  for (int p = 1; p <= last; ++p)
    out.addTrace(std::span<const float>(store.slot(p) + 1, segy.sampleCount));
  out.close();
}

}  // namespace plotwin
