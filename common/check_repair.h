// The check of a parameter window: its tests run round after round, each
// failure told to the user and repaired in its box, until a round finds
// nothing to repair; the values of that round are the ones in force.
// PLOTWIN's Display Settings, WAVEBENCH's parameter windows and RAYFAN's
// Parameters are written with it:
//
//   std::optional<Values> v = suite::checkAndRepair(shell, "Parameters OK",
//       [&](suite::CheckRound& r) {
//         Values v;
//         v.count = suite::StrToInt(form.Edit1.text);
//         if (v.count > 41) r.repair(form.Edit1, "Number of traces is set to ...", "41");
//         return v;
//       });
//   if (v) inForce = *v;
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/forms.h"
#include "platform/shell.h"

namespace suite {

using Say = std::function<void(const std::string&)>;

// One round of the checks.
class CheckRound {
 public:
  explicit CheckRound(const Say& say) : say_(say) {}

  // Tells the user, puts the repair into the box and has the checks run
  // again.
  void repair(std::string& box, const std::string& message, const std::string& value) {
    say_(message);
    box = value;
    failed_ = true;
  }
  void repair(EditBox& box, const std::string& message, const std::string& value) {
    repair(box.text, message, value);
  }
  // Tells the user of a repair the caller made itself (a radio group, a
  // value worked out) and has the checks run again.
  void repaired(const std::string& message) {
    say_(message);
    failed_ = true;
  }
  // Tells the user of what no repair can mend and ends the check without
  // values: a repair that could never pass would go round for ever.
  void refuse(const std::string& message) {
    say_(message);
    refused_ = true;
  }

  bool failed() const { return failed_; }
  bool refused() const { return refused_; }

 private:
  const Say& say_;
  bool failed_ = false;
  bool refused_ = false;
};

// Runs `round` (CheckRound& -> the values it read) until a round repairs
// nothing and returns that round's values; nothing when a round refused. A
// box that is not a number throws the run time's conversion error out of
// the round, and the check ends there.
template <class Round>
auto checkAndRepair(const Say& say, Round&& round)
    -> std::optional<std::invoke_result_t<Round&, CheckRound&>> {
  for (;;) {
    CheckRound r(say);
    auto values = round(r);
    if (r.refused()) return std::nullopt;
    if (!r.failed()) return values;
  }
}

// The same through the shell's message boxes, ending with `okMessage` (none
// when empty) once the check has passed.
template <class Round>
auto checkAndRepair(Shell& shell, const std::string& okMessage, Round&& round)
    -> std::optional<std::invoke_result_t<Round&, CheckRound&>> {
  const Say say = [&shell](const std::string& m) { shell.message(m); };
  auto values = checkAndRepair(say, round);
  if (values && !okMessage.empty()) shell.message(okMessage);
  return values;
}

}  // namespace suite
