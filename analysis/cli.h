// What the two command-line tools share: reading options, numbers and the
// progress line.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace analysis::cli {

// A whole number; throws std::invalid_argument naming the option otherwise.
int wholeNumber(const std::string& option, const std::string& text);
// A real number (point as decimal separator).
double realNumber(const std::string& option, const std::string& text);

// The command line both tools share: -h/--help, -o/--output OUT, -q/--quiet and
// one input file, named `inputWord` ("gather", "section") in messages. `option`
// takes the tool's own options, calling `value()` for an option's value, and
// returns false for one it does not know. Stops at --help. Throws
// std::invalid_argument with the message for the user.
struct CommandLine {
  std::string input, output;
  bool quiet = false;
  bool help = false;
};
using OptionHandler =
    std::function<bool(const std::string& option, const std::function<std::string()>& value)>;
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& inputWord,
                             const OptionHandler& option);
// Throws when the input or the output file is missing.
void requireFiles(const CommandLine& line, const std::string& inputWord);
// Says what is wrong with the command line and how to get help; returns 2.
int usageError(const std::string& program, const std::string& text);

// One run of a tool: the command line read (its usage printed for --help,
// `checkOptions` then run on the tool's own options), then `work`, which reads
// the input, writes the output and returns the line that says what it wrote.
// `work` reports its progress through `progress` and calls `computed` once the
// computing is done, before it writes. Errors are said on standard error as
// the tool's own: a wrong input or value (AnalysisError), an output that
// cannot be written (RunTimeError). Returns the exit status: 0 written, 1 the
// input or a value is wrong, 2 the command line is wrong.
struct Tool {
  std::string name;       // "velspec"
  std::string inputWord;  // "gather"
  const char* usage;
};
using Work = std::function<std::string(const CommandLine& line, const std::function<void(double)>& progress,
                                       const std::function<void()>& computed)>;
int runTool(const Tool& tool, int argc, char** argv, const OptionHandler& option,
            const std::function<void()>& checkOptions, const Work& work);
// printf's formatting into a string, for the line `work` returns.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
