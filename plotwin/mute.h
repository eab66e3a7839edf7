// Muting a CMP gather: a straight line through two (trace, time) points,
// the check that validates and repairs the four values, the replacement of
// one side of the line by low-level random noise in the TraceStore, and the
// muted copy of the file.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/random.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

enum class MuteArea { AboveRight = 0, BelowLeft = 1 };

struct MuteSchedule {
  int startTrace = 1;
  int startTime = 0;  // ms
  int stopTrace = 2;
  int stopTime = 2400;  // ms
  MuteArea area = MuteArea::AboveRight;
  bool checked = false;
};

// The highest stop trace the check accepts.
constexpr int MuteMaxStopTrace = 40;
constexpr int MuteMaxStopTime = 2400;

// The stop trace the window proposes and the check repairs to: the trace
// count - 1, kept within 2..40 so that the repaired values always pass.
int muteStopTraceProposal(long long traceCount);

// Edit1..Edit4 of the mute window (edit[1]..edit[4]).
struct MuteBoxes {
  std::array<std::string, 5> edit;
};

// Check: reads the four boxes, tests and repairs them until a whole pass
// finds nothing wrong, then marks the schedule checked and says "Mute
// Schedule OK". A box that is not a whole number throws the run time's
// conversion error and leaves the schedule unchecked.
void checkMuteSchedule(MuteBoxes& boxes, MuteSchedule& s, long long traceCount,
                       const std::function<void(const std::string&)>& say);

// ms per trace; 0.01 when both points have the same time.
double muteSlope(const MuteSchedule& s);
// Round(line time at trace t / dt): the sample the line crosses.
long long muteLineSample(const MuteSchedule& s, int t, int sampleInterval);

// Why this file cannot be muted, or "" when it can.
std::string muteRefusal(const OpenedSegy& segy);

// The muted copy's name: stem + "M.sgy".
std::string mutedFileName(const OpenedSegy& segy);

// One muted sample: (u x 2 - 1) x 100.
inline float muteNoise(suite::UniformRandom& rng) {
  return static_cast<float>((rng.next() * 2 - 1) * 100);
}

// Reads every trace of the file into the store slot of its trace number
// and replaces the muted side of the line by noise; slots beyond the file
// are not touched. everyTenthTrace() is called every tenth trace along the
// line. Throws the run time's I/O error when the file cannot be read.
void muteGather(const OpenedSegy& segy, const MuteSchedule& s, TraceStore& store,
                suite::UniformRandom& rng, const std::function<void()>& everyTenthTrace = {});

// Writes the muted copy to `path`: bytes 1-3600 and every trace header of
// the source, the samples of store slots 1..traceCount. The file appears
// whole or not at all; a failure throws the run time's I/O error.
void writeMutedGather(const OpenedSegy& segy, const TraceStore& store, const std::string& path);

}  // namespace plotwin
