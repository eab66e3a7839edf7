// RAYFAN's program logic: the main window with its menu, the Parameters,
// Set Data Path and listing windows, and every command from opening the
// earth model to the displayed gather and its files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "common/title_page.h"
#include "platform/forms.h"
#include "platform/shell.h"
#include "rayfan/earth_model.h"
#include "rayfan/gather.h"

namespace rayfan {

struct MainWindow {
  MainWindow();
  suite::Window window{"TMainForm", "RAYFAN", 613, 506};
  suite::Picture Image1;  // the title picture
  suite::Button Button1;  // "Continue"
  suite::ProgressBar ProgressBar1;
  suite::Picture Image2;  // the gather, shown after "Continue"
};

struct ParametersWindow {
  ParametersWindow();
  suite::Window window{"TParameters", "Parameters", 320, 363};
  suite::EditBox Edit1, Edit2, Edit3, Edit4, Edit5;
  suite::RadioGroup RadioGroup1;
  suite::GroupBox Panel1;  // "NEAR TRACE MUTE"
  suite::RadioButton RadioButton1, RadioButton2;
  suite::EditBox Edit6;
  suite::Label Label1;  // "(max. 15)"
  suite::Button Button1, Button2;  // "Check", "OK"
};

struct ListingWindow {
  ListingWindow(const std::string& className, const std::string& caption, int w, int h);
  suite::Window window;
  suite::Memo Memo1;
};

// The Manual and Quick Start texts built into the program.
suite::HelpTexts rayfanHelpTexts();

class RayfanApp : public suite::App {
 public:
  RayfanApp(suite::Shell& shell, const suite::HelpTexts& texts);
  std::vector<suite::Window*> windows() override;

  // Main window
  void ContinueClick();
  void DataPath1Click();
  void EarthModel1Click();
  // An earth model named on the command line, opened as Open > Earth Model would.
  void openCommandLineFile(const std::string& path) override;
  void Wavelet1Click();
  void Parameters1Click();
  void Display1Click();
  void Print1Click();
  void Exit1Click();
  void FormPaint();
  // Parameters window
  void ParametersShow();
  void CheckButtonClick();
  void OKButtonClick();

  // Loads the model at `path` (report, RC file, and with `multiples` the
  // multiples' RC file); false when it was refused. The model is taken only
  // once its files are written.
  bool loadModel(const std::string& path, bool multiples = false);

  MainWindow main;
  ParametersWindow parameters;
  // Opening the window once lets the files be opened (the proposed folder
  // stands).
  suite::DataPathWindow dataPath{{"TDataPath", "Set Data Path", 280, 70, {8, 10, 264, 21},
                                  {102, 38, 75, 25}, "Button1", "", {}, 80,
                                  suite::DataPathRule::WindowOpened}};
  ListingWindow multiplesListing{"TMultiplesListing", "PRIMARIES AND MULTIPLES", 400, 570};
  ListingWindow primariesListing{"TPrimariesListing", "PRIMARY REFLECTIONS", 450, 570};
  suite::HelpWindows help;
  suite::title::TitleScreen titleScreen;

  // Program state
  std::string dataFolder;
  std::optional<EarthModel> model;
  std::string modelPath, modelName;
  std::string multipleRcPath;  // the "M.sig" written for the model in use
  std::optional<GatherWavelet> wavelet;
  std::string waveletPath, waveletName;
  bool parametersOpened = false;
  bool checkPassed = false;
  GatherParameters inForce;
  bool gatherOnScreen = false;
  std::string gatherPath;
  GatherFileData shownGather;
  // Tests fix the noise; the program seeds from the clock.
  std::optional<std::uint32_t> noiseSeed;

 private:
  // The open dialog in the DataFolder for files of one extension.
  std::optional<std::string> askOpen(const std::string& title, const std::string& ext);
  void eraseGather();
  void drawShownGather(suite::Color colour);
  std::vector<suite::MenuItem> buildMenu();

  suite::Shell& shell_;
};

}  // namespace rayfan
