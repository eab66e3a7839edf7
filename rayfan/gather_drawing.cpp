/*
 * Draws a gather read back from its gather file onto a canvas, and separately the start-up
 * picture. drawGather sets the brush, pen and font itself before each stage, so it relies on
 * nothing left by earlier drawing. It draws the filled frame first, then each trace through
 * TracePlotter, then timing lines, labels and the path. drawTitlePicture paints velocity bands, a
 * ray fan bent by Snell's law, source and receiver marks and centred text, and ends with a solid
 * brush.
 */
#include "rayfan/gather_drawing.h"

#include <cmath>

#include "common/trace_plotter.h"

namespace rayfan {

void drawGather(suite::Canvas& c, const GatherFileData& g, const std::string& path,
                suite::Color colour) {
  const int x0 = GatherX0, y0 = GatherY0, K = g.lastTrace;
  // The right edge leaves 10 pixels beyond the last trace: with K = 40 it is 50 + 400 + 20 = 470,
  // and the last trace sits at 460.
  const int xr = x0 + 10 * K + 20;

  // The frame is filled white first so that the traces stay on top of it.
  c.brush.color = suite::colors::White;
  c.brush.clear = false;
  c.pen.color = colour;
  c.pen.width = 2;
  // The frame is 600 pixels tall, so 601 samples at one pixel each span 0..2400 ms.
  c.rectangle(x0, y0, xr, y0 + 600);

  for (int k = 0; k <= K; ++k) {
    const auto& trace = g.traces[k];
    // An empty trace would give the plotter the range 0..-1, so it is skipped.
    if (trace.empty()) continue;
    suite::TracePlotter(c, trace, 0, static_cast<int>(trace.size()) - 1, colour, y0,
                        x0 + 10 + 10 * k, 1.0, GatherAmplitudeScale, suite::rayfanScreen());
  }

  c.pen.color = colour;
  c.pen.width = 1;
  c.brush.color = suite::colors::White;
  c.font.size = 10;
  c.font.color = colour;
  c.font.bold = false;
  for (int j = 0; j <= 12; ++j) {
    c.moveTo(x0, y0 + 50 * j);
    c.lineTo(xr, y0 + 50 * j);
    c.textOut(xr + 5, y0 + 50 * j - 7, std::to_string(200 * j));
  }

  c.textOut(x0 + 25, y0 - 43, "CMP Offset (m)");
  c.textOut(x0 + 6, y0 - 23, "0");
  // One label every ten traces, as far as the frame reaches.
  for (int j = 1; x0 + 1 + 100 * j <= xr; ++j)
    c.textOut(x0 + 1 + 100 * j, y0 - 23, std::to_string(10 * j * g.interval));
  // Ticks are 100 pixels apart, at every tenth trace from trace 0, matching the labels above; with
  // interval 50 these read 500, 1000 and so on.
  for (int j = 0; x0 + 10 + 100 * j <= xr; ++j) {
    c.moveTo(x0 + 10 + 100 * j, y0);
    c.lineTo(x0 + 10 + 100 * j, y0 - 5);
  }

  c.textOut(xr + 15, 110, "TWT");
  c.textOut(xr + 18, 125, "(ms)");
  // The path sits just below the frame's bottom edge at y0 + 600.
  c.textOut(x0, y0 + 605, path);
}

void drawTitlePicture(suite::Canvas& c, int width, int height) {
  using namespace suite::colors;
  c.brush.clear = false;
  c.brush.color = suite::rgb(235, 242, 250);
  c.pen.color = suite::rgb(235, 242, 250);
  c.pen.width = 1;
  c.fillRect(0, 0, width, height);

  // Layers: depth bands of growing velocity.
  const int top = 150;
  // Six edges bound five bands; the last band reaches the bottom of the picture.
  const int bands[] = {top, 215, 270, 345, 395, height};
  const suite::Color fills[] = {suite::rgb(245, 222, 179), suite::rgb(210, 180, 140),
                                suite::rgb(188, 200, 170), suite::rgb(160, 170, 190),
                                suite::rgb(140, 140, 160)};
  for (int i = 0; i < 5; ++i) {
    c.brush.color = fills[i];
    c.fillRect(0, bands[i], width, bands[i + 1]);
  }
  c.pen.color = suite::rgb(90, 70, 50);
  for (int i = 1; i < 5; ++i) {
    c.moveTo(0, bands[i]);
    c.lineTo(width, bands[i]);
  }

  // Rays from the CMP to the third interface and back, bending at every
  // interface (Snell's law with the band velocities).
  const double v[] = {1800, 2400, 2100};
  const int cmp = width / 2;
  c.pen.color = suite::rgb(180, 30, 30);
  std::vector<int> ends;
  for (int ray = 1; ray <= 7; ++ray) {
    // Take-off angles grow by 0.09 radian per ray, for rays 1..7.
    const double s = std::sin(0.09 * ray);
    std::vector<double> dx;
    for (int i = 0; i < 3; ++i) {
      // Snell's law: the sine scales with the band's velocity over the top band's, and dx is the
      // band's thickness times the tangent.
      double si = s * v[i] / v[0];
      dx.push_back((bands[i + 1] - bands[i]) * si / std::sqrt(1 - si * si));
    }
    double x = 0;
    for (double d : dx) x += d;
    // The summed horizontal travel to the third interface, truncated to whole pixels, is the
    // source's and receiver's distance from the CMP.
    ends.push_back(static_cast<int>(x));
    // Each leg starts on the surface at cmp + side * x and steps back by each band's dx, so both
    // legs meet at the CMP on the third interface.
    for (int side : {-1, 1}) {
      double at = cmp + side * x;
      c.moveTo(static_cast<int>(at), top);
      for (int i = 0; i < 3; ++i) {
        at -= side * dx[i];
        c.lineTo(static_cast<int>(at), bands[i + 1]);
      }
    }
  }
  // Sources left of the midpoint, receivers right of it, pair by pair.
  for (int x : ends) {
    c.brush.color = suite::rgb(180, 30, 30);
    c.pen.color = suite::rgb(180, 30, 30);
    // A 10-pixel circle just above the surface marks the source, and a downward triangle marks the
    // receiver.
    c.ellipse(cmp - x - 5, top - 10, cmp - x + 5, top);
    c.brush.color = suite::rgb(30, 60, 140);
    c.pen.color = suite::rgb(30, 60, 140);
    c.polygon({{cmp + x - 5, top - 10}, {cmp + x + 5, top - 10}, {cmp + x, top}});
  }

  c.brush.clear = true;
  c.font.name = "Times New Roman";
  c.font.size = 56;
  c.font.bold = true;
  c.font.color = suite::rgb(30, 60, 140);
  const std::string name = "RAYFAN";
  // Each text is centred by its measured width.
  c.textOut((width - c.textWidth(name)) / 2, 28, name);
  c.font.size = 18;
  c.font.bold = false;
  c.font.color = suite::rgb(40, 40, 40);
  const std::string sub = "CMP gathers over a layered earth";
  c.textOut((width - c.textWidth(sub)) / 2, 100, sub);
  c.font.size = 13;
  const std::string hint = "Primaries by exact ray tracing, multiples with transmission losses";
  c.textOut((width - c.textWidth(hint)) / 2, height - 30, hint);
  c.brush.clear = false;
}

}  // namespace rayfan
