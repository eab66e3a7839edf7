// LOGTIE's program logic: the main window with its title picture, menus and
// the three-panel plot; the CONFIGURE (data path), "Synthetic Seismogram"
// (plot parameters) and "Files saved" windows; the help windows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "common/title_page.h"
#include "common/signal_file.h"
#include "logtie/plot.h"
#include "logtie/seismogram.h"
#include "logtie/well_log.h"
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

// The title picture and "Continue", then the plot's canvas (Screen).
struct MainForm : suite::title::TitleForm {
  MainForm()
      : TitleForm("TForm1", "LOGTIE", kStandardClientWidth, kStandardClientHeight, 1024, 900) {}
};

// The CONFIGURE window: "Set Data Path", one box and OK; the path counts as
// set once OK has accepted a folder.
suite::DataPathDesign configureDesign();

// The plot parameters.
struct ParametersForm {
  suite::Window window{"TParameters", "Synthetic Seismogram", 252, 327};
  suite::EditBox Edit1, Edit2, Edit3, Edit4;
  suite::RadioGroup RadioGroup1;  // "Seismogram Colour"
  suite::Button OKButton;
  ParametersForm();
};

struct FilesSavedForm {
  suite::Window window{"TFilesSaved", "Files saved", 563, 170};
  suite::TextList ListBox1;
  suite::Button CloseButton;
  FilesSavedForm();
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
  // A log file named on the command line, opened as File > Open > Sonic+Density would.
  void openCommandLineFile(const std::string& path) override;
  void openLog(const std::string& path);
  void Wavelet1Click();
  void Parameters1Click();
  void Draw1Click();
  void PrintSetup1Click();
  void Print1Click();
  void Exit1Click();
  void FormMouseDown(int x, int y);
  void FormPaint();
  // CONFIGURE window.
  void ConfigureOKClick();
  // Synthetic Seismogram window.
  void ParametersOKClick();
  // Files saved window.
  void FilesSavedCloseClick();

  MainForm main;
  suite::title::TitleScreen titleScreen;
  ParametersForm parameters;
  suite::DataPathWindow configure{configureDesign()};
  FilesSavedForm filesSaved;
  suite::HelpWindows help;

  // Program-wide state, cleared at start.
  std::string dataFolder;
  bool parametersConfirmed = false;
  bool printerSetUp = false;
  bool plotDrawn = false;
  bool scrollHintShown = false;
  bool logLoaded = false;
  bool waveletLoaded = false;
  bool seismogramComputed = false;
  int scrollOffset = 0;
  int displayTop = 0;

  WellLog log;
  suite::Wavelet wavelet;
  Seismogram seismogram;
  PlotSettings settings;

 private:
  std::optional<std::string> askOpen(const std::string& ext);
  PlotInput plotInput() const;
  void erasePlot();
  void drawPlotNow();
  // Raises a time scale too small for the log to one step a pixel.
  void keepTimeStepVisible();
  static std::string timeScaleRaised(int scale);

  suite::Shell& shell_;
};

}  // namespace logtie
