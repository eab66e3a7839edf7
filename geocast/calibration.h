// The calibration of a scanned cross-section: two clicked reference points of
// known distance and depth turn image pixels into metres.
#pragma once

#include <string>

namespace geocast {

struct Calibration {
  // Distances and depths of the top-left and bottom-right reference points (m);
  // rightY is the deepest depth that may be measured.
  float leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  // Where the two points were clicked, in that order (image pixels).
  int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  // Metres per pixel; 0 until a calibration completes.
  float xScale = 0, yScale = 0;
};

// The refusal of a second reference point in the first one's pixel column or
// row (a scale would divide by zero) or above or left of it (the scales and
// the mapping would turn over), or "" when the two points can be used.
std::string secondPointRefusal(const Calibration& c, int x, int y);

// The scales from the two points and the four values.
void computeScales(Calibration& c);

// The messages that close a calibration, scales with 2 decimals.
std::string calibrationCompleteMessage(const Calibration& c);
std::string recalibrationCompleteMessage(const Calibration& c);

// A pixel of the image in whole metres (halves to even).
struct MetrePoint {
  int distance = 0;
  int depth = 0;
  friend bool operator==(const MetrePoint&, const MetrePoint&) = default;
};
MetrePoint toMetres(const Calibration& c, int x, int y);

}  // namespace geocast
