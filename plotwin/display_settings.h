// The display settings: scaling, trace range, style, polarity and AGC, the
// defaults a file kind gets, and the CHECK that validates and repairs them.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "plotwin/segy_reader.h"

namespace plotwin {

enum class DisplayStyle { VariableArea = 0, RedBlue, RedBlack, RedGreen, GreyShades };

struct StyleFlags {
  bool wiggle = true, colour = false, blue = false, black = false, green = false, grey = false;
};
StyleFlags styleFlags(DisplayStyle s);

struct DisplaySettings {
  bool defaultSettings = true;
  double amplitudeFactor = 0.25;  // box / 4
  double verticalScale = 0.5;     // box / 2
  double horizontalScale = 0.5;   // box / 2
  int startTrace = 1;
  int tracesToShow = 500;
  int agcPercent = 0;
  int agcWindow = 15;
  bool agcOn = false;
  double agcFraction = 0;
  DisplayStyle style = DisplayStyle::VariableArea;
  StyleFlags flags;
  bool normalPolaritySelected = true;
  bool checked = false;
  bool reloadTraces = false;
  bool reloadForAgc = false;
};

// The state of the settings window's controls, as CHECK sees them.
struct SettingsBoxes {
  std::array<std::string, 8> edit;  // edit[1]..edit[7] are Edit1..Edit7
  int style = 0;                    // item of "DISPLAY STYLE"
  int polarity = 0;                 // item of "POLARITY"
};

// Values remembered when the window was shown, for change detection.
struct RememberedRange {
  int startTrace = -1, tracesToShow = -1, agcPercent = -1, agcWindow = -1;
};

// CHECK: repeats its tests until a pass finds nothing wrong, telling the
// user of each repair; then derives the drawing state and marks the settings
// checked. A box that is not a number throws the run time's conversion error
// and leaves the settings unchecked.
void checkSettings(SettingsBoxes& boxes, DisplaySettings& s, const OpenedSegy& segy,
                   const RememberedRange& remembered,
                   const std::function<void(const std::string&)>& say);


}  // namespace plotwin
