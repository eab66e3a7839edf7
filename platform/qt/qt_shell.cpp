#include "platform/qt/qt_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "platform/qt/qt_canvas.h"

namespace suite::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }
QColor qc(Color c) { return QColor::fromRgb(0xFF000000u | c); }

constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr int kScriptScreenW = 1280, kScriptScreenH = 1024;

}  // namespace

// ---------------------------------------------------------------- widgets

class PictureWidget : public QWidget {
 public:
  PictureWidget(QtShell& shell, Picture& p) : shell_(shell), p_(p) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void paintEvent(QPaintEvent*) override { shell_.paintPicture(p_, this); }
  void mousePressEvent(QMouseEvent* e) override {
    MouseButton b = e->button() == Qt::RightButton    ? MouseButton::Right
                    : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                      : MouseButton::Left;
    QPoint pos = e->position().toPoint();
    shell_.mouseDown(p_, pos.x(), pos.y(), b);
  }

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
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    shell_.windowResized(b_);
  }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    shell_.windowClosed(b_);
  }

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

struct QtShell::PictureStore {
  QImage image;
  std::unique_ptr<QtCanvas> canvas;
};

// ---------------------------------------------------------------- basics

QtShell::QtShell(bool scriptMode) : scriptMode_(scriptMode) {
  print = [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
}

QtShell::~QtShell() { detach(); }

void QtShell::attach(App& app) {
  app_ = &app;
  std::vector<Window*> ws = app.windows();
  for (Window* w : ws) binding(*w);
  if (!ws.empty()) {
    for (auto& b : bindings_) b->isMain = (b->window == ws.front());
    ws.front()->visible = true;
  }
  pushAll();
}

void QtShell::detach() {
  for (auto& b : bindings_) {
    if (b->top) {
      b->top->hide();
      delete b->top;
      b->top = nullptr;
    }
  }
  bindings_.clear();
  pictures_.clear();
  app_ = nullptr;
}

std::vector<Window*> QtShell::windows() const {
  std::vector<Window*> out;
  if (app_) out = app_->windows();
  for (const auto& b : bindings_)
    if (std::find(out.begin(), out.end(), b->window) == out.end()) out.push_back(b->window);
  return out;
}

// Message boxes carry the program's name, as the old run time's did:
// "logtie-designsize" -> "LOGTIE".
std::string QtShell::title() const {
  QString name = QCoreApplication::applicationName().section('-', 0, 0);
  return ss(name.toUpper());
}

QWidget* QtShell::dialogParent() const {
  QWidget* w = QApplication::activeWindow();
  if (w) return w;
  for (const auto& b : bindings_)
    if (b->isMain) return b->top;
  return nullptr;
}

// ---------------------------------------------------------------- dispatch

void QtShell::run(const std::function<void()>& handler) {
  try {
    dispatch(*this, handler);
  } catch (const std::exception& e) {
    // Anything else a handler throws ends the command with its text too,
    // rather than ending the program.
    error(e.what());
  }
}

void QtShell::event(const std::function<void()>& handler) {
  bool outer = depth_ == 0;
  if (outer) pullAll();
  ++depth_;
  run(handler);
  --depth_;
  if (outer) pushAll();
}

void QtShell::pullAll() {
  for (auto& b : bindings_) pull(*b);
}

void QtShell::pushAll() {
  // A window shown by its flag alone gets its onShow/onPaint, which may
  // change more state; push until nothing new appears.
  for (int round = 0; round < 8; ++round) {
    std::vector<WindowBinding*> shown;
    if (app_)
      for (Window* w : app_->windows()) binding(*w);
    for (size_t i = 0; i < bindings_.size(); ++i)
      if (push(*bindings_[i])) shown.push_back(bindings_[i].get());
    if (shown.empty()) return;
    ++depth_;
    for (WindowBinding* b : shown) notifyShown(*b);
    --depth_;
  }
}

void QtShell::notifyShown(WindowBinding& b) {
  b.notified = b.client->size();
  Window& w = *b.window;
  // The program sees the size the window was shown at (maximized ones).
  w.width = b.client->width();
  w.height = b.client->height();
  run(w.onShow);
  for (ControlRef& c : allControls(w))
    if (auto p = std::get_if<Picture*>(&c))
      if ((*p)->onPaint) run((*p)->onPaint);
}

// ---------------------------------------------------------------- building

WindowBinding& QtShell::binding(Window& w) {
  for (auto& b : bindings_)
    if (b->window == &w) return *b;
  auto b = std::make_unique<WindowBinding>();
  b->window = &w;
  WindowBinding& ref = *b;
  bindings_.push_back(std::move(b));
  build(ref);
  return ref;
}

void QtShell::build(WindowBinding& b) {
  Window& w = *b.window;
  b.top = new FormWindow(*this, b);
  b.top->setAttribute(Qt::WA_QuitOnClose, false);
  b.client = new ClientArea(*this, b);
  b.client->setAutoFillBackground(true);
  b.top->setCentralWidget(b.client);
  b.stayOnTop = w.stayOnTop;
  if (w.stayOnTop) b.top->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  b.top->setWindowTitle(qs(w.caption));
  buildMenu(b);
  buildControls(b);
  int menuH = w.menu.empty() ? 0 : b.top->menuBar()->sizeHint().height();
  b.top->resize(w.width, w.height + menuH);
  if (b.top->layout()) b.top->layout()->activate();
}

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

void QtShell::buildControls(WindowBinding& b) {
  Window& w = *b.window;
  for (ControlView& v : b.views) {
    if (v.widget) {
      v.widget->hide();
      v.widget->deleteLater();
    }
    if (v.label) {
      v.label->hide();
      v.label->deleteLater();
    }
  }
  b.views.clear();
  b.built = allControls(w);
  b.views.reserve(b.built.size());

  std::function<void(QWidget*, const std::vector<ControlRef>&)> make = [&](QWidget* parent,
                                                                         const std::vector<ControlRef>& list) {
    for (const ControlRef& ref : list) {
      ControlView v;
      v.ref = ref;
      std::vector<ControlRef> children;
      std::visit(
          [&](auto* c) {
            using T = std::remove_pointer_t<decltype(c)>;
            if constexpr (std::is_same_v<T, Label>) {
              auto* l = new QLabel(parent);
              l->setTextFormat(Qt::PlainText);
              v.widget = l;
            } else if constexpr (std::is_same_v<T, EditBox>) {
              auto* e = new QLineEdit(parent);
              v.widget = e;
              v.label = new QLabel(parent);
              v.label->setTextFormat(Qt::PlainText);
            } else if constexpr (std::is_same_v<T, Button>) {
              auto* btn = new QPushButton(parent);
              btn->setAutoDefault(false);
              QObject::connect(btn, &QPushButton::clicked, [this, c] {
                event([c] {
                  if (auto h = c->onClick) h();
                });
              });
              v.widget = btn;
            } else if constexpr (std::is_same_v<T, CheckBox>) {
              auto* box = new QCheckBox(parent);
              QObject::connect(box, &QCheckBox::clicked, [this, c] {
                event([c] {
                  if (auto h = c->onClick) h();
                });
              });
              v.widget = box;
            } else if constexpr (std::is_same_v<T, RadioGroup>) {
              auto* g = new QGroupBox(parent);
              v.grid = new QGridLayout(g);
              v.grid->setContentsMargins(8, 4, 8, 4);
              v.grid->setVerticalSpacing(2);
              v.group = new QButtonGroup(g);
              // Only a change of item is a click, as for the old radio groups:
              // the struct still holds the item shown before this click.
              QObject::connect(v.group, &QButtonGroup::idClicked, [this, c](int id) {
                if (id == c->itemIndex) return;
                event([c] {
                  if (auto h = c->onClick) h();
                });
              });
              v.widget = g;
            } else if constexpr (std::is_same_v<T, RadioButton>) {
              auto* r = new QRadioButton(parent);
              QObject::connect(r, &QRadioButton::clicked, [this, c] {
                if (c->checked) return;  // already on: nothing changes
                event([c] {
                  if (auto h = c->onClick) h();
                });
              });
              v.widget = r;
            } else if constexpr (std::is_same_v<T, Memo>) {
              auto* m = new QPlainTextEdit(parent);
              m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
              v.widget = m;
            } else if constexpr (std::is_same_v<T, TextList>) {
              v.widget = new QListWidget(parent);
            } else if constexpr (std::is_same_v<T, ProgressBar>) {
              auto* p = new QProgressBar(parent);
              p->setTextVisible(false);
              v.widget = p;
            } else if constexpr (std::is_same_v<T, Picture>) {
              auto* area = new QScrollArea(parent);
              area->setFrameShape(QFrame::NoFrame);
              area->setWidgetResizable(false);
              area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
              v.picture = new PictureWidget(*this, *c);
              area->setWidget(v.picture);
              v.widget = area;
            } else if constexpr (std::is_same_v<T, GroupBox>) {
              v.widget = new QGroupBox(parent);
              children = c->controls;
            }
          },
          ref);
      QWidget* self = v.widget;
      b.views.push_back(std::move(v));
      if (!children.empty()) make(self, children);
    }
  };
  make(b.client, w.controls);
  for (ControlView& v : b.views) {
    v.widget->show();
    if (v.label) v.label->show();
  }
}

// ---------------------------------------------------------------- pull / push

static std::vector<std::string> splitLines(const QString& text) {
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  QStringList parts = text.split('\n');
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  for (const QString& p : parts) out.push_back(ss(p));
  return out;
}

void QtShell::pull(WindowBinding& b) {
  Window& w = *b.window;
  if (b.top->isVisible()) {
    w.width = b.client->width();
    w.height = b.client->height();
    if (!scriptMode_) w.maximized = b.top->isMaximized();
  }
  w.visible = b.top->isVisible();
  for (ControlView& v : b.views) {
    std::visit(
        [&](auto* c) {
          using T = std::remove_pointer_t<decltype(c)>;
          if constexpr (std::is_same_v<T, EditBox>) {
            c->text = ss(static_cast<QLineEdit*>(v.widget)->text());
          } else if constexpr (std::is_same_v<T, CheckBox>) {
            c->checked = static_cast<QCheckBox*>(v.widget)->isChecked();
          } else if constexpr (std::is_same_v<T, RadioGroup>) {
            c->itemIndex = v.group->checkedId();
          } else if constexpr (std::is_same_v<T, RadioButton>) {
            c->checked = static_cast<QRadioButton*>(v.widget)->isChecked();
          } else if constexpr (std::is_same_v<T, Memo>) {
            if (!c->readOnly) {
              v.lines = splitLines(static_cast<QPlainTextEdit*>(v.widget)->toPlainText());
              c->lines = v.lines;
            }
          } else if constexpr (std::is_same_v<T, TextList>) {
            c->itemIndex = static_cast<QListWidget*>(v.widget)->currentRow();
          }
        },
        v.ref);
  }
}

static void applyLabelFont(QWidget* w, const Font& f) {
  QFont q = qtFont(f, 1.0, true);
  if (w->font() != q) w->setFont(q);
  QPalette pal = w->palette();
  if (pal.color(QPalette::WindowText) != qc(f.color)) {
    pal.setColor(QPalette::WindowText, qc(f.color));
    pal.setColor(QPalette::Text, qc(f.color));
    w->setPalette(pal);
  }
}

bool QtShell::push(WindowBinding& b) {
  Window& w = *b.window;
  std::vector<ControlRef> now = allControls(w);
  if (now != b.built) buildControls(b);
  pushMenu(b);
  if (b.top->windowTitle() != qs(w.caption)) b.top->setWindowTitle(qs(w.caption));
  if (b.stayOnTop != w.stayOnTop) {
    b.stayOnTop = w.stayOnTop;
    bool vis = b.top->isVisible();
    b.top->setWindowFlag(Qt::WindowStaysOnTopHint, w.stayOnTop);
    if (vis) b.top->show();
  }
  QPalette pal = b.client->palette();
  if (pal.color(QPalette::Window) != qc(w.background)) {
    pal.setColor(QPalette::Window, qc(w.background));
    b.client->setPalette(pal);
  }

  for (ControlView& v : b.views) {
    Control& base = controlBase(v.ref);
    // Compared with the control's own state: a disabled group box disables
    // its contents without changing their flags.
    QWidget* parent = v.widget->parentWidget();
    if (v.widget->isEnabledTo(parent) != base.enabled) v.widget->setEnabled(base.enabled);
    if (v.label && v.label->isEnabledTo(parent) != base.enabled) v.label->setEnabled(base.enabled);
    std::visit(
        [&](auto* c) {
          using T = std::remove_pointer_t<decltype(c)>;
          if constexpr (std::is_same_v<T, Label>) {
            auto* l = static_cast<QLabel*>(v.widget);
            if (l->text() != qs(c->caption)) l->setText(qs(c->caption));
            applyLabelFont(l, c->font);
          } else if constexpr (std::is_same_v<T, EditBox>) {
            auto* e = static_cast<QLineEdit*>(v.widget);
            if (e->text() != qs(c->text)) e->setText(qs(c->text));
            if (e->isReadOnly() != c->readOnly) e->setReadOnly(c->readOnly);
            if (v.label->text() != qs(c->label)) v.label->setText(qs(c->label));
          } else if constexpr (std::is_same_v<T, Button>) {
            auto* btn = static_cast<QPushButton*>(v.widget);
            if (btn->text() != qs(c->caption)) btn->setText(qs(c->caption));
          } else if constexpr (std::is_same_v<T, CheckBox>) {
            auto* box = static_cast<QCheckBox*>(v.widget);
            if (box->text() != qs(c->caption)) box->setText(qs(c->caption));
            if (box->isChecked() != c->checked) box->setChecked(c->checked);
          } else if constexpr (std::is_same_v<T, RadioGroup>) {
            auto* g = static_cast<QGroupBox*>(v.widget);
            if (g->title() != qs(c->caption)) g->setTitle(qs(c->caption));
            if (v.items != c->items) {
              for (QAbstractButton* r : v.group->buttons()) {
                v.group->removeButton(r);
                delete r;
              }
              int cols = std::max(1, c->columns);
              int rows = (static_cast<int>(c->items.size()) + cols - 1) / cols;
              for (size_t i = 0; i < c->items.size(); ++i) {
                auto* r = new QRadioButton(qs(c->items[i]), g);
                v.group->addButton(r, static_cast<int>(i));
                int idx = static_cast<int>(i);
                v.grid->addWidget(r, rows ? idx % rows : 0, rows ? idx / rows : 0);
                r->show();
              }
              v.items = c->items;
            }
            if (v.group->checkedId() != c->itemIndex) {
              QAbstractButton* r = v.group->button(c->itemIndex);
              if (r) {
                r->setChecked(true);
              } else if (QAbstractButton* on = v.group->checkedButton()) {
                v.group->setExclusive(false);
                on->setChecked(false);
                v.group->setExclusive(true);
              }
            }
          } else if constexpr (std::is_same_v<T, RadioButton>) {
            auto* r = static_cast<QRadioButton*>(v.widget);
            if (r->text() != qs(c->caption)) r->setText(qs(c->caption));
            if (r->isChecked() != c->checked) {
              // A checked exclusive button cannot be unchecked directly.
              r->setAutoExclusive(false);
              r->setChecked(c->checked);
              r->setAutoExclusive(true);
            }
          } else if constexpr (std::is_same_v<T, Memo>) {
            auto* m = static_cast<QPlainTextEdit*>(v.widget);
            if (m->isReadOnly() != c->readOnly) m->setReadOnly(c->readOnly);
            QPlainTextEdit::LineWrapMode wrap =
                c->wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
            if (m->lineWrapMode() != wrap) m->setLineWrapMode(wrap);
            QFont f = qtFont(c->font, 1.0, true);
            if (m->font() != f) m->setFont(f);
            if (v.lines != c->lines) {
              QStringList l;
              for (const std::string& s : c->lines) l << qs(s);
              m->setPlainText(l.join('\n'));
              v.lines = c->lines;
            }
          } else if constexpr (std::is_same_v<T, TextList>) {
            auto* l = static_cast<QListWidget*>(v.widget);
            QFont f = qtFont(c->font, 1.0, true);
            if (l->font() != f) l->setFont(f);
            if (v.items != c->items) {
              l->clear();
              for (const std::string& s : c->items) l->addItem(qs(s));
              v.items = c->items;
            }
            if (l->currentRow() != c->itemIndex) l->setCurrentRow(c->itemIndex);
          } else if constexpr (std::is_same_v<T, ProgressBar>) {
            auto* p = static_cast<QProgressBar*>(v.widget);
            if (p->minimum() != c->min || p->maximum() != c->max) p->setRange(c->min, std::max(c->min, c->max));
            if (p->value() != c->position) p->setValue(c->position);
          } else if constexpr (std::is_same_v<T, Picture>) {
            auto it = pictures_.find(c);
            QSize size = it != pictures_.end() ? it->second->image.size() : QSize(c->width, c->height);
            size = size.expandedTo(QSize(0, 0));
            if (v.picture->size() != size) v.picture->setFixedSize(size);
            v.picture->update();
          } else if constexpr (std::is_same_v<T, GroupBox>) {
            auto* g = static_cast<QGroupBox*>(v.widget);
            if (g->title() != qs(c->caption)) g->setTitle(qs(c->caption));
          }
        },
        v.ref);
  }

  // Size, then visibility: a window is shown at the size the program gave.
  if (b.fixedSize != w.fixedSize) {
    b.fixedSize = w.fixedSize;
    if (!w.fixedSize) {
      b.top->setMinimumSize(0, 0);
      b.top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
  }
  int menuH = w.menu.empty() ? 0 : b.top->menuBar()->sizeHint().height();
  QSize want(std::max(1, w.width), std::max(1, w.height) + menuH);
  if (scriptMode_ && w.maximized) {
    // Without a window manager a maximized window simply covers the
    // script screen, the same on every machine.
    want = QSize(kScriptScreenW, kScriptScreenH);
    if (b.top->size() != want) {
      b.top->resize(want);
      if (b.top->layout()) b.top->layout()->activate();
    }
  } else if (!b.top->isMaximized() && b.client->size() != QSize(w.width, w.height)) {
    if (w.fixedSize) b.top->setFixedSize(want);
    else b.top->resize(want);
    if (b.top->layout()) b.top->layout()->activate();
  } else if (w.fixedSize && b.top->minimumSize() != want) {
    b.top->setFixedSize(want);
  }
  layoutWindow(b);

  bool justShown = false;
  if (w.visible && !b.top->isVisible()) {
    if (!b.placed && !scriptMode_) {
      // First showing: centred on the screen, like the old forms.
      b.placed = true;
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect avail = screen->availableGeometry();
        QSize frame = b.top->size();
        b.top->move(avail.x() + std::max(0, (avail.width() - frame.width()) / 2),
                    avail.y() + std::max(0, (avail.height() - frame.height()) / 2));
      }
    }
    if (w.maximized && !scriptMode_) b.top->showMaximized();
    else b.top->show();
    b.top->raise();
    if (b.top->layout()) b.top->layout()->activate();
    justShown = true;
  } else if (!w.visible && b.top->isVisible()) {
    b.top->hide();
  } else if (!scriptMode_ && w.visible && w.maximized != b.top->isMaximized()) {
    if (w.maximized) b.top->showMaximized();
    else b.top->showNormal();
  }
  return justShown;
}

// ---------------------------------------------------------------- layout

namespace {

bool fills(const ControlRef& c) {
  if (auto p = std::get_if<Picture*>(&c)) return (*p)->fill;
  return std::holds_alternative<Memo*>(c) || std::holds_alternative<TextList*>(c);
}

}  // namespace

void QtShell::layoutWindow(WindowBinding& b) {
  // Absolute controls where bounds.w > 0; the rest top to bottom, memos,
  // lists and filling pictures sharing what height is left.
  std::function<void(const std::vector<ControlRef>&, QSize, int)> place =
      [&](const std::vector<ControlRef>& list, QSize area, int top) {
        std::vector<ControlView*> autos;
        for (const ControlRef& ref : list) {
          ControlView* v = b.view(&controlBase(ref));
          if (!v) continue;
          const Control& c = controlBase(ref);
          // isHidden, not isVisible: a window not yet shown is laid out too.
          if (v->widget->isHidden() == c.visible) v->widget->setVisible(c.visible);
          if (v->label) {
            bool want = c.visible && !std::get<EditBox*>(ref)->label.empty();
            if (v->label->isHidden() == want) v->label->setVisible(want);
          }
          if (!c.visible) continue;
          if (c.bounds.w > 0) {
            QSize hint = v->widget->sizeHint();
            int h = c.bounds.h > 0 ? c.bounds.h : hint.height();
            int w = c.bounds.w;
            // Labels size themselves to their text, as they always did.
            if (std::holds_alternative<Label*>(ref)) {
              w = std::max(w, hint.width());
              h = std::max(h, hint.height());
            }
            v->widget->setGeometry(c.bounds.x, c.bounds.y, w, h);
            if (v->label && !v->label->isHidden()) {
              QSize lh = v->label->sizeHint();
              if (c.bounds.x >= lh.width() + 6)
                v->label->setGeometry(c.bounds.x - lh.width() - 6, c.bounds.y + (h - lh.height()) / 2,
                                      lh.width(), lh.height());
              else
                v->label->setGeometry(c.bounds.x, c.bounds.y - lh.height() - 2, lh.width(), lh.height());
            }
          } else {
            autos.push_back(v);
          }
        }
        if (autos.empty()) return;
        bool onlyFill = std::all_of(autos.begin(), autos.end(), [](ControlView* v) { return fills(v->ref); });
        int margin = onlyFill ? 0 : kMargin;
        int width = std::max(1, area.width() - 2 * margin);
        auto heightOf = [&](ControlView* v) {
          const Control& c = controlBase(v->ref);
          if (c.bounds.h > 0) return c.bounds.h;
          if (auto p = std::get_if<Picture*>(&v->ref)) return (*p)->height + 2;
          if (auto g = std::get_if<GroupBox*>(&v->ref)) {
            // Tall enough for its stacked contents and its placed ones.
            int stacked = 24, placed = 0;
            for (const ControlRef& child : (*g)->controls) {
              ControlView* cv = b.view(&controlBase(child));
              const Control& cc = controlBase(child);
              if (!cv || !cc.visible) continue;
              if (cc.bounds.w > 0)
                placed = std::max(placed, cc.bounds.y + (cc.bounds.h > 0 ? cc.bounds.h : cv->widget->sizeHint().height()) + kMargin);
              else
                stacked += cv->widget->sizeHint().height() + kSpacing;
            }
            return std::max(stacked, placed);
          }
          int h = v->widget->sizeHint().height();
          if (v->label) h = std::max(h, v->label->sizeHint().height());
          return h;
        };
        // Edit boxes of one container line up after the longest label.
        int labelColumn = 0;
        for (ControlView* v : autos)
          if (v->label && !v->label->isHidden()) labelColumn = std::max(labelColumn, v->label->sizeHint().width());
        int fixed = 0, fillCount = 0;
        for (ControlView* v : autos) {
          if (fills(v->ref)) ++fillCount;
          else fixed += heightOf(v);
        }
        int gaps = kSpacing * static_cast<int>(autos.size() - 1);
        int rest = area.height() - top - 2 * margin - fixed - gaps;
        int fillH = fillCount ? std::max(40, rest / fillCount) : 0;
        int y = top + margin;
        for (ControlView* v : autos) {
          int h = fills(v->ref) ? fillH : heightOf(v);
          if (std::holds_alternative<Button*>(v->ref)) {
            int bw = std::max(75, v->widget->sizeHint().width());
            v->widget->setGeometry(margin, y, std::min(bw, width), h);
          } else if (v->label && !v->label->isHidden()) {
            v->label->setGeometry(margin, y, labelColumn, h);
            int ew = std::min(200, std::max(40, width - labelColumn - 6));
            v->widget->setGeometry(margin + labelColumn + 6, y, ew, h);
          } else {
            v->widget->setGeometry(margin, y, width, h);
          }
          y += h + kSpacing;
        }
      };
  Window& w = *b.window;
  place(w.controls, b.client->size(), 0);
  for (ControlView& v : b.views)
    if (auto g = std::get_if<GroupBox*>(&v.ref))
      if ((*g)->visible) place((*g)->controls, v.widget->size(), 16);
}

void QtShell::windowResized(WindowBinding& b) {
  if (!b.top->isVisible() || b.resizePending) return;
  if (b.client->size() == b.notified) return;
  b.resizePending = true;
  WindowBinding* bp = &b;
  QTimer::singleShot(0, b.top, [this, bp] { handleResize(*bp); });
}

void QtShell::handleResize(WindowBinding& b) {
  if (depth_ > 0) {
    // Inside a handler (a progress update lets timers run): try again soon.
    WindowBinding* bp = &b;
    QTimer::singleShot(20, b.top, [this, bp] { handleResize(*bp); });
    return;
  }
  b.resizePending = false;
  if (!b.top->isVisible() || b.client->size() == b.notified) return;
  b.notified = b.client->size();
  Window* w = b.window;
  event([w] {
    if (w->onResize) w->onResize();
    for (ControlRef& c : allControls(*w))
      if (auto p = std::get_if<Picture*>(&c))
        if ((*p)->onPaint) (*p)->onPaint();
  });
}

void QtShell::windowClosed(WindowBinding& b) {
  b.window->visible = false;
  if (b.isMain && !scriptMode_) quit();
}

// ---------------------------------------------------------------- pictures

QtShell::PictureStore& QtShell::store(Picture& p) {
  auto& s = pictures_[&p];
  if (!s) s = std::make_unique<PictureStore>();
  return *s;
}

void QtShell::scrollTo(Picture& p, int x, int y) {
  for (auto& b : bindings_)
    if (ControlView* v = b->view(&p)) {
      auto* area = static_cast<QScrollArea*>(v->widget);
      area->horizontalScrollBar()->setValue(x);
      area->verticalScrollBar()->setValue(y);
    }
}

Canvas& QtShell::canvas(Picture& p) {
  if (p.width <= 0 || p.height <= 0) {
    // A picture without a size of its own takes its visible area.
    QSize area(1, 1);
    for (auto& b : bindings_)
      if (ControlView* v = b->view(&p)) area = static_cast<QScrollArea*>(v->widget)->viewport()->size();
    if (p.width <= 0) p.width = std::max(1, area.width());
    if (p.height <= 0) p.height = std::max(1, area.height());
  }
  PictureStore& s = store(p);
  if (!s.canvas || s.image.width() != p.width || s.image.height() != p.height) {
    s.canvas.reset();
    s.image = QImage(p.width, p.height, QImage::Format_RGB32);
    s.image.fill(qc(p.background));
    s.canvas = std::make_unique<QtCanvas>(s.image);
  }
  return *s.canvas;
}

QImage& QtShell::pictureImage(Picture& p) {
  PictureStore& s = store(p);
  if (s.image.isNull()) {
    s.canvas.reset();
    s.image = QImage(std::max(1, p.width), std::max(1, p.height), QImage::Format_RGB32);
    s.image.fill(qc(p.background));
    s.canvas = std::make_unique<QtCanvas>(s.image);
  }
  if (s.canvas) s.canvas->flush();
  return s.image;
}

void QtShell::paintPicture(Picture& p, QWidget* on) {
  QPainter painter(on);
  auto it = pictures_.find(&p);
  if (it != pictures_.end() && !it->second->image.isNull()) {
    if (it->second->canvas) it->second->canvas->flush();
    painter.drawImage(0, 0, it->second->image);
  } else {
    painter.fillRect(on->rect(), qc(p.background));
  }
}

bool QtShell::loadPicture(Picture& p, const std::string& path) {
  QImage img;
  if (!img.load(qs(path))) return false;
  PictureStore& s = store(p);
  s.canvas.reset();
  s.image = img.convertToFormat(QImage::Format_RGB32);
  s.canvas = std::make_unique<QtCanvas>(s.image);
  p.width = s.image.width();
  p.height = s.image.height();
  return true;
}

static const char* formatFor(const std::string& path) {
  QString suffix = QFileInfo(qs(path)).suffix().toLower();
  if (suffix == "png") return "PNG";
  if (suffix == "bmp") return "BMP";
  return nullptr;
}

bool QtShell::savePicture(Picture& p, const std::string& path) {
  if (p.width > 0 && p.height > 0) canvas(p);
  QImage& img = pictureImage(p);
  const char* fmt = formatFor(path);
  return img.save(qs(path), fmt ? fmt : "BMP");
}

void QtShell::mouseDown(Picture& p, int x, int y, MouseButton b) {
  if (!p.onMouseDown) return;
  Picture* pp = &p;
  event([pp, x, y, b] {
    if (pp->onMouseDown) pp->onMouseDown(x, y, b);
  });
}

// ---------------------------------------------------------------- windows

void QtShell::show(Window& w) {
  w.visible = true;
  WindowBinding& b = binding(w);
  bool shown = push(b);
  b.top->raise();
  if (!scriptMode_) b.top->activateWindow();
  if (shown) {
    ++depth_;
    notifyShown(b);
    --depth_;
  }
}

void QtShell::hide(Window& w) {
  w.visible = false;
  WindowBinding& b = binding(w);
  if (b.top->isVisible()) b.top->hide();
}

void QtShell::update() {
  if (scriptMode_) {
    pushAll();
    return;
  }
  // A long loop may call this for every trace: the screen is refreshed at
  // most 25 times a second, which looks the same and costs far less. The
  // handler's end pushes the final state in any case.
  if (lastUpdate_.isValid() && lastUpdate_.elapsed() < 40) return;
  pushAll();
  for (auto& b : bindings_)
    if (b->top->isVisible()) b->top->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  lastUpdate_.start();
}

int QtShell::screenWidth() const {
  if (scriptMode_) return kScriptScreenW;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : kScriptScreenW;
}

int QtShell::screenHeight() const {
  if (scriptMode_) return kScriptScreenH;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : kScriptScreenH;
}

void QtShell::quit() {
  quitRequested_ = true;
  if (!scriptMode_) QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

QWidget* QtShell::topWidget(Window& w) { return binding(w).top; }

QWidget* QtShell::controlWidget(Window& w, const ControlRef& c) {
  ControlView* v = binding(w).view(&controlBase(c));
  return v ? v->widget : nullptr;
}

QAbstractButton* QtShell::radioItem(Window& w, RadioGroup& g, int index) {
  ControlView* v = binding(w).view(&g);
  if (!v || !v->group) return nullptr;
  push(binding(w));
  return v->group->button(index);
}

// ---------------------------------------------------------------- messages

void QtShell::message(const std::string& text) {
  if (scriptMode_) {
    print("message: " + text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, qs(title()), qs(text), QMessageBox::Ok, dialogParent());
  box.exec();
}

void QtShell::error(const std::string& text) {
  if (scriptMode_) {
    print("error: " + text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, qs(title()), qs(text), QMessageBox::Ok, dialogParent());
  box.exec();
}

// ---------------------------------------------------------------- script answers

// A dialog takes the first queued answer of its kind, or the first cancel
// if that comes earlier; answers for other kinds of dialog wait their turn.
std::deque<DialogAnswer>::iterator QtShell::findAnswer(DialogAnswer::Kind kind) {
  for (auto it = answers.begin(); it != answers.end(); ++it)
    if (it->kind == kind || it->kind == DialogAnswer::Cancel) return it;
  return answers.end();
}

std::optional<DialogAnswer> QtShell::takeAnswer(DialogAnswer::Kind kind) {
  auto it = findAnswer(kind);
  if (it == answers.end()) return std::nullopt;
  DialogAnswer a = *it;
  answers.erase(it);
  return a;
}

// ---------------------------------------------------------------- file dialogs

QString qtFilter(const std::string& filter) {
  QStringList parts = qs(filter).split('|');
  QStringList out;
  for (int i = 0; i < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QString pattern = i + 1 < parts.size() ? parts[i + 1] : parts[i];
    QStringList pats;
    for (QString p : pattern.split(';', Qt::SkipEmptyParts)) {
      p = p.trimmed();
      pats << (p == "*.*" ? QString("*") : p);
    }
    if (pats.isEmpty()) continue;
    if (desc.isEmpty()) desc = pats.join(' ');
    out << desc + " (" + pats.join(' ') + ")";
  }
  return out.join(";;");
}

std::string withDefaultExt(const std::string& path, const std::string& ext, bool opening) {
  if (ext.empty()) return path;
  QFileInfo info(qs(path));
  if (!info.suffix().isEmpty()) return path;
  if (opening && info.exists()) return path;
  std::string e = ext[0] == '.' ? ext.substr(1) : ext;
  return path + "." + e;
}

std::optional<std::string> QtShell::openDialog(const FileDialog& d) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Open);
    if (!a || a->kind == DialogAnswer::Cancel) return std::nullopt;
    return withDefaultExt(a->path, d.defaultExt, true);
  }
  QFileDialog dlg(dialogParent(), qs(d.title.empty() ? "Open" : d.title), qs(d.initialDir),
                  qtFilter(d.filter));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!d.defaultExt.empty()) dlg.setDefaultSuffix(qs(d.defaultExt));
  if (!d.fileName.empty()) dlg.selectFile(qs(d.fileName));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ss(dlg.selectedFiles().front());
}

std::optional<std::string> QtShell::saveDialog(const FileDialog& d) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Save);
    if (!a || a->kind == DialogAnswer::Cancel) return std::nullopt;
    return withDefaultExt(a->path, d.defaultExt, false);
  }
  QFileDialog dlg(dialogParent(), qs(d.title.empty() ? "Save As" : d.title), qs(d.initialDir),
                  qtFilter(d.filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  // Files are overwritten without a question, as the programs always did.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!d.defaultExt.empty()) dlg.setDefaultSuffix(qs(d.defaultExt));
  if (!d.fileName.empty()) dlg.selectFile(qs(d.fileName));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ss(dlg.selectedFiles().front());
}

// ---------------------------------------------------------------- printing

static void configurePrinter(QPrinter& p) {
  p.setResolution(600);
  p.setPageSize(QPageSize(QPageSize::A4));
  p.setPageOrientation(QPageLayout::Portrait);
  p.setFullPage(true);
  p.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QPrinter& QtShell::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*printer_);
  }
  return *printer_;
}

class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(QPrinter& printer, std::unique_ptr<QPrinter> owned, bool forgetFile = false)
      : owned_(std::move(owned)), printer_(printer), forgetFile_(forgetFile) {}
  ~QtPrintJob() override { end(); }

  bool begin() {
    if (!painter_.begin(&printer_)) return false;
    w_ = printer_.width();
    h_ = printer_.height();
    // Font sizes are screen pixels (1/96 inch): text keeps its size on paper.
    canvas_ = std::make_unique<QtCanvas>(painter_, w_, h_, printer_.resolution() / 96.0);
    return true;
  }
  int pageWidth() const override { return w_; }
  int pageHeight() const override { return h_; }
  Canvas& canvas() override { return *canvas_; }
  void newPage() override {
    if (!ended_) printer_.newPage();
  }
  void end() override {
    if (ended_) return;
    ended_ = true;
    if (painter_.isActive()) painter_.end();
    // A PDF named for this job only: the next job asks again.
    if (forgetFile_) printer_.setOutputFileName(QString());
  }

 private:
  std::unique_ptr<QPrinter> owned_;
  QPrinter& printer_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> canvas_;
  int w_ = 0, h_ = 0;
  bool ended_ = false;
  bool forgetFile_ = false;
};

bool QtShell::printDialog() {
  if (scriptMode_) {
    auto it = findAnswer(DialogAnswer::Print);
    if (it == answers.end()) return false;
    if (it->kind == DialogAnswer::Print) return true;  // the job takes it
    answers.erase(it);  // a cancel
    return false;
  }
  QPrintDialog dlg(&printer(), dialogParent());
  return dlg.exec() == QDialog::Accepted;
}

void QtShell::printerSetup() {
  if (scriptMode_) {
    takeAnswer(DialogAnswer::Setup);
    return;
  }
  QPageSetupDialog dlg(&printer(), dialogParent());
  dlg.exec();
}

std::unique_ptr<PrintJob> QtShell::beginPrint(const std::string& title) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Print);
    if (!a || a->kind != DialogAnswer::Print) {
      print("print: cancelled");
      return nullptr;
    }
    std::string pdf = a->path;
    auto owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*owned);
    owned->setOutputFormat(QPrinter::PdfFormat);
    owned->setOutputFileName(qs(pdf));
    owned->setDocName(qs(title));
    QPrinter& ref = *owned;
    auto job = std::make_unique<QtPrintJob>(ref, std::move(owned));
    if (!job->begin()) {
      print("print: cannot write " + pdf);
      return nullptr;
    }
    return job;
  }
  QPrinter& p = printer();
  p.setDocName(qs(title));
  bool askedForFile = false;
  if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty()) {
    askedForFile = true;
    // No printer on this machine: print to a PDF file the user names.
    QString name = QFileDialog::getSaveFileName(dialogParent(), "Print to PDF", QDir::currentPath(),
                                                "PDF files (*.pdf)");
    if (name.isEmpty()) return nullptr;
    if (QFileInfo(name).suffix().isEmpty()) name += ".pdf";
    p.setOutputFileName(name);
  }
  auto job = std::make_unique<QtPrintJob>(p, nullptr, askedForFile);
  if (!job->begin()) {
    message("The printer could not be started.");
    return nullptr;
  }
  return job;
}

}  // namespace suite::qt
