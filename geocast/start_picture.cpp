/*
 * Paints the start-up picture onto a canvas: a vertical colour gradient, the title and a list of
 * steps, then a sketch of layered rock with a sand wedge pinching out. Two dashed control-point
 * lines and a labelled pointer finish it. The local helpers set the font, pen and brush before
 * each text or polygon, so every drawing call relies on the canvas state the last helper left.
 */
#include "geocast/start_picture.h"

#include <vector>

namespace geocast {

namespace {

using suite::Canvas;
using suite::Color;
using suite::Point;

Color blend(Color a, Color b, int step, int steps) {
  auto mix = [&](int shift) {
    int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
    // Each 8-bit channel is interpolated in integers: step 0 gives a's value, step equal to steps
    // gives b's, and values between truncate toward a's.
    return ca + (cb - ca) * step / steps;
  };
  return suite::rgb(mix(16), mix(8), mix(0));
}

void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold) {
  c.font = suite::Font{"Arial", size, color, bold};
  c.brush.clear = true;
  c.textOut(x, y, s);
}

void fill(Canvas& c, const std::vector<Point>& outline, Color color) {
  c.pen = suite::Pen{suite::colors::Black, 1};
  c.brush = suite::Brush{color, false};
  c.polygon(outline);
}

}  // namespace

void drawStartPicture(Canvas& c) {
  const int w = kStartPictureWidth, h = kStartPictureHeight;
  constexpr Color kTop = 0x0A2A8C, kBottom = 0x28D2E6;
  for (int y = 0; y < h; ++y) {
    // steps is h - 1, so the last row gets kBottom exactly; each row is a one-pixel-high fill.
    c.brush = suite::Brush{blend(kTop, kBottom, y, h - 1), false};
    c.fillRect(0, y, w, y + 1);
  }

  text(c, 32, 20, "GEOCAST", 50, 0x061A5A, true);  // a soft shadow first
  text(c, 30, 18, "GEOCAST", 50, suite::colors::White, true);
  text(c, 33, 80, "Seismic section modelling", 21, 0xE6F4FF, false);
  const char* steps[] = {"*Digitize a geological model", "*Load a wavelet",
                         "*Create a seismic section", "*Save section as a SEG-Y file"};
  for (int i = 0; i < 4; ++i) text(c, 40, 124 + 27 * i, steps[i], 17, suite::colors::White, true);

  // The sketch: three layers and a wedge of sand pinching out between them.
  const int x0 = 40, x1 = 462, y0 = 250, y1 = 378;
  const Point a[] = {{x0, y0 + 26}, {146, y0 + 32}, {251, y0 + 37}, {356, y0 + 35}, {x1, y0 + 29}};
  const Point pinch{330, y0 + 36};
  const Point b[] = {{x0, y0 + 76}, {146, y0 + 66}, {251, y0 + 52}};
  const Point cTop[] = {{x0, y0 + 92}, {146, y0 + 88}, {251, y0 + 84}, {356, y0 + 86}, {x1, y0 + 90}};

  // Each layer polygon runs along its upper boundary and back along its lower one, sharing
  // vertices with its neighbours.
  std::vector<Point> top{{x0, y0}, {x1, y0}};
  for (int i = 4; i >= 0; --i) top.push_back(a[i]);
  fill(c, top, 0xA8D08D);  // soft clay

  std::vector<Point> wedge{a[0], a[1], a[2], pinch, b[2], b[1], b[0]};
  fill(c, wedge, 0xF2D16B);  // sand

  std::vector<Point> middle{b[0], b[1], b[2], pinch, a[3], a[4]};
  for (int i = 4; i >= 0; --i) middle.push_back(cTop[i]);
  fill(c, middle, 0x8FA3B8);  // shale

  std::vector<Point> bottom(std::begin(cTop), std::end(cTop));
  bottom.push_back({x1, y1});
  bottom.push_back({x0, y1});
  fill(c, bottom, 0xB07A52);  // limestone

  // Two control points, as they are measured on a section.
  c.pen = suite::Pen{0x202020, 1};
  for (int x : {120, 300}) {
    // Dashes 3 pixels long, one every 6 pixels, down the sketch's height.
    for (int y = y0; y < y1; y += 6) {
      c.moveTo(x, y);
      c.lineTo(x, y + 3);
    }
  }
  c.pen = suite::Pen{suite::colors::Black, 1};
  // A clear brush draws the frame as an outline only and gives the label a transparent background.
  c.brush.clear = true;
  c.rectangle(x0, y0, x1 + 1, y1 + 1);
  text(c, 344, y0 + 46, "pinch-out", 12, suite::colors::Black, false);
  c.pen = suite::Pen{suite::colors::Black, 1};
  c.moveTo(342, y0 + 50);
  c.lineTo(pinch.x + 3, pinch.y + 2);
  // The canvas is left with an opaque brush.
  c.brush.clear = false;
}

}  // namespace geocast
