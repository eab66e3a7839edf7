// MOVEFLAT's program logic: the main window with its title picture and
// "Continue" button, the menu bar, the Settings, Stacking Velocity, T, V
// Picks and Set Data Path windows, the help windows, and every command from
// opening a gather to the picked-velocity stack and its printed page.
#pragma once

#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "common/title_page.h"
#include "moveflat/nmo.h"
#include "moveflat/picks.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace moveflat {

// The title picture and "Continue", then the 1024 x 768 working canvas (Screen).
struct MainForm : suite::title::TitleForm {
  MainForm() : TitleForm("TForm1", "MOVEFLAT", 525, 473, 1024, 768) {}
};

struct StackingVelocityForm {
  suite::Window window{"TStackingVelocity", "Stacking Velocity", 235, 77};
  suite::EditBox Edit1;
  suite::Label Label1;  // "m/s"
  suite::Button OKButton;
  StackingVelocityForm();
};

struct PicksForm {
  suite::Window window{"TPicks", "T, V Picks", 220, 300};
  suite::Memo Memo1;
  PicksForm();
  // Puts text into line i, adding empty lines up to it.
  void setLine(int i, const std::string& text);
  // Empties lines from..to (the memo keeps no empty lines at its end).
  void clearLines(int from, int to);
};

struct SettingsForm {
  suite::Window window{"TSettings", "Settings", 180, 370};
  suite::RadioGroup RadioGroup1;  // STACKING VELOCITY
  suite::RadioGroup RadioGroup2;  // AUTO MUTE
  suite::Label Label1, Label2;    // "Stacked Trace" / "Amplitude (1 - 3)"
  suite::EditBox Edit1;
  suite::Label Label3, Label4;    // "Inner Traces" / "to Mute"
  suite::EditBox Edit2;
  suite::Button OKButton;
  SettingsForm();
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
  // A gather file named on the command line, opened as File > Open would.
  void openCommandLineFile(const std::string& path) override;
  void openGather(const std::string& path);
  void VelocitySpectrum1Click();
  void Settings1Click();
  void Display1Click();
  void Choose1Click();
  void Save1Click();
  void PrintSetup1Click();
  void Print1Click();
  void Exit1Click();
  void FormMouseDown(int x, int y);
  void FormPaint();
  // Set Data Path window.
  void SetDataPathOKClick();
  // Settings window.
  void VelocityGroupClick();
  void SettingsOKClick();
  // Stacking Velocity window.
  void StackingVelocityOKClick();

  std::string pickFilePath() const;

  MainForm main;
  suite::title::TitleScreen titleScreen;
  StackingVelocityForm stackingVelocity;
  suite::DataPathWindow setDataPath;
  PicksForm picksWindow;
  SettingsForm settings;
  suite::HelpWindows help;

  // Program-wide state: every state off at start.
  std::string dataFolder;
  bool dataPathSet = false;
  bool gatherLoaded = false;
  Gather gather;
  std::string gatherPath, gatherName;

  bool variableVelocity = false;
  double constantVelocity = 2000;
  bool velocityConfirmed = false;
  bool pickFileAvailable = false;
  bool autoMute = false;
  int innerTraces = 0;
  double amplitudeFactor = 1.0;

  NmoResult nmo;                // the last Display's corrected gather and stack
  PickList savedPicks;          // the list the Variable mode interpolates
  std::vector<Pick> picks;      // this picking pass
  bool picking = false;
  bool picksMade = false;

  bool rawOnScreen = false;
  bool correctedOnScreen = false;
  bool stackOnScreen = false;
  bool printerSetUp = false;

 private:
  void constantAction();
  void eraseAll();
  void eraseCorrectedAndStack();
  void drawItems(bool raw, bool corrected, bool stack, bool erase);
  // Reads and checks the pick file; false (having said why) when unusable.
  bool readPicks(bool forSettings);

  suite::Shell& shell_;
};

}  // namespace moveflat
