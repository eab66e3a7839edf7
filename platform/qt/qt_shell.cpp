#include "platform/qt/qt_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <cctype>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "platform/qt/qt_binding.h"
#include "platform/qt/script.h"

// The shell's core: building a window's widgets, the dispatcher that copies
// widgets into structs and back around every event, and showing windows.
// Each control kind's binding is in its own file (see qt_binding.h); menus,
// layout, dialogs, printing and pictures have theirs.

namespace suite::qt {

void FormWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  shell_.windowResized(b_);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  if (shell_.ownMnemonic(b_, *e)) {
    shell_.openMnemonic(b_, *e);
    return;
  }
  if (!shell_.keyPressed(b_, e->key())) QMainWindow::keyPressEvent(e);
}

bool FormWindow::event(QEvent* e) {
  // Claimed before the shortcuts are looked up, so that the key comes to
  // keyPressEvent instead.
  if (e->type() == QEvent::ShortcutOverride && shell_.ownMnemonic(b_, *static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QMainWindow::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  shell_.windowClosed(b_);
}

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
  // The other windows belong to the main window: they go first.
  std::stable_partition(bindings_.begin(), bindings_.end(), [](const auto& b) { return !b->isMain; });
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

void QtShell::event(const std::function<void()>& handler, QWidget* origin) {
  bool outer = depth_ == 0;
  QPointer<QWidget> before = commandTop_;
  if (origin) commandTop_ = origin->window();
  else if (outer) commandTop_ = nullptr;
  if (outer) pullAll();
  ++depth_;
  run(handler);
  --depth_;
  if (outer) pushAll();
  commandTop_ = before;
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
  // Every other window belongs to the main window (the window manager
  // keeps it in front of the main window, never of other programs or of
  // dialogs): that is what staying on top means for the program's own
  // windows, and it keeps parameter and help windows reachable when the
  // main window is maximised and clicked.
  b.stayOnTop = w.stayOnTop;
  if (app_) {
    std::vector<Window*> ws = app_->windows();
    b.isMain = !ws.empty() && ws.front() == &w;
    WindowBinding* main = mainBinding();
    if (!b.isMain && main && main->top) {
      // On a desktop a tool window: the window manager is told whose it is
      // (WM_TRANSIENT_FOR), which a plain window with a parent does not do.
      Qt::WindowFlags flags = Qt::Window;
      if (!scriptMode_) {
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!w.fixedSize) flags |= Qt::WindowMaximizeButtonHint;
      }
      b.top->setParent(main->top, flags);
    }
  }
  b.top->setWindowTitle(qs(w.caption));
  buildMenu(b);
  buildControls(b);
  int menuH = w.menu.empty() ? 0 : b.top->menuBar()->sizeHint().height();
  b.top->resize(w.width, w.height + menuH);
  if (b.top->layout()) b.top->layout()->activate();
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

  std::function<void(QWidget*, const std::vector<ControlRef>&)> make =
      [&](QWidget* parent, const std::vector<ControlRef>& list) {
        for (const ControlRef& ref : list) {
          ControlView v;
          v.ref = ref;
          std::visit([&](auto* c) { makeControl(*this, parent, *c, v); }, ref);
          QWidget* self = v.widget;
          b.views.push_back(std::move(v));
          if (auto g = std::get_if<GroupBox*>(&ref)) make(self, (*g)->controls);
        }
      };
  make(b.client, w.controls);
  for (ControlView& v : b.views) {
    v.widget->show();
    if (v.label) v.label->show();
  }
}

// ---------------------------------------------------------------- pull / push

void QtShell::pull(WindowBinding& b) {
  Window& w = *b.window;
  if (b.top->isVisible()) {
    w.width = b.client->width();
    w.height = b.client->height();
    if (!scriptMode_) w.maximized = b.top->isMaximized();
  }
  w.visible = b.top->isVisible();
  for (ControlView& v : b.views) std::visit([&](auto* c) { pullControl(*c, v); }, v.ref);
}

bool QtShell::push(WindowBinding& b) {
  Window& w = *b.window;
  std::vector<ControlRef> now = allControls(w);
  if (now != b.built) buildControls(b);
  pushMenu(b);
  if (b.top->windowTitle() != qs(w.caption)) b.top->setWindowTitle(qs(w.caption));
  b.stayOnTop = w.stayOnTop;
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
    std::visit([&](auto* c) { pushControl(*this, *c, v); }, v.ref);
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
    if (!scriptMode_) {
      place(b);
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

// ---------------------------------------------------------------- windows

WindowBinding* QtShell::mainBinding() const {
  for (const auto& b : bindings_)
    if (b->isMain) return b.get();
  return nullptr;
}

namespace {

// A window without anything to type into or press is for reading (help
// texts, reports, lists, pictures); the rest are dialogs.
bool readingWindow(const Window& w) {
  if (w.besideDisplay) return true;
  for (const ControlRef& c : allControls(w))
    if (std::holds_alternative<EditBox*>(c) || std::holds_alternative<Button*>(c) ||
        std::holds_alternative<CheckBox*>(c) || std::holds_alternative<RadioGroup*>(c) ||
        std::holds_alternative<RadioButton*>(c))
      return false;
  return true;
}

}  // namespace

void QtShell::place(WindowBinding& b) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect avail = screen->availableGeometry();
  WindowBinding* main = mainBinding();
  // The frame the window manager adds, as measured on the main window.
  QSize deco(0, 0);
  if (main && main != &b && main->top->isVisible())
    deco = (main->top->frameGeometry().size() - main->top->size()).expandedTo(QSize(0, 0));
  QSize frame = b.top->size() + deco;
  auto clamp = [&](QPoint p) {
    p.setX(std::max(avail.left(), std::min(p.x(), avail.right() + 1 - frame.width())));
    p.setY(std::max(avail.top(), std::min(p.y(), avail.bottom() + 1 - frame.height())));
    return p;
  };
  if (b.isMain || !main) {
    // The main window: centred on the screen the first time, like the old forms.
    if (b.placed) return;
    b.placed = true;
    b.top->move(avail.x() + std::max(0, (avail.width() - frame.width()) / 2),
                avail.y() + std::max(0, (avail.height() - frame.height()) / 2));
    return;
  }
  b.placed = true;
  if (readingWindow(*b.window)) {
    // At the screen's right edge, below the main window's menu bar, so it
    // covers no menu and no dialog (dialogs open in the middle); each
    // further one steps down so that none hides another's title.
    int top = avail.top();
    if (main->top->isVisible()) top = std::max(top, main->client->mapToGlobal(QPoint(0, 0)).y());
    QPoint at(avail.right() + 1 - frame.width(), top);
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& o : bindings_)
        if (o.get() != &b && !o->isMain && o->top->isVisible() && readingWindow(*o->window) &&
            std::abs(o->top->frameGeometry().top() - at.y()) < 24 &&
            at.y() + 32 + frame.height() <= avail.bottom() + 1) {
          at.ry() += 32;
          moved = true;
        }
    }
    b.top->move(clamp(at));
    return;
  }
  // A dialog: centred on the window whose command opened it.
  QWidget* opener = commandTop_ && commandTop_->isVisible() ? commandTop_.data() : main->top;
  QRect over = opener->isVisible() ? opener->frameGeometry() : avail;
  b.top->move(clamp(QPoint(over.center().x() - frame.width() / 2, over.center().y() - frame.height() / 2)));
}

// The program's other windows belong to the main window as tool windows,
// and Qt keeps a tool window's owner's shortcuts live while it is active: the
// main menu's Alt letters would clash with the window's own (Display against
// Display Settings) and neither would open, or open the main window's menu.
bool QtShell::ownMnemonic(const WindowBinding& b, const QKeyEvent& e) const {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  const int key = e.key();
  return !b.isMain && !b.window->menu.empty() && mods == Qt::AltModifier &&
         ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

void QtShell::openMnemonic(WindowBinding& b, const QKeyEvent& e) {
  QMenuBar* bar = b.top->menuBar();
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(e.key())));
  for (QAction* a : bar->actions()) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    if (QKeySequence::mnemonic(a->text()) != pressed) continue;
    if (a->menu()) {
      bar->setFocus(Qt::MenuBarFocusReason);
      bar->setActiveAction(a);
    } else {
      a->trigger();
    }
    return;
  }
}

bool QtShell::keyPressed(WindowBinding& b, int key) {
  if (key == Qt::Key_F10) {
    // F10 opens the menu bar's first menu, as on other desktops.
    QMenuBar* bar = b.window->menu.empty() ? nullptr : b.top->menuBar();
    if (!bar) return false;
    for (QAction* a : bar->actions())
      if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(a);
        return true;
      }
    return false;
  }
  if (b.isMain) return false;
  if (key == Qt::Key_Escape) {
    // Escape closes a dialog or help window, as its title bar's button does.
    b.top->close();
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // Enter presses the focused button, else the window's default one: its
  // Check (which never loses what was typed), else its OK, else its only
  // button.
  auto pressable = [](QWidget* w) { return w && w->isVisible() && w->isEnabled(); };
  if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()))
    if (focused->window() == b.top && pressable(focused)) {
      focused->click();
      return true;
    }
  QPushButton* check = nullptr;
  QPushButton* ok = nullptr;
  std::vector<QPushButton*> all;
  for (ControlView& v : b.views) {
    auto bp = std::get_if<Button*>(&v.ref);
    if (!bp) continue;
    auto* btn = static_cast<QPushButton*>(v.widget);
    if (!pressable(btn)) continue;
    all.push_back(btn);
    std::string cap = plainCaption((*bp)->caption);
    for (char& ch : cap) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (cap == "CHECK" && !check) check = btn;
    if (cap == "OK" && !ok) ok = btn;
  }
  QPushButton* pick = check ? check : ok ? ok : all.size() == 1 ? all.front() : nullptr;
  if (!pick) return false;
  pick->click();
  return true;
}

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
  // A long loop may call this for every trace: the screen is refreshed at
  // most 25 times a second, which looks the same and costs far less (a
  // progress bar repaints itself at once on every new value). The handler's
  // end pushes the final state in any case, with or without a display.
  // Only the progress bars and other controls are repainted: a picture of
  // millions of pixels is shown once its drawing is done, not for every
  // step of its progress.
  if (lastUpdate_.isValid() && lastUpdate_.elapsed() < 40) return;
  progressOnly_ = true;
  pushAll();
  progressOnly_ = false;
  if (!scriptMode_) {
    for (auto& b : bindings_)
      if (b->top->isVisible())
        for (ControlView& v : b->views)
          if (std::holds_alternative<ProgressBar*>(v.ref) && v.widget->isVisible()) v.widget->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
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

}  // namespace suite::qt
