// Drawing surface used by every picture, printer page and test double.
// No Qt here: drawings are written against this interface and tested on
// RecordingCanvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace suite {

// 0xRRGGBB
using Color = std::uint32_t;

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0xFF0000;
constexpr Color Lime = 0x00FF00;
constexpr Color Green = 0x008000;
constexpr Color Blue = 0x0000FF;
constexpr Color Yellow = 0xFFFF00;
constexpr Color Aqua = 0x00FFFF;
constexpr Color Fuchsia = 0xFF00FF;
constexpr Color Maroon = 0x800000;
constexpr Color Navy = 0x000080;
constexpr Color Olive = 0x808000;
constexpr Color Purple = 0x800080;
constexpr Color Teal = 0x008080;
constexpr Color Gray = 0x808080;
constexpr Color Silver = 0xC0C0C0;
}  // namespace colors

constexpr Color rgb(int r, int g, int b) {
  return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Pen {
  Color color = colors::Black;
  int width = 1;
};

struct Brush {
  Color color = colors::White;
  bool clear = false;  // hollow: shapes are outlined only, text has no background
};

// Font sizes are in pixels (character cell height), the unit the programs
// were laid out in. Names are the designed ones; the Qt layer maps them to
// metric-compatible free fonts.
struct Font {
  std::string name = "MS Sans Serif";
  int size = 13;
  Color color = colors::Black;
  bool bold = false;
};

// The canvas keeps pen, brush and font as plain public state, the way the
// drawings set them, and a current pen position for moveTo/lineTo.
class Canvas {
 public:
  virtual ~Canvas() = default;

  Pen pen;
  Brush brush;
  Font font;

  virtual int width() const = 0;
  virtual int height() const = 0;

  void moveTo(int x, int y) { penPos_ = {x, y}; }
  Point penPos() const { return penPos_; }

  // Line from the pen position to (x, y), excluding the end pixel; the pen
  // position moves to (x, y).
  virtual void lineTo(int x, int y) = 0;
  // Lines from points[0] through each following point, as moveTo and
  // lineTo would draw them; the pen position ends on the last point. A
  // canvas may draw the whole run at once (a trace is thousands of lines).
  virtual void polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
  }
  // Outline with the pen, inside filled with the brush (unless clear);
  // (x2, y2) is just outside the rectangle.
  virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
  // Fill with the brush colour, no outline.
  virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
  virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
  // Closed polygon: outline with the pen, filled with the brush.
  virtual void polygon(const std::vector<Point>& points) = 0;
  // Text with its top-left corner at (x, y), in the font colour, on the
  // brush colour unless the brush is clear.
  virtual void textOut(int x, int y, const std::string& text) = 0;
  virtual int textWidth(const std::string& text) = 0;
  virtual int textHeight(const std::string& text) = 0;
  virtual void setPixel(int x, int y, Color c) = 0;
  virtual Color pixel(int x, int y) const = 0;
  // A block of w x h pixels, row by row, at (x, y).
  virtual void drawPixels(int x, int y, int w, int h, const Color* data) = 0;

 protected:
  Point penPos_;
};

}  // namespace suite
