// GroupBox: a captioned frame; its controls are made inside it.
#include <QGroupBox>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

void makeControl(QtShell&, QWidget* parent, GroupBox&, ControlView& v) { v.widget = new QGroupBox(parent); }

void pushControl(QtShell&, GroupBox& c, ControlView& v) {
  auto* g = static_cast<QGroupBox*>(v.widget);
  if (g->title() != qs(c.caption)) g->setTitle(qs(c.caption));
}

}  // namespace suite::qt
