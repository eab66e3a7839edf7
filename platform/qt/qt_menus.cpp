// Menus: the menu bar built from the window's MenuItem tree, rebuilt when
// the captions change, enabled and shown as the items say.
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

static QString menuText(const MenuItem& m) { return qs(m.caption); }

static void signature(const std::vector<MenuItem>& items, std::string& out) {
  for (const MenuItem& m : items) {
    out += m.caption;
    out += '\x01';
    if (!m.items.empty()) {
      out += '\x02';
      signature(m.items, out);
      out += '\x03';
    }
  }
}

void QtShell::buildMenu(WindowBinding& b) {
  Window& w = *b.window;
  QMenuBar* bar = b.top->menuBar();
  bar->clear();
  // The old menus may still be open (a submenu's handler changed the
  // table): they go once control is back in the event loop.
  for (QAction* a : b.actions)
    if (a->parent() == bar) a->deleteLater();
  for (QMenu* m : b.menus)
    if (m && m->parent() == bar) m->deleteLater();
  b.actions.clear();
  b.menus.clear();
  b.menuSignature.clear();
  signature(w.menu, b.menuSignature);
  bar->setVisible(!w.menu.empty());
  std::function<void(QWidget*, const std::vector<MenuItem>&, std::vector<int>)> add =
      [&](QWidget* parent, const std::vector<MenuItem>& items, std::vector<int> path) {
        for (size_t i = 0; i < items.size(); ++i) {
          const MenuItem& m = items[i];
          std::vector<int> here = path;
          here.push_back(static_cast<int>(i));
          QAction* a = nullptr;
          QMenu* sub = nullptr;
          if (m.caption == "-") {
            a = new QAction(parent);
            a->setSeparator(true);
            parent->addAction(a);
          } else if (!m.items.empty()) {
            sub = new QMenu(menuText(m), parent);
            a = sub->menuAction();
            parent->addAction(a);
            Window* win = &w;
            QObject::connect(sub, &QMenu::aboutToShow,
                             [this, win, here] { menuTriggered(*win, here, true); });
          } else {
            a = new QAction(menuText(m), parent);
            parent->addAction(a);
            Window* win = &w;
            QObject::connect(a, &QAction::triggered,
                             [this, win, here] { menuTriggered(*win, here, false); });
          }
          b.actions.push_back(a);
          b.menus.push_back(sub);
          if (sub) add(sub, m.items, here);
        }
      };
  add(bar, w.menu, {});
  pushMenu(b);
}

void QtShell::pushMenu(WindowBinding& b) {
  std::string sig;
  signature(b.window->menu, sig);
  if (sig != b.menuSignature) {
    buildMenu(b);
    return;
  }
  size_t k = 0;
  std::function<void(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
      QAction* a = b.actions[k++];
      if (a->isEnabled() != m.enabled) a->setEnabled(m.enabled);
      if (a->isVisible() != m.visible) a->setVisible(m.visible);
      walk(m.items);
    }
  };
  walk(b.window->menu);
}

void QtShell::menuTriggered(Window& w, const std::vector<int>& path, bool opening) {
  // Resolve the item now: the program may have rebuilt its menu since.
  std::vector<MenuItem>* level = &w.menu;
  MenuItem* item = nullptr;
  for (int i : path) {
    if (i >= static_cast<int>(level->size())) return;
    item = &(*level)[i];
    level = &item->items;
  }
  if (!item || !item->enabled || !item->onClick) return;
  (void)opening;
  std::function<void()> handler = item->onClick;
  event(handler);
}

}  // namespace suite::qt
