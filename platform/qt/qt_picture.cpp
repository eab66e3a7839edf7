// Picture: a bitmap in a scroll area, drawn through QtCanvas, with mouse
// presses in bitmap coordinates.
#include <QBuffer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "common/atomic_file.h"
#include "common/input_file.h"
#include "common/run_time_error.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_canvas.h"

namespace suite::qt {

// paintPicture covers the widget itself, either with the image or with a background fill, so Qt
// need not clear it first.
PictureWidget::PictureWidget(QtShell& shell, Picture& p) : shell_(shell), p_(p) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::paintEvent(QPaintEvent*) { shell_.paintPicture(p_, this); }

void PictureWidget::mousePressEvent(QMouseEvent* e) {
  // Any button other than right or middle counts as left.
  MouseButton b = e->button() == Qt::RightButton    ? MouseButton::Right
                  : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                    : MouseButton::Left;
  // The position is relative to the picture widget, which sits at the bitmap's origin inside the
  // scroll area, so it is a bitmap coordinate even when scrolled.
  QPoint pos = e->position().toPoint();
  shell_.mouseDown(p_, pos.x(), pos.y(), b);
}

void makeControl(QtShell& s, QWidget* parent, Picture& c, ControlView& v) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  // The picture widget keeps the bitmap's fixed size, and the area scrolls when it is larger than
  // the viewport.
  area->setWidgetResizable(false);
  area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  v.picture = new PictureWidget(s, c);
  area->setWidget(v.picture);
  v.widget = area;
}

void pushControl(QtShell& s, Picture& c, ControlView& v) {
  // Negative sizes from the struct are clamped to zero.
  QSize size = s.pictureSize(c).expandedTo(QSize(0, 0));
  if (v.picture->size() != size) v.picture->setFixedSize(size);
  // During update() the bitmap is not repainted; only its size follows.
  if (!s.progressOnly()) v.picture->update();
}

QSize QtShell::pictureSize(const Picture& p) const {
  auto it = pictures_.find(&p);
  // The stored image wins once it exists; before that the struct's own width and height are used.
  return it != pictures_.end() ? it->second->image.size() : QSize(p.width, p.height);
}

QtShell::PictureStore& QtShell::store(Picture& p) {
  // Stores are keyed by the Picture's address and created on first use; detach clears them all.
  auto& s = pictures_[&p];
  if (!s) s = std::make_unique<PictureStore>();
  return *s;
}

void QtShell::scrollTo(Picture& p, int x, int y) {
  // Every window that shows this picture scrolls to the same point.
  for (auto& b : bindings_)
    if (ControlView* v = b->view(&p)) {
      auto* area = static_cast<QScrollArea*>(v->widget);
      area->horizontalScrollBar()->setValue(x);
      area->verticalScrollBar()->setValue(y);
    }
}

Canvas& QtShell::canvas(Picture& p) {
  // A zero or negative size takes the viewport's size, the last window showing the picture
  // winning. With none, it is 1x1. A 300x200 viewport gives width 300 and height 200, written into
  // the picture so later calls keep them.
  if (p.width <= 0 || p.height <= 0) {
    // A picture without a size of its own takes its visible area.
    QSize area(1, 1);
    for (auto& b : bindings_)
      if (ControlView* v = b->view(&p)) area = static_cast<QScrollArea*>(v->widget)->viewport()->size();
    if (p.width <= 0) p.width = std::max(1, area.width());
    if (p.height <= 0) p.height = std::max(1, area.height());
  }
  PictureStore& s = store(p);
  // A size change discards the drawing. The canvas is dropped before its image is replaced, and
  // the new image starts as the background colour.
  if (!s.canvas || s.image.width() != p.width || s.image.height() != p.height) {
    s.canvas.reset();
    s.image = QImage(p.width, p.height, QImage::Format_RGB32);
    s.image.fill(qc(p.background));
    s.canvas = std::make_unique<QtCanvas>(s.image);
  }
  return *s.canvas;
}

QImage& QtShell::pictureImage(Picture& p) {
  PictureStore& s = store(p);
  // Gives an image even before any drawing, at least 1x1.
  if (s.image.isNull()) {
    s.canvas.reset();
    s.image = QImage(std::max(1, p.width), std::max(1, p.height), QImage::Format_RGB32);
    s.image.fill(qc(p.background));
    s.canvas = std::make_unique<QtCanvas>(s.image);
  }
  // Pending drawing is flushed so the caller sees it in the image.
  if (s.canvas) s.canvas->flush();
  return s.image;
}

void QtShell::paintPicture(Picture& p, QWidget* on) {
  QPainter painter(on);
  auto it = pictures_.find(&p);
  if (it != pictures_.end() && !it->second->image.isNull()) {
    // The same flush, so the screen shows everything drawn so far.
    if (it->second->canvas) it->second->canvas->flush();
    painter.drawImage(0, 0, it->second->image);
  } else {
    // No image yet: only the background is shown.
    painter.fillRect(on->rect(), qc(p.background));
  }
}

bool QtShell::loadPicture(Picture& p, const std::string& path) {
  // Read through the suite's reader: a pipe or device chosen as a bitmap is
  // refused at once instead of blocking or never ending.
  std::string bytes;
  try {
    bytes = suite::readTextFile(path, suite::MaxPictureFileBytes);
  } catch (const suite::RunTimeError&) {
    return false;
  }
  // The format is detected from the bytes, not from the file name.
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
    return false;
  PictureStore& s = store(p);
  // The loaded bitmap replaces the drawing in the same RGB32 format drawn images use, and the
  // picture takes its size.
  s.canvas.reset();
  s.image = img.convertToFormat(QImage::Format_RGB32);
  s.canvas = std::make_unique<QtCanvas>(s.image);
  p.width = s.image.width();
  p.height = s.image.height();
  return true;
}

// Only .png and .bmp are recognised, in any case; any other suffix gives null, and savePicture
// then writes BMP.
static const char* formatFor(const std::string& path) {
  QString suffix = QFileInfo(qs(path)).suffix().toLower();
  if (suffix == "png") return "PNG";
  if (suffix == "bmp") return "BMP";
  return nullptr;
}

bool QtShell::savePicture(Picture& p, const std::string& path) {
  // With a size set, this first brings the image to that size, recreating it if the size changed.
  if (p.width > 0 && p.height > 0) canvas(p);
  QImage& img = pictureImage(p);
  const char* fmt = formatFor(path);
  // Encoded in memory, then written like every file of the suite: a full
  // disk leaves the previous picture and throws the true I/O error.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // An encoding failure returns false before the file is touched.
  if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, fmt ? fmt : "BMP")) return false;
  suite::writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
  return true;
}

void QtShell::mouseDown(Picture& p, int x, int y, MouseButton b) {
  // Without a handler no event is started, so no pull and push round happens.
  if (!p.onMouseDown) return;
  Picture* pp = &p;
  QWidget* origin = nullptr;
  // The origin is the top window of the last binding showing the picture, or null if none does.
  for (auto& wb : bindings_)
    if (wb->view(&p)) origin = wb->top;
  event(
      [pp, x, y, b] {
        // Checked again when the command runs inside event.
        if (pp->onMouseDown) pp->onMouseDown(x, y, b);
      },
      origin);
}

}  // namespace suite::qt
