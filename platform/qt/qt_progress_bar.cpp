// ProgressBar: a bar without text, from min to max.
#include <QProgressBar>
#include <algorithm>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

void makeControl(QtShell&, QWidget* parent, ProgressBar&, ControlView& v) {
  auto* p = new QProgressBar(parent);
  p->setTextVisible(false);
  // Opaque, so that a progress step repaints the bar alone and not the
  // picture under it (a section is millions of pixels).
  p->setAutoFillBackground(true);
  v.widget = p;
}

void pushControl(QtShell&, ProgressBar& c, ControlView& v) {
  auto* p = static_cast<QProgressBar*>(v.widget);
  if (p->minimum() != c.min || p->maximum() != c.max) p->setRange(c.min, std::max(c.min, c.max));
  if (p->value() != c.position) p->setValue(c.position);
}

}  // namespace suite::qt
