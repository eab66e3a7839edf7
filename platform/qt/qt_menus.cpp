// Menus: the menu bar built from the window's MenuItem tree, rebuilt when
// the captions change, enabled and shown as the items say.
#include <QMenu>
#include <QMenuBar>
#include <cctype>
#include <functional>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

std::vector<std::string> withMnemonics(const std::vector<std::string>& captions) {
  auto marked = [](const std::string& c) {
    for (size_t i = 0; i + 1 < c.size(); ++i) {
      if (c[i] != '&') continue;
      if (c[i + 1] != '&') return static_cast<int>(i + 1);
      ++i;  // "&&" is a literal ampersand
    }
    return -1;
  };
  auto key = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  auto usable = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  std::string used;
  for (const std::string& c : captions)
    if (int at = marked(c); at >= 0) used += key(c[at]);
  std::vector<std::string> out;
  for (const std::string& c : captions) {
    if (c == "-" || marked(c) >= 0 || c.find('&') != std::string::npos) {
      out.push_back(c);
      continue;
    }
    // The first letter of a word, else any letter, that no other item of
    // this menu uses yet.
    int pick = -1;
    for (int pass = 0; pass < 2 && pick < 0; ++pass)
      for (size_t i = 0; i < c.size() && pick < 0; ++i) {
        bool wordStart = i == 0 || c[i - 1] == ' ';
        if (usable(c[i]) && (pass == 1 || wordStart) && used.find(key(c[i])) == std::string::npos)
          pick = static_cast<int>(i);
      }
    if (pick < 0) {
      out.push_back(c);
      continue;
    }
    used += key(c[pick]);
    out.push_back(c.substr(0, pick) + "&" + c.substr(pick));
  }
  return out;
}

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
        // Alt + the underlined letter opens an item; the captions read as
        // the program gives them.
        std::vector<std::string> captions;
        for (const MenuItem& m : items) captions.push_back(m.caption);
        captions = withMnemonics(captions);
        for (size_t i = 0; i < items.size(); ++i) {
          const MenuItem& m = items[i];
          const QString text = qs(captions[i]);
          std::vector<int> here = path;
          here.push_back(static_cast<int>(i));
          QAction* a = nullptr;
          QMenu* sub = nullptr;
          if (m.caption == "-") {
            a = new QAction(parent);
            a->setSeparator(true);
            parent->addAction(a);
          } else if (!m.items.empty()) {
            sub = new QMenu(text, parent);
            a = sub->menuAction();
            parent->addAction(a);
            Window* win = &w;
            QObject::connect(sub, &QMenu::aboutToShow,
                             [this, win, here] { menuTriggered(*win, here, true); });
          } else {
            a = new QAction(text, parent);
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
  event(handler, binding(w).top);
}

}  // namespace suite::qt
