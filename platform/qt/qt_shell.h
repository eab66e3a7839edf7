// The Shell of the real programs: Qt widgets built from the form structs,
// real dialogs and printing. In script mode dialogs are answered from a
// queue and message boxes are printed instead of shown.
#pragma once

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QImage>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell.h"

class QWidget;
class QAbstractButton;
class QPrinter;
class QDialog;

namespace suite::qt {

class QtCanvas;
struct WindowBinding;

// A queued answer for the next dialog in script mode.
struct DialogAnswer {
  enum Kind { Open, Save, Print, Setup, Cancel } kind;
  std::string path;
};

// "Signal files|*.sig|All files|*.*" -> "Signal files (*.sig);;All files (*)"
QString qtFilter(const std::string& filter);
// The dialog's default extension goes on a name typed without one; an open
// dialog adds it only when the name as typed does not exist.
std::string withDefaultExt(const std::string& path, const std::string& ext, bool opening);

// Menu captions with an Alt mnemonic each: the first free initial of a
// word, else any free letter; captions already marked keep theirs.
// {"File", "Font"} -> {"&File", "F&ont"}.
std::vector<std::string> withMnemonics(const std::vector<std::string>& captions);

class QtShell : public Shell {
 public:
  explicit QtShell(bool scriptMode);
  ~QtShell() override;

  // Builds every window of the App (hidden) and shows the main window and
  // any window the App marked visible.
  void attach(App& app);
  // Destroys every widget; call before the App is destroyed.
  void detach();

  void message(const std::string& text) override;
  void error(const std::string& text) override;
  std::optional<std::string> openDialog(const FileDialog& d) override;
  std::optional<std::string> saveDialog(const FileDialog& d) override;
  bool printDialog() override;
  void printerSetup() override;
  std::unique_ptr<PrintJob> beginPrint(const std::string& title) override;
  void show(Window& w) override;
  void hide(Window& w) override;
  Canvas& canvas(Picture& p) override;
  void scrollTo(Picture& p, int x, int y) override;
  bool loadPicture(Picture& p, const std::string& path) override;
  bool savePicture(Picture& p, const std::string& path) override;
  void update() override;
  int screenWidth() const override;
  int screenHeight() const override;
  void quit() override;

  // The dispatcher: widget values into the structs, the handler, the
  // structs back into the widgets. Every user event goes through here;
  // origin is the widget the user used, so that the handler's dialogs and
  // message boxes belong to its window.
  void event(const std::function<void()>& handler, QWidget* origin = nullptr);
  void pullAll();
  void pushAll();

  bool scriptMode() const { return scriptMode_; }
  // True while update() shows a long command's progress: pictures wait.
  bool progressOnly() const { return progressOnly_; }
  bool quitRequested() const { return quitRequested_; }
  // Script mode: answers for the next dialogs, and the transcript.
  std::deque<DialogAnswer> answers;
  std::function<void(const std::string&)> print;

  // The windows known to the shell: the App's, in its order.
  std::vector<Window*> windows() const;
  // Widgets, built on demand, for the script runner and tests.
  QWidget* topWidget(Window& w);
  QWidget* controlWidget(Window& w, const ControlRef& c);
  QAbstractButton* radioItem(Window& w, RadioGroup& g, int index);
  // The picture's bitmap, created in its background colour when missing.
  QImage& pictureImage(Picture& p);
  // A mouse press on a picture, in picture coordinates.
  void mouseDown(Picture& p, int x, int y, MouseButton b);
  // The size the picture's widget shows: its bitmap's, or the struct's
  // before one exists.
  QSize pictureSize(const Picture& p) const;

  // Used by the widgets.
  void layoutWindow(WindowBinding& b);
  void windowResized(WindowBinding& b);
  void windowClosed(WindowBinding& b);
  void paintPicture(Picture& p, QWidget* on);
  void menuTriggered(Window& w, const std::vector<int>& path, bool opening);
  // Enter, Escape and F10 in a window; false when the key is not the
  // window's to handle.
  // Alt + a letter in a window with a menu bar of its own opens that menu
  // bar's item, never the main window's.
  bool ownMnemonic(const WindowBinding& b, const QKeyEvent& e) const;
  void openMnemonic(WindowBinding& b, const QKeyEvent& e);
  bool keyPressed(WindowBinding& b, int key);

 public:
  struct PictureStore;

 private:
  std::deque<DialogAnswer>::iterator findAnswer(DialogAnswer::Kind kind);
  std::optional<DialogAnswer> takeAnswer(DialogAnswer::Kind kind);
  // dispatch(), also showing any other exception's text as an error.
  void run(const std::function<void()>& handler);
  WindowBinding& binding(Window& w);
  void build(WindowBinding& b);
  void buildControls(WindowBinding& b);
  void buildMenu(WindowBinding& b);
  void pull(WindowBinding& b);
  // Returns true when the window has just been shown.
  bool push(WindowBinding& b);
  void pushMenu(WindowBinding& b);
  void notifyShown(WindowBinding& b);
  void handleResize(WindowBinding& b);
  PictureStore& store(Picture& p);
  QWidget* dialogParent() const;
  // Runs a modal dialog, then gives the focus back to the window it belongs
  // to (left alone, the window manager may hand it to the main window).
  int runDialog(QDialog& d);
  WindowBinding* mainBinding() const;
  // Where a window goes when it is shown: the main window centred on the
  // screen, reading windows at the screen's right edge below the main
  // window's menu bar, dialogs centred on the window that opened them.
  void place(WindowBinding& b);
  QPrinter& printer();
  std::string title() const;

  bool scriptMode_;
  bool quitRequested_ = false;
  bool progressOnly_ = false;
  int depth_ = 0;
  App* app_ = nullptr;
  std::vector<std::unique_ptr<WindowBinding>> bindings_;
  std::map<const Picture*, std::unique_ptr<PictureStore>> pictures_;
  std::unique_ptr<QPrinter> printer_;
  QElapsedTimer lastUpdate_;
  // The window whose command is running: its dialogs open in front of it.
  QPointer<QWidget> commandTop_;
};

}  // namespace suite::qt
