// A canvas that draws nothing, of a fixed size: the base of canvases that
// only count or keep what a drawing gives them (benchmarks of the drawing
// code on its own).
#pragma once

#include "platform/canvas.h"

namespace suite {

class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  void lineTo(int x, int y) override { penPos_ = {x, y}; }
  void polyline(const std::vector<Point>& points) override {
    if (!points.empty()) penPos_ = points.back();
  }
  void rectangle(int, int, int, int) override {}
  void fillRect(int, int, int, int) override {}
  void ellipse(int, int, int, int) override {}
  void polygon(const std::vector<Point>&) override {}
  void textOut(int, int, const std::string&) override {}
  int textWidth(const std::string&) override { return 0; }
  int textHeight(const std::string&) override { return 0; }
  void setPixel(int, int, Color) override {}
  Color pixel(int, int) const override { return 0; }
  void drawPixels(int, int, int, int, const Color*) override {}

 private:
  int width_, height_;
};

}  // namespace suite
