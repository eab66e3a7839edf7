/*
 * Records every drawing call as a DrawOp in ops, and push stamps each op with the canvas's current
 * pen, brush and font so tests can compare exact coordinates, styles and texts. setPixel and
 * drawPixels also write the sparse pixels_ map, which pixel reads back, with unset points reading
 * as white. The queries of, texts and hasText scan ops in recording order.
 */
#include "platform/recording_canvas.h"

namespace suite {

void RecordingCanvas::push(DrawOp op) {
  // The style is copied at call time, so changing pen, brush or font later leaves ops already
  // recorded as they were.
  op.pen = pen;
  op.brush = brush;
  op.font = font;
  ops.push_back(std::move(op));
}

void RecordingCanvas::lineTo(int x, int y) {
  // The line starts where the previous lineTo ended, and the pen then moves to its end, so
  // consecutive calls record a connected polyline.
  push({DrawOp::Line, {penPos_, {x, y}}});
  penPos_ = {x, y};
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
  push({DrawOp::Rectangle, {{x1, y1}, {x2, y2}}});
}

void RecordingCanvas::fillRect(int x1, int y1, int x2, int y2) {
  push({DrawOp::FillRect, {{x1, y1}, {x2, y2}}});
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) {
  push({DrawOp::Ellipse, {{x1, y1}, {x2, y2}}});
}

void RecordingCanvas::polygon(const std::vector<Point>& points) { push({DrawOp::Polygon, points}); }

void RecordingCanvas::textOut(int x, int y, const std::string& text) {
  DrawOp op{DrawOp::Text, {{x, y}}};
  op.text = text;
  push(std::move(op));
}

int RecordingCanvas::textWidth(const std::string& text) {
  // Integer arithmetic truncates: 3 characters at size 9 give 3*9*6/10 = 162/10 = 16.
  return static_cast<int>(text.size()) * font.size * 6 / 10;
}

int RecordingCanvas::textHeight(const std::string&) { return font.size; }

void RecordingCanvas::setPixel(int x, int y, Color c) {
  DrawOp op{DrawOp::Pixel, {{x, y}}};
  op.color = c;
  push(std::move(op));
  pixels_[{x, y}] = c;
}

Color RecordingCanvas::pixel(int x, int y) const {
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? colors::White : it->second;
}

void RecordingCanvas::drawPixels(int x, int y, int w, int h, const Color* data) {
  DrawOp op{DrawOp::Pixels, {{x, y}}};
  // Only the origin and size go into the op; the colours go to pixels_, read row by row from data,
  // which must hold w*h values.
  op.w = w;
  op.h = h;
  push(std::move(op));
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) pixels_[{x + i, y + j}] = data[j * w + i];
}

std::vector<DrawOp> RecordingCanvas::of(DrawOp::Kind k) const {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops)
    if (op.kind == k) out.push_back(op);
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Text) out.push_back(op.text);
  return out;
}

bool RecordingCanvas::hasText(const std::string& t) const {
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Text && op.text == t) return true;
  return false;
}

}  // namespace suite
