#include "plotwin/display_settings.h"

#include <cmath>
#include <cstdlib>

#include "common/convert.h"
#include "platform/run_time_error.h"

namespace plotwin {

StyleFlags styleFlags(DisplayStyle s) {
  StyleFlags f;
  f.wiggle = s == DisplayStyle::VariableArea;
  f.colour = s == DisplayStyle::RedBlue || s == DisplayStyle::RedBlack ||
             s == DisplayStyle::RedGreen;
  f.blue = s == DisplayStyle::RedBlue;
  f.black = s == DisplayStyle::RedBlack;
  f.green = s == DisplayStyle::RedGreen;
  f.grey = s == DisplayStyle::GreyShades;
  return f;
}

void checkSettings(SettingsBoxes& boxes, DisplaySettings& s, const OpenedSegy& segy,
                   const RememberedRange& remembered,
                   const std::function<void(const std::string&)>& say) {
  s.checked = false;
  // Without traces no start trace can pass, and the repairs would go round
  // for ever.
  if (segy.traceCount < 1) {
    say("Please open SEGY file first");
    return;
  }
  bool again = true;
  while (again) {
    again = false;
    auto fail = [&](const std::string& message, int box, const std::string& repair) {
      say(message);
      boxes.edit[box] = repair;
      again = true;
    };
    s.amplitudeFactor = suite::StrToFloat(boxes.edit[1]) / 4;
    s.verticalScale = suite::StrToFloat(boxes.edit[2]) / 2;
    s.horizontalScale = suite::StrToFloat(boxes.edit[3]) / 2;
    s.startTrace = suite::StrToInt(boxes.edit[4]);
    s.tracesToShow = suite::StrToInt(boxes.edit[5]);
    s.agcPercent = suite::StrToInt(boxes.edit[6]);
    s.agcWindow = suite::StrToInt(boxes.edit[7]);

    const int traceCount = segy.traceCount;
    if (s.amplitudeFactor > 3) fail("Please use an amplitude factor no greater than 12%", 1, "1");
    // Negative factors would mirror the traces or draw the picture off the
    // top; a zero spacing would stack every trace on one line.
    if (s.amplitudeFactor < 0) fail("Please use an amplitude factor of 0 or more", 1, "1");
    if (s.verticalScale > 4) fail("Please use a vertical scale factor no greater than 8%", 2, "1");
    if (s.verticalScale <= 0) fail("Please use a vertical scale factor greater than 0", 2, "1");
    if (s.horizontalScale > 20)
      fail("Please use a horizontal scale factor no greater than 40%", 3, "40");
    if (s.horizontalScale <= 0)
      fail("Please use a horizontal scale factor greater than 0", 3, "1");
    if (s.startTrace > traceCount)
      fail("Your start trace number exceeds total number of traces", 4, "1");
    if (s.startTrace < 1) fail("The start trace number must be at least 1", 4, "1");
    if (s.tracesToShow > 500) fail("Can only show up to 500 traces at a time", 5, "500");
    if (s.tracesToShow < 1) fail("The number of traces to display must be at least 1", 5, "1");
    if (s.startTrace >= 1 && s.tracesToShow >= 1 && s.startTrace <= traceCount &&
        s.startTrace + s.tracesToShow > traceCount + 1) {
      int n = traceCount - s.startTrace + 1;
      fail("Only " + std::to_string(n) + " traces are available to show", 5, std::to_string(n));
      s.tracesToShow = n;
    }
    if (s.agcPercent > 100) fail("AGC % cannot exceed 100", 6, "0");
    // Below 0 would mean no AGC yet print "AGC -5%" in the title box.
    if (s.agcPercent < 0) fail("AGC % cannot be below 0", 6, "0");
    // A very short file cannot take 15 samples; its repair must pass the
    // next round, or CHECK would never end.
    const int longest = (segy.sampleCount * segy.sampleInterval) / 2;
    const std::string repair = std::to_string(longest >= 15 ? 15 : (longest < 1 ? 1 : longest));
    if (s.agcWindow > longest && longest >= 1)
      fail("AGC window is too long: try default 15 samples?", 7, repair);
    else if (s.agcWindow < 1)
      fail("AGC window is too short: try default 15 samples?", 7, repair);
    if (traceCount == 1) s.tracesToShow = 1;
  }
  s.reloadTraces = s.startTrace != remembered.startTrace ||
                   s.tracesToShow != remembered.tracesToShow;
  if (s.agcWindow != remembered.agcWindow || s.agcPercent != remembered.agcPercent)
    s.reloadForAgc = true;

  for (;;) {
    DisplayStyle style = static_cast<DisplayStyle>(boxes.style < 0 || boxes.style > 4 ? 0 : boxes.style);
    if (style != DisplayStyle::VariableArea && s.tracesToShow == 1) {
      say("You need to display at least 2 traces for this Display Style");
      boxes.style = 0;
      continue;
    }
    s.style = style;
    s.flags = styleFlags(style);
    break;
  }

  s.normalPolaritySelected = boxes.polarity != 1;
  s.agcOn = s.agcPercent > 0;
  s.agcFraction = s.agcPercent / 100.0;
  s.checked = true;
  say("Display Settings are OK");
}

}  // namespace plotwin
