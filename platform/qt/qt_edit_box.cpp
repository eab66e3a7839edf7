// EditBox: a one-line edit with its label beside it.
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

void makeControl(QtShell&, QWidget* parent, EditBox&, ControlView& v) {
  // Every edit box gets a label widget, even an empty one; layoutWindow hides it while the label
  // text is empty.
  v.widget = new QLineEdit(parent);
  v.label = new QLabel(parent);
  // Plain text, so the label shows its text as written, never as rich text.
  v.label->setTextFormat(Qt::PlainText);
}

void pullControl(EditBox& c, ControlView& v) { c.text = ss(static_cast<QLineEdit*>(v.widget)->text()); }

void pushControl(QtShell&, EditBox& c, ControlView& v) {
  auto* e = static_cast<QLineEdit*>(v.widget);
  // The text is set only when it differs, because QLineEdit::setText moves the cursor to the end
  // and would disturb a user's editing.
  if (e->text() != qs(c.text)) e->setText(qs(c.text));
  if (e->isReadOnly() != c.readOnly) e->setReadOnly(c.readOnly);
  if (v.label->text() != qs(c.label)) v.label->setText(qs(c.label));
}

}  // namespace suite::qt
