// Time-velocity picks: the picks of one picking pass, their sorting and
// merging into the saved list, the pick file (".tvd") and the velocity
// function interpolated from the saved list, one value per output sample.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/load_report.h"

namespace moveflat {

constexpr int MaxPicks = 20;         // picks in one pass
constexpr int MaxPickEntries = 100;  // entries a pick file may hold
constexpr int PickEndTime = 2404;    // ms: the end entry, one sample past 2400 at 4 ms
constexpr int MergeWithinMs = 10;

// One click on the stacked trace: its zero-offset time and the velocity of
// the displayed stack.
struct Pick {
  int time = 0;         // ms
  double velocity = 0;  // m/s
};

// One entry of the saved list and of the pick file.
struct PickEntry {
  int time = 0;      // ms
  int velocity = 0;  // m/s
  friend bool operator==(const PickEntry&, const PickEntry&) = default;
};
using PickList = std::vector<PickEntry>;

// The picks in ascending time with their velocities rounded, between an
// entry at 0 ms and one at 2404 ms that copy the first and last velocity.
// Among equal times the pick recorded first comes last, so the merge keeps
// it. `picks` must not be empty.
PickList sortPicks(const std::vector<Pick>& picks);

// Every run of entries whose successive times differ by less than 10 ms
// becomes its last entry.
PickList mergeClosePicks(PickList list);

// "time, 3 blanks, velocity", as the T, V Picks window lists entries.
std::string pickLine(int time, int velocity);

// The file's lines without line ends: the count, then each entry as time and
// velocity right-aligned in 6 characters.
std::vector<std::string> pickFileLines(const PickList& list);
// Writes the file anew; the run time's I/O error when it cannot.
void writePickFile(const std::string& path, const PickList& list);

// Reads and checks a pick file for a gather of sample interval dt (ms):
// at most 100 entries, velocities above 0, times from 0 up in steps of at
// least one sample, the last at 2404 ms or later. A file that cannot be
// opened is refused with `noFile` (the two windows that read it word it
// differently); an unusable one with "The T,V picks in PATH cannot be used: "
// and the fault.
suite::Loaded<PickList> readPickFile(const std::string& path, int dt, const std::string& noFile);
// The same checks on a file's text; a refusal says the fault alone.
suite::Loaded<PickList> readPickText(const std::string& text, int dt);

// The stacking velocity of output samples 0..samples-1 (sample r at r * dt
// ms): the first entry's velocity up to its time, then linear steps between
// entries, reaching each entry's velocity on its last sample, and the last
// velocity after the last entry. The list must have passed readPickFile's
// checks (or come from sortPicks and mergeClosePicks).
std::vector<float> velocityFunction(const PickList& list, int dt, int samples);

}  // namespace moveflat
