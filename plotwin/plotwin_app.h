// PLOTWIN's program logic: its windows as form structs, the program-wide
// flags, and one handler per menu item and button. Talks to the user only
// through Shell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "platform/forms.h"
#include "platform/shell.h"
#include "plotwin/colour_section.h"
#include "plotwin/display_settings.h"
#include "plotwin/mute.h"
#include "plotwin/section_drawing.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

using suite::Button;
using suite::EditBox;
using suite::GroupBox;
using suite::Label;
using suite::Memo;
using suite::Picture;
using suite::ProgressBar;
using suite::RadioGroup;
using suite::Window;

// Main window.
struct TForm1 {
  Window window{"TForm1", "PLOTWIN", 565, 414};
  Picture Image1;
  TForm1();
};

// The header report.
struct TForm3 {
  Window window{"TForm3", "SEG-Y FILE HEADER", 675, 330};
  Memo Memo1;
  TForm3();
};

// The drawing window.
struct Tform4 {
  Window window{"Tform4", " SECTION ", 1024, 700};
  ProgressBar ProgressBar1;
  Picture Image1;
  Tform4();
};

// "Display settings": scaling, range, style, polarity, AGC.
struct TForm5 {
  Window window{"TForm5", "Display settings", 275, 630};
  GroupBox scaling;
  EditBox Edit1, Edit2, Edit3, Edit4, Edit5;
  Label Label1;  // "(VAR only)"
  RadioGroup style, polarity;
  GroupBox agc;
  EditBox Edit6, Edit7;
  Label Label2;  // "(No AGC = 0)"
  Button CheckButton;
  TForm5();
};

// "MUTE SHEDULE": the mute line by two points and the side to mute.
struct TForm9 {
  Window window{"TForm9", "MUTE SHEDULE", 227, 316};
  RadioGroup RadioGroup1;  // "Mute Area"
  GroupBox GroupBox1;      // "Mute Line"
  Label Label1;            // "Trace No.      TWT"
  EditBox Edit1, Edit2, Edit3, Edit4;
  Button Button1, Button2;  // "Check", "OK"
  TForm9();
};

// "DISPLAY SETTINGS": default or variable settings.
struct TForm10 {
  Window window{"TForm10", "DISPLAY SETTINGS", 255, 125};
  RadioGroup RadioGroup1;
  Button Button1;
  TForm10();
};

// "SINGLE FREQUENCY": the frequency and what to keep of it (Analyse menu).
struct TForm11 {
  Window window{"TForm11", "SINGLE FREQUENCY", 250, 205};
  EditBox Edit1;           // "Frequency (Hz)"
  RadioGroup RadioGroup1;  // "TRACES ARE": Amplitude, Power, Phase
  Button Button1;          // "OK"
  TForm11();
};

class PlotwinApp : public suite::App {
 public:
  explicit PlotwinApp(suite::Shell& shell);
  std::vector<Window*> windows() override;

  // Main window menu.
  void DataPath1Click();
  void Settings1Click();
  void Open1Click();
  // A SEG-Y file named on the command line, opened as File > Open would.
  void openCommandLineFile(const std::string& path) override;
  void Display1Click();
  void Mute1Click();
  // Analyse menu: spectra of every trace (0 amplitude, 1 power, 2 phase),
  // or the single-frequency window and its OK.
  void Spectra1Click(int kind);
  void SingleFrequency1Click();
  void Form11OkClick();
  void Exit1Click();
  // Data Path window.
  // DISPLAY SETTINGS window.
  void Form10Show();
  void Form10OkClick();
  // Display settings window.
  void Form5Show();
  void CheckButtonClick();
  // Mute window.
  void Form9Show();
  void Form9CheckClick();
  void Form9OkClick();
  // Drawing window.
  void Form4Show();
  void DisplaySettings1Click();
  void Draw1Click();
  void SaveAs1Click();
  void Print1Click();
  void GoBack1Click();

  // State, public for tests.
  TForm1 form1;
  // "Set Data Path": Settings needs a confirmed folder.
  suite::DataPathWindow form2{{"TForm2", "Set Data Path", 345, 70, {10, 10, 250, 24},
                               {268, 10, 65, 25}, "Button1", "", {}, 80,
                               suite::DataPathRule::FolderConfirmed}};
  TForm3 form3;
  Tform4 form4;
  TForm5 form5;
  TForm9 form9;
  TForm10 form10;
  TForm11 form11;
  suite::HelpWindows help;

  std::string dataFolder;
  bool settingsUsed = false;
  bool fileOpen = false;
  bool newDataToLoad = false;
  bool settingsDefaultsPending = true;
  bool pictureDrawn = false;
  bool muteScheduleChecked = false;
  bool dataPolarityNormal = true;

  OpenedSegy segy;
  DisplaySettings settings;
  RememberedRange remembered;
  std::unique_ptr<TraceStore> store;
  ReferenceLevels reference;
  MuteSchedule mute;
  // The colour image's grids, made at the first colour drawing and kept.
  std::unique_ptr<ColourSectionPainter> colourPainter;

 private:
  suite::MenuItem& muteItem();
  void advanceProgress(int by);
  void drawStartPicture();
  // Opens `path` as File > Open does once the dialog has chosen it.
  void openFile(const std::string& path);
  // Writes a spectra or single-frequency file of the open file into the
  // data folder and opens it; frequency 0 for the spectra of every trace.
  void analyse(int kind, int frequencyHz);

  suite::Shell& shell_;
};

std::unique_ptr<suite::App> makePlotwinApp(suite::Shell& shell);

}  // namespace plotwin
