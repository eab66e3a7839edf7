// What the two command-line tools share: reading options, numbers and the
// progress line.
#pragma once

#include <cstdio>
#include <string>

namespace analysis::cli {

// A whole number; throws std::invalid_argument naming the option otherwise.
int wholeNumber(const std::string& option, const std::string& text);
// A real number (point as decimal separator).
double realNumber(const std::string& option, const std::string& text);

// A progress line on standard error, rewritten in place ("velspec: 40%"),
// only when standard error is a terminal or when asked.
class ProgressLine {
 public:
  explicit ProgressLine(std::string program);
  void operator()(double fraction);
  void done();

 private:
  std::string program_;
  int shown_ = -1;
  bool terminal_;
};

}  // namespace analysis::cli
