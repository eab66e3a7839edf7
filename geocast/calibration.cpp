/*
 * Turns two clicked pixels and four typed reference values into metres-per-pixel scales, the
 * messages that report them, and the mapping from a pixel to whole metres. The second click must
 * pass secondPointRefusal before computeScales runs, because computeScales divides by the pixel
 * differences between the two points. toMetres then reads the scales and the first point from the
 * same Calibration.
 */
#include "geocast/calibration.h"

#include <cmath>

#include "common/format.h"
#include "common/numbers.h"

namespace geocast {

std::string secondPointRefusal(const Calibration& c, int x, int y) {
  // The scales assume the second point below and to the right of the first;
  // in one column or row they would divide by zero.
  if (x <= c.px1 || y <= c.py1)
    return "The two calibration points must lie in different pixel columns and rows, the "
           "second below and to the right of the first: please click the bottom-right point "
           "again";
  return "";
}

void computeScales(Calibration& c) {
  // fabs keeps the scale positive whichever way the typed values run. For example, leftX 0, rightX
  // 500, px1 100 and px2 600 give 500 / 500 = 1.0 m per pixel.
  c.xScale = static_cast<float>(std::fabs(c.rightX - c.leftX) / static_cast<float>(c.px2 - c.px1));
  c.yScale = static_cast<float>(std::fabs(c.leftY - c.rightY) / static_cast<float>(c.py2 - c.py1));
}

std::string calibrationCompleteMessage(const Calibration& c) {
  return "Calibration complete: X accuracy is +/-" + suite::fixed(c.xScale, 2) +
         "m, Y accuracy is +/-" + suite::fixed(c.yScale, 2) +
         "m.  Please go on to Section/ Measure";
}

std::string recalibrationCompleteMessage(const Calibration& c) {
  // Only the X scale is reported after a recalibration.
  return "Re-Calibration complete: accuracy is +/-" + suite::fixed(c.xScale, 2) + "m.";
}

MetrePoint toMetres(const Calibration& c, int x, int y) {
  // Offsets are taken from the first clicked point, so that pixel maps exactly to (leftX, leftY).
  // For example, with xScale 2 and leftX 100, the pixel px1 + 10 gives 120 m.
  const float fx = static_cast<float>(x - c.px1) * c.xScale + c.leftX;
  const float fy = static_cast<float>(y - c.py1) * c.yScale + c.leftY;
  return {static_cast<int>(suite::Round(fx)), static_cast<int>(suite::Round(fy))};
}

}  // namespace geocast
