// The drawings of the digitising windows: the cross marks clicked on the
// cross-section image and the illustration of the HANDLING PINCH-OUTS window.
#pragma once

#include "platform/canvas.h"

namespace geocast {

// A cross drawn pixel by pixel at (x, y): a bar 25 wide and 3 high and one
// 3 wide and 13 high; parts outside the image are left out.
void drawCross(suite::Canvas& c, int x, int y, suite::Color color);

constexpr int kPinchOutPictureWidth = 210;
constexpr int kPinchOutPictureHeight = 306;

// Three CP lines (Last CP, Extra CP, Next CP) across units 1, 2 and 3, a wedge
// of unit 4 inside unit 2 at the next CP and the dummy interface that leads
// to it from the extra CP.
void drawPinchOutIllustration(suite::Canvas& c);

}  // namespace geocast
