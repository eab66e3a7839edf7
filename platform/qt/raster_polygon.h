// Filled polygons with a hairline outline, written straight into an image's
// rows by the pixel rules of Qt's raster engine (aliased fill sampled at pixel
// centres, odd-even; the hairline stroker's stepping and dropout control).
// A variable-area section is hundreds of thousands of small lobes: drawn one
// by one through QPainter, setting up each shape costs far more than its few
// pixels. The pixels are the same as QPainter's; canvas_test compares them.
// No Qt here, so the rules can be read and tested on their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"

namespace suite::qt {

struct PixelRows {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next
  int width = 0;
  int height = 0;
};

// Draws the closed polygon (fill, then outline) and returns true, or returns
// false without drawing when part of it reaches past the picture's edges,
// where Qt's clipping changes the pixels: the caller then draws it with
// QPainter. A polygon wholly outside the picture draws nothing (true).
bool drawPolygonDirect(const PixelRows& rows, const Point* points, std::size_t count,
                       std::uint32_t fill, std::uint32_t outline);

}  // namespace suite::qt
