// The run time's conversion of a typed value (an edit box's text): blanks
// around the number are allowed; anything else that is not part of the
// number is the run time's conversion error ("'abc' is not a valid integer
// value", "... floating point value"). Values typed are read with a point as
// decimal separator; no "inf", "nan" or hexadecimal forms.
#pragma once

#include <string>

namespace suite {

int StrToInt(const std::string& text);
double StrToFloat(const std::string& text);

}  // namespace suite
