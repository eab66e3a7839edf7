/*
 * Turns doubles into the suite's text forms. The scientific, significant-digit and shortest forms
 * start from decimalDigits, which lets snprintf round |x| to a chosen count of significant digits
 * in %e form and splits that into a digit string and a decimal exponent. Each public function then
 * places the point, pads or strips zeros and adds the sign itself. Non-finite values become NAN,
 * INF or -INF before any digits are made, and fixed forms pass through dropNegativeZero.
 */
#include "common/format.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/run_time_error.h"

namespace suite {

namespace {

// Significant digits and decimal exponent of |x| rounded to `digits`
// significant digits: |x| = d1.d2d3... * 10^exp.
struct Decimal {
  std::string digits;
  int exp = 0;
};

Decimal decimalDigits(double x, int digits) {
  char buf[64];
  // With digits - 1 decimals, %e gives `digits` significant digits: 123456.789 with 7 gives
  // "1.234568e+05", so digits "1234568" and exp 5. The exponent is read after rounding, so a carry
  // such as 9.99 at 2 digits gives "10" with exp 1. The sign is dropped here, and callers add it
  // from x.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(x));
  Decimal d;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  const char* e = buf;
  while (*e && *e != 'e') ++e;
  // atoi reads the exponent's own sign, so "e+05" gives 5 and "e-05" gives -5.
  d.exp = *e ? std::atoi(e + 1) : 0;
  return d;
}

std::string nonFinite(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// "-0.00" shows no value below zero: drop the sign.
std::string dropNegativeZero(std::string s) {
  // Only a text with no nonzero digit loses its minus: fixed(-0.001, 2) prints "-0.00" and becomes
  // "0.00", while "-0.01" keeps it.
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos)
    s.erase(0, 1);
  return s;
}

// General scientific form: "1.5E20", "-1E-5".
std::string shortScientific(double x, int significant) {
  Decimal d = decimalDigits(x, significant);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string s = x < 0 ? "-" : "";
  s += d.digits[0];
  if (d.digits.size() > 1) s += "." + d.digits.substr(1);
  s += "E" + std::to_string(d.exp);
  return s;
}

}  // namespace

std::string fixed(double x, int decimals) {
  if (!std::isfinite(x)) return nonFinite(x);
  // A negative decimal count is treated as 0.
  if (decimals < 0) decimals = 0;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return dropNegativeZero(buf);
}

std::string fixedSignificant(double x, int decimals, int significant) {
  if (!std::isfinite(x)) return nonFinite(x);
  if (decimals < 0) decimals = 0;
  if (significant < 1) significant = 1;
  if (x == 0) return fixed(0, decimals);
  const Decimal d = decimalDigits(x, significant);
  // More integer digits than significant ones: 123456.7 at 5 has exp 5, and 6 > 5 gives
  // "1.2346E5".
  if (d.exp + 1 > significant) return shortScientific(x, significant);
  // Rounding to the decimals keeps fewer digits than the significant limit:
  // one rounding from the exact value.
  if (d.exp + 1 + decimals < significant) return fixed(x, decimals);
  // Otherwise the significant digits decide; pad with zeros to the decimals.
  std::string intPart, frac;
  // For 123456.789 with 2 decimals and 7 significant digits, the digits "1234568" split into
  // "123456" and "8".
  if (d.exp >= 0) {
    intPart = d.digits.substr(0, d.exp + 1);
    frac = d.digits.substr(d.exp + 1);
  } else {
    intPart = "0";
    // A value below 1 gets leading zeros: 0.00123 at 3 significant digits has exp -3, so frac is
    // "00" + "123".
    frac = std::string(-d.exp - 1, '0') + d.digits;
  }
  // The branch test guarantees exp + 1 + decimals >= significant, so frac is never longer than
  // decimals and resize only pads: "8" becomes "80", and "00123" at 6 decimals becomes "001230".
  frac.resize(decimals, '0');
  std::string s = (x < 0 ? "-" : "") + intPart;
  if (decimals > 0) s += "." + frac;
  return dropNegativeZero(s);
}

std::string shortest(double x) {
  if (!std::isfinite(x)) return nonFinite(x);
  if (x == 0) return "0";
  Decimal d = decimalDigits(x, 15);
  // With 15 digits kept, exp above 14 means more than 15 integer digits, and exp below -4 means a
  // value below 0.0001.
  if (d.exp > 14 || d.exp < -4) return shortScientific(x, 15);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string s = x < 0 ? "-" : "";
  if (d.exp >= 0) {
    std::string digits = d.digits;
    // The kept digits can be fewer than the integer digits: 30 leaves digits "3" with exp 1, which
    // is padded to "30".
    if (static_cast<int>(digits.size()) < d.exp + 1) digits.resize(d.exp + 1, '0');
    s += digits.substr(0, d.exp + 1);
    if (static_cast<int>(digits.size()) > d.exp + 1) s += "." + digits.substr(d.exp + 1);
  } else {
    // 0.5 has exp -1, so no leading zeros are added and the result is "0." + "5".
    s += "0." + std::string(-d.exp - 1, '0') + d.digits;
  }
  return s;
}

std::string rightAligned(const std::string& text, int width) {
  // An equal or longer text is returned as it is, which also keeps width - size from going below
  // zero.
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string rightAligned(long long value, int width) {
  return rightAligned(std::to_string(value), width);
}

std::string fixedField(double x, int width, int decimals) {
  return rightAligned(fixed(x, decimals), width);
}

std::string scientific(double x, int decimals) {
  if (!std::isfinite(x)) return nonFinite(x);
  if (decimals < 0) decimals = 0;
  const Decimal d = decimalDigits(x, decimals + 1);
  std::string s = x < 0 ? "-" : " ";
  s += d.digits[0];
  if (decimals > 0) s += "." + d.digits.substr(1);
  // Zero always gets exponent 0: " 0.0E+0000" at 1 decimal.
  const int e = x == 0 ? 0 : d.exp;
  std::string exp = std::to_string(e < 0 ? -e : e);
  // The exponent is padded to 4 digits: 3 becomes "0003".
  if (exp.size() < 4) exp.insert(0, 4 - exp.size(), '0');
  s += std::string("E") + (e < 0 ? "-" : "+") + exp;
  return s;
}

}  // namespace suite
