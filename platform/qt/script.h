// The script language of --script mode, without Qt: reading commands, and
// finding windows, controls and menu items the way a script names them.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace suite::qt {

// A malformed line, or a window, control or menu item that does not exist.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("LINE " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

enum class CommandKind { Window, Menu, Set, Select, Click, Mouse, Answer, Snapshot, Get, Memo, Caption };

struct ScriptCommand {
  int line = 0;
  CommandKind kind = CommandKind::Caption;
  // Window: name; Menu: the path of captions; Set: control, text;
  // Select: control, item; Click/Get/Memo: control; Answer: kind, path
  // (kind is open, save, print, setup or cancel); Snapshot: path, and
  // "window" when the whole window is wanted.
  std::vector<std::string> args;
  int x = 0, y = 0;  // Mouse
};

// Splits a line into words: blanks separate, double quotes group (a doubled
// quote inside quotes is one quote), '#' at the start of a word ends the line.
std::vector<std::string> splitWords(const std::string& line, int lineNo);

// Reads a whole script; throws ScriptError at the first malformed line.
std::vector<ScriptCommand> parseScript(std::istream& in);
ScriptCommand parseLine(const std::string& line, int lineNo, bool& empty);

// "&Open" -> "Open", "R&&D" -> "R&D": captions compare without accelerators.
std::string plainCaption(const std::string& caption);

// The window a script names: exact caption, else class name, else the first
// caption that starts with the name.
Window* findWindow(const std::vector<Window*>& windows, const std::string& name);

// The default name of a control: its kind and order among the window's
// controls of that kind ("Edit2", "Button1", "RadioGroup1", "Memo1").
std::string defaultName(const Window& w, const ControlRef& c);
std::string kindName(const ControlRef& c);

// Finds a control by its name, else its caption or label text, else its
// default name. Among the matches of a rule, one that `accept`s wins; when
// nothing acceptable matches at all, the first match of any kind is
// returned, so the caller can say what it is.
std::optional<ControlRef> findControl(const Window& w, const std::string& name,
                                      const std::function<bool(const ControlRef&)>& accept = {});

}  // namespace suite::qt
