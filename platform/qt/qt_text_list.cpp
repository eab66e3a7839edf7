// TextList: a list box of lines, one of them selected.
#include <QListWidget>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_canvas.h"

namespace suite::qt {

// Creates an empty list; its font, lines and selection arrive with the first pushControl.
void makeControl(QtShell&, QWidget* parent, TextList&, ControlView& v) { v.widget = new QListWidget(parent); }

void pullControl(TextList& c, ControlView& v) {
  // currentRow is -1 when no line is selected, and that -1 is stored as is.
  c.itemIndex = static_cast<QListWidget*>(v.widget)->currentRow();
}

void pushControl(QtShell&, TextList& c, ControlView& v) {
  auto* l = static_cast<QListWidget*>(v.widget);
  QFont f = qtFont(c.font, 1.0, true);
  if (l->font() != f) l->setFont(f);
  // v.items keeps the lines last written, so the list is cleared and refilled only when the
  // struct's lines change.
  if (v.items != c.items) {
    l->clear();
    for (const std::string& s : c.items) l->addItem(qs(s));
    v.items = c.items;
  }
  // Setting the row also restores the selection after a refill clears it.
  if (l->currentRow() != c.itemIndex) l->setCurrentRow(c.itemIndex);
}

}  // namespace suite::qt
