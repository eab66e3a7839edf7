#include "platform/qt/qt_canvas.h"

#include "platform/qt/raster_polygon.h"

#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace suite::qt {

QString mappedFamily(const std::string& name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "times new roman" || n == "times") return "Liberation Serif";
  if (n == "courier new" || n == "courier") return "Liberation Mono";
  if (n == "ms sans serif" || n == "arial" || n == "ms shell dlg" || n == "system" || n.empty())
    return "Liberation Sans";
  return QString::fromStdString(name);
}

QFont qtFont(const Font& f, double pixelScale, bool antialias) {
  QFont q(mappedFamily(f.name));
  q.setPixelSize(std::max(1, static_cast<int>(f.size * pixelScale + 0.5)));
  q.setBold(f.bold);
  q.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
  q.setHintingPreference(QFont::PreferFullHinting);
  return q;
}

static QColor qc(Color c) { return QColor::fromRgb(0xFF000000u | c); }

QtCanvas::QtCanvas(QImage& image) : image_(&image), width_(image.width()), height_(image.height()) {}

QtCanvas::QtCanvas(QPainter& painter, int width, int height, double fontScale)
    : external_(&painter), width_(width), height_(height), fontScale_(fontScale) {
  external_->setRenderHint(QPainter::Antialiasing, false);
  external_->setRenderHint(QPainter::TextAntialiasing, false);
}

QtCanvas::~QtCanvas() { flush(); }

QPainter& QtCanvas::painter() {
  if (external_) return *external_;
  if (!own_) {
    // One painter for the whole drawing, until the picture is shown, read
    // or saved (flush): beginning one per shape costs more than the shape.
    own_ = std::make_unique<QPainter>(image_);
    own_->setRenderHint(QPainter::Antialiasing, false);
    own_->setRenderHint(QPainter::TextAntialiasing, false);
    bits_ = nullptr;
    painterPen_ = painterBrush_ = -1;
  }
  return *own_;
}

void QtCanvas::flush() {
  if (own_) {
    own_->end();
    own_.reset();
  }
  // The image may be copied or replaced before the next drawing.
  bits_ = nullptr;
  painterPen_ = painterBrush_ = -1;
}

void QtCanvas::useBrush() {
  const long long key = brush.clear ? 1LL << 40 : static_cast<long long>(brush.color);
  QPainter& p = painter();
  if (key == painterBrush_) return;
  p.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(qc(brush.color)));
  painterBrush_ = key;
}

void QtCanvas::usePen() {
  const long long key = (static_cast<long long>(std::max(pen.width, 1)) << 32) | pen.color;
  QPainter& p0 = painter();
  if (key == painterPen_) return;
  painterPen_ = key;
  QPen p(qc(pen.color));
  // A one-pixel pen with flat caps leaves out the end pixel of a line, as
  // the drawings expect; wider pens are round like the old geometric pens.
  if (pen.width <= 1) {
    p.setWidth(0);
    p.setCapStyle(Qt::FlatCap);
  } else {
    p.setWidth(pen.width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
  }
  p0.setPen(p);
}

QFont QtCanvas::currentFont() const { return qtFont(font, fontScale_); }

// Thin lines on a bitmap are stepped here so that the start pixel is always
// drawn and the end pixel never, whichever way the line runs. A line wholly
// past one edge is skipped; one wholly inside needs no test per pixel.
void QtCanvas::stepLine(Point from, Point to) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  if ((from.x < 0 && to.x < 0) || (from.y < 0 && to.y < 0) || (from.x >= width_ && to.x >= width_) ||
      (from.y >= height_ && to.y >= height_))
    return;
  const bool inside = from.x >= 0 && to.x >= 0 && from.y >= 0 && to.y >= 0 && from.x < width_ &&
                      to.x < width_ && from.y < height_ && to.y < height_;
  const QRgb c = 0xFF000000u | pen.color;
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  int px = from.x, py = from.y, err = dx - dy;
  if (inside) {
    // The same steps, without branches: a pointer moved by the two choices.
    QRgb* at = row(py) + px;
    const std::ptrdiff_t down = sy * (bytesPerLine_ / 4);
    for (int n = std::max(dx, dy); n > 0; --n) {
      *at = c;
      const int e2 = 2 * err;
      const bool stepX = e2 > -dy, stepY = e2 < dx;
      err += (stepY ? dx : 0) - (stepX ? dy : 0);
      at += (stepX ? sx : 0) + (stepY ? down : 0);
    }
    return;
  }
  for (int n = std::max(dx, dy); n > 0; --n) {
    if (px >= 0 && py >= 0 && px < width_ && py < height_) row(py)[px] = c;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      px += sx;
    }
    if (e2 < dx) {
      err += dx;
      py += sy;
    }
  }
}

static bool steppable(Point a, Point b) {
  return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) <= 1 << 20;
}

void QtCanvas::lineTo(int x, int y) {
  Point from = penPos_;
  penPos_ = {x, y};
  if (from == Point{x, y}) return;
  if (image_ && pen.width <= 1 && steppable(from, penPos_)) {
    stepLine(from, penPos_);
    return;
  }
  usePen();
  painter().drawLine(from.x, from.y, x, y);
}

void QtCanvas::polyline(const std::vector<Point>& points) {
  if (!image_ || pen.width > 1) {
    Canvas::polyline(points);
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point a = points[i - 1], b = points[i];
    if (a == b) continue;
    if (steppable(a, b)) {
      stepLine(a, b);
    } else {
      usePen();
      painter().drawLine(a.x, a.y, b.x, b.y);
    }
  }
  if (!points.empty()) penPos_ = points.back();
}

static void normalise(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
  normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  QPainter& p = painter();
  if (!brush.clear) p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), qc(brush.color));
  if (pen.width <= 1) {
    // The outline is the outermost ring of pixels: x1..x2-1, y1..y2-1.
    QColor c = qc(pen.color);
    p.fillRect(QRect(x1, y1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y1, 1, y2 - y1), c);
    p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), c);
  } else {
    QPen pn(qc(pen.color), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pn);
    p.setBrush(Qt::NoBrush);
    painterPen_ = painterBrush_ = -1;
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

void QtCanvas::fillRect(int x1, int y1, int x2, int y2) {
  normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  painter().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), qc(brush.color));
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
  normalise(x1, y1, x2, y2);
  if (x2 == x1 || y2 == y1) return;
  usePen();
  useBrush();
  QPainter& p = painter();
  p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  if (image_ && pen.width <= 1 && !brush.clear) {
    row(0);
    const PixelRows rows{reinterpret_cast<std::uint32_t*>(bits_), bytesPerLine_ / 4, width_, height_};
    if (drawPolygonDirect(rows, points.data(), points.size(), 0xFF000000u | brush.color,
                          0xFF000000u | pen.color))
      return;
  }
  polygon_.resize(static_cast<qsizetype>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) polygon_[static_cast<qsizetype>(i)] = QPoint(points[i].x, points[i].y);
  usePen();
  useBrush();
  painter().drawPolygon(polygon_);
}

void QtCanvas::textOut(int x, int y, const std::string& text) {
  QString s = QString::fromStdString(text);
  QFont f = currentFont();
  QFontMetrics fm(f);
  int w = fm.horizontalAdvance(s);
  QPainter& p = painter();
  if (!brush.clear) p.fillRect(QRect(x, y, w, fm.height()), qc(brush.color));
  p.setFont(f);
  p.setPen(qc(font.color));
  painterPen_ = -1;
  p.drawText(x, y + fm.ascent(), s);
  penPos_ = {x + w, y};
}

int QtCanvas::textWidth(const std::string& text) {
  return QFontMetrics(currentFont()).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::textHeight(const std::string&) { return QFontMetrics(currentFont()).height(); }

void QtCanvas::setPixel(int x, int y, Color c) {
  if (image_) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = 0xFF000000u | c;
  } else {
    QPainter& p = painter();
    p.setPen(QPen(qc(c), 0));
    painterPen_ = -1;
    p.drawPoint(x, y);
  }
}

Color QtCanvas::pixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return colors::White;
  return const_cast<QtCanvas*>(this)->row(y)[x] & 0xFFFFFFu;
}

void QtCanvas::drawPixels(int x, int y, int w, int h, const Color* data) {
  if (w <= 0 || h <= 0) return;
  if (image_) {
    int x0 = std::max(0, x), x1 = std::min(width_, x + w);
    int y0 = std::max(0, y), y1 = std::min(height_, y + h);
    for (int r = y0; r < y1; ++r) {
      QRgb* line = row(r);
      const Color* src = data + static_cast<std::ptrdiff_t>(r - y) * w;
      for (int col = x0; col < x1; ++col) line[col] = 0xFF000000u | src[col - x];
    }
  } else {
    QImage block(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row) {
      QRgb* line = reinterpret_cast<QRgb*>(block.scanLine(row));
      for (int col = 0; col < w; ++col) line[col] = 0xFF000000u | data[row * w + col];
    }
    painter().drawImage(x, y, block);
  }
}

}  // namespace suite::qt
