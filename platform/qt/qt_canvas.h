// Canvas on a QImage (pictures) or on an open QPainter (printer pages).
// Drawing follows the old desktop library's rules so pixel positions match
// the drawings' tests: lines leave out their end pixel, rectangles leave out
// their right and bottom coordinate, no antialiasing anywhere.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/canvas.h"
#include "platform/qt/raster_rules.h"

namespace suite::qt {

// The free font that stands in for a designed font name.
QString mappedFamily(const std::string& name);
// A QFont for a canvas font; pixelScale converts the font's screen pixels
// to device pixels (1 on pictures, dpi / 96 on a printer).
QFont qtFont(const Font& f, double pixelScale = 1.0, bool antialias = false);

class QtCanvas : public Canvas {
 public:
  // Draws on the image, which must outlive the canvas.
  explicit QtCanvas(QImage& image);
  // Draws with a painter that is already active (a printer page).
  QtCanvas(QPainter& painter, int width, int height, double fontScale);
  ~QtCanvas() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void lineTo(int x, int y) override;
  void polyline(const std::vector<Point>& points) override;
  void rectangle(int x1, int y1, int x2, int y2) override;
  void fillRect(int x1, int y1, int x2, int y2) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void polygon(const std::vector<Point>& points) override;
  void textOut(int x, int y, const std::string& text) override;
  int textWidth(const std::string& text) override;
  int textHeight(const std::string& text) override;
  void setPixel(int x, int y, Color c) override;
  Color pixel(int x, int y) const override;
  void drawPixels(int x, int y, int w, int h, const Color* data) override;

  // Ends the picture's painter so the image can be shown, read or saved.
  void flush();
  QImage* image() { return image_; }

 private:
  QPainter& painter();
  void usePen();
  void useBrush();
  // The font and its metrics for the canvas's font, built again only when
  // the font changes: a section's annotation writes dozens of labels in one
  // font, and resolving a font costs more than drawing its text.
  const QFont& currentFont();
  const QFontMetrics& currentMetrics();
  // Thin lines and polygons inside the picture wait here, in order, and are
  // written into the rows together before anything else touches the
  // picture. A full batch is drawn in the background, by bands of rows on
  // every core, while the next one is filled.
  struct Deferred {
    std::size_t first, count;  // in the batch's points
    int top, bottom;           // rows of its points
    bool polygon;
    QRgb fill, outline;        // a line's colour is `outline`
  };
  struct Batch {
    std::vector<Deferred> shapes;
    std::vector<Point> points;
    bool empty() const { return shapes.empty(); }
  };
  class BatchDrawer;
  void defer(const Point* points, std::size_t count, bool polygon, QRgb fill, QRgb outline,
             const RowSpan* known = nullptr);
  // Hands the batch to the background drawing (or draws a small one here).
  void submitBatch();
  // Everything deferred is in the picture when this returns.
  void drawDeferred();
  PixelRows rows();
  // The image's rows, written directly (thin lines, pixels, blocks) while the
  // painter stays open: the raster painter draws at once into the same memory.
  QRgb* row(int y) {
    if (!bits_) {
      bits_ = image_->bits();
      bytesPerLine_ = image_->bytesPerLine();
    }
    return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
  }

  struct FontCache {
    std::string name;
    int size = -1;
    bool bold = false;
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
  } fontCache_;
  QImage* image_ = nullptr;
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  // What the painter holds now, so that a drawing of many small shapes does
  // not build a pen and a brush for each (-1: unknown).
  long long painterPen_ = -1, painterBrush_ = -1;
  QPolygon polygon_;
  Batch batch_;
  std::unique_ptr<BatchDrawer> drawer_;
  QPainter* external_ = nullptr;
  std::unique_ptr<QPainter> own_;
  int width_ = 0, height_ = 0;
  double fontScale_ = 1.0;
};

}  // namespace suite::qt
