// MOVEFLAT's program logic: the main window with its title picture and
// "Continue" button, the menu bar, the Set Data Path window and the help
// windows. Loading, correcting, picking and printing join it later.
#pragma once

#include <string>
#include <vector>

#include "common/help_windows.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace moveflat {

struct MainForm {
  suite::Window window{"TForm1", "MOVEFLAT", 525, 473};
  suite::Picture Image1;  // the title picture
  suite::Button ContinueButton;
  suite::Picture Screen;  // the 1024 x 768 working canvas, shown after "Continue"
  MainForm();
};

struct SetDataPathForm {
  suite::Window window{"TSetDataPath", "Set Data Path", 300, 75};
  suite::EditBox Edit1;
  suite::Button OKButton;
  SetDataPathForm();
};

suite::HelpTexts helpTexts();

class MoveflatApp : public suite::App {
 public:
  explicit MoveflatApp(suite::Shell& shell);
  std::vector<suite::Window*> windows() override;

  // Main window.
  void ContinueClick();
  void SetDataPath1Click();
  void Open1Click();
  void Settings1Click();
  void Display1Click();
  void Choose1Click();
  void Save1Click();
  void PrintSetup1Click();
  void Print1Click();
  void QuickStart1Click();
  void Manual1Click();
  void About1Click();
  void Exit1Click();
  // Set Data Path window.
  void SetDataPathOKClick();

  void drawTitle();

  MainForm main;
  SetDataPathForm setDataPath;
  suite::HelpWindows help;

  // Program-wide state: every state off at start.
  std::string dataFolder;
  bool dataPathSet = false;
  bool gatherLoaded = false;
  bool velocityConfirmed = false;
  bool rawOnScreen = false;
  bool correctedOnScreen = false;
  bool stackOnScreen = false;
  bool printerSetUp = false;
  bool picking = false;
  int pickCount = 0;
  double amplitudeFactor = 1.0;

 private:
  suite::Shell& shell_;
};

}  // namespace moveflat
