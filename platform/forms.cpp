/*
 * Builds and walks the form structs: menu items are made and found by a path of captions, a
 * window's controls are flattened with group boxes expanded in place, and the place overloads fill
 * in a control's name, caption, bounds and first values.
 */
#include "platform/forms.h"

#include <stdexcept>

namespace suite {

// Each caption matches the first item with that caption at its level. For {"Edit", "Mute"}, Edit
// is found in menu and Mute in Edit's items. Disabled or hidden items are still found.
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
  // Reached only for an empty path, since any caption that is not found has already thrown.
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
  // With a null handler, opening the submenu runs nothing.
  return menuItem(std::move(caption), nullptr, std::move(items));
}

static void collect(const std::vector<ControlRef>& in, std::vector<ControlRef>& out) {
  for (const ControlRef& c : in) {
    out.push_back(c);
    // A group box comes before its contents, and boxes nested inside it are expanded the same way.
    if (auto g = std::get_if<GroupBox*>(&c)) collect((*g)->controls, out);
  }
}

std::vector<ControlRef> allControls(const Window& w) {
  std::vector<ControlRef> out;
  collect(w.controls, out);
  return out;
}

const Control& controlBase(const ControlRef& c) {
  // Every alternative of ControlRef points to a type derived from Control, so one generic lambda
  // turns each into its base.
  return *std::visit([](auto* p) -> const Control* { return p; }, c);
}

Control& controlBase(ControlRef& c) {
  return *std::visit([](auto* p) -> Control* { return p; }, c);
}

namespace {

template <class C>
void placeCaptioned(C& c, const std::string& name, const std::string& caption, Bounds b) {
  c.name = name;
  c.caption = caption;
  c.bounds = b;
}

}  // namespace

void place(Label& l, const std::string& name, const std::string& caption, Bounds b, Font font) {
  placeCaptioned(l, name, caption, b);
  l.font = font;
}

void place(EditBox& e, const std::string& name, Bounds b, const std::string& label,
           const std::string& text) {
  e.name = name;
  e.bounds = b;
  e.label = label;
  e.text = text;
}

void place(Button& button, const std::string& name, const std::string& caption, Bounds b) {
  placeCaptioned(button, name, caption, b);
}

void place(GroupBox& box, const std::string& name, const std::string& caption, Bounds b) {
  placeCaptioned(box, name, caption, b);
}

void place(RadioButton& button, const std::string& name, const std::string& caption, Bounds b) {
  placeCaptioned(button, name, caption, b);
}

void place(RadioGroup& g, const std::string& name, const std::string& caption,
           std::vector<std::string> items, Bounds b, int itemIndex) {
  g.name = name;
  g.caption = caption;
  g.items = std::move(items);
  g.bounds = b;
  g.itemIndex = itemIndex;
}

}  // namespace suite
