// CheckBox: toggled by the user, then its handler runs.
#include <QCheckBox>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

// The click handler runs through the shell's event with the box. The lambda keeps the shell by
// reference and the CheckBox by pointer, so both must outlive the widget.
void makeControl(QtShell& s, QWidget* parent, CheckBox& c, ControlView& v) {
  auto* box = new QCheckBox(parent);
  CheckBox* cp = &c;
  QObject::connect(box, &QCheckBox::clicked, [&s, cp, box] {
    s.event(
        [cp] {
          // A copy of onClick is taken and called, so nothing runs while it is empty, and a
          // handler that reassigns onClick keeps running on its own copy.
          if (auto h = cp->onClick) h();
        },
        box);
  });
  v.widget = box;
}

// Copies the box's state back into the model; the static_cast relies on v.widget being the
// QCheckBox made above.
void pullControl(CheckBox& c, ControlView& v) { c.checked = static_cast<QCheckBox*>(v.widget)->isChecked(); }

void pushControl(QtShell&, CheckBox& c, ControlView& v) {
  auto* box = static_cast<QCheckBox*>(v.widget);
  if (box->text() != qs(c.caption)) box->setText(qs(c.caption));
  // setChecked does not emit clicked, so pushing the model's value back never runs onClick.
  if (box->isChecked() != c.checked) box->setChecked(c.checked);
}

}  // namespace suite::qt
