// The small helpers every drawing of the suite is written with: pixel
// rounding, a line, a pen and a font in one call, text on a clear ground.
#pragma once

#include <string>

#include "common/numbers.h"
#include "platform/canvas.h"

namespace suite::draw {

// A computed position as a pixel, rounded with the suite's Round.
inline int px(double x) { return static_cast<int>(Round(x)); }

inline void setPen(Canvas& c, Color color, int width = 1) {
  c.pen.color = color;
  c.pen.width = width;
}

inline void setFont(Canvas& c, const std::string& name, int size, Color color = colors::Black,
                    bool bold = false) {
  c.font = Font{name, size, color, bold};
}

// A line in the canvas's pen.
inline void line(Canvas& c, int x1, int y1, int x2, int y2) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}
// A line in its own colour and width (the pen keeps them).
inline void line(Canvas& c, int x1, int y1, int x2, int y2, Color color, int width = 1) {
  setPen(c, color, width);
  line(c, x1, y1, x2, y2);
}

// Text over what is drawn already, leaving the ground as it is.
inline void clearText(Canvas& c, int x, int y, const std::string& s) {
  c.brush.clear = true;
  c.textOut(x, y, s);
  c.brush.clear = false;
}

}  // namespace suite::draw
