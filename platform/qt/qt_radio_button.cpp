// RadioButton: exclusive among the buttons of its group box or window.
#include <QRadioButton>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

void makeControl(QtShell& s, QWidget* parent, RadioButton& c, ControlView& v) {
  auto* r = new QRadioButton(parent);
  RadioButton* cp = &c;
  QObject::connect(r, &QRadioButton::clicked, [&s, cp, r] {
    if (cp->checked) return;  // already on: nothing changes
    s.event(
        [cp] {
          if (auto h = cp->onClick) h();
        },
        r);
  });
  v.widget = r;
}

void pullControl(RadioButton& c, ControlView& v) {
  c.checked = static_cast<QRadioButton*>(v.widget)->isChecked();
}

void pushControl(QtShell&, RadioButton& c, ControlView& v) {
  auto* r = static_cast<QRadioButton*>(v.widget);
  if (r->text() != qs(c.caption)) r->setText(qs(c.caption));
  if (r->isChecked() != c.checked) {
    // A checked exclusive button cannot be unchecked directly.
    r->setAutoExclusive(false);
    r->setChecked(c.checked);
    r->setAutoExclusive(true);
  }
}

}  // namespace suite::qt
