/*
 * Connects LOGTIE's windows to one shared program state. The menu handlers load a sonic+density
 * log and a wavelet, check the plot parameters, compute the seismogram once, then draw it and
 * write the output files. The flags logLoaded, waveletLoaded, parametersConfirmed,
 * seismogramComputed and plotDrawn control which steps may run, and Draw needs the first three. A
 * plot is erased by drawing it again in white from the current state. So erasePlot must run before
 * the log, settings or scroll offset change, or the white pass would miss the old pixels.
 */
#include "logtie/logtie_app.h"

#include <algorithm>
#include <cmath>

#include "common/check_repair.h"
#include "common/convert.h"
#include "common/data_path.h"
#include "common/title_page.h"
#include "logtie/title_picture.h"

namespace logtie {

std::string embeddedText(const std::string& name);

// Only the manual is given; the second help text is left empty.
suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), ""}; }

namespace {

// The most characters the data path box accepts, passed on as the design's limit.
constexpr int kDataPathLimit = 80;
// Clicks far below the log add nothing to see; the bound keeps the times
// of the display in range however often the user clicks.
constexpr int kMostScroll = 1000000;

}  // namespace

suite::DataPathDesign configureDesign() {
  suite::DataPathDesign d;
  d.className = "TConfigure";
  d.caption = "CONFIGURE";
  d.width = 282;
  d.height = 104;
  d.label = "Set Data Path";
  d.labelBounds = {12, 8, 200, 16};
  d.edit = {12, 28, 258, 21};
  d.button = {104, 62, 75, 25};
  d.buttonName = "OKButton";
  d.limit = kDataPathLimit;
  // With FolderConfirmed, the path counts as set only after OK accepts a folder.
  d.rule = suite::DataPathRule::FolderConfirmed;
  return d;
}

// These texts only fill the boxes. They become settings when OK accepts them, and Draw is refused
// until that has happened once.
ParametersForm::ParametersForm() {
  window.fixedSize = true;
  // The defaults, once, at program start.
  place(Edit1, "Edit1", {164, 16, 72, 23}, "Time Scale (cm/s) (Printer)", "10");
  place(Edit2, "Edit2", {164, 52, 72, 23}, "Trace Amplitude", "3");
  place(Edit3, "Edit3", {164, 88, 72, 23}, "Trace Interval", "20");
  place(Edit4, "Edit4", {164, 124, 72, 23}, "No. of Traces", "3");
  place(RadioGroup1, "RadioGroup1", "Seismogram Colour", {"Black", "Red"}, {16, 164, 220, 90});
  place(OKButton, "OKButton", "OK", {88, 276, 75, 28});
  window.controls = {&Edit1, &Edit2, &Edit3, &Edit4, &RadioGroup1, &OKButton};
}

// Eight blank lines are made in advance. Draw1Click copies at most this many lines of its report,
// so any further lines are not shown.
FilesSavedForm::FilesSavedForm() {
  ListBox1.name = "ListBox1";
  ListBox1.font = suite::Font{"Courier New", 13};
  ListBox1.items.assign(8, "");
  ListBox1.bounds = {8, 8, 547, 124};
  place(CloseButton, "CloseButton", "Close", {244, 138, 75, 25});
  window.controls = {&ListBox1, &CloseButton};
}

// The title screen paints the title picture and gets a callback that sets scrollOffset back to 0.
LogtieApp::LogtieApp(suite::Shell& shell, Build build)
    : titleScreen(shell, main, [](suite::Canvas& c, int, int) { drawTitlePicture(c); },
                  [this] { scrollOffset = 0; }),
      help(shell, suite::ProgramId::Logtie, helpTexts()),
      shell_(shell) {
  // The size is replaced before layOut, so the layout is built for the designed client area.
  if (build == Build::DesignSize) {
    main.window.width = kDesignClientWidth;
    main.window.height = kDesignClientHeight;
  }
  main.layOut(main.window.width, main.window.height);
  main.Screen.onPaint = [this] { FormPaint(); };
  main.Screen.onMouseDown = [this](int x, int y, suite::MouseButton) { FormMouseDown(x, y); };

  main.window.menu = {
      suite::menuItem("Configure", [this] { Configure1Click(); }),
      suite::menuItem(
          "File", nullptr,
          {suite::menuItem("Open", nullptr,
                           {suite::menuItem("Sonic+Density", [this] { SonicDensity1Click(); }),
                            suite::menuItem("Wavelet", [this] { Wavelet1Click(); })})}),
      suite::menuItem("Parameters", [this] { Parameters1Click(); }),
      suite::menuItem("Draw", [this] { Draw1Click(); }),
      suite::menuItem("Print Screen", nullptr,
                      {suite::menuItem("Setup", [this] { PrintSetup1Click(); }),
                       suite::menuItem("Print", [this] { Print1Click(); })}),
      help.menu(),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Until "Continue" only the help can be read.
  for (suite::MenuItem& m : main.window.menu) m.enabled = m.caption == "Help";

  configure.OKButton.onClick = [this] { ConfigureOKClick(); };
  parameters.OKButton.onClick = [this] { ParametersOKClick(); };
  filesSaved.CloseButton.onClick = [this] { FilesSavedCloseClick(); };
  // No log is loaded yet, so an interval of 0 makes timeStep equal to timeScale.
  deriveDrawingValues(settings, 0);
}

std::vector<suite::Window*> LogtieApp::windows() {
  return {&main.window,  &parameters.window, &configure.window,
          &help.about(), &help.manual(),     &filesSaved.window};
}

void LogtieApp::ContinueClick() {
  titleScreen.leave();
}

void LogtieApp::Configure1Click() { configure.open(shell_, dataFolder); }

void LogtieApp::ConfigureOKClick() { configure.ok(shell_, dataFolder); }

// The filter pairs a description with a pattern, for example "*.sdt|*.sdt|All files|*.*". An empty
// result means nothing was chosen.
std::optional<std::string> LogtieApp::askOpen(const std::string& ext) {
  return shell_.openDialog(
      {.initialDir = dataFolder, .defaultExt = ext,
       .filter = "*." + ext + "|*." + ext + "|All files|*.*"});
}

// The plot is erased and the seismogram marked stale before the dialog opens, so even a cancelled
// open takes the drawing off.
void LogtieApp::SonicDensity1Click() {
  if (suite::refuse(shell_, !configure.isSet(),
                    "Please set Data Path via Configure on the menu"))
    return;
  erasePlot();
  seismogramComputed = false;
  const std::optional<std::string> path = askOpen("sdt");
  if (!path) return;  // the log loaded before stays
  openLog(*path);
}

// Leaves the title screen first. If the file's folder cannot be adopted as the data path, nothing
// is erased or loaded.
void LogtieApp::openCommandLineFile(const std::string& path) {
  if (titleScreen.showing()) ContinueClick();
  if (!configure.adoptFolderOf(shell_, path, dataFolder)) return;
  erasePlot();
  seismogramComputed = false;
  openLog(path);
}

void LogtieApp::openLog(const std::string& path) {
  // Read into a new log: a refused or unreadable file leaves the previous
  // one loaded and usable.
  suite::Loaded<WellLog> load = loadLog(path);
  // A false result from show stops here, before log or logLoaded is changed.
  if (!load.report.show(shell_)) return;
  log = std::move(*load.value);
  logLoaded = true;
  main.window.caption += "[" + path + "]";
  // A wavelet of the previous log's interval does not fit this one.
  if (waveletLoaded && wavelet.intervalMs != log.twtInterval()) {
    waveletLoaded = false;
    shell_.message("Wavelet's sample interval differs from RC series: please load another wavelet");
  }
  // This must come before deriveDrawingValues, so that timeStep is derived from the time scale as
  // raised.
  keepTimeStepVisible();
  deriveDrawingValues(settings, log.owtInterval);
}

// Erasing and marking the seismogram stale come before the log check, so a refused request still
// removes the drawing.
void LogtieApp::Wavelet1Click() {
  erasePlot();
  seismogramComputed = false;
  if (suite::refuse(shell_, !logLoaded, "Please open a Sonic+Density file first")) return;
  const std::optional<std::string> path = askOpen("sig");
  if (!path) return;  // the wavelet loaded before stays
  suite::Loaded<suite::Wavelet> w =
      suite::loadWavelet(*path, suite::logtieWaveletRules(log.twtInterval()));
  if (!w.report.show(shell_)) return;
  wavelet = std::move(*w.value);
  waveletLoaded = true;
  // Only the first 80 characters of the path go into the caption.
  main.window.caption += "[" + path->substr(0, 80) + "]";
}

void LogtieApp::Parameters1Click() {
  erasePlot();
  shell_.show(parameters.window);
}

// Worked example: with a one-way interval of 2 and timeScale 3, timeStepFor gives 3 / 5 = 0. The
// scale is raised to 5, which gives a step of 1. Edit1 is updated as well, so the parameters box
// shows the new value.
void LogtieApp::keepTimeStepVisible() {
  const int owt = logLoaded ? log.owtInterval : 0;
  if (timeStepFor(settings.timeScale, owt) >= 1) return;
  settings.timeScale = smallestTimeScale(owt);
  parameters.Edit1.text = std::to_string(settings.timeScale);
  shell_.message(timeScaleRaised(settings.timeScale));
}

std::string LogtieApp::timeScaleRaised(int scale) {
  return "Time scale raised to min. = " + std::to_string(scale) + " cm/s";
}

// The time scale is checked against 40 first, and only otherwise against the log's minimum. For
// example, with a one-way interval of 1, a scale of 8 gives a step of 0 and is repaired to 10.
void LogtieApp::ParametersOKClick() {
  // Each round converts every box before anything is applied, so a value
  // that is not a number leaves the settings in force as they were.
  ParametersForm& f = parameters;
  const int owt = logLoaded ? log.owtInterval : 0;
  std::optional<PlotSettings> checked =
      suite::checkAndRepair(shell_, "", [&](suite::CheckRound& r) {
        PlotSettings s;
        s.timeScale = suite::StrToInt(f.Edit1.text);
        s.amplitude = suite::StrToFloat(f.Edit2.text);
        s.traceInterval = suite::StrToFloat(f.Edit3.text);
        s.traceCount = suite::StrToInt(f.Edit4.text);
        // Red is chosen when the second item, index 1, is selected.
        s.red = f.RadioGroup1.itemIndex == 1;
        if (s.timeScale > 40)
          r.repair(f.Edit1, "Time scale restricted to max. = 40 cm/s", "40");
        else if (timeStepFor(s.timeScale, owt) < 1)
          r.repair(f.Edit1, timeScaleRaised(smallestTimeScale(owt)),
                   std::to_string(smallestTimeScale(owt)));
        // The value is compared after rounding to the nearest integer, so 6.4 passes and 6.6 is
        // repaired to 6.
        if (std::nearbyint(s.amplitude) > 6)
          r.repair(f.Edit2, "Amplitude restricted to max. = 6", "6");
        if (std::nearbyint(s.traceInterval) > 40)
          r.repair(f.Edit3, "Trace interval restricted to max. = 40", "40");
        if (s.traceCount > 6) r.repair(f.Edit4, "No. of Traces restricted to max. = 6", "6");
        return s;
      });
  if (!checked) return;
  // New settings would not erase the old drawing: take it off first.
  erasePlot();
  settings = *checked;
  deriveDrawingValues(settings, owt);
  parametersConfirmed = true;
  shell_.hide(parameters.window);
}

// The seismogram is recomputed only after a log or wavelet open, or the Wavelet menu, has cleared
// seismogramComputed. Changing only the parameters redraws the same seismogram.
void LogtieApp::Draw1Click() {
  if (suite::refuse(shell_, !logLoaded || !waveletLoaded || !parametersConfirmed,
                    "Check: Logs and Wavelet loaded OK?  Parameters checked?"))
    return;
  if (!seismogramComputed) {
    seismogram = computeSeismogram(log.rc, wavelet.samples, wavelet.firstSample);
    seismogramComputed = true;
    if (seismogram.flat)
      shell_.message("The log has no change of impedance: the seismogram is flat");
  }
  erasePlot();
  // Each Draw starts again at the log's first sample.
  displayTop = log.startTwt;
  scrollOffset = 0;
  if (!scrollHintShown) {
    shell_.message("To scroll the display, click above/below the top line");
    scrollHintShown = true;
  }
  drawPlotNow();

  // The output files are written again on every Draw, before the report lines are copied into the
  // list.
  writeOutputFiles(dataFolder, log, seismogram, wavelet.intervalMs, wavelet.firstSample);
  std::vector<std::string> lines = filesSavedLines(dataFolder, log.wellTitle);
  for (std::size_t i = 0; i < lines.size() && i < filesSaved.ListBox1.items.size(); ++i)
    filesSaved.ListBox1.items[i] = lines[i];
  shell_.show(filesSaved.window);
}

// The x position is ignored. For example, with timeStep 2, a click 100 pixels below kTopLine moves
// 50 samples on, and a click above it moves back, never below 0. displayTop then follows at
// twtInterval milliseconds per sample.
void LogtieApp::FormMouseDown(int, int y) {
  if (!parametersConfirmed || !plotDrawn) return;
  erasePlot();
  scrollOffset = std::min(scrolledOffset(scrollOffset, y, settings.timeStep), kMostScroll);
  displayTop = log.startTwt + scrollOffset * log.twtInterval();
  drawPlotNow();
}

// Repaints only while a plot is on screen, from the same state it was drawn with.
void LogtieApp::FormPaint() {
  if (plotDrawn) drawPlot(shell_.canvas(main.Screen), plotInput());
}

// Built from the current state every time. erasePlot relies on that state still matching what was
// drawn.
PlotInput LogtieApp::plotInput() const {
  return PlotInput{log, seismogram.samples, seismogram.nss, settings, scrollOffset, displayTop};
}

// Redraws everything with white pens and does nothing when no plot is shown.
void LogtieApp::erasePlot() {
  if (!plotDrawn) return;
  drawPlot(shell_.canvas(main.Screen), plotInput(), true);
  plotDrawn = false;
}

void LogtieApp::drawPlotNow() {
  drawPlot(shell_.canvas(main.Screen), plotInput());
  plotDrawn = true;
}

void LogtieApp::PrintSetup1Click() {
  shell_.message("For exact time scaling use portrait mode");
  shell_.printerSetup();
  // The flag is set once the setup dialog has been shown, whatever was chosen in it.
  printerSetUp = true;
}

void LogtieApp::Print1Click() {
  if (suite::refuse(shell_, !printerSetUp, "Please check printer setup first")) return;
  if (suite::refuse(shell_, !plotDrawn, "Please draw screen picture first")) return;
  std::unique_ptr<suite::PrintJob> job = shell_.beginPrint("LOGTIE");
  // A null job means printing did not start, so nothing is drawn.
  if (!job) return;
  printPlot(*job, plotInput());
  job->end();
}

void LogtieApp::FilesSavedCloseClick() { shell_.hide(filesSaved.window); }

void LogtieApp::Exit1Click() { shell_.quit(); }

}  // namespace logtie
