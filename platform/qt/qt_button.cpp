// Button: a push button whose click runs its handler through the dispatcher.
#include <QPushButton>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

void makeControl(QtShell& s, QWidget* parent, Button& c, ControlView& v) {
  auto* btn = new QPushButton(parent);
  btn->setAutoDefault(false);
  Button* cp = &c;
  QObject::connect(btn, &QPushButton::clicked, [&s, cp, btn] {
    s.event(
        [cp] {
          if (auto h = cp->onClick) h();
        },
        btn);
  });
  v.widget = btn;
}

void pushControl(QtShell&, Button& c, ControlView& v) {
  auto* btn = static_cast<QPushButton*>(v.widget);
  if (btn->text() != qs(c.caption)) btn->setText(qs(c.caption));
}

}  // namespace suite::qt
