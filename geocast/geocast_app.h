// GEOCAST's program logic: the main window with its start-up picture, the
// menu bar and its precondition flags, the SetDataPath window, the help
// windows, the LITHOLOGIES window, the model report, the SECTION PARAMETERS
// window and the section synthesis; the digitising windows (model creation,
// calibration, MEASURE, FINISH) have their handlers in digitising_app.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/help_windows.h"
#include "geocast/calibration.h"
#include "geocast/digitising_forms.h"
#include "geocast/geo_model.h"
#include "geocast/measuring.h"
#include "geocast/section.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace geocast {

struct MainForm {
  suite::Window window{"TForm1", "GEOCAST", 580, 490};
  suite::Picture Image1;  // the start-up picture, 502 x 399
  suite::ProgressBar ProgressBar1;  // shown while a section is written
  MainForm();
};

struct LithologiesForm {
  suite::Window window{"TLithologies", "LITHOLOGIES", 245, 495};
  suite::Label Label1, Label2;  // "MODEL NAME", "(8 characters)"
  suite::Label heads[6];        // "Lithology"/"No.", "Velocity"/"(m/s)", "Density"/"(g/cc)"
  suite::Label rowLabels[9];    // "1" .. "9"
  suite::Label footnote[2];
  suite::EditBox Edit1;  // the model name
  std::array<suite::EditBox, 9> velocity;  // Edit2 .. Edit10, rows 1..9
  std::array<suite::EditBox, 9> density;   // Edit11 .. Edit19
  suite::Button CheckButton, CloseButton;
  LithologiesForm();
};

struct ReportForm {
  suite::Window window{"TReport", "Geological Model", 600, 610};
  suite::Memo Memo1;
  ReportForm();
};

struct SectionParametersForm {
  suite::Window window{"TSectionParameters", "SECTION PARAMETERS", 630, 155};
  suite::EditBox Edit1, Edit2;  // trace interval, sample interval
  suite::Label Label1, Label2;  // their hints
  suite::GroupBox GroupBox1;    // "NOISE SETTINGS"
  suite::EditBox Edit3, Edit4;  // peak noise, coherence
  suite::Label Label3, Label4, Label5, Label6;
  suite::Button CheckButton, OKButton;
  SectionParametersForm();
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
  // A geological model named on the command line, opened as Open Model would.
  void openCommandLineFile(const std::string& path) override;
  void openModel(const std::string& path);
  // Opening the Parameters submenu acts before New or Last Used is chosen.
  void Parameters1Click();
  void New1Click();
  void LastUsed1Click();
  void Wavelet1Click();
  void CreateSection1Click();
  void Display1Click();
  void Exit1Click();
  // SetDataPath window.
  void SetDataPathOKClick();
  // LITHOLOGIES window (opened from the model-creation window).
  void showLithologies();
  void LithologyCheckClick();
  void LithologyCloseClick();
  // SECTION PARAMETERS window.
  void SectionParametersShow();
  void ParametersCheckClick();
  void ParametersOKClick();
  // The FINISH window's "Yes": the DigitisingFile becomes the GeoModelFile;
  // false when it was refused.
  bool finishModel();

  // Model-creation window.
  void LithologiesNew1Click();
  void OpenBitmap1Click();
  void Calibrate1Click();
  void Measure1Click();
  void ExitCreation1Click();
  // Any mouse button pressed on the image.
  void ImageMouseDown(int x, int y);
  // CALIBRATION TABLE window.
  void CalibrationOKClick();
  // MEASURE window.
  void MeasureOKClick();
  void AsPreviousClick();
  void AbortClick();
  void NextCpClick();
  void ScrollSectionClick();
  void FinishClick();
  // FINISH, REVIEW LITHOLOGICAL SEQUENCE and HANDLING PINCH-OUTS windows.
  void FinishOKClick();
  void CarryOnClick();
  void ReviewClick();
  void PinchOutsCloseClick();

  void drawStartPicture();

  MainForm main;
  // No length limit in GEOCAST; the folder counts once OK accepted it.
  suite::DataPathWindow setDataPath{{"TSetDataPath", "SetDataPath", 325, 78, {8, 12, 309, 21},
                                     {125, 44, 75, 25}, "OKButton", "", {}, 0,
                                     suite::DataPathRule::FolderConfirmed, true}};
  ModelCreationForm modelCreation;
  CalibrationForm calibrationTable;
  MeasureForm measure;
  FinishForm finish;
  ReviewForm review;
  PinchOutsForm pinchOuts;
  LithologiesForm lithologies;
  ReportForm report;
  SectionParametersForm sectionParameters;
  suite::HelpWindows help;

  // Program-wide state; nothing survives a run.
  std::string dataFolder;
  bool modelCreated = false;
  bool modelOpened = false;
  bool parametersSet = false;
  bool waveletLoaded = false;
  bool lithologiesDefined = false;
  bool parametersChecked = false;
  // A model finished after another was opened: read back before synthesis,
  // so the CPs in memory never mix two models.
  bool digitisedPending = false;

  std::string geoModelName;
  LithologyTable lithologyTable;  // as the LITHOLOGIES window checked it
  GeoModel model;                 // as last read from a GeoModelFile
  SectionParameters parameters;
  std::optional<SectionWavelet> wavelet;
  // The calibration of the model-creation window (m per pixel); 0 until one
  // is made in the run.
  float xScale = 0, yScale = 0;
  // The screen the digitising image is sized from.
  int screenWidth = 1024;
  int screenHeight = 768;

  // Digitising: the flags and modes of the model-creation window.
  bool bitmapOpened = false;
  bool calibrated = false;
  bool calibrating = false, recalibrating = false, measuring = false;
  Calibration calibration;  // in force (xScale and yScale above follow it)
  int calibrationClicks = 0;
  suite::Point firstCalibrationClick, secondCalibrationClick;
  std::array<float, 4> boxValues{};  // leftX, leftY, rightX, rightY as OK last read them
  // The CP being measured.
  int cpNumber = 1;
  int fileCpNumber = 1;
  std::string currentSequence;
  int expectedCount = 0;
  std::vector<MetrePoint> clicks;
  std::vector<suite::Point> marks;  // crosses drawn since the last CP was written
  bool sequenceAccepted = false;
  bool abortRequested = false;
  std::optional<PreviousCp> previousCp;

 private:
  // Reads a GeoModelFile into the model; false (with the reason shown) when
  // it was refused. Files that cannot be read throw RunTimeError.
  bool loadModel(const std::string& path);
  // The GeoModelFile of the model named in this run.
  bool loadNamedModel();
  std::string modelFile(const std::string& ext) const { return dataFolder + geoModelName + ext; }
  // The four boxes as they stand (conversion errors thrown).
  SectionParameters parameterBoxes() const;

  void setUpDigitising();
  void calibrationStep(int x, int y);
  void measuringStep(int x, int y);
  void enterSequenceState();
  void depthsComplete();
  void setSequenceControls(bool enabled);
  std::string depthsPrompt() const;
  enum class CpWrite { Written, NotAccepted, Refused, ModelFull };
  CpWrite writeCp();

  suite::Shell& shell_;
};

}  // namespace geocast
