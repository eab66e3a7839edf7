/*
 * Builds RAYFAN's windows, wires their controls and menu to the RayfanApp handlers, and runs each
 * command from the title screen to a drawn CMP gather. Shared state gates the commands: Wavelet
 * needs a model, Parameters needs a model and a wavelet, OK needs a passed Check, and Display
 * needs parametersOpened plus both files. Display takes its events from one of two places. With
 * multiples it reads the M.sig series written when the model was loaded. Without them it reloads
 * the model and ray-traces the primaries. It then writes the gather files, reads the .cmp back and
 * draws it, and the next command erases that drawing by drawing it again in white.
 */
#include "rayfan/rayfan_app.h"

#include <cerrno>
#include <cstdlib>

#include "common/check_repair.h"
#include "common/convert.h"
#include "common/title_page.h"
#include "common/data_path.h"
#include "common/file_stem.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/signal_file.h"
#include "common/run_time_error.h"
#include "rayfan/gather_drawing.h"
#include "rayfan/multiples.h"
#include "rayfan/primaries.h"

namespace rayfan {

MainWindow::MainWindow() {
  Image1.name = "Image1";
  Image1.bounds = {44, 4, 525, 455};
  Image1.width = 525;
  Image1.height = 455;
  Button1.name = "Button1";  // "Continue", set up by the title screen
  Button1.bounds = {269, 468, 75, 25};
  ProgressBar1.name = "ProgressBar1";
  ProgressBar1.bounds = {50, 8, 420, 14};
  ProgressBar1.visible = false;
  Image2.name = "Image2";
  Image2.width = 760;
  Image2.height = 690;
  // The progress bar comes last so that it lies above the gather picture.
  window.controls = {&Image1, &Button1, &Image2, &ProgressBar1};
}

ParametersWindow::ParametersWindow() {
  // Labels sit left of their boxes; the title gets the full width.
  place(Edit1, "Edit1", {222, 10, 86, 24}, "Number of traces (max. 41)");
  place(Edit2, "Edit2", {222, 40, 86, 24}, "Geophone Interval (10 - 400 m)");
  place(Edit3, "Edit3", {48, 70, 260, 24}, "Title");
  place(Edit4, "Edit4", {222, 100, 86, 24}, "Noise (% of average RC: 5 - 400)");
  place(Edit5, "Edit5", {222, 130, 86, 24}, "Intra-layer Bounces (max. 5)");
  place(Edit6, "Edit6", {100, 62, 50, 24}, "Number muted");
  place(RadioGroup1, "RadioGroup1", "MULTIPLES", {"Off", "On"}, {10, 166, 130, 112});
  RadioGroup1.columns = 1;
  place(Panel1, "Panel1", "NEAR TRACE MUTE", {150, 166, 160, 112});
  place(RadioButton1, "RadioButton1", "No", {12, 26, 56, 24});
  RadioButton1.checked = true;
  place(RadioButton2, "RadioButton2", "Yes", {80, 26, 56, 24});
  place(Label1, "Label1", "(max. 15)", {100, 88, 56, 20});
  Panel1.controls = {&RadioButton1, &RadioButton2, &Edit6, &Label1};
  place(Button1, "Button1", "Check", {60, 300, 86, 30});
  place(Button2, "Button2", "OK", {174, 300, 86, 30});
  window.controls = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &RadioGroup1, &Panel1, &Button1,
                     &Button2};
}

ListingWindow::ListingWindow(const std::string& className, const std::string& caption, int w,
                             int h)
    : window(className, caption, w, h) {
  Memo1.name = "Memo1";
  Memo1.font = suite::Font{"Courier New", 13};
  window.controls = {&Memo1};
  // Every showing brings the listing back to its size.
  window.onShow = [this, w, h] {
    window.width = w;
    window.height = h;
  };
}

RayfanApp::RayfanApp(suite::Shell& shell, const suite::HelpTexts& texts)
    : help(shell, suite::ProgramId::Rayfan, texts),
      titleScreen(shell, main.window, main.Image1, main.Button1, main.Image2, drawTitlePicture),
      shell_(shell) {
  // The menu comes back with every item but Help disabled.
  main.window.menu = buildMenu();
  // A repaint draws the gather again only while one is on screen.
  main.Image2.onPaint = [this] { FormPaint(); };

  parameters.window.onShow = [this] { ParametersShow(); };
  parameters.Button1.onClick = [this] { CheckButtonClick(); };
  parameters.Button2.onClick = [this] { OKButtonClick(); };
  // The two buttons of the panel exclude each other.
  parameters.RadioButton1.onClick = [this] { parameters.RadioButton2.checked = false; };
  parameters.RadioButton2.onClick = [this] { parameters.RadioButton1.checked = false; };

  dataPath.OKButton.onClick = [this] { dataPath.ok(shell_, dataFolder); };

  // The multiples listing holds just "END" until a Display with multiples fills it.
  multiplesListing.Memo1.lines = {"END"};
  titleScreen.paint();
}

std::vector<suite::Window*> RayfanApp::windows() {
  std::vector<suite::Window*> w = {&main.window, &parameters.window, &dataPath.window,
                                   &help.manual(), &help.about(), &multiplesListing.window};
  // The Quick Start window joins the list only when the help set has one.
  if (help.quickStart()) w.push_back(help.quickStart());
  w.push_back(&primariesListing.window);
  return w;
}

std::vector<suite::MenuItem> RayfanApp::buildMenu() {
  using suite::MenuItem;
  MenuItem configure = suite::submenu("Configure", {});
  configure.items = {suite::menuItem("Data Path", [this] { DataPath1Click(); })};
  MenuItem open = suite::submenu("Open", {});
  open.items = {suite::menuItem("Earth Model", [this] { EarthModel1Click(); }),
                suite::menuItem("Wavelet", [this] { Wavelet1Click(); })};
  MenuItem file = suite::submenu("File", {});
  file.items = {open};
  MenuItem helpMenu = help.menu();
  std::vector<MenuItem> menu = {configure,
                                file,
                                suite::menuItem("Parameters", [this] { Parameters1Click(); }),
                                suite::menuItem("Display", [this] { Display1Click(); }),
                                suite::menuItem("Print", [this] { Print1Click(); }),
                                helpMenu,
                                suite::menuItem("Exit", [this] { Exit1Click(); })};
  // Until "Continue" only Help works.
  for (MenuItem& m : menu) m.enabled = m.caption == "Help";
  return menu;
}

void RayfanApp::ContinueClick() { titleScreen.leave(); }

void RayfanApp::DataPath1Click() { dataPath.open(shell_, dataFolder); }

// Erasing draws the same shownGather again in white. It must therefore run before shownGather is
// replaced, and it does nothing when no gather is showing.
void RayfanApp::eraseGather() {
  if (!gatherOnScreen) return;
  drawShownGather(suite::colors::White);
  gatherOnScreen = false;
}

void RayfanApp::drawShownGather(suite::Color colour) {
  drawGather(shell_.canvas(main.Image2), shownGather, gatherPath, colour);
}

void RayfanApp::FormPaint() {
  if (gatherOnScreen) drawShownGather(suite::colors::Black);
}

bool RayfanApp::loadModel(const std::string& path, bool multiples) {
  eraseGather();
  // The new model replaces the old one only when it is accepted and its RC
  // files are written, so a refused file or a failed write leaves the
  // previous model usable with its own files.
  ModelLoad load = readEarthModelFile(path);
  if (!load.report.show(shell_)) return false;
  // Both RC files are named from dataFolder plus the model file's stem, with ".sig" and "M.sig"
  // appended.
  const std::string stem = dataFolder + suite::FileStem(path);
  writeRcFile(stem + ".sig", *load.value);
  // The multiples series is computed from the .sig file written on the line before, so the two
  // writes must stay in this order.
  if (multiples) computeMultipleRcSeries(stem + ".sig", stem + "M.sig");
  model = std::move(*load.value);
  modelPath = path;
  modelName = suite::FileStem(path);
  if (multiples) multipleRcPath = stem + "M.sig";
  // The listing uses the title last put in force by Check, so a reload after a Check shows the new
  // title.
  primariesListing.Memo1.lines = modelReport(*model, modelPath, inForce.title);
  shell_.show(primariesListing.window);
  return true;
}

std::optional<std::string> RayfanApp::askOpen(const std::string& title, const std::string& ext) {
  // The filter gives description|pattern pairs: files of this extension first, then all files.
  return shell_.openDialog(
      {.title = title, .initialDir = dataFolder, .defaultExt = ext,
       .filter = "*." + ext + "|*." + ext + "|All Files|*.*"});
}

void RayfanApp::EarthModel1Click() {
  // refuse shows the message and returns true when its condition holds, so the command stops
  // there.
  if (suite::refuse(shell_, !dataPath.isSet(),
                    "Please set Data Path via Configure on the main menu"))
    return;
  std::optional<std::string> path = askOpen("Open Earth Model", "mod");
  if (!path) return;
  // Models opened from the menu always get their multiples RC file too, so Display can use
  // multiples later without reloading.
  loadModel(*path, true);
}

void RayfanApp::openCommandLineFile(const std::string& path) {
  // The title screen is left first, which is the same step the Continue button takes.
  if (titleScreen.showing()) ContinueClick();
  // Nothing is loaded when the file's folder cannot be taken as the data folder.
  if (!dataPath.adoptFolderOf(shell_, path, dataFolder)) return;
  loadModel(path, true);
}

void RayfanApp::Wavelet1Click() {
  if (suite::refuse(shell_, !model, "Please open earth model first")) return;
  std::optional<std::string> path = askOpen("Open Wavelet", "sig");
  if (!path) return;
  suite::Loaded<suite::Wavelet> r = suite::loadWavelet(*path, suite::rayfanWaveletRules());
  if (!r.report.show(shell_)) return;
  // The alignment shifts the trace by the wavelet's start, which must not
  // lie after time zero.
  if (r.value->firstSample > 0) {
    shell_.message(
        "The wavelet must start at or before time zero.  Please load another wavelet");
    return;
  }
  // The wavelet and its name are stored only after the file is accepted and its start is checked.
  wavelet = GatherWavelet{std::move(r.value->samples), r.value->firstSample};
  waveletPath = *path;
  waveletName = suite::FileStem(*path);
}

void RayfanApp::Parameters1Click() {
  eraseGather();
  if (suite::refuse(shell_, !model || !wavelet, "Please open both data files first")) return;
  shell_.show(parameters.window);
  // Display requires this flag, and it is set when the window is shown, not when a Check passes.
  parametersOpened = true;
}

// Every showing puts the boxes back to these defaults and clears checkPassed, so OK needs a new
// Check after each opening.
void RayfanApp::ParametersShow() {
  parameters.window.width = 320;
  parameters.window.height = 363;
  parameters.Edit1.text = "41";
  parameters.Edit2.text = "60";
  parameters.Edit3.text = model ? model->comment : "";
  parameters.Edit4.text = "10";
  parameters.Edit5.text = "5";
  parameters.RadioButton1.checked = true;
  parameters.RadioButton2.checked = false;
  checkPassed = false;
}

void RayfanApp::CheckButtonClick() {
  ParametersWindow& p = parameters;
  // Each round builds the parameters from inForce and the box texts. r.repair writes a corrected
  // text into a box and reports it, and the comment below says the rounds go on until no box needs
  // repair.
  std::optional<GatherParameters> checked = suite::checkAndRepair(
      [this](const std::string& m) { shell_.message(m); }, [&](suite::CheckRound& r) {
        GatherParameters next = inForce;
        next.traceCount = suite::StrToInt(p.Edit1.text);
        // Within a round next keeps the out-of-range number, for example 50 traces. Only the
        // repaired text, "41", reaches a later round.
        if (next.traceCount > MaxTraces)
          r.repair(p.Edit1, "Number of traces is set to the maximum of 41", "41");
        else if (next.traceCount < 1)
          r.repair(p.Edit1, "Number of traces is set to the minimum of 1", "1");
        next.interval = suite::StrToInt(p.Edit2.text);
        if (next.interval > 400)
          r.repair(p.Edit2, "Trace Interval set to Maximum of 400 m", "400");
        else if (next.interval < 10)
          r.repair(p.Edit2, "Trace Interval set to Minimum of 10 m", "10");
        // Titles are cut to 80 characters.
        next.title = p.Edit3.text.substr(0, 80);
        next.noise = suite::StrToFloat(p.Edit4.text);
        // Noise is compared after rounding, so 4.6 counts as 5 and passes, while 4.4 is repaired
        // to 5.
        if (suite::Round(next.noise) > 800)
          r.repair(p.Edit4, "Noise cannot exceed 800% of average RC", "800");
        else if (suite::Round(next.noise) < 5)
          r.repair(p.Edit4, "Noise has to be at least 5%", "5");
        // Only an upper limit is checked for bounces here.
        next.bounces = suite::StrToInt(p.Edit5.text);
        if (next.bounces > MaxBounces)
          r.repair(p.Edit5, "Recommended limit for intra-layer bounces is 5", "5");

        // With "No" selected the mute box is cleared and nothing is muted. With "Yes" and an empty
        // box, a repair puts in 6.
        if (!p.RadioButton2.checked) {
          p.RadioButton1.checked = true;
          p.Edit6.text.clear();
          next.muted = 0;
        } else if (!p.Edit6.text.empty()) {
          p.RadioButton1.checked = false;
          next.muted = suite::StrToInt(p.Edit6.text);
          if (next.muted > 15) r.repair(p.Edit6, "Recommended limit for muted traces is 15", "15");
        } else {
          r.repair(p.Edit6, "Please insert the number of traces to mute: default is 6", "6");
        }
        return next;
      });
  GatherParameters next = *checked;  // no round of these checks refuses
  // Judged once the boxes need no more repair, with the final bounce count.
  if (p.RadioGroup1.itemIndex == 1 && model) {
    if (std::optional<std::string> why = multiplesRefusal(*model, next.bounces)) {
      shell_.message(*why);
      // A refusal switches the group back to Off, so next.multiples below comes out false.
      p.RadioGroup1.itemIndex = 0;
    }
  }
  // Noise is on when noise × 1000 rounds above zero; for example 10 gives 10000.
  next.noiseOn = suite::Round(next.noise * 1000) > 0;
  next.multiples = p.RadioGroup1.itemIndex == 1;
  // inForce changes only here, after every box has passed.
  inForce = next;
  shell_.message("Parameters OK");
  checkPassed = true;
}

void RayfanApp::OKButtonClick() {
  if (suite::refuse(shell_, !checkPassed, "Please check parameters first")) return;
  shell_.hide(parameters.window);
}

void RayfanApp::Display1Click() {
  if (suite::refuse(shell_, !parametersOpened || !model || !wavelet,
                    "Please check Parameters first"))
    return;
  main.window.caption = "RAYFAN  [" + modelPath + "]  [" + waveletPath + "]";
  eraseGather();

  const GatherGeometry geometry = inForce.geometry();
  std::vector<MultipleEvent> events;
  std::vector<int> primaryTimes;
  int recordLength = 0;
  // The multiples branch reads the M.sig series written at load time and takes the record length
  // from it. The primaries branch reloads the model without multiples, which writes its .sig again
  // and refreshes the listing.
  if (inForce.multiples) {
    // The check refuses multiples the model cannot have; a model opened
    // after the check is refused here.
    if (std::optional<std::string> why = multiplesRefusal(*model, inForce.bounces)) {
      shell_.message(*why);
      return;
    }
    RcSeriesFile series = readRcSeriesFile(multipleRcPath);
    MultipleBuild build = buildMultipleEvents(series, inForce.bounces);
    shell_.message("Total multiples = " + std::to_string(build.total));
    events = std::move(build.selected);
    shell_.message("Primaries and Selected Multiples (RC>0.004) = " +
                   std::to_string(events.size()));
    multiplesListing.Memo1.lines =
        multipleListing(events, series.twtMs, modelPath, inForce.title);
    shell_.show(multiplesListing.window);
    recordLength = series.sampleCount;
  } else {
    if (!loadModel(modelPath)) return;
    recordLength = model->recordLength;
  }

  // An "M" goes into the stem for multiples, so for example 5layer.cmp and 5layerM.cmp can both
  // exist.
  const std::string stem = dataFolder + modelName + (inForce.multiples ? "M" : "");
  GatherOutput files{stem + ".cmp", stem + ".sgy", modelName, waveletPath};
  shell_.message("CMP gather saved in " + files.segyPath + " and " + files.gatherPath);

  std::vector<PathRow> rows =
      inForce.multiples
          ? multipleRows(events, geometry)
          : primaryEvents(*model, geometry, [this](const std::string& t) { shell_.message(t); });

  // A set noiseSeed gives the same noise on every run; otherwise the seed comes from the clock.
  suite::UniformRandom random =
      noiseSeed ? suite::UniformRandom(*noiseSeed) : suite::UniformRandom::fromClock();
  main.ProgressBar1.min = 0;
  main.ProgressBar1.max = inForce.traceCount;
  main.ProgressBar1.position = 0;
  main.ProgressBar1.visible = true;
  shell_.update();
  // The guard hides the progress bar on every exit from this function, including an exception
  // thrown out of writeGather.
  struct HideProgress {
    suite::ProgressBar& bar;
    ~HideProgress() { bar.visible = false; }
  } hideProgress{main.ProgressBar1};
  // The callback gets trace index k, so position k + 1 counts the traces written so far.
  writeGather(files, inForce, rows, recordLength, model->averageRc, *wavelet, random,
              [this](int k) {
                main.ProgressBar1.position = k + 1;
                shell_.update();
              });

  // The picture is drawn from the file read back, so it shows what was written.
  shownGather = readGatherFile(files.gatherPath);
  gatherPath = files.gatherPath;
  drawShownGather(suite::colors::Black);
  gatherOnScreen = true;
  shell_.show(inForce.multiples ? multiplesListing.window : primariesListing.window);
}

void RayfanApp::Print1Click() {
  shell_.message("Press 'Print Screen' to send the screen image to the clipboard");
  shell_.message(
      "Then paste it into any graphics application, for example Windows Paint and print from "
      "there");
}

void RayfanApp::Exit1Click() { shell_.quit(); }

}  // namespace rayfan

namespace rayfan_help {
std::string embeddedText(const std::string& name);
}

namespace rayfan {

// Returns the manual text first and the quick-start text second, each fetched by file name.
suite::HelpTexts rayfanHelpTexts() {
  return {rayfan_help::embeddedText("manual.txt"), rayfan_help::embeddedText("quickstart.txt")};
}

}  // namespace rayfan
