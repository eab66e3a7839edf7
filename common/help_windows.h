// The Manual, Quick Start and About windows every program carries, and the
// printing of their memo text (53 lines a page, page numbers from page 2).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/shell.h"

namespace suite {

enum class ProgramId { Plotwin, Wavebench, Logtie, Geocast, Rayfan, Moveflat };

struct HelpTexts {
  std::string manual;      // the Manual memo, one line per text line
  std::string quickStart;  // empty for LOGTIE, which has no Quick Start
};

// The lines of a help text as the memo shows them: one per text line, CR LF
// or LF ends, no empty line after a final line end.
std::vector<std::string> textLines(const std::string& text);

// Prints memo lines on a print job: lineStep = page height div 60, left =
// page width div 8, first line at 4 x lineStep, 53 lines a page, page
// numbers (from page 2) at 3 x (page width div 4), row 1.
void printMemoLines(PrintJob& job, const std::vector<std::string>& lines, const Font& font);
// The whole command: print dialog (cancel prints nothing), job, lines, end.
void printMemo(Shell& shell, const Memo& memo, const std::string& title);

class HelpWindows {
 public:
  HelpWindows(Shell& shell, ProgramId program, const HelpTexts& texts);
  HelpWindows(const HelpWindows&) = delete;
  HelpWindows& operator=(const HelpWindows&) = delete;
  ~HelpWindows();

  Window& manual();
  Window* quickStart();  // nullptr for LOGTIE
  Window& about();
  Memo& manualMemo();
  Memo* quickStartMemo();  // nullptr for LOGTIE

  // Each sets the window's size from the table, then shows it (modeless).
  void showManual();
  void showQuickStart();
  void showAbout();

  // The program's "Help" menu: Quick Start (where the program has one, under
  // the program's caption for it), Manual and About, each showing its window.
  MenuItem menu(const std::string& quickStartCaption = "Quick Start");

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace suite
