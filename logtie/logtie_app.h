// LOGTIE's program logic: the main window with its title picture and
// "Continue" button, the menu bar, the CONFIGURE (data path) window and the
// help windows. The log, wavelet and plot windows join it later.
#pragma once

#include <string>
#include <vector>

#include "common/help_windows.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace logtie {

// LOGTIE ships in two builds: the usual one sizes the main window to
// 564 x 490 (outer) at start, the other keeps the designed client area of
// 587 x 457. Nothing else differs.
enum class Build { Standard, DesignSize };

// Client area of the main window at start. The outer 564 x 490 less a
// frame of 8 pixels a side, a title bar of 31 and a menu bar of 20.
constexpr int kStandardClientWidth = 564 - 16;
constexpr int kStandardClientHeight = 490 - 39 - 20;
constexpr int kDesignClientWidth = 587;
constexpr int kDesignClientHeight = 457;

struct MainForm {
  suite::Window window{"TForm1", "LOGTIE", kStandardClientWidth, kStandardClientHeight};
  suite::Picture Image1;        // the title picture
  suite::Button ContinueButton;
  suite::Picture Screen;        // the plot's canvas, shown after "Continue"
  MainForm();
  // Places the title picture and the button in a client area of w x h.
  void layOut(int w, int h);
};

struct ConfigureForm {
  suite::Window window{"TConfigure", "CONFIGURE", 282, 104};
  suite::Label Label1;
  suite::EditBox Edit1;
  suite::Button OKButton;
  ConfigureForm();
};

// The help texts built into the program.
suite::HelpTexts helpTexts();

class LogtieApp : public suite::App {
 public:
  explicit LogtieApp(suite::Shell& shell, Build build = Build::Standard);
  std::vector<suite::Window*> windows() override;

  // Main window.
  void ContinueClick();
  void Configure1Click();
  void SonicDensity1Click();
  void Wavelet1Click();
  void Parameters1Click();
  void Draw1Click();
  void PrintSetup1Click();
  void Print1Click();
  void Manual1Click();
  void About1Click();
  void Exit1Click();
  // CONFIGURE window.
  void ConfigureOKClick();

  void drawTitle();

  MainForm main;
  ConfigureForm configure;
  suite::HelpWindows help;

  // Program-wide state, cleared at start.
  std::string dataFolder;
  bool dataPathConfirmed = false;
  bool parametersConfirmed = false;
  bool printerSetUp = false;
  bool plotDrawn = false;
  bool scrollHintShown = false;
  bool logLoaded = false;
  bool waveletLoaded = false;
  bool seismogramComputed = false;
  int scrollOffset = 0;

 private:
  suite::Shell& shell_;
};

}  // namespace logtie
