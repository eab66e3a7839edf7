/*
 * The GEOCAST application: sets up the controls of its forms, wires the menu items and buttons to
 * GeocastApp's handlers, and keeps the flags (modelCreated, modelOpened, digitisedPending,
 * parametersSet, waveletLoaded, parametersChecked) that decide which steps may run. A model either
 * comes from a .mod file through openModel, or is created: Check on the lithology form writes the
 * digitising header, and finishModel converts the digitising into a .mod and sets
 * digitisedPending. Parameters and Create Section read that .mod back before using it. Section
 * parameters are checked and written to the .par file, a wavelet is loaded, and Create Section
 * then builds the traces and writes the .sgy file with a progress bar. The model's files are all
 * named through modelFile with their extension.
 */
#include "geocast/geocast_app.h"

#include <algorithm>
#include <cmath>

#include "common/check_repair.h"
#include "common/convert.h"
#include "common/data_path.h"
#include "common/format.h"
#include "common/signal_file.h"
#include "geocast/start_picture.h"
#include "common/run_time_error.h"

namespace geocast {

std::string embeddedText(const std::string& name);

// The manual text and the quick-start text, in that order, for the help menu built in GeocastApp's
// constructor.
suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), embeddedText("quickstart.txt")}; }

namespace {

// Shared by several handlers: kNoModel guards every section step, and kTraceIntervalMessage and
// kPeakNoiseMessage are also used by CreateSection1Click's last checks.
const char* const kNoModel = "Please Create or Open a Geological Model first";
const char* const kTraceIntervalMessage = "Trace Interval should be between 10 and 200 m";
const char* const kSampleIntervalMessage = "Sample Interval should be 1, 2 or 4 ms";
const char* const kPeakNoiseMessage = "Noise amplitude should not be >0.3";
const char* const kCoherenceMessage = "% Noise trace-to-trace should not be >100";

// True when the text holds nothing but spaces and tabs; an empty box counts as blank too, so an
// untouched box is treated as not supplied.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

// The start picture is centred in a 580 by 490 window. The progress bar stays hidden until
// writeSection's start callback in CreateSection1Click shows it.
MainForm::MainForm() {
  Image1.name = "Image1";
  Image1.fill = false;
  Image1.width = kStartPictureWidth;
  Image1.height = kStartPictureHeight;
  // Centred in the window.
  Image1.bounds = {(580 - kStartPictureWidth) / 2, (490 - kStartPictureHeight) / 2,
                   kStartPictureWidth, kStartPictureHeight};
  ProgressBar1.name = "ProgressBar1";
  ProgressBar1.bounds = {39, 458, 502, 16};
  ProgressBar1.visible = false;
  window.controls = {&Image1, &ProgressBar1};
}

// Nine lithology rows, 32 px apart from y 92, so row 9 sits at y 348. The velocity boxes are named
// Edit2..Edit10 and the density boxes Edit11..Edit19, after Edit1, which holds the model name.
LithologiesForm::LithologiesForm() {
  window.fixedSize = true;
  place(Label1, "Label1", "MODEL NAME", {10, 12, 80, 16});
  place(Edit1, "Edit1", {100, 8, 90, 21});
  place(Label2, "Label2", "(8 characters)", {100, 32, 90, 16});
  const char* headTexts[6] = {"Lithology", "No.", "Velocity", "(m/s)", "Density", "(g/cc)"};
  const int headX[3] = {10, 90, 165};
  // The heads sit two to a column: i / 2 picks the column and i % 2 the line. For example, i = 3
  // ("(m/s)") lands at x 90, y 71, under "Velocity" at y 56.
  for (int i = 0; i < 6; ++i)
    place(heads[i], "Head" + std::to_string(i + 1), headTexts[i],
          {headX[i / 2], 56 + 15 * (i % 2), 70, 15});
  for (int k = 0; k < 9; ++k) {
    const int y = 92 + 32 * k;
    place(rowLabels[k], "Row" + std::to_string(k + 1), std::to_string(k + 1), {28, y + 3, 20, 16});
    place(velocity[k], "Edit" + std::to_string(k + 2), {80, y, 70, 21});
    place(density[k], "Edit" + std::to_string(k + 11), {165, y, 60, 21});
  }
  place(footnote[0], "Footnote1", "Densities left blank will be calculated", {10, 384, 225, 16});
  place(footnote[1], "Footnote2", "from Gardner's Law", {10, 400, 225, 16});
  place(CheckButton, "CheckButton", "Check", {30, 440, 75, 25});
  place(CloseButton, "CloseButton", "Close", {140, 440, 75, 25});
  window.controls = {&Label1, &Edit1, &Label2};
  for (auto& h : heads) window.controls.push_back(&h);
  for (auto& r : rowLabels) window.controls.push_back(&r);
  for (auto& e : velocity) window.controls.push_back(&e);
  for (auto& e : density) window.controls.push_back(&e);
  window.controls.push_back(&footnote[0]);
  window.controls.push_back(&footnote[1]);
  window.controls.push_back(&CheckButton);
  window.controls.push_back(&CloseButton);
}

ReportForm::ReportForm() {
  Memo1.name = "Memo1";
  // Courier New is fixed-pitch, so the columns of modelReport's lines stay aligned.
  Memo1.font = suite::Font{"Courier New", 17};
  Memo1.readOnly = false;  // the user may edit it; nothing reads it back
  window.controls = {&Memo1};
}

SectionParametersForm::SectionParametersForm() {
  window.fixedSize = true;
  place(Edit1, "Edit1", {150, 22, 60, 21}, "Trace Interval (m)");
  place(Label1, "Label1", "(10 to 200)", {216, 25, 70, 16});
  place(Edit2, "Edit2", {150, 66, 60, 21}, "Sample Interval (ms)");
  place(Label2, "Label2", "(1, 2 or 4)", {216, 69, 70, 16});
  place(GroupBox1, "GroupBox1", "NOISE SETTINGS", {300, 4, 320, 104});
  // Edit3 through Label6 belong to GroupBox1, so their bounds are measured inside the group box.
  place(Edit3, "Edit3", {190, 20, 60, 21}, "Peak Amplitude");
  place(Label3, "Label3", "(as Reflection Coefficient)", {10, 42, 175, 16});
  place(Label4, "Label4", "(<0.3)", {256, 23, 55, 16});
  place(Edit4, "Edit4", {190, 62, 60, 21}, "Coherence");
  place(Label5, "Label5", "(% carried trace-to-trace)", {10, 84, 175, 16});
  place(Label6, "Label6", "(<100)", {256, 65, 55, 16});
  GroupBox1.controls = {&Edit3, &Label3, &Label4, &Edit4, &Label5, &Label6};
  place(CheckButton, "CheckButton", "Check", {200, 120, 75, 25});
  place(OKButton, "OKButton", "OK", {355, 120, 75, 25});
  window.controls = {&Edit1, &Label1, &Edit2, &Label2, &GroupBox1, &CheckButton, &OKButton};
}

// Only setUpDigitising is called after the wiring; everything else here assigns callbacks and the
// menu tree. The lithology and report windows return to their designed size on every show.
GeocastApp::GeocastApp(suite::Shell& shell)
    : help(shell, suite::ProgramId::Geocast, helpTexts()), shell_(shell) {
  main.Image1.onPaint = [this] { drawStartPicture(); };
  main.window.menu = {
      suite::menuItem("Configure", nullptr, {suite::menuItem("Set Data Path", [this] { SetDataPath1Click(); })}),
      suite::menuItem("Geological model", nullptr,
           {suite::menuItem("Create", [this] { CreateModel1Click(); }),
            suite::menuItem("Open", [this] { OpenModel1Click(); })}),
      suite::menuItem("Seismic section", nullptr,
           {suite::menuItem("Parameters", [this] { Parameters1Click(); },
                 {suite::menuItem("New", [this] { New1Click(); }),
                  suite::menuItem("Last Used", [this] { LastUsed1Click(); })}),
            suite::menuItem("Wavelet", [this] { Wavelet1Click(); }),
            suite::menuItem("Create", [this] { CreateSection1Click(); }),
            suite::menuItem("Display", [this] { Display1Click(); })}),
      help.menu("Quick(ish) Start"),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  setDataPath.OKButton.onClick = [this] { SetDataPathOKClick(); };
  lithologies.CheckButton.onClick = [this] { LithologyCheckClick(); };
  lithologies.CloseButton.onClick = [this] { LithologyCloseClick(); };
  // These windows come back at their designed size each time they are shown.
  lithologies.window.onShow = [this] {
    lithologies.window.width = 245;
    lithologies.window.height = 495;
  };
  report.window.onShow = [this] {
    report.window.width = 600;
    report.window.height = 610;
  };
  sectionParameters.window.onShow = [this] { SectionParametersShow(); };
  sectionParameters.CheckButton.onClick = [this] { ParametersCheckClick(); };
  sectionParameters.OKButton.onClick = [this] { ParametersOKClick(); };
  setUpDigitising();
}

// quickStart() is listed as it is returned, without &, unlike manual() and about().
std::vector<suite::Window*> GeocastApp::windows() {
  return {&main.window,          &modelCreation.window, &setDataPath.window,
          &calibrationTable.window, &measure.window,     &finish.window,
          &lithologies.window,   &report.window,        &sectionParameters.window,
          &help.manual(),        &help.about(),         help.quickStart(),
          &review.window,        &pinchOuts.window};
}

void GeocastApp::drawStartPicture() { geocast::drawStartPicture(shell_.canvas(main.Image1)); }

void GeocastApp::SetDataPath1Click() { setDataPath.open(shell_, dataFolder); }

void GeocastApp::SetDataPathOKClick() { setDataPath.ok(shell_, dataFolder); }

void GeocastApp::CreateModel1Click() {
  if (suite::refuse(shell_, dataFolder.empty(), "Please set a data path via Configure")) return;
  shell_.show(modelCreation.window);
}

bool GeocastApp::loadModel(const std::string& path) {
  // The model in memory is replaced only by a model that can be used, so a
  // refused file leaves the one before it intact.
  ModelLoad load = readGeoModelFile(path);
  if (!load.report.show(shell_)) return false;
  // Only a model the report accepted gets here, so value is present. Its name becomes the current
  // model name, and digitisedPending is cleared because the model in memory now matches the file.
  model = std::move(*load.value);
  geoModelName = model.name;
  digitisedPending = false;
  return true;
}

bool GeocastApp::loadNamedModel() { return loadModel(modelFile(".mod")); }

void GeocastApp::OpenModel1Click() {
  if (suite::refuse(shell_, dataFolder.empty(), "Please set a data path via Configure")) return;
  std::optional<std::string> path = shell_.openDialog(
      {.title = "Open Geological Model", .initialDir = dataFolder, .defaultExt = "mod",
       .filter = "*.mod|*.mod"});
  if (!path) return;
  openModel(*path);
}

void GeocastApp::openCommandLineFile(const std::string& path) {
  // With no data folder set yet, the file's own folder is adopted. If that cannot be done, nothing
  // is opened. A folder already set is kept.
  if (dataFolder.empty() && !setDataPath.adoptFolderOf(shell_, path, dataFolder)) return;
  openModel(path);
}

void GeocastApp::openModel(const std::string& path) {
  if (!loadModel(path)) return;
  // An opened model is not a created one, so a later Last Used reads the .par file instead of
  // writing defaults.
  modelOpened = true;
  modelCreated = false;
  report.Memo1.lines = modelReport(model);
  shell_.show(report.window);
}

// A created model is read back when it has never been opened, or when a finish came after the last
// reading. A refused file stops here and leaves the flags unchanged.
void GeocastApp::Parameters1Click() {
  // A model just digitised is read back with its lithology numbers here.
  if (modelCreated && (!modelOpened || digitisedPending)) {
    if (!loadNamedModel()) return;
    modelOpened = true;
  }
  if (!modelCreated && !modelOpened) shell_.message(kNoModel);
}

void GeocastApp::New1Click() {
  if (suite::refuse(shell_, !modelCreated && !modelOpened, kNoModel)) return;
  shell_.show(sectionParameters.window);
}

// Every showing restores the default boxes and clears parametersChecked, so OK needs a fresh Check
// each time the window is opened.
void GeocastApp::SectionParametersShow() {
  SectionParametersForm& f = sectionParameters;
  f.window.width = 630;
  f.window.height = 155;
  f.Edit1.text = "20";
  f.Edit2.text = "2";
  f.Edit3.text = "0.015";
  f.Edit4.text = "70";
  parametersChecked = false;
}

SectionParameters GeocastApp::parameterBoxes() const {
  const SectionParametersForm& f = sectionParameters;
  SectionParameters p;
  p.traceInterval = suite::StrToInt(f.Edit1.text);
  p.sampleInterval = suite::StrToInt(f.Edit2.text);
  p.peakNoise = static_cast<float>(suite::StrToFloat(f.Edit3.text));
  p.coherence = static_cast<float>(suite::StrToFloat(f.Edit4.text));
  return p;
}

// Each round reads the boxes anew. A failing box is set back to its default value, and the last
// round's values become the checked parameters.
void GeocastApp::ParametersCheckClick() {
  SectionParametersForm& f = sectionParameters;
  // A failing value is put back to its default, which the next round reads.
  std::optional<SectionParameters> checked =
      suite::checkAndRepair(shell_, "Section Parameters OK", [&](suite::CheckRound& r) {
        const SectionParameters p = parameterBoxes();
        if (p.traceInterval < 10 || p.traceInterval > 200)
          r.repair(f.Edit1, kTraceIntervalMessage, "20");
        // An interval of 0 or less would divide by zero in the synthesis.
        if (p.sampleInterval == 3 || p.sampleInterval > 4 || p.sampleInterval < 1)
          r.repair(f.Edit2, kSampleIntervalMessage, "2");
        // Written as a negated comparison, so a value that is not a number also fails, which a
        // plain > 0.3 test would let through.
        if (!(p.peakNoise <= 0.3f))
          r.repair(f.Edit3, kPeakNoiseMessage, "0.02");
        else if (p.peakNoise < 0)
          r.repair(f.Edit3, "Noise amplitude should not be negative", "0.02");
        if (p.coherence > 100)
          r.repair(f.Edit4, kCoherenceMessage, "70");
        else if (p.coherence < 0)
          r.repair(f.Edit4, "% Noise trace-to-trace should not be negative", "70");
        return p;
      });
  if (!checked) return;
  // Stored only when the round succeeds; a cancelled or failed check leaves the earlier parameters
  // and flags as they were.
  parameters = *checked;
  parametersSet = true;
  parametersChecked = true;
}

void GeocastApp::ParametersOKClick() {
  if (suite::refuse(shell_, !parametersChecked, "Please check the parameters first")) return;
  // The boxes are read again here, so an edit made after Check is written unchecked.
  // CreateSection1Click guards against the values that cannot make a section.
  parameters = parameterBoxes();
  writeParameterFile(modelFile(".par"), geoModelName, parameters, CoherenceForm::Window);
  shell_.hide(sectionParameters.window);
}

void GeocastApp::LastUsed1Click() {
  // A model just created has no .par file yet. The defaults are 20 m trace interval, 2 ms sample
  // interval, 0.02 noise and 70 % coherence. Clearing modelCreated makes a later Last Used read
  // this file, provided the model has been opened.
  if (modelCreated) {
    shell_.message("No parameter file available for this model: defaults applied");
    parameters = SectionParameters{20, 2, 0.02f, 70};
    writeParameterFile(modelFile(".par"), geoModelName, parameters, CoherenceForm::LastUsed);
    shell_.message("Parameters file created OK");
    parametersSet = true;
    modelCreated = false;
    return;
  }
  if (suite::refuse(shell_, !modelOpened, kNoModel)) return;
  std::string name = geoModelName;
  try {
    readParameterFile(modelFile(".par"), name, parameters);
  } catch (const suite::RunTimeError&) {
    if (usableModelName(name)) geoModelName = name;
    shell_.message("No parameters file exists; use New");
    return;
  }
  // The file's first line names the model from now on, unless it cannot
  // name a file.
  if (usableModelName(name)) geoModelName = name;
  shell_.message("Parameters file read OK");
  parametersSet = true;
}

void GeocastApp::Wavelet1Click() {
  if (suite::refuse(shell_, !modelCreated && !modelOpened, kNoModel)) return;
  std::optional<std::string> path = shell_.openDialog(
      {.title = "Open Wavelet", .initialDir = dataFolder, .defaultExt = "sig",
       .filter = "*.sig|*.sig"});
  if (!path) return;
  // The rules for GEOCAST wavelets decide what is refused; a refused file is only reported.
  suite::Loaded<suite::Wavelet> r = suite::loadWavelet(*path, suite::geocastWaveletRules());
  // A refused file leaves the wavelet loaded before in force, name included.
  if (!r.report.show(shell_)) return;
  wavelet = SectionWavelet{std::move(r.value->samples), r.value->firstSample, *path};
  waveletLoaded = true;
}

// Steps, in order: check the prerequisites, read back a pending or unread model, reject unusable
// parameters, count the traces, build the traces from a copy with coincident interfaces separated,
// write the .tmp listing, then write the .sgy while moving the progress bar.
void GeocastApp::CreateSection1Click() {
  if (suite::refuse(shell_, !(modelCreated || modelOpened) || !parametersSet || !waveletLoaded,
                    "EITHER Model not created/opened OR parameters not set OR wavelet not loaded."))
    return;
  // A model finished since the last reading, or never read, is read now.
  if (digitisedPending || model.cps.empty()) {
    if (!loadNamedModel()) return;
    modelOpened = true;
  }
  // OK takes the boxes unchecked; values that cannot make a section stop here.
  if (suite::refuse(shell_, parameters.traceInterval < 1, kTraceIntervalMessage)) return;
  if (suite::refuse(shell_, parameters.sampleInterval < 1, kSampleIntervalMessage)) return;
  if (!std::isfinite(parameters.peakNoise) || !std::isfinite(parameters.coherence)) {
    shell_.message(kPeakNoiseMessage);
    return;
  }

  // The trace total is announced before the MaxTraces test, so the user sees the count even when
  // it is refused.
  const std::vector<int> counts = segmentTraceCounts(model, parameters.traceInterval);
  const int total = totalTraces(counts);
  shell_.message("Total number of traces = " + std::to_string(total));
  if (total > MaxTraces) {
    shell_.message("A section can have at most " + std::to_string(MaxTraces) +
                   " traces: please use a larger trace interval");
    return;
  }
  // The model in memory is left unseparated; only the copy feeds the traces and the .tmp listing.
  GeoModel separated = model;
  separateCoincidentInterfaces(separated, yScale);
  const std::vector<ModelTrace> traces = buildModelTraces(separated, counts);
  writeModelListing(modelFile(".tmp"), separated, traces);

  suite::ProgressBar& bar = main.ProgressBar1;
  bar.min = 0;
  bar.max = static_cast<int>(traces.size());
  bar.position = 0;
  // The destructor hides the bar on every exit from this method, including a throw out of
  // writeSection.
  struct HideProgress {
    suite::ProgressBar& bar;
    suite::Shell& shell;
    ~HideProgress() {
      bar.visible = false;
      shell.update();
    }
  } hideProgress{bar, shell_};
  // The screen is redrawn about 100 times in all. For 450 traces, step is 4, so redraws happen at
  // 0, 4, 8, ... and at 450. Below 200 traces, step is 1.
  const int step = std::max(1, bar.max / 100);
  writeSection(
      modelFile(".sgy"), geoModelName, model.sectionLength, traces, parameters, *wavelet,
      [&] {
        shell_.message("Click OK to write SEG-Y file......may take a few seconds");
        bar.visible = true;
        shell_.update();
      },
      [&](int t) {
        bar.position = t;
        if (t % step == 0 || t == bar.max) shell_.update();
      });
  shell_.message("FINISHED: the section is saved in " + dataFolder + geoModelName + ".SGY");
}

void GeocastApp::showLithologies() { shell_.show(lithologies.window); }

// Every test runs and shows its own message before the single refusal, so the user sees every
// fault at once. The model name is truncated to 8 characters and taken before the tests, so a
// failed Check still renames the model.
void GeocastApp::LithologyCheckClick() {
  LithologiesForm& f = lithologies;
  if (f.Edit1.text.size() > 8) f.Edit1.text = f.Edit1.text.substr(0, 8);
  geoModelName = f.Edit1.text;
  std::array<std::string, 10> vel;  // rows 1..9
  for (int k = 1; k <= 9; ++k) vel[k] = f.velocity[k - 1].text.substr(0, 10);
  auto has = [&](int k) { return !blank(vel[k]); };

  bool failed = false;
  auto fail = [&](const char* text) {
    shell_.message(text);
    failed = true;
  };
  // Paired with the gap test, this requires row 2 to hold a velocity, since row 3 without row 2 is
  // a gap.
  if (!has(2) && !has(3)) fail("Please supply at least one other lithology");
  for (int k = 2; k <= 9; ++k)
    if (has(k) && !has(k - 1)) fail("There is a gap in the order of lithologies");
  for (int k = 1; k <= 9; ++k)
    if (has(k) && suite::StrToInt(vel[k]) < 1000) fail("No velocity less than 1000 m/s can be accepted");
  for (int k = 1; k <= 9; ++k)
    if (has(k) && suite::StrToInt(vel[k]) > 10000)
      fail("No velocity greater than 10000 m/s can be accepted");
  if (blank(f.Edit1.text)) fail("Please supply a model name");
  // The name is the stem of the model's files in the DataFolder.
  else if (!usableModelName(f.Edit1.text)) fail("Please supply a model name without / or \\");
  // The count is the number of rows before the first blank one. Rows 1 to 3 filled and row 4 blank
  // give 3; all nine rows filled leave 9.
  int count = 9;
  for (int k = 1; k <= 9; ++k)
    if (!has(k)) {
      count = k - 1;
      break;
    }
  if (suite::refuse(shell_, failed, "Please edit data and click Check again")) return;
  lithologyTable.count = count;
  for (int k = 1; k <= 9; ++k)
    if (has(k)) lithologyTable.velocity[k] = static_cast<float>(suite::StrToFloat(vel[k]));
  // A density the user typed is stored even in a row beyond the count; the table's rule is that
  // such rows are never used.
  for (int k = 1; k <= 9; ++k) {
    suite::EditBox& box = f.density[k - 1];
    if (!blank(box.text)) {
      lithologyTable.density[k] = static_cast<float>(suite::StrToFloat(box.text));
    } else if (has(k) && lithologyTable.velocity[k] > 0) {
      // Only rows that hold a velocity now: a velocity left from an earlier
      // check of a cleared row never enters the model.
      lithologyTable.density[k] = gardnerDensity(lithologyTable.velocity[k]);
      // The computed density is shown to 3 decimals, so 2000 m/s shows 2.073.
      box.text = suite::fixed(lithologyTable.density[k], 3);
    }
  }
  // The digitising file is started anew with this table, so digitising that follows a Check always
  // starts from the checked lithologies.
  writeDigitisingHeader(modelFile(".txt"), geoModelName, lithologyTable);
  lithologiesDefined = true;
  shell_.message("Data are OK");
}

void GeocastApp::LithologyCloseClick() {
  // Closing does not test lithologiesDefined; the message appears whether or not a Check
  // succeeded.
  shell_.message("Lithological data complete: go on to Section");
  shell_.hide(lithologies.window);
}

bool GeocastApp::finishModel() {
  // The calibration's scales set the tolerances within which neighbouring CPs share depths. A
  // non-empty refusal means no model was written.
  FinishResult r = convertDigitisingFile(modelFile(".txt"), dataFolder, xScale, yScale);
  if (suite::refuse(shell_, !r.refusal.empty(), r.refusal)) return false;
  shell_.message("Geological Model data saved in " + r.modelPath);
  modelCreated = true;
  // Marks the new .mod as not yet read, so Parameters and Create Section load it before use.
  digitisedPending = true;
  return true;
}

void GeocastApp::Display1Click() {
  shell_.message("Please use PLOTWIN to display the synthetic section");
}

void GeocastApp::Exit1Click() { shell_.quit(); }

}  // namespace geocast
