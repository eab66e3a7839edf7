// Inside the Qt layer only: the widgets that stand for windows and
// controls, and one binding per control kind (made once per control, read
// into its struct before each event, written back after it). Each kind's
// binding lives in its own file: qt_label.cpp, qt_edit_box.cpp, ...
#pragma once

#include <QGridLayout>
#include <QMainWindow>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_shell.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;

namespace suite::qt {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
inline QColor qc(Color c) { return QColor::fromRgb(0xFF000000u | c); }

constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr int kScriptScreenW = 1280, kScriptScreenH = 1024;

class PictureWidget : public QWidget {
 public:
  PictureWidget(QtShell& shell, Picture& p);
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QtShell& shell_;
  Picture& p_;
};

class ClientArea : public QWidget {
 public:
  ClientArea(QtShell& shell, WindowBinding& b) : shell_(shell), b_(b) {}
  void resizeEvent(QResizeEvent*) override { shell_.layoutWindow(b_); }

 private:
  QtShell& shell_;
  WindowBinding& b_;
};

class FormWindow : public QMainWindow {
 public:
  FormWindow(QtShell& shell, WindowBinding& b) : shell_(shell), b_(b) {}
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  QtShell& shell_;
  WindowBinding& b_;
};

struct ControlView {
  ControlRef ref;
  QWidget* widget = nullptr;  // the control's own widget
  QLabel* label = nullptr;    // an edit box's label
  QButtonGroup* group = nullptr;
  QGridLayout* grid = nullptr;
  PictureWidget* picture = nullptr;
  std::vector<std::string> items;  // radio group items or list items as shown
  std::vector<std::string> lines;  // memo lines as shown
};

struct WindowBinding {
  Window* window = nullptr;
  FormWindow* top = nullptr;
  ClientArea* client = nullptr;
  std::vector<ControlView> views;  // in allControls order
  std::vector<ControlRef> built;   // the control list the views were built from
  std::string menuSignature;
  std::vector<QAction*> actions;  // menu items in depth-first order
  std::vector<QMenu*> menus;      // the submenu of each action, or nullptr
  QSize notified{-1, -1};         // client size last told to the program
  bool resizePending = false;
  bool stayOnTop = false;
  bool fixedSize = false;
  bool isMain = false;
  bool placed = false;  // moved to its first position

  ControlView* view(const Control* c) {
    for (ControlView& v : views)
      if (&controlBase(v.ref) == c) return &v;
    return nullptr;
  }
};

// One binding per control kind. make*: the widget (and any label) under
// parent, wired to the shell's dispatcher. pull: the user's input into the
// struct (kinds the user cannot change have nothing to read). push: the
// struct onto the widget, touching only what differs.
template <class T>
void pullControl(T&, ControlView&) {}

void makeControl(QtShell& s, QWidget* parent, Label& c, ControlView& v);
void pushControl(QtShell& s, Label& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, EditBox& c, ControlView& v);
void pullControl(EditBox& c, ControlView& v);
void pushControl(QtShell& s, EditBox& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, Button& c, ControlView& v);
void pushControl(QtShell& s, Button& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, CheckBox& c, ControlView& v);
void pullControl(CheckBox& c, ControlView& v);
void pushControl(QtShell& s, CheckBox& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, RadioGroup& c, ControlView& v);
void pullControl(RadioGroup& c, ControlView& v);
void pushControl(QtShell& s, RadioGroup& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, RadioButton& c, ControlView& v);
void pullControl(RadioButton& c, ControlView& v);
void pushControl(QtShell& s, RadioButton& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, Memo& c, ControlView& v);
void pullControl(Memo& c, ControlView& v);
void pushControl(QtShell& s, Memo& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, TextList& c, ControlView& v);
void pullControl(TextList& c, ControlView& v);
void pushControl(QtShell& s, TextList& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, ProgressBar& c, ControlView& v);
void pushControl(QtShell& s, ProgressBar& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, Picture& c, ControlView& v);
void pushControl(QtShell& s, Picture& c, ControlView& v);

void makeControl(QtShell& s, QWidget* parent, GroupBox& c, ControlView& v);
void pushControl(QtShell& s, GroupBox& c, ControlView& v);

}  // namespace suite::qt

namespace suite::qt {

struct QtShell::PictureStore {
  QImage image;
  std::unique_ptr<QtCanvas> canvas;
};

}  // namespace suite::qt
