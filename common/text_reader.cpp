/*
 * Holds a whole text in memory and hands out blank-delimited fields from a single read position,
 * pos_, which every read method advances. readInt and readReal first check a field's syntax and
 * only then convert it, so malformed text never reaches strtoll or strtod. skipLine and readLine
 * treat LF, CR LF and a lone CR each as one line end. lineOf recounts lines from the start only to
 * name a line in an error message.
 */
#include "common/text_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/input_file.h"
#include "common/run_time_error.h"

namespace suite {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// sign? digits+
bool isIntegerField(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // A lone sign or an empty field (nextField's result at the end of the text) fails here.
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!isDigit(s[i])) return false;
  return true;
}

// sign? (digits+ (. digits*)? | . digits+) ([eE] sign? digits+)?
bool isRealField(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // digits counts both sides of the point, so "1." and ".5" pass while "." and "-" fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    // An exponent needs a digit: "1e" and "1e+" are refused.
    if (expDigits == 0) return false;
  }
  // Leftovers such as "1.5x" or "1.2.3" make the whole field invalid.
  return i == s.size();
}
}  // namespace

TextReader TextReader::open(const std::string& path) { return TextReader(readTextFile(path)); }

TextReader TextReader::fromString(std::string text) { return TextReader(std::move(text)); }

std::string TextReader::nextField() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  // When only blanks remain the field is empty. pos_ ends just past the field, which readReal
  // relies on to find where the field began.
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

int TextReader::readInt() {
  const std::string field = nextField();
  if (!isIntegerField(field)) throw invalidNumericInput();
  // strtoll only sets errno on failure, so it is cleared first. The syntax is already valid, so
  // only range is left to check: "3000000000" converts but exceeds INT_MAX and is refused.
  errno = 0;
  const long long v = std::strtoll(field.c_str(), nullptr, 10);
  if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw invalidNumericInput();
  return static_cast<int>(v);
}

double TextReader::readReal() {
  const std::string field = nextField();
  if (!isRealField(field)) throw invalidNumericInput();
  // "1e39" is finite as a double but above the float maximum, so the second test catches it. pos_
  // - field.size() is the field's first byte.
  const double v = std::strtod(field.c_str(), nullptr);
  // Every real of the suite's files is held in 32 bits somewhere; a larger
  // one would turn into an infinity and every result after it into nonsense.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    throw RunTimeError("Invalid numeric input: '" + field + "' on line " +
                       std::to_string(lineOf(pos_ - field.size())) +
                       " is beyond the range of 32-bit floating point numbers");
  return v;
}

std::size_t TextReader::lineOf(std::size_t at) const {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at && i < text_.size(); ++i)
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n')))
      ++line;
  return line;
}

void TextReader::skipLine() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_++];
    if (c == '\n') return;
    if (c == '\r') {
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      return;
    }
  }
}

std::string TextReader::readLine(int maxChars) {
  const std::size_t start = pos_;
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  std::size_t len = end - start;
  // The cut only shortens the returned text; pos_ still moves to the line end, so the rest is
  // skipped. maxChars 0 returns an empty string.
  if (maxChars >= 0 && len > static_cast<std::size_t>(maxChars)) len = maxChars;
  std::string line = text_.substr(start, len);
  pos_ = end;
  // Consumes whichever line end follows.
  skipLine();
  return line;
}

bool TextReader::seekEof() const {
  // Looks ahead without moving pos_, so a later read starts where it would have anyway.
  for (std::size_t i = pos_; i < text_.size(); ++i)
    if (!isBlank(text_[i])) return false;
  return true;
}

std::string unexpectedEndOfFile(int countRead) {
  return "Unexpected end of file encountered: " + std::to_string(countRead) +
         " samples read, but OK to continue";
}

}  // namespace suite
