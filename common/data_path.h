// The Data Path window of every program, and the rule by which it takes a
// folder: the text as typed, a '/' appended when it ends in neither '/' nor
// '\'. Where a program limits the text (80 characters), a text that does not
// fit with its separator is refused instead of being cut, so the folder is
// never wrong.
#pragma once

#include <optional>
#include <string>

#include "platform/forms.h"
#include "platform/shell.h"

namespace suite {

struct DataPathResult {
  std::optional<std::string> folder;  // the DataFolder to store, when accepted
  std::string message;                // why it was refused, when not
};

// An empty (or blank) text is refused: it would name the root folder.
// limit: the program's length limit, 0 for none: the folder stored, with its
// separator, has at most `limit` characters.
DataPathResult acceptDataPath(const std::string& text, int limit);

// What the window proposes the first time it is shown: the working folder
// with '/' appended.
std::string proposedDataPath();

// The text a Data Path box shows when its window opens: the working folder
// until a folder has been accepted, then the folder in force.
std::string dataPathProposal(const std::string& dataFolder);

// "OK" of a Data Path window: an accepted text becomes the DataFolder, is
// shown in the box and the window closes; otherwise the user is told why and
// nothing changes. True when a folder was stored.
bool confirmDataPath(Shell& shell, Window& window, EditBox& box, int limit,
                     std::string& dataFolder);

// When a program counts the data path as set for its file commands: some as
// soon as the window has been opened (the proposed folder stands), others
// only once a folder has been confirmed with OK.
enum class DataPathRule { WindowOpened, FolderConfirmed };

// What tells one program's Data Path window from another's.
struct DataPathDesign {
  std::string className;  // "TForm2"; scripts may address the window by it
  std::string caption;    // "Set Data Path"
  int width = 0, height = 0;
  Bounds edit, button;
  std::string buttonName = "OKButton";  // the OK button's name for scripts
  std::string label{};                  // a caption above the box, "" for none
  Bounds labelBounds{};
  int limit = 80;  // characters of the folder with its '/'; 0 for no limit
  DataPathRule rule = DataPathRule::FolderConfirmed;
  bool stayOnTop = false;
};

// The window: one edit box and OK (and a label where the program has one).
// The program keeps its DataFolder; open() and ok() are the menu item's and
// the button's handlers, to which the program adds its own consequences.
class DataPathWindow {
 public:
  explicit DataPathWindow(const DataPathDesign& design);
  DataPathWindow(const DataPathWindow&) = delete;
  DataPathWindow& operator=(const DataPathWindow&) = delete;

  // The menu item: a hidden window comes back at its designed size with the
  // folder proposed (dataPathProposal); an open one is only raised, so that
  // what the user is typing stays.
  void open(Shell& shell, const std::string& dataFolder);
  // OK: confirmDataPath with the program's limit.
  bool ok(Shell& shell, std::string& dataFolder);
  // A file named on the command line: with no folder set yet, the file's own
  // folder becomes the DataFolder as if typed and confirmed (one that does
  // not fit the limit is refused with the reason). True when a folder is set.
  bool adoptFolderOf(Shell& shell, const std::string& filePath, std::string& dataFolder);

  // The two states a program may ask about, and the one its rule means.
  bool windowOpened() const { return windowOpened_; }
  bool folderConfirmed() const { return folderConfirmed_; }
  bool isSet() const {
    return design_.rule == DataPathRule::WindowOpened ? windowOpened_ : folderConfirmed_;
  }

  Window window;
  Label Label1;
  EditBox Edit1;
  Button OKButton;

 private:
  DataPathDesign design_;
  bool windowOpened_ = false;
  bool folderConfirmed_ = false;
};

}  // namespace suite
