// Shell for tests: dialogs answered from queues, messages and errors
// recorded, pictures drawn on RecordingCanvas, print jobs recorded page by
// page. It also drives forms the way a user does (menu choices, button
// presses, mouse presses), through the same dispatch as the real program.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "platform/shell.h"

namespace suite {

class RecordingPrintJob : public PrintJob {
 public:
  RecordingPrintJob(int w, int h) : w_(w), h_(h) { pages.emplace_back(w, h); }
  std::deque<RecordingCanvas> pages;  // deque: page references stay valid
  bool ended = false;
  std::string title;
  int dpi = 600;
  int dotsPerInch() const override { return dpi; }
  int pageWidth() const override { return w_; }
  int pageHeight() const override { return h_; }
  Canvas& canvas() override { return pages.back(); }
  void newPage() override { pages.emplace_back(w_, h_); }
  void end() override { ended = true; }

 private:
  int w_, h_;
};

class FakeShell : public Shell {
 public:
  // Answers for the next dialogs; an empty optional cancels.
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::deque<bool> printAnswers;  // print dialog: true = OK; none queued = OK
  int pageWidth = 4800, pageHeight = 6600;
  int printerDpi = 600;  // the print jobs' dotsPerInch()
  int screenW = 1024, screenH = 768;

  std::vector<std::string> messages, errors;
  std::vector<FileDialog> openDialogs, saveDialogs;
  std::vector<std::unique_ptr<RecordingPrintJob>> printJobs;
  int printerSetups = 0;
  bool quitCalled = false;
  int updates = 0;
  std::map<std::string, std::string> savedPictures;  // path -> picture name
  std::map<std::string, Point> scrolls;              // picture name -> last scrollTo

  void message(const std::string& text) override { messages.push_back(text); }
  void error(const std::string& text) override { errors.push_back(text); }
  std::optional<std::string> openDialog(const FileDialog& d) override;
  std::optional<std::string> saveDialog(const FileDialog& d) override;
  bool printDialog() override;
  void printerSetup() override { ++printerSetups; }
  std::unique_ptr<PrintJob> beginPrint(const std::string& title) override;
  // As on the desktop: showing a hidden window runs its onShow and then
  // every picture's onPaint; showing a visible one only raises it.
  void show(Window& w) override;
  void hide(Window& w) override {
    know(w);
    w.visible = false;
  }
  Canvas& canvas(Picture& p) override;
  bool loadPicture(Picture& p, const std::string& path) override;
  bool savePicture(Picture& p, const std::string& path) override;
  void update() override { ++updates; }
  void scrollTo(Picture& p, int x, int y) override { scrolls[p.name] = {x, y}; }
  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }
  void quit() override { quitCalled = true; }

  RecordingCanvas& recording(Picture& p) { return static_cast<RecordingCanvas&>(canvas(p)); }
  // The last print job begun, or nullptr; its `ended` tells whether it was finished.
  RecordingPrintJob* lastPrint() { return printJobs.empty() ? nullptr : printJobs.back().get(); }
  std::string lastMessage() const { return messages.empty() ? "" : messages.back(); }
  // The messages said while choosing a menu item (none when the item could
  // not be chosen).
  std::vector<std::string> messagesOf(Window& w, const std::vector<std::string>& path);
  // Sets the data path as a user does: the menu item that opens the Data
  // Path window, the folder typed into its box, OK. False when the menu
  // item could not be chosen.
  bool setDataPath(Window& main, const std::vector<std::string>& menuPath, EditBox& box,
                   Button& ok, const std::string& folder);

  // The program's windows, so that radio buttons can find the box they
  // share with others; windows shown or hidden are known without it.
  void attach(App& app);

  // User actions, as the real layer runs them. choose() refuses a disabled
  // item (returns false) as the menu would, and opening a submenu on the
  // way runs that submenu item's own handler. A radio button unchecks the
  // others of its group box (or window); a click on a radio button that is
  // already on, or a selection of the item already selected, changes
  // nothing and runs no handler. A disabled or hidden control cannot be
  // clicked at all.
  bool choose(Window& w, const std::vector<std::string>& path);
  void click(Button& b) {
    if (b.enabled && b.visible) dispatch(*this, b.onClick);
  }
  void click(RadioButton& b);
  void select(RadioGroup& g, int index);
  void mouseDown(Picture& p, int x, int y, MouseButton b = MouseButton::Left);

 private:
  void know(Window& w);
  std::vector<Window*> windows_;
  // Pictures are keyed by address; a picture that changes size gets a new canvas.
  std::map<const Picture*, std::unique_ptr<RecordingCanvas>> canvases_;
};

}  // namespace suite
