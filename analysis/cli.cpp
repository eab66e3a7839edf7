/*
 * Holds the command-line plumbing the tools share. parseCommandLine walks the arguments, handling
 * help, output and quiet itself and passing other dash options to the tool's handler. runTool then
 * runs, in order: parsing, help, the tool's option check, the file check, then the work under a
 * ProgressLine. Exceptions become exit statuses: a std::invalid_argument before the work gives 2,
 * while an AnalysisError or RunTimeError during it gives 1. The number parsers throw
 * std::invalid_argument, so a malformed value ends as a usage error.
 */
#include "analysis/cli.h"

#include "analysis/analysis.h"
#include "common/run_time_error.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include <unistd.h>

namespace analysis::cli {

// strtol must consume the whole text ("12x" fails); errno catches overflow, and values beyond ±1e9
// are refused so the cast to int cannot wrap.
int wholeNumber(const std::string& option, const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || v < -1000000000L || v > 1000000000L)
    throw std::invalid_argument(option + " needs a whole number, not '" + text + "'");
  return static_cast<int>(v);
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& inputWord,
                             const OptionHandler& option) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i, so the loop skips the value it consumed; an option at the end throws. The next
    // argument is taken whatever it is, so "-o -q" makes "-q" the output.
    const std::function<std::string()> value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    // Returns at once: arguments after --help, even wrong ones, are never examined.
    if (a == "--help" || a == "-h") {
      line.help = true;
      return line;
    } else if (a == "-o" || a == "--output") {
      line.output = value();
    } else if (a == "--quiet" || a == "-q") {
      line.quiet = true;
    } else if (!a.empty() && a[0] == '-') {
      if (!option(a, value)) throw std::invalid_argument("unknown option " + a);
    } else if (line.input.empty()) {
      line.input = a;
    } else {
      throw std::invalid_argument("one " + inputWord + " only (" + line.input + " and " + a + " given)");
    }
  }
  return line;
}

void requireFiles(const CommandLine& line, const std::string& inputWord) {
  if (line.input.empty()) throw std::invalid_argument("no " + inputWord + " given");
  if (line.output.empty()) throw std::invalid_argument("no output file given (-o OUT.sgy)");
}

int usageError(const std::string& program, const std::string& text) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), text.c_str(), program.c_str());
  return 2;
}

// strtod must consume the whole text; infinities and NaN are refused.
double realNumber(const std::string& option, const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(v))
    throw std::invalid_argument(option + " needs a number, not '" + text + "'");
  return v;
}

ProgressLine::ProgressLine(std::string program)
    : program_(std::move(program)), terminal_(isatty(STDERR_FILENO) != 0) {}

void ProgressLine::operator()(double fraction) {
  const int percent = static_cast<int>(fraction * 100);
  // Every 10 % on a log, every 1 % on a terminal.
  const int step = terminal_ ? 1 : 10;
  // Step 10 on a log: 0.37 shows as 37% only if the last shown value was below 30. The shown_ >= 0
  // test forces the first call to print, since -1 / 10 is 0 in C++ and would match 0%.
  if (percent / step == shown_ / step && shown_ >= 0) return;
  shown_ = percent;
  std::fprintf(stderr, terminal_ ? "\r%s: %3d%%" : "%s: %d%%\n", program_.c_str(), percent);
  std::fflush(stderr);
}

void ProgressLine::done() {
  // Ends the line the \r updates left open; a log line already ends in a newline.
  if (terminal_ && shown_ >= 0) std::fprintf(stderr, "\n");
}

// Everything up to requireFiles may throw std::invalid_argument and gives status 2 with the help
// hint; checkOptions runs before the files are checked.
int runTool(const Tool& tool, int argc, char** argv, const OptionHandler& option,
            const std::function<void()>& checkOptions, const Work& work) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine line;
  try {
    line = parseCommandLine(args, tool.inputWord, option);
    if (line.help) {
      std::fputs(tool.usage, stdout);
      return 0;
    }
    if (checkOptions) checkOptions();
    requireFiles(line, tool.inputWord);
  } catch (const std::invalid_argument& e) {
    return usageError(tool.name, e.what());
  }
  const char* name = tool.name.c_str();
  try {
    ProgressLine progress(tool.name);
    // std::ref makes the callback update this very ProgressLine, whose state the done() call in
    // computed relies on.
    const Progress shown = line.quiet ? Progress{} : Progress(std::ref(progress));
    const std::string written = work(line, shown, [&] {
      if (!line.quiet) progress.done();
    });
    std::printf("%s: %s\n", name, written.c_str());
    return 0;
  } catch (const AnalysisError& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
  } catch (const suite::RunTimeError& e) {
    std::fprintf(stderr, "%s: %s cannot be written: %s\n", name, line.output.c_str(), e.what());
  }
  return 1;
}

std::string printed(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  // va_copy is needed because a va_list cannot be reused after the first vsnprintf; size + 1
  // covers the terminating null that std::string keeps past its size. On a formatting error (n <
  // 0) the result is empty.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
  va_end(again);
  return out;
}

}  // namespace analysis::cli
