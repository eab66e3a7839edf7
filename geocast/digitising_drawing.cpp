/*
 * Draws on a platform canvas: the cross marks placed at clicked image pixels, and the fixed
 * picture of the pinch-outs help window. drawCross sets single pixels and clips each one to the
 * canvas, so a cross near an edge is drawn only in part. The illustration first paints its whole
 * canvas white, then lays the unit bands, the wedge, the interfaces, the labels and the CP lines,
 * each over the one before.
 */
#include "geocast/digitising_drawing.h"

namespace geocast {

void drawCross(suite::Canvas& c, int x, int y, suite::Color color) {
  auto put = [&](int px, int py) {
    // Each pixel is tested against the canvas, so a click near the edge never writes outside it.
    if (px >= 0 && py >= 0 && px < c.width() && py < c.height()) c.setPixel(px, py, color);
  };
  // Horizontal bar: rows y-1 to y+1, columns x-12 to x+12.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -12; dx <= 12; ++dx) put(x + dx, y + dy);
  // Vertical bar: columns x-1 to x+1, rows y-6 to y+6. The centre pixels are set twice.
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -1; dx <= 1; ++dx) put(x + dx, y + dy);
}

void drawPinchOutIllustration(suite::Canvas& c) {
  const int w = kPinchOutPictureWidth, h = kPinchOutPictureHeight;
  c.brush = {suite::colors::White, false};
  c.pen = {suite::colors::White, 1};
  c.fillRect(0, 0, w, h);

  const int last = 30, extra = 105, next = 180;  // CP lines
  const int top = 40;
  // Units 1 | 2 | 3 split by two flat interfaces; unit 4 is a wedge inside 2.
  const int i12 = 100, i23 = 220;
  c.brush = {suite::rgb(255, 250, 205), false};
  c.fillRect(0, top, w, i12);
  c.brush = {suite::rgb(205, 230, 255), false};
  c.fillRect(0, i12, w, i23);
  c.brush = {suite::rgb(220, 240, 210), false};
  c.fillRect(0, i23, w, h);
  // The wedge of unit 4, thickest at the next CP; the dummy interface leads
  // to its tip from the extra CP, where it is inserted into unit 2.
  const int tipX = 140, tipY = 150;
  c.brush = {suite::rgb(250, 210, 200), false};
  c.pen = {suite::colors::Black, 1};
  // The tip at x 140 lies between the extra CP line (105) and the next CP line (180). The wedge
  // widens to the right edge between y 126 and 186, so the next CP line crosses unit 4.
  c.polygon({{tipX, tipY}, {w, 126}, {w, 186}});

  c.pen = {suite::colors::Black, 2};
  c.moveTo(0, i12);
  c.lineTo(w, i12);
  c.moveTo(0, i23);
  c.lineTo(w, i23);
  c.pen = {suite::colors::Blue, 1};
  c.moveTo(extra, 172);
  // The dummy line starts on the extra CP line at y 172, inside unit 2 between the interfaces at
  // 100 and 220, and ends at the wedge tip.
  c.lineTo(tipX, tipY);

  c.font = suite::Font{"Arial", 11, suite::colors::Black, true};
  c.brush.clear = true;
  c.textOut(10, 66, "1");
  c.textOut(10, 150, "2");
  c.textOut(10, 256, "3");
  c.textOut(190, 148, "4");
  c.font.color = suite::colors::Blue;
  c.textOut(extra - 36, 176, "dummy");

  c.pen = {suite::colors::Red, 2};
  c.font = suite::Font{"Arial", 11, suite::colors::Red, true};
  const char* names[3][2] = {{"Last", "CP"}, {"Extra", "CP"}, {"Next", "CP"}};
  const int xs[3] = {last, extra, next};
  for (int k = 0; k < 3; ++k) {
    c.moveTo(xs[k], top - 4);
    c.lineTo(xs[k], h - 6);
    const int tw = c.textWidth(names[k][0]);
    // Each label is centred on its CP line by half its measured text width.
    c.textOut(xs[k] - tw / 2, 4, names[k][0]);
    c.textOut(xs[k] - c.textWidth("CP") / 2, 18, names[k][1]);
  }
}

}  // namespace geocast
