// The number forms the suite writes into files, reports and captions (a
// point as decimal separator). Decimal rounding of a value exactly halfway
// goes to the even digit, like Round. The text file writer that most callers
// use with them comes along (common/text_writer.h).
#pragma once

#include <string>

#include "common/text_writer.h"

namespace suite {

// Fixed point with exactly `decimals` decimals and at least one digit before
// the point: fixed(-0.2149, 2) == "-0.21", fixed(100, 2) == "100.00". A value
// that shows as zero gets no minus sign ("0.00", not "-0.00").
std::string fixed(double x, int decimals);

// Fixed point as above, but the value first keeps only `significant` digits;
// a value with more integer digits than that is shown in the short scientific
// form of shortest(): fixedSignificant(123456.789, 2, 7) == "123456.80",
// fixedSignificant(123456.7, 1, 5) == "1.2346E5".
std::string fixedSignificant(double x, int decimals, int significant);

// The shortest decimal form with up to 15 significant digits and no trailing
// zeros: 30 -> "30", 0.5 -> "0.5", 12.25 -> "12.25", -1e-5 -> "-1E-5",
// 1e20 -> "1E20". Scientific form below 0.0001 and above 15 integer digits.
std::string shortest(double x);

// Right-aligned in a field of `width` characters; a longer text is kept whole.
std::string rightAligned(const std::string& text, int width);
std::string rightAligned(long long value, int width);
// fixed(x, decimals) right-aligned in `width` characters.
std::string fixedField(double x, int width, int decimals);

// Scientific form: a blank or minus sign, one digit, a point, `decimals`
// digits, "E", the exponent's sign and 4 exponent digits.
//   scientific(1000, 14) == " 1.00000000000000E+0003"   (LOGTIE, 23 chars)
//   scientific(1800, 1)  == " 1.8E+0003"                (RAYFAN, 10 chars)
std::string scientific(double x, int decimals);
// LOGTIE's sample form: the 32-bit value widened, 15 significant digits;
// 0.1f gives " 1.00000001490116E-0001".
inline std::string scientific23(float x) { return scientific(static_cast<double>(x), 14); }

}  // namespace suite
