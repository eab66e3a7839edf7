#include "platform/qt/qt_canvas.h"

#include "platform/qt/raster_rules.h"

#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <thread>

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
  // The painter draws at once: what waits must be in the picture first.
  drawDeferred();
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
  drawDeferred();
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

PixelRows QtCanvas::rows() {
  row(0);
  return {reinterpret_cast<std::uint32_t*>(bits_), bytesPerLine_ / 4, width_, height_};
}

static bool steppable(Point a, Point b) {
  return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) <= 1 << 20;
}

void QtCanvas::defer(const Point* points, std::size_t count, bool polygon, QRgb fill, QRgb outline,
                     const RowSpan* known) {
  RowSpan span;
  if (known) {
    span = *known;
  } else {
    span = {points[0].y, points[0].y};
    for (std::size_t i = 1; i < count; ++i) {
      span.top = std::min(span.top, points[i].y);
      span.bottom = std::max(span.bottom, points[i].y);
    }
  }
  // Drawn a few megabytes at a time: the waiting shapes stay in the cache
  // and their memory is reused instead of growing with the picture.
  constexpr std::size_t Batch = 1 << 18;
  if (deferredPoints_.capacity() < Batch) deferredPoints_.reserve(Batch + 4096);
  if (!deferred_.empty() && deferredPoints_.size() + count > Batch) drawDeferred();
  deferred_.push_back({deferredPoints_.size(), count, span.top, span.bottom, polygon, fill, outline});
  deferredPoints_.insert(deferredPoints_.end(), points, points + count);
}

void QtCanvas::drawDeferred() {
  if (deferred_.empty()) return;
  const PixelRows whole = rows();
  int top = INT_MAX, bottom = INT_MIN;
  for (const Deferred& d : deferred_) {
    top = std::min(top, d.top);
    bottom = std::max(bottom, d.bottom);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, height_ - 1);
  auto drawBand = [&](int firstRow, int endRow) {
    PixelRows band = whole;
    band.firstRow = firstRow;
    band.endRow = endRow;
    for (const Deferred& d : deferred_) {
      // A line's pixels lie between its ends' rows; a polygon's outline may
      // reach one row past its points.
      if (static_cast<long long>(d.bottom) + 1 < firstRow || static_cast<long long>(d.top) - 1 >= endRow) continue;
      const Point* p = deferredPoints_.data() + d.first;
      if (d.polygon) {
        drawPolygonDirect(band, p, d.count, d.fill, d.outline);
      } else {
        for (std::size_t i = 1; i < d.count; ++i)
          if (!(p[i - 1] == p[i])) drawLineDirect(band, p[i - 1], p[i], d.outline);
      }
    }
  };
  // A whole section is millions of pixels: each core draws a band of rows.
  // Every shape is worked out on the whole picture and only writes its own
  // band's rows, so the picture is the same however it is shared out.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int rowsToDraw = bottom - top + 1;
  const int bands = deferredPoints_.size() < 50000 || rowsToDraw < 64
                        ? 1
                        : static_cast<int>(std::min<unsigned>({cores, 8u, static_cast<unsigned>(rowsToDraw / 32)}));
  if (bands <= 1) {
    drawBand(INT_MIN, INT_MAX);
  } else {
    std::vector<std::thread> helpers;
    auto edge = [&](int k) { return k == 0 ? INT_MIN : k == bands ? INT_MAX : top + rowsToDraw * k / bands; };
    for (int k = 1; k < bands; ++k) helpers.emplace_back(drawBand, edge(k), edge(k + 1));
    drawBand(edge(0), edge(1));
    for (std::thread& t : helpers) t.join();
  }
  deferred_.clear();
  deferredPoints_.clear();
}

void QtCanvas::lineTo(int x, int y) {
  Point from = penPos_;
  penPos_ = {x, y};
  if (from == Point{x, y}) return;
  if (image_ && pen.width <= 1 && steppable(from, penPos_)) {
    const Point line[2] = {from, penPos_};
    defer(line, 2, false, 0, 0xFF000000u | pen.color);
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
  if (points.empty()) return;
  penPos_ = points.back();
  // Runs of steppable segments wait together; a segment too long to step
  // (absurd coordinates) goes to the painter in its place in the order.
  std::size_t start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (steppable(points[i - 1], points[i])) continue;
    if (i - 1 > start) defer(points.data() + start, i - start, false, 0, 0xFF000000u | pen.color);
    usePen();
    painter().drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    start = i;
  }
  if (points.size() - 1 > start) defer(points.data() + start, points.size() - start, false, 0, 0xFF000000u | pen.color);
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
    RowSpan span;
    switch (placementOf(rows(), points.data(), points.size(), &span)) {
      case Placement::Outside: return;
      case Placement::Inside:
        defer(points.data(), points.size(), true, 0xFF000000u | brush.color, 0xFF000000u | pen.color,
              &span);
        return;
      case Placement::Crossing: break;  // QPainter clips it
    }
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
    drawDeferred();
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
  auto* self = const_cast<QtCanvas*>(this);
  self->drawDeferred();
  return self->row(y)[x] & 0xFFFFFFu;
}

void QtCanvas::drawPixels(int x, int y, int w, int h, const Color* data) {
  if (w <= 0 || h <= 0) return;
  if (image_) {
    drawDeferred();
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
