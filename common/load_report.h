// What reading a file tells the program, the same for every reader of the
// suite: the file was loaded, or refused, and the messages the user is to
// see along the way (a refusal's reason is the last of them).
//
//   suite::Loaded<Wavelet> w = suite::loadWavelet(path, rules);
//   if (!w.report.show(shell_)) return;   // every message, then: refused?
//   use(*w.value);
//
// A reader whose caller shows something between its messages (PLOTWIN shows
// the header report while it reads) is given a report that passes each
// message on as it is said.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/check_repair.h"

namespace suite {

class LoadReport {
 public:
  LoadReport() = default;
  // Each message also goes to `live` at once; show() then repeats none.
  explicit LoadReport(Say live) : live_(std::move(live)) {}

  void say(const std::string& message) {
    messages_.push_back(message);
    if (live_) live_(message);
  }
  // Says why and marks the file refused: nothing of it is used.
  void refuse(const std::string& why) {
    say(why);
    refused_ = true;
  }

  bool loaded() const { return !refused_; }
  bool refused() const { return refused_; }
  const std::vector<std::string>& messages() const { return messages_; }
  // The reason of a refusal (the last message), "" when loaded.
  std::string refusal() const { return refused_ ? messages_.back() : std::string(); }

  // Tells the user every message not already passed on live; true when the
  // file was loaded.
  bool show(Shell& shell) const {
    if (!live_)
      for (const std::string& m : messages_) shell.message(m);
    return loaded();
  }

 private:
  Say live_;
  std::vector<std::string> messages_;
  bool refused_ = false;
};

// A reader's result: the value when loaded, and the report.
template <class T>
struct Loaded {
  std::optional<T> value;
  LoadReport report;
};

}  // namespace suite
