// GEOCAST's program logic: the main window with its start-up picture, the
// menu bar and its precondition flags, the SetDataPath window and the help
// windows. The modelling windows join it later.
#pragma once

#include <string>
#include <vector>

#include "common/help_windows.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace geocast {

struct MainForm {
  suite::Window window{"TForm1", "GEOCAST", 580, 490};
  suite::Picture Image1;  // the start-up picture, 502 x 399
  MainForm();
};

struct SetDataPathForm {
  suite::Window window{"TSetDataPath", "SetDataPath", 325, 78};
  suite::EditBox Edit1;
  suite::Button OKButton;
  SetDataPathForm();
};

suite::HelpTexts helpTexts();

class GeocastApp : public suite::App {
 public:
  explicit GeocastApp(suite::Shell& shell);
  std::vector<suite::Window*> windows() override;

  // Main window.
  void SetDataPath1Click();
  void CreateModel1Click();
  void OpenModel1Click();
  // Opening the Parameters submenu acts before New or Last Used is chosen.
  void Parameters1Click();
  void New1Click();
  void LastUsed1Click();
  void Wavelet1Click();
  void CreateSection1Click();
  void Display1Click();
  void QuickStart1Click();
  void Manual1Click();
  void About1Click();
  void Exit1Click();
  // SetDataPath window.
  void SetDataPathOKClick();

  void drawStartPicture();

  MainForm main;
  SetDataPathForm setDataPath;
  suite::HelpWindows help;

  // Program-wide state; nothing survives a run.
  std::string dataFolder;
  bool modelCreated = false;
  bool modelOpened = false;
  bool parametersSet = false;
  bool waveletLoaded = false;
  // The screen the digitising image is sized from.
  int screenWidth = 1024;
  int screenHeight = 768;

 private:
  suite::Shell& shell_;
};

}  // namespace geocast
