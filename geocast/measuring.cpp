/*
 * Checks measured control points and turns them into DigitisingFile text. checkSequence validates
 * a typed lithology sequence and gives the number of interfaces the clicks must supply.
 * clickRefusal screens each depth click against the clicks already accepted. cpBlocks builds the
 * lines NEXT CP appends, adding a program-created block when the unit count changes from the
 * previous CP. appendLines writes those lines by rewriting the file. The functions hold no state;
 * the caller carries the previous CP and the CP numbering between calls.
 */
#include "geocast/measuring.h"

#include <cmath>
#include <cstdlib>

#include "common/atomic_file.h"
#include "common/convert.h"
#include "common/format.h"
#include "common/input_file.h"
#include "common/numbers.h"
#include "geocast/geo_model.h"

namespace geocast {

namespace {

// The lithology numbers of a sequence: the characters at positions 1, 3, 5 ...
std::string units(const std::string& sequence) {
  std::string u;
  // In a well-formed sequence the unit digits sit at the even zero-based indices, so "1/2/3"
  // yields "123".
  for (size_t p = 0; p < sequence.size(); p += 2) u += sequence[p];
  return u;
}

std::string str(long long v) { return std::to_string(v); }

}  // namespace

SequenceCheck checkSequence(const std::string& text, int lithologyCount) {
  SequenceCheck r;
  std::string s = text;
  int L = static_cast<int>(s.size());
  if (L == 0) {
    r.message = "Lithology sequence is blank: please review";
    return r;
  }
  if (L < 3) {
    r.message = "Lithology sequence must have at least 2 units";
    r.clearBox = true;
    return r;
  }
  const bool slashLast = s.back() == '/';
  // Digits alternate with '/', so a sequence without a trailing slash has odd length ("1/2/3" is
  // 5) and one with it has even length; any other parity means a doubled slash or adjacent digits.
  if ((L % 2 == 0 && !slashLast) || (L % 2 == 1 && slashLast)) {
    r.message = "Please check the Lithology Sequence for '//' or '12' errors";
    return r;
  }
  if (slashLast) {
    s.pop_back();
    --L;
  }
  // Walks unit positions 0, 2, 4 ... of the trimmed text; k in the messages is the unit's 1-based
  // place, not the digit typed.
  for (int k = 1; 2 * k - 1 <= L; ++k) {
    const int number = suite::StrToInt(std::string(1, s[2 * k - 2]));
    if (number > lithologyCount) {
      r.message = "Lithology number " + str(k) +
                  " is greater than any specified in the model: please review the sequence.";
      r.clearBox = true;
      return r;
    }
    // No lithology carries 0: its velocity and density would be 0.
    if (number < 1) {
      r.message = "Lithology number " + str(k) +
                  " is not one specified in the model: please review the sequence.";
      r.clearBox = true;
      return r;
    }
  }
  // L is odd here, so L / 2 is the unit count minus one: "1/2/3" gives 2 interfaces.
  const int expected = L / 2;
  if (expected > MaxInterfaces) {
    r.message = "A CP can have at most " + str(MaxInterfaces) + " interfaces (" +
                str(MaxInterfaces + 1) + " units): please review the sequence.";
    return r;
  }
  r.accepted = true;
  r.sequence = s;
  r.expected = expected;
  return r;
}

bool needsReview(const std::string& previousSequence, const std::string& sequence) {
  // Each unit takes two characters, so a change of more than 2 characters means two or more units.
  return std::abs(static_cast<int>(previousSequence.size()) - static_cast<int>(sequence.size())) > 2;
}

std::string clickRefusal(const std::vector<MetrePoint>& clicks, MetrePoint p, float xScale,
                         float rightY) {
  if (clicks.empty()) return "";
  // The tolerance is three pixels of the horizontal calibration, in metres from the CP's first
  // click: with xScale 2.5 it is Round(7.5).
  if (std::abs(p.distance - clicks.front().distance) > suite::Round(3.0f * xScale))
    return "Too far off the CP: please repeat that depth";
  // An equal depth passes; only a depth shallower than the last accepted click is refused.
  if (p.depth < clicks.back().depth) return "This depth is less than the last: please repeat";
  if (static_cast<float>(p.depth) > rightY) return "This depth is beyond the calibration: please repeat";
  return "";
}

int meanDistance(const std::vector<MetrePoint>& clicks) {
  if (clicks.empty()) return 0;
  double sum = 0;
  for (const MetrePoint& c : clicks) sum += c.distance;
  return static_cast<int>(suite::Round(sum / static_cast<double>(clicks.size())));
}

CpBlocks cpBlocks(int fileCpNumber, const std::string& sequence,
                  const std::vector<MetrePoint>& clicks, const std::optional<PreviousCp>& previous) {
  CpBlocks r;
  int number = fileCpNumber;

  if (fileCpNumber > 1 && previous && previous->sequence.size() != sequence.size()) {
    // Units end here (A: the previous CP again, with the new sequence) or
    // start here (B: this CP, with the old sequence), so the number of
    // interfaces changes only between CPs at one distance.
    const bool kindA = previous->sequence.size() > sequence.size();
    // iUnits are the shorter sequence's units and jUnits the longer's. The loop walks the longer
    // one and takes the depth paired with each unit that matches the next unit of the shorter.
    // Example: previous "1/2/3/4" with depths d1, d2, d3 and current "1/4" with one click is kind
    // A with m = 1; unit 1 matches at j = 0, so the block is the number, 1, the previous mean
    // distance with d1, and "1/4".
    const std::string iUnits = units(kindA ? sequence : previous->sequence);
    const std::string jUnits = units(kindA ? previous->sequence : sequence);
    const int distance = kindA ? previous->meanDistance : meanDistance(clicks);
    const size_t m = kindA ? clicks.size() : previous->depths.size();
    std::vector<int> jDepths;
    if (kindA) {
      jDepths = previous->depths;
    } else {
      for (const MetrePoint& c : clicks) jDepths.push_back(c.depth);
    }
    std::vector<std::string> block{str(number), str(static_cast<long long>(m))};
    size_t i = 0, j = 0, written = 0;
    while (written < m) {
      // A unit out of order in the shorter sequence leaves nothing to match.
      if (i >= iUnits.size() || j >= jUnits.size() || j >= jDepths.size()) {
        r.refusal =
            "The sequence of this CP cannot be connected to that of the previous CP: "
            "please Abort + Re-do and review the sequence";
        return r;
      }
      if (iUnits[i] == jUnits[j]) {
        block.push_back(str(distance) + "  " + suite::fixed(jDepths[j], 1));
        ++i;
        ++written;
      }
      ++j;
    }
    block.push_back(kindA ? sequence : previous->sequence);
    r.lines = block;
    ++r.blocks;
    ++number;
  }

  r.lines.push_back(str(number));
  r.lines.push_back(str(static_cast<long long>(clicks.size())));
  for (const MetrePoint& c : clicks)
    r.lines.push_back(suite::fixed(c.distance, 1) + " " + suite::fixed(c.depth, 1));
  r.lines.push_back(sequence);
  ++r.blocks;

  // This is the highest CP number the call would use. When it passes the limit, nothing is
  // written, the program-created block included.
  if (fileCpNumber + r.blocks - 1 > MaxControlPoints) {
    r.lines.clear();
    r.blocks = 0;
    r.modelFull = true;
    r.refusal = "A model holds at most " + str(MaxControlPoints) +
                " CPs: this CP is not written; please Finish";
  }
  return r;
}

void appendLines(const std::string& path, const std::vector<std::string>& lines) {
  // The whole file is read and rewritten, with each new line ended by CR LF.
  std::string text = suite::readTextFile(path);
  for (const std::string& l : lines) text += l + "\r\n";
  suite::writeFileAtomically(path, text);
}

}  // namespace geocast
