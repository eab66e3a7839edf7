#include "platform/forms.h"

#include <stdexcept>

namespace suite {

MenuItem& Window::item(const std::vector<std::string>& path) {
  std::vector<MenuItem>* level = &menu;
  MenuItem* found = nullptr;
  for (const std::string& caption : path) {
    found = nullptr;
    for (MenuItem& m : *level) {
      if (m.caption == caption) {
        found = &m;
        break;
      }
    }
    if (!found) throw std::out_of_range("no menu item " + caption + " in " + this->caption);
    level = &found->items;
  }
  if (!found) throw std::out_of_range("empty menu path");
  return *found;
}

MenuItem menuItem(std::string caption, std::function<void()> onClick,
                  std::vector<MenuItem> items) {
  MenuItem m;
  m.caption = std::move(caption);
  m.onClick = std::move(onClick);
  m.items = std::move(items);
  return m;
}

MenuItem submenu(std::string caption, std::vector<MenuItem> items) {
  return menuItem(std::move(caption), nullptr, std::move(items));
}

static void collect(const std::vector<ControlRef>& in, std::vector<ControlRef>& out) {
  for (const ControlRef& c : in) {
    out.push_back(c);
    if (auto g = std::get_if<GroupBox*>(&c)) collect((*g)->controls, out);
  }
}

std::vector<ControlRef> allControls(const Window& w) {
  std::vector<ControlRef> out;
  collect(w.controls, out);
  return out;
}

const Control& controlBase(const ControlRef& c) {
  return *std::visit([](auto* p) -> const Control* { return p; }, c);
}

Control& controlBase(ControlRef& c) {
  return *std::visit([](auto* p) -> Control* { return p; }, c);
}

}  // namespace suite
