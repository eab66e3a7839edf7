// Label: a caption in its own font and colour.
#include <QLabel>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_canvas.h"

namespace suite::qt {

void makeControl(QtShell&, QWidget* parent, Label&, ControlView& v) {
  auto* l = new QLabel(parent);
  // Plain text, so a caption is never read as rich text.
  l->setTextFormat(Qt::PlainText);
  v.widget = l;
}

void pushControl(QtShell&, Label& c, ControlView& v) {
  auto* l = static_cast<QLabel*>(v.widget);
  if (l->text() != qs(c.caption)) l->setText(qs(c.caption));
  // Unlike canvas fonts, a label's font is antialiased and unscaled; it is set only when it
  // differs, so a push without changes leaves the widget alone.
  QFont q = qtFont(c.font, 1.0, true);
  if (l->font() != q) l->setFont(q);
  QPalette pal = l->palette();
  // Only WindowText is compared. When it differs, Text is set to the same colour, so both roles
  // stay equal.
  if (pal.color(QPalette::WindowText) != qc(c.font.color)) {
    pal.setColor(QPalette::WindowText, qc(c.font.color));
    pal.setColor(QPalette::Text, qc(c.font.color));
    l->setPalette(pal);
  }
}

}  // namespace suite::qt
