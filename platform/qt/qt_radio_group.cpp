// RadioGroup: a framed column (or columns) of exclusive items.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

// The radio buttons are added by pushControl, not here; each button's id is its item index.
void makeControl(QtShell& s, QWidget* parent, RadioGroup& c, ControlView& v) {
  auto* g = new QGroupBox(parent);
  v.grid = new QGridLayout(g);
  v.grid->setContentsMargins(8, 4, 8, 4);
  v.grid->setVerticalSpacing(2);
  v.group = new QButtonGroup(g);
  // Only a change of item is a click, as for the old radio groups: the
  // struct still holds the item shown before this click.
  RadioGroup* cp = &c;
  QObject::connect(v.group, &QButtonGroup::idClicked, [&s, cp, g](int id) {
    // The id equals itemIndex when the item already on was clicked again, since the struct still
    // holds the state pulled before.
    if (id == cp->itemIndex) return;
    s.event(
        [cp] {
          if (auto h = cp->onClick) h();
        },
        g);
  });
  v.widget = g;
}

// checkedId is -1 when no button is checked, so itemIndex becomes -1.
void pullControl(RadioGroup& c, ControlView& v) { c.itemIndex = v.group->checkedId(); }

void pushControl(QtShell&, RadioGroup& c, ControlView& v) {
  auto* g = static_cast<QGroupBox*>(v.widget);
  if (g->title() != qs(c.caption)) g->setTitle(qs(c.caption));
  // Any change of items rebuilds every button; each old one leaves the group before it is deleted.
  if (v.items != c.items) {
    for (QAbstractButton* r : v.group->buttons()) {
      v.group->removeButton(r);
      delete r;
    }
    int cols = std::max(1, c.columns);
    // Items fill columns top to bottom: 5 items in 2 columns give 3 rows, putting item 3 at row 0
    // of column 1 and item 4 at row 1.
    int rows = (static_cast<int>(c.items.size()) + cols - 1) / cols;
    for (size_t i = 0; i < c.items.size(); ++i) {
      auto* r = new QRadioButton(qs(c.items[i]), g);
      v.group->addButton(r, static_cast<int>(i));
      int idx = static_cast<int>(i);
      v.grid->addWidget(r, rows ? idx % rows : 0, rows ? idx / rows : 0);
      // Needed because the group box may already be visible, and child widgets added later are not
      // shown with it.
      r->show();
    }
    v.items = c.items;
  }
  if (v.group->checkedId() != c.itemIndex) {
    // An itemIndex with no button, such as -1, unchecks the current one. This needs exclusivity
    // off for a moment, because an exclusive group keeps one button checked.
    QAbstractButton* r = v.group->button(c.itemIndex);
    if (r) {
      r->setChecked(true);
    } else if (QAbstractButton* on = v.group->checkedButton()) {
      v.group->setExclusive(false);
      on->setChecked(false);
      v.group->setExclusive(true);
    }
  }
}

}  // namespace suite::qt
