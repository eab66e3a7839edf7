// Everything a program says to the user or asks of the desktop goes through
// Shell: message boxes, file and print dialogs, showing windows, the
// canvases of pictures, print jobs. platform/qt implements it with real
// windows; FakeShell records it for tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/forms.h"

namespace suite {

// Filter strings are written the way the programs give them:
// "*.sgy|*.sgy|*.dat|*.dat" (pairs of description and pattern). A program
// names only what it sets, where it asks:
//   shell_.openDialog({.title = "Open", .initialDir = dataFolder, .defaultExt = "sgy",
//                      .filter = "*.sgy|*.sgy"});
// (every member has an initialiser, so leaving one out is not a mistake).
struct FileDialog {
  std::string title{};
  std::string initialDir{};
  std::string defaultExt{};  // without the dot: "sig"
  std::string filter{};
  std::string fileName{};  // proposed name
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual int pageWidth() const = 0;   // printer pixels
  virtual int pageHeight() const = 0;  // printer pixels
  virtual Canvas& canvas() = 0;        // the current page
  // Printer pixels per inch down the page, for drawings printed to an exact
  // scale; 0 when the printer does not tell.
  virtual int dotsPerInch() const { return 0; }
  virtual void newPage() = 0;
  virtual void end() = 0;  // finishes the document
};

class Shell {
 public:
  virtual ~Shell() = default;

  // A one-line message box with an OK button.
  virtual void message(const std::string& text) = 0;
  // The run time's error dialog.
  virtual void error(const std::string& text) = 0;

  virtual std::optional<std::string> openDialog(const FileDialog& d) = 0;
  virtual std::optional<std::string> saveDialog(const FileDialog& d) = 0;
  // The print dialog: false when the user cancels.
  virtual bool printDialog() = 0;
  virtual void printerSetup() = 0;
  // Starts a print job; nullptr when none can be started (cancelled).
  virtual std::unique_ptr<PrintJob> beginPrint(const std::string& title) = 0;

  // Shows (raises) or hides a window; show applies its size and caption.
  virtual void show(Window& w) = 0;
  virtual void hide(Window& w) = 0;

  // The canvas of a picture's bitmap, sized picture.width x picture.height
  // (a picture whose size changed gets a new white bitmap).
  virtual Canvas& canvas(Picture& p) = 0;
  // Loads a bitmap file into a picture, resizing it; false when unreadable
  // (a folder, device or pipe among them: they are never waited on).
  virtual bool loadPicture(Picture& p, const std::string& path) = 0;
  // Saves a picture as BMP or PNG (by extension), atomically; false when it
  // cannot be encoded. A failed write throws the run time's I/O error.
  virtual bool savePicture(Picture& p, const std::string& path) = 0;
  // Scrolls a picture's area so that picture point (x, y) is at its top left.
  virtual void scrollTo(Picture& p, int x, int y) = 0;

  // Pushes the current form state to the screen at once, for progress bars
  // and drawings during a long command.
  virtual void update() = 0;

  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  virtual void quit() = 0;
};

// A command that cannot go on tells the user why and stops there:
//   if (suite::refuse(shell_, !gatherLoaded, "Please open a CMP gather file (.cmp) first")) return;
// True, with `why` said in a message box, when `when` holds.
bool refuse(Shell& shell, bool when, const std::string& why);

// Runs one event handler the way the dispatcher does: a RunTimeError ends
// the command and is shown in the run time's error dialog.
void dispatch(Shell& shell, const std::function<void()>& handler);

// One program: its windows (the main window first, then in creation order).
class App {
 public:
  virtual ~App() = default;
  virtual std::vector<Window*> windows() = 0;
  // A file named on the command line (a desktop entry passes the one
  // double-clicked): opened as the program's File > Open would open it.
  // Programs that open no file ignore it.
  virtual void openCommandLineFile(const std::string& path) { (void)path; }
};

}  // namespace suite
