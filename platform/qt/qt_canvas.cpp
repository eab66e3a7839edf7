#include "platform/qt/qt_canvas.h"

#include "platform/qt/raster_rules.h"

#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

const QFont& QtCanvas::currentFont() {
  FontCache& c = fontCache_;
  if (!c.metrics || c.name != font.name || c.size != font.size || c.bold != font.bold) {
    c.name = font.name;
    c.size = font.size;
    c.bold = font.bold;
    c.font = qtFont(font, fontScale_);
    c.metrics = std::make_unique<QFontMetrics>(c.font);
  }
  return c.font;
}

const QFontMetrics& QtCanvas::currentMetrics() {
  currentFont();
  return *fontCache_.metrics;
}

PixelRows QtCanvas::rows() {
  row(0);
  return {reinterpret_cast<std::uint32_t*>(bits_), bytesPerLine_ / 4, width_, height_};
}

static bool steppable(Point a, Point b) {
  return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) <= 1 << 20;
}

// Below these a batch is drawn at once on the calling thread: sharing it out
// would cost more than it saves.
constexpr std::size_t SharedBatchPoints = 8192;
constexpr int SharedBatchRows = 64;
// Drawn a few megabytes at a time: the waiting shapes stay in the cache and
// their memory is reused instead of growing with the picture.
constexpr std::size_t BatchPoints = 1 << 16;

// Threads that live as long as the canvas, drawing one batch at a time in
// bands of rows while the canvas fills the next. One fewer than the cores:
// the canvas's own thread, when it must wait, draws the bands still left
// instead of sleeping, so every core works and none waits for a sleeping
// thread to be woken.
class QtCanvas::BatchDrawer {
 public:
  BatchDrawer() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned k = 1; k < std::min(cores, 8u); ++k) threads_.emplace_back([this] { run(); });
  }
  ~BatchDrawer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      work_.store(true, std::memory_order_release);
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;

  // The rows a batch's shapes reach, within the picture.
  static void rowsOf(const Batch& b, int height, int& top, int& bottom) {
    top = INT_MAX;
    bottom = INT_MIN;
    for (const Deferred& d : b.shapes) {
      top = std::min(top, d.top);
      bottom = std::max(bottom, d.bottom);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height - 1);
  }

  // Draws the batch's shapes that reach rows [firstRow, endRow), writing
  // only those rows. Every shape is worked out on the whole picture, so the
  // picture is the same however the rows are shared out.
  static void drawBand(const Batch& b, const PixelRows& whole, int firstRow, int endRow) {
    PixelRows band = whole;
    band.firstRow = firstRow;
    band.endRow = endRow;
    for (const Deferred& d : b.shapes) {
      // A line's pixels lie between its ends' rows; a polygon's outline
      // may reach one row past its points.
      if (static_cast<long long>(d.bottom) + 1 < firstRow || static_cast<long long>(d.top) - 1 >= endRow) continue;
      const Point* p = b.points.data() + d.first;
      if (d.polygon) {
        drawPolygonDirect(band, p, d.count, d.fill, d.outline);
      } else {
        drawPolylineDirect(band, p, d.count, d.outline);
      }
    }
  }

  // Takes the batch to draw into `rows`, giving back the buffers of the
  // last one (drawn by then) for the next.
  // `top` and `bottom` are the batch's rows (rowsOf).
  void start(Batch& batch, const PixelRows& rows, int top, int bottom) {
    wait();
    const int rowsToDraw = bottom - top + 1;
    // Several bands a thread, so that whoever is free takes the next.
    const int bands = std::clamp(rowsToDraw / 32, 1, 2 * static_cast<int>(threads_.size() + 1));
    {
      std::lock_guard lock(mutex_);
      std::swap(batch, drawing_);
      rows_ = rows;
      top_ = top;
      rowsToDraw_ = rowsToDraw;
      bands_ = bands;
      next_ = 0;
      pending_ = bands;
      unfinished_.store(bands, std::memory_order_release);
      work_.store(true, std::memory_order_release);
    }
    batch.shapes.clear();
    batch.points.clear();
    wake_.notify_all();
  }

  // Draws the bands no thread has taken yet, then waits for the others.
  void wait() {
    std::unique_lock lock(mutex_);
    while (next_ < bands_) drawNextBand(lock);
    if (pending_ == 0) return;
    lock.unlock();
    spinUntil([this] { return unfinished_.load(std::memory_order_acquire) == 0; });
    lock.lock();
    done_.wait(lock, [this] { return pending_ == 0; });
  }

 private:
  int edge(int k) const {
    return k == 0 ? INT_MIN : k == bands_ ? INT_MAX : top_ + static_cast<int>(static_cast<long long>(rowsToDraw_) * k / bands_);
  }

  // Takes the next band, draws it unlocked, and counts it done.
  void drawNextBand(std::unique_lock<std::mutex>& lock) {
    const int band = next_++;
    if (next_ == bands_) work_.store(false, std::memory_order_relaxed);
    const int first = edge(band), end = edge(band + 1);
    lock.unlock();
    drawBand(drawing_, rows_, first, end);
    lock.lock();
    unfinished_.store(--pending_, std::memory_order_release);
    if (pending_ == 0) done_.notify_all();
  }

  // Waiting a little while awake: a batch comes every millisecond or so
  // while a section is drawn, and a thread put to sleep is woken late (on
  // some systems later than its band takes to draw) and often on the core
  // that woke it, where it waits again.
  template <class Ready>
  static void spinUntil(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    for (int k = 0; !ready(); ++k) {
      if ((k & 63) == 63 && std::chrono::steady_clock::now() > until) return;
      std::this_thread::yield();
    }
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!stop_ && next_ >= bands_) {
        lock.unlock();
        spinUntil([this] { return work_.load(std::memory_order_acquire); });
        lock.lock();
      }
      wake_.wait(lock, [this] { return stop_ || next_ < bands_; });
      if (stop_) return;
      drawNextBand(lock);
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  Batch drawing_;
  PixelRows rows_;
  int top_ = 0, rowsToDraw_ = 0, bands_ = 0, next_ = 0, pending_ = 0;
  bool stop_ = false;
  // Read without the lock while waiting awake: whether bands are there to
  // take, and how many of the batch are not drawn yet.
  std::atomic<bool> work_{false};
  std::atomic<int> unfinished_{0};
};

void QtCanvas::defer(const Point* points, std::size_t count, bool polygon, QRgb fill, QRgb outline,
                     const RowSpan* known) {
  if (batch_.points.capacity() < BatchPoints) batch_.points.reserve(BatchPoints + 4096);
  if (!batch_.empty() && batch_.points.size() + count > BatchPoints) submitBatch();
  auto add = [&](const Point* p, std::size_t n, const RowSpan* span) {
    RowSpan rows;
    if (span) {
      rows = *span;
    } else {
      rows = {p[0].y, p[0].y};
      for (std::size_t i = 1; i < n; ++i) {
        rows.top = std::min(rows.top, p[i].y);
        rows.bottom = std::max(rows.bottom, p[i].y);
      }
    }
    batch_.shapes.push_back({batch_.points.size(), n, rows.top, rows.bottom, polygon, fill, outline});
    // A lobe is a handful of points: copied one by one, not through a call.
    if (n <= 8 && batch_.points.size() + n <= batch_.points.capacity())
      for (std::size_t i = 0; i < n; ++i) batch_.points.push_back(p[i]);
    else
      batch_.points.insert(batch_.points.end(), p, p + n);
  };
  if (polygon) {
    add(points, count, known);
    return;
  }
  // A long line (a whole trace) waits in pieces, so that a band passes over
  // the pieces outside its rows without looking at each segment.
  constexpr std::size_t Piece = 16;
  std::size_t from = 0;
  do {
    add(points + from, std::min(Piece + 1, count - from), nullptr);
    from += Piece;
  } while (from + 1 < count);
}

void QtCanvas::submitBatch() {
  if (batch_.empty()) return;
  int top = 0, bottom = 0;
  BatchDrawer::rowsOf(batch_, height_, top, bottom);
  if (batch_.points.size() < SharedBatchPoints || bottom - top + 1 < SharedBatchRows) {
    if (drawer_) drawer_->wait();
    BatchDrawer::drawBand(batch_, rows(), INT_MIN, INT_MAX);
    batch_.shapes.clear();
    batch_.points.clear();
    return;
  }
  if (!drawer_) drawer_ = std::make_unique<BatchDrawer>();
  // The image's rows are taken only once nothing draws into them.
  drawer_->wait();
  drawer_->start(batch_, rows(), top, bottom);
}

void QtCanvas::drawDeferred() {
  if (!batch_.empty()) submitBatch();
  if (drawer_) drawer_->wait();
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
  const QFont& f = currentFont();
  const QFontMetrics& fm = currentMetrics();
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
  return currentMetrics().horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::textHeight(const std::string&) { return currentMetrics().height(); }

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
