// A canvas that records every drawing call, for tests of drawings: exact
// coordinates, colours and texts. It also keeps a sparse pixel map so that
// setPixel/drawPixels can be read back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace suite {

struct DrawOp {
  enum Kind { Line, Rectangle, FillRect, Ellipse, Polygon, Text, Pixel, Pixels };
  Kind kind;
  std::vector<Point> points;  // Line: from, to; Rectangle/FillRect/Ellipse: corners; Text/Pixel(s): origin
  std::string text{};
  Pen pen{};
  Brush brush{};
  Font font{};
  Color color = 0;  // Pixel
  int w = 0, h = 0;  // Pixels
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 1024, int height = 768) : width_(width), height_(height) {}

  std::vector<DrawOp> ops;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void lineTo(int x, int y) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void polygon(const std::vector<Point>& points) override;
  void textOut(int x, int y, const std::string& text) override;
  // Fixed metrics so tests are independent of fonts: 0.6 x size per character.
  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void setPixel(int x, int y, Color c) override;
  Color pixel(int x, int y) const override;
  void drawPixels(int x, int y, int w, int h, const Color* data) override;

  // Convenience queries for tests.
  std::vector<DrawOp> of(DrawOp::Kind k) const;
  std::vector<std::string> texts() const;
  bool hasText(const std::string& t) const;
  void clear() { ops.clear(); pixels_.clear(); }

 private:
  void push(DrawOp op);
  int width_, height_;
  std::map<std::pair<int, int>, Color> pixels_;
};

}  // namespace suite
