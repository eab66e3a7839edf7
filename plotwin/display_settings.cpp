/*
 * Turns the settings window's edit boxes and radio items into validated DisplaySettings.
 * styleFlags maps a style to its drawing flags. checkSettings runs two check-and-repair rounds
 * from the suite. The first round reads the numbers: each failed test hands its box, message and
 * repair text to the round. The second round fits the style to the trace count. Only after both
 * rounds does it compare the trace range and AGC with the values remembered when the window was
 * shown, to decide what Draw must reload. It then derives polarity, the AGC fraction and the
 * checked mark.
 */
#include "plotwin/display_settings.h"

#include <cmath>
#include <cstdlib>

#include "common/check_repair.h"
#include "common/convert.h"
#include "common/run_time_error.h"

namespace plotwin {

// Each style sets one flag group. VariableArea sets wiggle only, each red style sets colour plus
// its own second colour, and GreyShades sets grey only, because every field is assigned from the
// style.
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
  // Cleared first, so that a refusal, or a conversion error thrown by StrToFloat or StrToInt,
  // leaves the settings unchecked.
  s.checked = false;
  // Without traces no start trace can pass, and the repairs would go round
  // for ever.
  if (segy.traceCount < 1) {
    say("Please open SEGY file first");
    return;
  }
  s = *suite::checkAndRepair(say, [&](suite::CheckRound& r) {
    // Each round starts from the current settings, so fields this round does not read (style,
    // flags, polarity) carry over unchanged into the returned copy.
    DisplaySettings v = s;
    auto fail = [&](const std::string& message, int box, const std::string& repair) {
      r.repair(boxes.edit[box], message, repair);
    };
    // The boxes hold the user's numbers, and the stored values are those numbers divided by 4 or
    // 2. A box of 12 gives an amplitude factor of 3, the largest accepted, and a vertical box of 8
    // gives 4.
    v.amplitudeFactor = suite::StrToFloat(boxes.edit[1]) / 4;
    v.verticalScale = suite::StrToFloat(boxes.edit[2]) / 2;
    v.horizontalScale = suite::StrToFloat(boxes.edit[3]) / 2;
    v.startTrace = suite::StrToInt(boxes.edit[4]);
    v.tracesToShow = suite::StrToInt(boxes.edit[5]);
    v.agcPercent = suite::StrToInt(boxes.edit[6]);
    v.agcWindow = suite::StrToInt(boxes.edit[7]);

    const long long traceCount = segy.traceCount;
    if (v.amplitudeFactor > 3) fail("Please use an amplitude factor no greater than 12%", 1, "1");
    // Negative factors would mirror the traces or draw the picture off the
    // top; a zero spacing would stack every trace on one line.
    if (v.amplitudeFactor < 0) fail("Please use an amplitude factor of 0 or more", 1, "1");
    if (v.verticalScale > 4) fail("Please use a vertical scale factor no greater than 8%", 2, "1");
    if (v.verticalScale <= 0) fail("Please use a vertical scale factor greater than 0", 2, "1");
    if (v.horizontalScale > 20)
      fail("Please use a horizontal scale factor no greater than 40%", 3, "40");
    if (v.horizontalScale <= 0)
      fail("Please use a horizontal scale factor greater than 0", 3, "1");
    if (v.startTrace > traceCount)
      fail("Your start trace number exceeds total number of traces", 4, "1");
    if (v.startTrace < 1) fail("The start trace number must be at least 1", 4, "1");
    if (v.tracesToShow > 500) fail("Can only show up to 500 traces at a time", 5, "500");
    if (v.tracesToShow < 1) fail("The number of traces to display must be at least 1", 5, "1");
    // Reached only when the start and the count each pass on their own. Example: 120 traces, start
    // 100, count 500. Then 100 + 500 > 121, so n = 21 is both the repair and the value used for
    // the rest of this round.
    if (v.startTrace >= 1 && v.tracesToShow >= 1 && v.startTrace <= traceCount &&
        v.startTrace + v.tracesToShow > traceCount + 1) {
      const int n = static_cast<int>(traceCount - v.startTrace + 1);  // below 500 here
      fail("Only " + std::to_string(n) + " traces are available to show", 5, std::to_string(n));
      v.tracesToShow = n;
    }
    if (v.agcPercent > 100) fail("AGC % cannot exceed 100", 6, "0");
    // Below 0 would mean no AGC yet print "AGC -5%" in the title box.
    if (v.agcPercent < 0) fail("AGC % cannot be below 0", 6, "0");
    // A very short file cannot take 15 samples; its repair must pass the
    // next round, or CHECK would never end.
    const int longest = (segy.sampleCount * segy.sampleInterval) / 2;
    // Example: 10 samples at 2 ms give longest 10, and the repair is 10. 1000 samples at 4 ms give
    // 2000, and the repair is capped at 15. A product below 2 gives 0, and the repair is 1.
    const std::string repair = std::to_string(longest >= 15 ? 15 : (longest < 1 ? 1 : longest));
    // When longest is below 1, no upper limit is tested, so only windows below 1 are refused.
    if (v.agcWindow > longest && longest >= 1)
      fail("AGC window is too long: try default 15 samples?", 7, repair);
    else if (v.agcWindow < 1)
      fail("AGC window is too short: try default 15 samples?", 7, repair);
    // A one-trace file always shows one trace; the count box itself is left as it is.
    if (traceCount == 1) v.tracesToShow = 1;
    return v;
  });  // no round of these checks refuses
  // Compared with the final values of the round. reloadTraces is recomputed on every CHECK, but
  // this function only ever sets reloadForAgc, so a pending AGC reload survives a later CHECK with
  // unchanged AGC until Draw clears it.
  s.reloadTraces = s.startTrace != remembered.startTrace ||
                   s.tracesToShow != remembered.tracesToShow;
  if (s.agcWindow != remembered.agcWindow || s.agcPercent != remembered.agcPercent)
    s.reloadForAgc = true;

  s.style = *suite::checkAndRepair(say, [&](suite::CheckRound& r) {
    // A radio index outside 0..4 counts as VariableArea.
    auto style = static_cast<DisplayStyle>(boxes.style < 0 || boxes.style > 4 ? 0 : boxes.style);
    // Colour and grey styles need at least 2 traces. With one trace, the box is reset to 0 and the
    // repair is reported, so the next round reads Variable area.
    if (style != DisplayStyle::VariableArea && s.tracesToShow == 1) {
      boxes.style = 0;
      r.repaired("You need to display at least 2 traces for this Display Style");
    }
    return style;
  });
  s.flags = styleFlags(s.style);

  // Any polarity item other than 1 counts as Normal.
  s.normalPolaritySelected = boxes.polarity != 1;
  s.agcOn = s.agcPercent > 0;
  // Example: 25% gives agcFraction 0.25 and AGC on; 0% gives AGC off.
  s.agcFraction = s.agcPercent / 100.0;
  s.checked = true;
  say("Display Settings are OK");
}

}  // namespace plotwin
