/*
 * Carries out parsed script commands against a running QtShell. runScript lets queued Qt events
 * run before the first command and after each one, stops with 0 once the shell reports a quit
 * request, and on the first ScriptError prints it and returns 2. A Runner keeps the current
 * window, by default the shell's first, and the line of the command running so that each failure
 * names it. Commands that act go through the real widgets from controlWidget, setting text or
 * clicking, so the program's own handlers run; commands that read call pullAll before looking at
 * the model. A hidden window or unusable control prints a "hidden:" or "disabled:" line and the
 * script goes on.
 */
#include "platform/qt/script_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>

namespace suite::qt {

namespace {

std::string joinPath(const std::vector<std::string>& path) {
  std::string s;
  for (size_t i = 0; i < path.size(); ++i) s += (i ? " > " : "") + path[i];
  return s;
}

// Menu captions match as written or without their accelerator marks.
bool sameCaption(const std::string& caption, const std::string& wanted) {
  return caption == wanted || plainCaption(caption) == plainCaption(wanted);
}

template <class T>
bool is(const ControlRef& c) {
  return std::holds_alternative<T*>(c);
}

class Runner {
 public:
  explicit Runner(QtShell& shell) : shell_(shell) {}

  void run(const ScriptCommand& c) {
    // Saved before dispatch so that fail, from anywhere below, throws with this command's line.
    line_ = c.line;
    switch (c.kind) {
      case CommandKind::Window: selectWindow(c.args[0]); break;
      case CommandKind::Menu: menu(c.args); break;
      case CommandKind::Set: set(c.args[0], c.args[1]); break;
      case CommandKind::Select: select(c.args[0], c.args[1]); break;
      case CommandKind::Click: click(c.args[0]); break;
      case CommandKind::Mouse: mouse(c.x, c.y); break;
      case CommandKind::Answer: answer(c.args); break;
      // Any second argument means the parser saw "snapshot window PATH".
      case CommandKind::Snapshot: snapshot(c.args[0], c.args.size() > 1); break;
      case CommandKind::Get: get(c.args[0]); break;
      case CommandKind::Memo: memo(c.args[0]); break;
      case CommandKind::Caption: shell_.pullAll(); shell_.print("caption: " + window().caption); break;
    }
  }

 private:
  [[noreturn]] void fail(const std::string& what) { throw ScriptError(line_, what); }

  // Picks the shell's first window lazily, on the first command that needs one, and keeps it until
  // a window command chooses another.
  Window& window() {
    if (!current_) {
      std::vector<Window*> ws = shell_.windows();
      if (ws.empty()) fail("the program has no window");
      current_ = ws.front();
    }
    return *current_;
  }

  void selectWindow(const std::string& name) {
    Window* w = findWindow(shell_.windows(), name);
    if (!w) fail("no window '" + name + "'");
    current_ = w;
  }

  // findControl returns a match of the wrong kind when nothing acceptable exists, so the second
  // check can say what is wrong: "set OK text" on a button fails with "'OK' is not an edit box".
  ControlRef control(const std::string& name, const std::function<bool(const ControlRef&)>& accept,
                     const std::string& wanted) {
    auto c = findControl(window(), name, accept);
    if (!c) fail("no control '" + name + "' in window '" + window().caption + "'");
    if (accept && !accept(*c)) fail("'" + name + "' is not " + wanted);
    return *c;
  }

  // A hidden window cannot be used, only looked at (get, memo, snapshot).
  bool shown() {
    if (window().visible) return true;
    shell_.print("hidden: " + window().caption);
    return false;
  }

  // A control the user cannot reach: refused the way a user is refused.
  bool usable(const ControlRef& c, const std::string& name) {
    if (!shown()) return false;
    QWidget* w = shell_.controlWidget(window(), c);
    const Control& base = controlBase(c);
    // The model's enabled and visible flags and the widget's own enabled state must all allow it;
    // a missing widget counts only for the model flags.
    if (!base.enabled || !base.visible || (w && !w->isEnabled())) {
      shell_.print("disabled: " + name);
      return false;
    }
    return true;
  }

  void menu(const std::vector<std::string>& path) {
    Window& w = window();
    if (!shown()) return;
    std::vector<MenuItem>* level = &w.menu;
    for (size_t depth = 0; depth < path.size(); ++depth) {
      MenuItem* item = nullptr;
      for (MenuItem& m : *level)
        if (sameCaption(m.caption, path[depth])) {
          item = &m;
          break;
        }
      // The path up to and including this level, used in error messages; the disabled message
      // instead names the whole path as written.
      std::vector<std::string> sofar(path.begin(), path.begin() + static_cast<long>(depth) + 1);
      if (!item) fail("no menu item '" + joinPath(sofar) + "' in window '" + w.caption + "'");
      if (!item->enabled || !item->visible) {
        shell_.print("disabled: " + joinPath(path));
        return;
      }
      bool last = depth + 1 == path.size();
      if (!last && item->items.empty())
        fail("menu item '" + joinPath(sofar) + "' has no submenu");
      if (item->onClick) {
        // Opening a submenu runs its item's handler too, as for a user.
        std::function<void()> handler = item->onClick;
        shell_.event(handler);
        if (shell_.quitRequested() || last) return;
        // The handler may have changed the menu: find the path again.
        level = &w.menu;
        // Walks from the top menu through every caption up to this depth again, so the next level
        // comes from the menu as the handler left it.
        for (size_t k = 0; k <= depth; ++k) {
          MenuItem* again = nullptr;
          for (MenuItem& m : *level)
            if (sameCaption(m.caption, path[k])) again = &m;
          if (!again) fail("menu item '" + joinPath(sofar) + "' disappeared");
          level = &again->items;
        }
      } else {
        if (last) return;
        level = &item->items;
      }
    }
  }

  void set(const std::string& name, const std::string& text) {
    ControlRef c = control(
        name,
        [](const ControlRef& r) { return is<EditBox>(r) || is<Memo>(r) || is<CheckBox>(r); },
        "an edit box");
    if (!usable(c, name)) return;
    QWidget* w = shell_.controlWidget(window(), c);
    if (auto e = std::get_if<EditBox*>(&c)) {
      // A read-only box is refused the way a user is, with a "disabled:" line rather than an
      // error.
      if ((*e)->readOnly) {
        shell_.print("disabled: " + name);
        return;
      }
      static_cast<QLineEdit*>(w)->setText(QString::fromStdString(text));
    } else if (auto m = std::get_if<Memo*>(&c)) {
      if ((*m)->readOnly) {
        shell_.print("disabled: " + name);
        return;
      }
      static_cast<QPlainTextEdit*>(w)->setPlainText(QString::fromStdString(text));
    } else if (is<CheckBox>(c)) {
      bool on;
      if (text == "1" || text == "true" || text == "checked" || text == "on") on = true;
      else if (text == "0" || text == "false" || text == "unchecked" || text == "off") on = false;
      else fail("a check box is set to 1 or 0, not '" + text + "'");
      auto* b = static_cast<QAbstractButton*>(w);
      // Clicks only when the state must change, so the check box's own handler runs once, as for a
      // user, and setting it to its current value does nothing.
      if (b->isChecked() != on) b->click();
    }
    shell_.pullAll();
  }

  void select(const std::string& name, const std::string& item) {
    ControlRef c = control(
        name, [](const ControlRef& r) { return is<RadioGroup>(r) || is<TextList>(r); }, "a radio group or list");
    const std::vector<std::string>& items =
        is<RadioGroup>(c) ? std::get<RadioGroup*>(c)->items : std::get<TextList*>(c)->items;
    int index = -1;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == item || plainCaption(items[i]) == item) {
        index = static_cast<int>(i);
        break;
      }
    if (index < 0) {
      // When no item text matches, an all-digit word is taken as a zero-based index: "select
      // Colours 2" picks the third item. Fewer than nine digits keeps stoi inside int.
      bool digits = !item.empty() && item.find_first_not_of("0123456789") == std::string::npos;
      if (digits && item.size() < 9) index = std::stoi(item);
      if (index < 0 || index >= static_cast<int>(items.size()))
        fail("no item '" + item + "' in '" + name + "'");
    }
    // The item is checked before usability, so a missing item fails even where the control would
    // only be refused.
    if (!usable(c, name)) return;
    if (auto g = std::get_if<RadioGroup*>(&c)) {
      // A radio group's items are separate buttons, each clicked on its own; the shell can return
      // none for an index, and a disabled single button is refused.
      QAbstractButton* b = shell_.radioItem(window(), **g, index);
      if (!b) fail("no item '" + item + "' in '" + name + "'");
      if (!b->isEnabled()) {
        shell_.print("disabled: " + name);
        return;
      }
      b->click();
    } else {
      auto* list = static_cast<QListWidget*>(shell_.controlWidget(window(), c));
      list->setCurrentRow(index);
      shell_.pullAll();
    }
  }

  void click(const std::string& name) {
    ControlRef c = control(
        name,
        [](const ControlRef& r) { return is<Button>(r) || is<RadioButton>(r) || is<CheckBox>(r); },
        "a button");
    if (!usable(c, name)) return;
    static_cast<QAbstractButton*>(shell_.controlWidget(window(), c))->click();
  }

  // Prefers the first visible picture; when none is visible, the first of any is used.
  Picture* firstPicture() {
    Picture* first = nullptr;
    for (ControlRef& c : allControls(window()))
      if (auto p = std::get_if<Picture*>(&c)) {
        if ((*p)->visible) return *p;
        if (!first) first = *p;
      }
    return first;
  }

  void mouse(int x, int y) {
    Picture* p = firstPicture();
    if (!p) fail("window '" + window().caption + "' has no picture");
    QImage& img = shell_.pictureImage(*p);
    // Bounds are checked against the picture's image before the window's visibility, so a point
    // off the image fails even in a hidden window.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
      fail("(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the picture of " +
           std::to_string(img.width()) + " x " + std::to_string(img.height()));
    if (!shown()) return;
    shell_.mouseDown(*p, x, y, MouseButton::Left);
  }

  void answer(const std::vector<std::string>& a) {
    // Setup and cancel answers carry an empty path; an unknown kind stays Cancel. The answer is
    // only queued on the shell for a later dialog.
    DialogAnswer d{DialogAnswer::Cancel, a.size() > 1 ? a[1] : std::string()};
    if (a[0] == "open") d.kind = DialogAnswer::Open;
    else if (a[0] == "save") d.kind = DialogAnswer::Save;
    else if (a[0] == "print") d.kind = DialogAnswer::Print;
    else if (a[0] == "setup") d.kind = DialogAnswer::Setup;
    shell_.answers.push_back(d);
  }

  void snapshot(const std::string& path, bool wholeWindow) {
    QString file = QString::fromStdString(path);
    QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != "png" && suffix != "bmp") fail("a snapshot is saved as .png or .bmp: " + path);
    const char* fmt = suffix == "png" ? "PNG" : "BMP";
    bool ok;
    // A plain snapshot saves the first picture's image; with no picture in the window, or when the
    // whole window is asked for, the top widget is grabbed after pushAll.
    Picture* p = wholeWindow ? nullptr : firstPicture();
    if (p) {
      ok = shell_.pictureImage(*p).save(file, fmt);
    } else {
      shell_.pushAll();
      QWidget* top = shell_.topWidget(window());
      ok = top->grab().toImage().save(file, fmt);
    }
    if (!ok) fail("cannot write " + path);
  }

  void get(const std::string& name) {
    shell_.pullAll();
    ControlRef c = control(
        name,
        [](const ControlRef& r) {
          // Memos and pictures have no single value; memo is the command for a memo's lines.
          return !is<Memo>(r) && !is<Picture>(r);
        },
        "a control with a value");
    struct V {
      std::string operator()(Label* p) const { return p->caption; }
      std::string operator()(EditBox* p) const { return p->text; }
      std::string operator()(Button* p) const { return p->caption; }
      std::string operator()(CheckBox* p) const { return p->checked ? "checked" : "unchecked"; }
      std::string operator()(RadioGroup* p) const {
        // A selection index outside the items prints an empty value.
        return p->itemIndex >= 0 && p->itemIndex < static_cast<int>(p->items.size()) ? p->items[p->itemIndex] : "";
      }
      std::string operator()(RadioButton* p) const { return p->checked ? "checked" : "unchecked"; }
      std::string operator()(Memo*) const { return {}; }
      std::string operator()(TextList* p) const {
        return p->itemIndex >= 0 && p->itemIndex < static_cast<int>(p->items.size()) ? p->items[p->itemIndex] : "";
      }
      std::string operator()(ProgressBar* p) const { return std::to_string(p->position); }
      std::string operator()(Picture*) const { return {}; }
      std::string operator()(GroupBox* p) const { return p->caption; }
    };
    shell_.print("value: " + std::visit(V{}, c));
  }

  void memo(const std::string& name) {
    shell_.pullAll();
    ControlRef c = control(
        name, [](const ControlRef& r) { return is<Memo>(r) || is<TextList>(r); }, "a memo or list");
    const std::vector<std::string>& lines =
        is<Memo>(c) ? std::get<Memo*>(c)->lines : std::get<TextList*>(c)->items;
    // Each line prints with its own prefix; an empty memo or list prints nothing.
    for (const std::string& l : lines) shell_.print("memo: " + l);
  }

  QtShell& shell_;
  Window* current_ = nullptr;
  int line_ = 0;
};

}  // namespace

int runScript(QtShell& shell, const std::vector<ScriptCommand>& commands) {
  Runner runner(shell);
  // Lets events queued while the program started run before the first command acts on its windows.
  QApplication::processEvents();
  for (const ScriptCommand& c : commands) {
    // Checked before each command, so a quit from the previous one ends the script with 0 even
    // when commands remain.
    if (shell.quitRequested()) return 0;
    try {
      runner.run(c);
    } catch (const ScriptError& e) {
      shell.print(std::string("script error: ") + e.what());
      return 2;
    }
    QApplication::processEvents();
  }
  return 0;
}

}  // namespace suite::qt
