/*
 * Turns typed text into an int or a double. core() first drops the spaces and tabs around the
 * text. A hand-written scan then accepts only a sign and digits, plus a point and an exponent for
 * floats, and the whole remaining text must be used. Anything else, an empty text or a value out
 * of range throws the run time's conversion error with the text as typed.
 */
#include "common/convert.h"

#include <cctype>
#include <cstdlib>

#include "common/run_time_error.h"

namespace suite {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without surrounding blanks; empty when there is nothing else.
std::string core(const std::string& text) {
  // Only spaces and tabs count as blanks, so a newline in the text makes the conversion fail.
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int StrToInt(const std::string& text) {
  const std::string t = core(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  // A text that is empty or only a sign, such as "" or "-", is refused here.
  if (i == t.size()) throw invalidInteger(text);
  long long v = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (!digit(t[k])) throw invalidInteger(text);
    v = v * 10 + (t[k] - '0');
    // The cap of 2^31 keeps the sum from overflowing long long and still lets "-2147483648"
    // through: the loop reaches 2147483648 and the negation below gives INT_MIN, while
    // "2147483648" passes the loop and is refused two lines down.
    if (v > 2147483648LL) throw invalidInteger(text);
  }
  // t is never empty here, because an empty text was already refused above.
  if (t[0] == '-') v = -v;
  if (v > 2147483647LL) throw invalidInteger(text);
  return static_cast<int>(v);
}

double StrToFloat(const std::string& text) {
  const std::string t = core(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (i < t.size() && digit(t[i])) ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && digit(t[i])) ++i, digits = true;
  }
  // An exponent counts only after digits, so "e5" fails; "1e" or "1e+" has no exponent digits and
  // clears digits, so it is refused. ".5" and "5." are accepted.
  if (digits && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < t.size() && digit(t[i])) ++i;
    if (i == expStart) digits = false;
  }
  if (!digits || i != t.size()) throw invalidFloat(text);
  const double v = std::strtod(t.c_str(), nullptr);
  // strtod gives infinity for "1e400", and this check turns that into the conversion error.
  if (v > 1.7976931348623157e308 || v < -1.7976931348623157e308) throw invalidFloat(text);
  return v;
}

}  // namespace suite
