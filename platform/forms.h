// Plain structs holding the state of every window and control. Program
// logic reads and writes them; the Qt layer copies widget values into them
// before each event and back to the widgets after it. Nothing here knows Qt.
//
// A form struct owns its controls as members and lists them (in the order
// the window shows them) in window.controls; it is therefore neither copied
// nor moved once built.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace suite {

// Position and size in the window's client area. A zero width means the Qt
// layer lays the control out itself (top to bottom, in list order).
struct Bounds {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Control {
  std::string name;  // the name used by the program and by scripts: "Edit1", "CheckButton"
  Bounds bounds;
  bool enabled = true;
  bool visible = true;
};

struct Label : Control {
  std::string caption;
  Font font;
};

struct EditBox : Control {
  std::string text;
  std::string label;  // caption shown beside the box; scripts may address the box by it
  bool readOnly = false;
};

struct Button : Control {
  std::string caption;
  std::function<void()> onClick;
};

struct CheckBox : Control {
  std::string caption;
  bool checked = false;
  std::function<void()> onClick;
};

struct RadioGroup : Control {
  std::string caption;
  std::vector<std::string> items;
  int itemIndex = -1;
  int columns = 1;
  std::function<void()> onClick;  // after the selection changed
};

// Radio buttons are exclusive within the GroupBox (or window) that lists them.
struct RadioButton : Control {
  std::string caption;
  bool checked = false;
  std::function<void()> onClick;
};

struct Memo : Control {
  std::vector<std::string> lines;
  Font font{"MS Sans Serif", 13};
  bool readOnly = true;
  bool wordWrap = false;
};

// A list box of text lines.
struct TextList : Control {
  std::vector<std::string> items;
  int itemIndex = -1;
  Font font{"MS Sans Serif", 13};
};

struct ProgressBar : Control {
  int min = 0, max = 100, position = 0;
};

enum class MouseButton { Left, Right, Middle };

// A bitmap shown in a window, scrolled when larger than its area; the
// program draws on it through Shell::canvas(). Its pixels persist, so the
// window repaints from them; onPaint is called when the program wants its
// drawing rebuilt from state (on show and on resize of the window).
struct Picture : Control {
  int width = 0, height = 0;  // the bitmap's size
  Color background = colors::White;
  bool fill = true;  // take the window's whole remaining client area
  std::function<void(int x, int y, MouseButton button)> onMouseDown;
  std::function<void()> onPaint;
};

struct GroupBox;
using ControlRef = std::variant<Label*, EditBox*, Button*, CheckBox*, RadioGroup*, RadioButton*,
                                Memo*, TextList*, ProgressBar*, Picture*, GroupBox*>;

// A frame (group box or panel) holding other controls.
struct GroupBox : Control {
  std::string caption;
  std::vector<ControlRef> controls;
};

struct MenuItem {
  std::string caption;
  bool enabled = true;
  bool visible = true;
  std::function<void()> onClick;
  std::vector<MenuItem> items;  // a submenu when not empty
};

// A menu item with its handler; with items it is a submenu (whose own
// handler, if any, runs when it opens).
MenuItem menuItem(std::string caption, std::function<void()> onClick,
                  std::vector<MenuItem> items = {});
MenuItem submenu(std::string caption, std::vector<MenuItem> items);

struct Window {
  Window(std::string className_, std::string caption_, int width_, int height_)
      : className(std::move(className_)), caption(std::move(caption_)), width(width_),
        height(height_) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  std::string className;  // "TForm5"; scripts may address the window by it
  std::string caption;
  int width, height;  // client area in pixels
  bool visible = false;
  bool stayOnTop = false;
  bool maximized = false;
  bool fixedSize = false;  // the user cannot resize it
  // Kept beside the picture at the screen's right edge, like the windows one
  // only reads, though it has controls: a window used between two drawings.
  bool besideDisplay = false;
  Color background = 0xF0F0F0;
  std::vector<MenuItem> menu;
  std::vector<ControlRef> controls;
  std::function<void()> onShow;
  std::function<void()> onResize;

  // The menu item at a path of captions ({"Edit", "Mute"}); throws
  // std::out_of_range when there is none.
  MenuItem& item(const std::vector<std::string>& path);
};

// Every control of a window, group boxes followed by their contents, in order.
std::vector<ControlRef> allControls(const Window& w);
const Control& controlBase(const ControlRef& c);
Control& controlBase(ControlRef& c);

// Setting a control up in its form's constructor: the name scripts use, what
// it says and where it sits; everything else keeps its default.
void place(Label& l, const std::string& name, const std::string& caption, Bounds b,
           Font font = {});
// `label`: the caption beside the box; `text`: what it holds at first.
void place(EditBox& e, const std::string& name, Bounds b, const std::string& label = "",
           const std::string& text = "");
void place(Button& button, const std::string& name, const std::string& caption, Bounds b);
void place(GroupBox& box, const std::string& name, const std::string& caption, Bounds b);
void place(RadioButton& button, const std::string& name, const std::string& caption, Bounds b);
void place(RadioGroup& g, const std::string& name, const std::string& caption,
           std::vector<std::string> items, Bounds b, int itemIndex = 0);

}  // namespace suite
