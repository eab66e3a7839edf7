// The rules of measuring control points (CPs): the lithology sequence typed
// for a CP, the tests every depth click passes, and the blocks a finished CP
// appends to the DigitisingFile, including the program-created CP that keeps
// the number of interfaces equal between CPs at different distances.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geocast/calibration.h"

namespace geocast {

// The most marks (depth crosses, aborted ones included) one CP may carry.
constexpr int MaxClicksPerCp = 1000;

// A LithologySequence as accepted by OK: the text without a trailing "/" and
// the number of interfaces it asks for; or the message refusing it and
// whether the box is cleared. A unit position that is not a digit throws the
// run time's conversion error.
struct SequenceCheck {
  bool accepted = false;
  std::string message;    // the refusal, when not accepted
  bool clearBox = false;  // the refusal clears the sequence box
  std::string sequence;   // accepted: without the trailing "/"
  int expected = 0;       // accepted: number of interfaces
};
SequenceCheck checkSequence(const std::string& text, int lithologyCount);

// Whether accepting `sequence` after the previous CP's one changes the number
// of units by two or more (a lens begins or ends inside the sequence).
bool needsReview(const std::string& previousSequence, const std::string& sequence);

// The refusal of a depth click at a CP whose accepted clicks are `clicks`
// (the first click is never refused), or "" when it is accepted.
std::string clickRefusal(const std::vector<MetrePoint>& clicks, MetrePoint p, float xScale,
                         float rightY);

// The CP last written by the user (program-created CPs never are).
struct PreviousCp {
  int meanDistance = 0;
  std::vector<int> depths;
  std::string sequence;
};

// Mean of the click distances, halves to even.
int meanDistance(const std::vector<MetrePoint>& clicks);

// The blocks NEXT CP appends for the current CP, numbered from fileCpNumber:
// a program-created block (kind A when units end here, B when they start)
// and then the CP's own block. `refusal` says why nothing can be written: a
// program-created block that cannot be matched, or more CPs than a model holds.
struct CpBlocks {
  std::vector<std::string> lines;  // without line ends
  int blocks = 0;
  std::string refusal;
  bool modelFull = false;  // refused because the model holds no more CPs
};
CpBlocks cpBlocks(int fileCpNumber, const std::string& sequence,
                  const std::vector<MetrePoint>& clicks, const std::optional<PreviousCp>& previous);

// Appends lines (CR LF) to an existing file; the file is rewritten atomically,
// so a failed write leaves it as it was. A missing file throws the run
// time's I/O error.
void appendLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace geocast
