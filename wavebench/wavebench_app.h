// WAVEBENCH's program logic: the main window (title picture, "Continue",
// the spectra/components/signal page and its mouse editing), the menu
// commands with their preconditions, the parameter windows with their Check
// loops, the Spectral Data list, the Data Path window, printing and help.
#pragma once

#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "common/title_page.h"
#include "platform/forms.h"
#include "platform/shell.h"
#include "wavebench/drawing.h"
#include "wavebench/spectra.h"
#include "wavebench/synthesis.h"

namespace wavebench {

// The title picture and "Continue", then the 1024 x 768 page (Screen).
struct MainForm : suite::title::TitleForm {
  MainForm();
};

struct SignalParametersForm {
  suite::Window window{"TSignalParameters", "Signal Parameters", 300, 250};
  suite::Label Heading, LengthHint, IntervalHint, DescriptiveLabel;
  suite::EditBox Edit1, Edit2, Edit3;
  suite::Button CheckButton, CloseButton;
  SignalParametersForm();
};

struct SpectralDataForm {
  suite::Window window{"TSpectralData", "Spectral Data", 170, 362};
  suite::TextList ListBox1;
  SpectralDataForm();
};

struct RickerForm {
  suite::Window window{"TRickerParameters", "Ricker Spectrum Parameters", 390, 260};
  suite::Label Heading, RangesLabel, CentreHint, IntervalHint, PhaseHint, DescriptiveLabel;
  suite::EditBox Edit1, Edit2, Edit3, Edit4;
  suite::Button CheckButton, CloseButton;
  RickerForm();
};

struct DensityForm {
  suite::Window window{"TSpectralDensity", "Set Number of Spectral Components", 240, 130};
  suite::Label Label1, Label2, Label3;
  suite::EditBox Edit1;
  suite::Button OKButton;
  DensityForm();
};

struct UserDefinedForm {
  suite::Window window{"TUserDefined", "User-Defined Spectrum", 330, 230};
  suite::Label IncrementHint, PhaseHint, DescriptiveLabel;
  suite::EditBox Edit1, Edit2, Edit3;
  suite::Button CheckButton, CloseButton;
  UserDefinedForm();
};

suite::HelpTexts helpTexts();

// The values a parameter window's Check put in force, with the texts of the
// boxes they were read from: a box edited since then asks for a new Check
// rather than being used unchecked.
struct RickerValues {
  int centre = 30, interval = 2, phase = 0;
  std::string title;
  std::vector<std::string> boxes;
};
struct UserValues {
  int step = 4, phase = 0;
  std::string title;
  std::vector<std::string> boxes;
};
struct SignalValues {
  int length = 200, interval = 1;
  std::string title;
  std::vector<std::string> boxes;
};

// The title picture the program opens on.
void drawTitlePicture(suite::Canvas& c);

class WavebenchApp : public suite::App {
 public:
  explicit WavebenchApp(suite::Shell& shell);
  std::vector<suite::Window*> windows() override;

  // Main window.
  void ContinueClick();
  void FormPaint();
  void FormMouseDown(int x, int y);
  // Configure.
  void SetDataPath1Click();
  void SpectralDensity1Click();
  void ShowList1Click();
  void HideList1Click();
  // Spectra.
  void Open1Click();
  // A spectrum file named on the command line, opened as File > Open would.
  void openCommandLineFile(const std::string& path) override;
  void openSpectrumFile(const std::string& path);
  void RickerParameters1Click();
  void UserParameters1Click();
  void UserCreate1Click();
  void DrawSpectra1Click();
  void SaveSpectra1Click();
  // Signal.
  void SignalParameters1Click();
  void DrawSignal1Click();
  void SaveSignal1Click();
  // Print Screen, Help, Exit.
  void PrintSetup1Click();
  void Print1Click();
  void Exit1Click();
  // Other windows.
  void DensityOKClick();
  void RickerCheckClick();
  void RickerCloseClick();
  void UserCheckClick();
  void UserCloseClick();
  void SignalCheckClick();
  void SignalCloseClick();

  // Clears the spectra (and the signal drawn from them).
  void clearSpectra();
  void fillList();
  void showListLines(std::vector<std::string> lines);
  void printPage(suite::Canvas& c, const Page& page);

  MainForm main;
  // Opening the window once lets the files be opened (the proposed folder
  // stands).
  suite::DataPathWindow dataPath{{"TDataPath", "Set Data Path", 330, 73, {8, 10, 230, 21},
                                  {248, 8, 72, 25}, "OKButton", "", {}, 80,
                                  suite::DataPathRule::WindowOpened}};
  SignalParametersForm signalParameters;
  SpectralDataForm spectralData;
  RickerForm ricker;
  DensityForm density;
  UserDefinedForm userDefined;
  suite::HelpWindows help;
  // After "Continue" the page and the Spectral Data list come up.
  suite::title::TitleScreen titleScreen;

  // Program-wide state.
  std::string dataFolder;
  int maxComponents = kDefaultComponents;
  SpectralSet spectra;
  bool opened = false;           // spectra opened from a file
  bool rickerChecked = false;    // Ricker parameters passed Check
  RickerValues rickerInForce;
  bool rickerGenerated = false;  // since the last clearing
  bool userCreated = false;      // blank user-defined set created
  bool spectraDrawn = false;
  bool editInProgress = false;
  bool edited = false;
  // The user-defined parameters confirmed by Close.
  bool userChecked = false;
  bool userConfirmed = false;
  int userStep = 0, userPhase = 0;
  UserValues userInForce;
  // Signal.
  bool signalChecked = false;
  bool parametersShown = false;
  bool signalComputed = false;
  bool signalDrawn = false;
  bool clipped = false;
  int clickCount = 0;
  int clipStart = 0, clipEnd = 0;
  std::string signalTitle;
  SignalValues signalInForce;  // the defaults until a Check passes
  Signal signal;
  Page page = screenPage();

 private:
  suite::Canvas& screen();
  void showPage();  // the working page after "Continue"
  void drawSpectraOnScreen(suite::Color axes, suite::Color lines);
  void drawSignalOnScreen(suite::Color axes, suite::Color curve);
  void eraseSignal();
  suite::Shell& shell_;
};

}  // namespace wavebench
