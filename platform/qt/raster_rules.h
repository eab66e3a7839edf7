// Thin lines and filled polygons with a hairline outline, written straight
// into an image's rows. Polygons follow the pixel rules of Qt's raster engine
// (aliased fill sampled at pixel centres, odd-even; the hairline stroker's
// stepping and dropout control), lines the canvas's own rule (start pixel
// drawn, end pixel not). A variable-area section is hundreds of thousands of
// small lobes: drawn one by one through QPainter, setting up each shape costs
// far more than its few pixels. The pixels are the same as QPainter's;
// canvas_test compares them. No Qt here, so the rules can be read and tested
// on their own, and several threads can each draw a band of rows.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"

namespace suite::qt {

struct PixelRows {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
  int width = 0;
  int height = 0;
  // The rows this drawing may write, a band of the picture; the shapes are
  // worked out on the whole picture, so the bands together give its pixels.
  int firstRow = 0;
  int endRow = INT_MAX;
  bool writes(int y) const { return y >= firstRow && y < endRow && y >= 0 && y < height; }
};

// Where a polygon lies: wholly past an edge (the stroker's bounds reach one
// pixel beyond the picture), so nothing of it shows; inside, or reaching
// past the top or bottom only, which is drawn here with Qt's clipping; or
// across a side edge, where QPainter must draw it.
enum class Placement { Outside, Inside, Crossing };
// `rowsSpanned`, when given, receives the first and last row of the points.
struct RowSpan {
  int top = 0, bottom = -1;
};
Placement placementOf(const PixelRows& rows, const Point* points, std::size_t count,
                      RowSpan* rowsSpanned = nullptr);

// The closed polygon, fill then outline; it must lie Inside.
void drawPolygonDirect(const PixelRows& rows, const Point* points, std::size_t count,
                       std::uint32_t fill, std::uint32_t outline);

// A line from `from` to `to`, the end pixel left out; pixels off the picture
// are skipped. Coordinates up to 2^20 apart.
void drawLineDirect(const PixelRows& rows, Point from, Point to, std::uint32_t colour);
// The lines from each point to the next, as drawLineDirect draws them.
void drawPolylineDirect(const PixelRows& rows, const Point* points, std::size_t count, std::uint32_t colour);

}  // namespace suite::qt
