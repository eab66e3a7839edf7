/*
 * Turns the clicks of a picking pass into a saved time-velocity list, writes and reads that list
 * as a pick file, and expands a list into one stacking velocity per output sample. sortPicks then
 * mergeClosePicks build the list that writePickFile saves. readPickFile and readPickText check a
 * file against the ordering rules that velocityFunction relies on, and report failures to open or
 * read as a refused report.
 */
#include "moveflat/picks.h"

#include <algorithm>
#include <functional>

#include "common/format.h"
#include "common/numbers.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace moveflat {

PickList sortPicks(const std::vector<Pick>& picks) {
  const int c = static_cast<int>(picks.size());
  PickList list(c + 2);
  // Take the latest time first and fill from the top, so that among equal
  // times the pick recorded first lands last.
  std::vector<bool> taken(c, false);
  // A selection sort from the top, where each round takes the first unplaced pick with the
  // greatest time. Picks at 1200 and 400 ms give 0, 400, 1200 and 2404.
  for (int pos = c; pos >= 1; --pos) {
    int best = -1;
    for (int i = 0; i < c; ++i)
      if (!taken[i] && (best < 0 || picks[i].time > picks[best].time)) best = i;
    taken[best] = true;
    list[pos] = {picks[best].time, static_cast<int>(suite::Round(picks[best].velocity))};
  }
  list[0] = {0, list[1].velocity};
  list[c + 1] = {PickEndTime, list[c].velocity};
  return list;
}

PickList mergeClosePicks(PickList list) {
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t i = 0; i + 1 < list.size();) {
      // Erasing entry i keeps i in place, so the entry moved into it is compared next: times 0,
      // 400, 405, 1200 become 0, 405, 1200. From sortPicks, a last pick within 10 ms of 2404 gives
      // way to the end entry, which already copies its velocity.
      if (list[i + 1].time - list[i].time < MergeWithinMs) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      } else {
        ++i;
      }
    }
  }
  return list;
}

std::string pickLine(int time, int velocity) {
  return std::to_string(time) + "   " + std::to_string(velocity);
}

std::vector<std::string> pickFileLines(const PickList& list) {
  std::vector<std::string> lines{std::to_string(list.size())};
  for (const PickEntry& e : list)
    lines.push_back(suite::rightAligned(e.time, 6) + suite::rightAligned(e.velocity, 6));
  return lines;
}

void writePickFile(const std::string& path, const PickList& list) {
  suite::TextWriter out(path);
  for (const std::string& line : pickFileLines(list)) out.line(line);
  out.close();
}

namespace {

// The list when every check passes, else the first fault found.
std::optional<PickList> readPicks(suite::TextReader& in, int dt, std::string& fault) {
  const auto refused = [&](std::string why) {
    fault = std::move(why);
    return std::nullopt;
  };
  // The count is checked before the list is sized, so an oversized count is refused without
  // allocating it.
  const int n = in.readInt();
  in.skipLine();
  if (n > MaxPickEntries)
    return refused("it holds " + std::to_string(n) + " entries, more than " +
                   std::to_string(MaxPickEntries));
  if (n < 1) return refused("it holds no entries");
  PickList list(n);
  // Every entry is read before any is checked, so a short or non-numeric file fails in the reader
  // rather than with a value fault.
  for (PickEntry& e : list) {
    e.time = in.readInt();
    e.velocity = in.readInt();
    in.skipLine();
  }
  for (int i = 0; i < n; ++i) {
    const std::string entry = "entry " + std::to_string(i + 1);
    if (list[i].velocity <= 0) return refused("the velocity of " + entry + " is not above 0");
    if (i == 0) {
      if (list[i].time < 0) return refused("the time of entry 1 is below 0");
      continue;
    }
    // The order check comes first: times 0, 0 report order, while 0, 2 at dt 4 report the
    // one-sample gap.
    if (list[i].time <= list[i - 1].time)
      return refused("the times are out of order at " + entry);
    if (list[i].time - list[i - 1].time < dt)
      return refused(entry + " lies less than one sample (" + std::to_string(dt) +
                     " ms) after the one before");
  }
  if (list.back().time < PickEndTime)
    return refused("its times end at " + std::to_string(list.back().time) +
                   " ms and do not reach " + std::to_string(PickEndTime) + " ms");
  return list;
}

// `noFile` refuses a file that cannot be opened, `unusable` comes before the
// fault of one that can.
suite::Loaded<PickList> readGuarded(const std::function<suite::TextReader()>& open, int dt,
                                    const std::string& noFile, const std::string& unusable) {
  suite::Loaded<PickList> r;
  std::optional<suite::TextReader> in;
  try {
    in.emplace(open());
  } catch (const suite::RunTimeError&) {
    r.report.refuse(noFile);
    return r;
  }
  std::string fault;
  try {
    r.value = readPicks(*in, dt, fault);
  } catch (const suite::RunTimeError& e) {
    // r.value stays empty here, so the refusal below covers this case too, e.g. a count of 3 with
    // only two entry lines.
    fault = "it does not hold the numbers expected (" + std::string(e.what()) + ")";
  }
  if (!r.value) r.report.refuse(unusable + fault);
  return r;
}

}  // namespace

suite::Loaded<PickList> readPickFile(const std::string& path, int dt, const std::string& noFile) {
  return readGuarded([&] { return suite::TextReader::open(path); }, dt, noFile,
                     "The T,V picks in " + path + " cannot be used: ");
}

suite::Loaded<PickList> readPickText(const std::string& text, int dt) {
  return readGuarded([&] { return suite::TextReader::fromString(text); }, dt, "", "");
}

std::vector<float> velocityFunction(const PickList& list, int dt, int samples) {
  std::vector<float> vel;
  vel.reserve(samples + 1);
  // An empty list or a non-positive dt gives zeros rather than a velocity.
  if (list.empty() || dt <= 0) return std::vector<float>(samples, 0.0f);
  // Times before the first entry take its velocity.
  const long long lead = list[0].time / dt;
  for (long long j = 0; j <= lead && static_cast<int>(vel.size()) < samples; ++j)
    vel.push_back(static_cast<float>(list[0].velocity));
  // Each gap adds s samples ending on the next entry's velocity. Entries 400/2000 and 1200/2750 at
  // 4 ms give samples 101..300 rising 3.75 m/s each, with sample 300 at 2750. Every loop stops at
  // `samples`, so surplus entries are cut off.
  for (std::size_t q = 0; q + 1 < list.size() && static_cast<int>(vel.size()) < samples; ++q) {
    const long long s = suite::Div(list[q + 1].time - list[q].time, dt);
    // Entries less than one sample apart add nothing.
    if (s <= 0) continue;
    const double step = double(list[q + 1].velocity - list[q].velocity) / double(s);
    for (long long j = 1; j <= s && static_cast<int>(vel.size()) < samples; ++j)
      vel.push_back(static_cast<float>(list[q].velocity + double(j) * step));
  }
  // After the last entry: its velocity.
  while (static_cast<int>(vel.size()) < samples)
    vel.push_back(static_cast<float>(list.back().velocity));
  return vel;
}

}  // namespace moveflat
