/*
 * Runs the WAVEBENCH program. It lays out its forms, builds the menu, and connects buttons and
 * menu items to WavebenchApp handlers. Spectra come from an opened .fdt file, a checked set of
 * Ricker parameters, or a user-defined set of lines; they fill the list window and are drawn on
 * the main screen, where clicks edit them. Checked length and interval values then synthesize a
 * signal, whose curve clicks can clip before it is saved or printed. Flags such as opened,
 * rickerChecked, spectraDrawn and signalDrawn record how far the user has got, clearSpectra resets
 * them, and erasing is done by redrawing in white.
 */
#include "wavebench/wavebench_app.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/check_repair.h"
#include "common/convert.h"
#include "common/data_path.h"
#include "common/run_time_error.h"
#include "common/signal_file.h"
#include "common/title_page.h"
#include "wavebench/spectrum_edit.h"

namespace wavebench_help {
std::string embeddedText(const std::string& name);
}

namespace wavebench {

using suite::Color;
namespace colors = suite::colors;

// The manual comes first, then the quick-start text.
suite::HelpTexts helpTexts() {
  return {wavebench_help::embeddedText("manual.txt"), wavebench_help::embeddedText("quickstart.txt")};
}

namespace {

// Shared by saving and by drawing when there are no spectral lines.
const char* const kNoSpectra = "Please open or generate a spectral file";

}  // namespace

// ---- Forms ----

// Shown at 570 x 500 outside: the client area within the frame and menu bar.
MainForm::MainForm() : TitleForm("TForm1", "WAVEBENCH", 554, 441, 1024, 768) {
  // The picture sits in a margin, with a taller "Continue".
  Image1.width = 538;
  Image1.height = 392;
  // The image fills the client area apart from a margin and the row below it that holds Continue.
  Image1.bounds = {8, 6, 538, 392};
  ContinueButton.bounds = {232, 406, 90, 27};
}

SignalParametersForm::SignalParametersForm() {
  // Each edit box shows its own label at its left.
  window.fixedSize = true;
  place(Heading, "Label1", "Edit parameters as required", {70, 10, 200, 16});
  place(LengthHint, "Label2", "50- 2000", {222, 46, 70, 16});
  place(IntervalHint, "Label3", "1, 2, 4", {222, 84, 70, 16});
  place(DescriptiveLabel, "Label4", "Descriptive", {22, 118, 80, 16});
  place(Edit1, "Edit1", {150, 44, 62, 21}, "Length (ms)", "200");
  place(Edit2, "Edit2", {150, 82, 62, 21}, "Sample Interval (ms)", "1");
  place(Edit3, "Edit3", {70, 136, 214, 21}, "Title");
  place(CheckButton, "CheckButton", "Check", {40, 196, 90, 27});
  place(CloseButton, "CloseButton", "Close", {170, 196, 90, 27});
  window.controls = {&Heading, &Edit1, &LengthHint, &Edit2, &IntervalHint, &DescriptiveLabel,
                     &Edit3, &CheckButton, &CloseButton};
}

SpectralDataForm::SpectralDataForm() {
  window.stayOnTop = true;
  ListBox1.name = "ListBox1";
  ListBox1.bounds = {0, 0, 170, 362};
  // The list starts as kListLines blank rows under a heading. showListLines later replaces all of
  // them, so the row count comes from whatever it is given.
  ListBox1.items.assign(kListLines, "");
  ListBox1.items[0] = "SPECTRAL DATA";
  window.controls = {&ListBox1};
}

RickerForm::RickerForm() {
  window.fixedSize = true;
  place(Heading, "Label1", "Edit Parameters As Required", {110, 8, 200, 16});
  place(RangesLabel, "Label2", "RANGES", {290, 32, 80, 16});
  place(CentreHint, "Label3", "10 - 166 ", {290, 56, 90, 16});
  place(IntervalHint, "Label4", "1, 2, 4, 8", {290, 88, 90, 16});
  place(PhaseHint, "Label5", "+180 ....-180", {290, 120, 90, 16});
  place(DescriptiveLabel, "Label6", "Descriptive", {30, 148, 80, 16});
  // These defaults of 30, 2 and 0 are the same values RickerCheckClick writes back when it repairs
  // a box.
  place(Edit1, "Edit1", {180, 54, 90, 21}, "Centre Frequency (Hz)", "30");
  place(Edit2, "Edit2", {180, 86, 90, 21}, "Sample Interval (Hz)", "2");
  place(Edit3, "Edit3", {180, 118, 90, 21}, "Phase Shift (deg)", "0");
  place(Edit4, "Edit4", {70, 166, 300, 21}, "Title");
  place(CheckButton, "CheckButton", "Check", {80, 214, 90, 27});
  place(CloseButton, "CloseButton", "Close", {220, 214, 90, 27});
  window.controls = {&Heading, &RangesLabel, &Edit1, &CentreHint, &Edit2, &IntervalHint,
                     &Edit3, &PhaseHint, &DescriptiveLabel, &Edit4, &CheckButton,
                     &CloseButton};
}

DensityForm::DensityForm() {
  window.fixedSize = true;
  place(Label1, "Label1", "Max. number of", {16, 10, 140, 16});
  place(Label2, "Label2", "Spectral Components", {16, 28, 140, 16});
  place(Label3, "Label3", "20 - 150", {130, 52, 70, 16});
  // 100 matches the text DensityOKClick restores when it resets maxComponents to
  // kDefaultComponents.
  place(Edit1, "Edit1", {16, 50, 100, 21}, "", "100");
  place(OKButton, "OKButton", "OK", {75, 88, 90, 27});
  window.controls = {&Label1, &Label2, &Edit1, &Label3, &OKButton};
}

UserDefinedForm::UserDefinedForm() {
  window.fixedSize = true;
  place(IncrementHint, "Label1", "(1, 2, 4 or 8 Hz)", {200, 40, 120, 16});
  place(PhaseHint, "Label2", "(-180 to +180)", {200, 96, 120, 16});
  place(DescriptiveLabel, "Label3", "Descriptive", {22, 124, 80, 16});
  // These starting values are written again by the form's onShow handler each time it opens.
  place(Edit1, "Edit1", {200, 16, 80, 21}, "Set Frequency Increment", "4");
  place(Edit2, "Edit2", {200, 72, 80, 21}, "Set phase shift", "0");
  place(Edit3, "Edit3", {70, 142, 244, 21}, "Title");
  place(CheckButton, "CheckButton", "Check", {50, 190, 90, 27});
  place(CloseButton, "CloseButton", "Close", {190, 190, 90, 27});
  window.controls = {&Edit1, &IncrementHint, &Edit2, &PhaseHint, &DescriptiveLabel, &Edit3,
                     &CheckButton, &CloseButton};
}

// ---- The program ----

WavebenchApp::WavebenchApp(suite::Shell& shell)
    : help(shell, suite::ProgramId::Wavebench, helpTexts()),
      titleScreen(shell, main, [](suite::Canvas& c, int, int) { drawTitlePicture(c); },
                  [this] { showPage(); }),
      shell_(shell) {
  // dataFolder only proposes a start folder; Open1Click still refuses until dataPath reports that
  // a path is set.
  dataFolder = suite::proposedDataPath();
  main.window.onShow = [this] {
    // A maximized window keeps its size; otherwise each showing restores the design size.
    if (!main.window.maximized) {
      main.window.width = 554;
      main.window.height = 441;
    }
  };
  main.Screen.onPaint = [this] { FormPaint(); };
  main.Screen.onMouseDown = [this](int x, int y, suite::MouseButton) { FormMouseDown(x, y); };

  main.window.menu = {
      suite::menuItem("Configure", nullptr,
           {suite::menuItem("Set Data Path", [this] { SetDataPath1Click(); }),
            suite::menuItem("Spectral Density", [this] { SpectralDensity1Click(); }),
            suite::menuItem("Spectral Data List", nullptr,
                 {suite::menuItem("Show", [this] { ShowList1Click(); }),
                  suite::menuItem("Hide", [this] { HideList1Click(); })})}),
      suite::menuItem("Spectra", nullptr,
           {suite::menuItem("Open", [this] { Open1Click(); }),
            suite::menuItem("Generate", nullptr,
                 {suite::menuItem("Ricker", nullptr,
                       {suite::menuItem("Parameters", [this] { RickerParameters1Click(); })}),
                  suite::menuItem("User-defined", nullptr,
                       {suite::menuItem("Parameters", [this] { UserParameters1Click(); }),
                        suite::menuItem("Create", [this] { UserCreate1Click(); })})}),
            suite::menuItem("Draw", [this] { DrawSpectra1Click(); }),
            suite::menuItem("Save As", [this] { SaveSpectra1Click(); })}),
      suite::menuItem("Signal", nullptr,
           {suite::menuItem("Parameters", [this] { SignalParameters1Click(); }),
            suite::menuItem("Draw", [this] { DrawSignal1Click(); }),
            suite::menuItem("Save As", [this] { SaveSignal1Click(); })}),
      suite::menuItem("Print Screen", nullptr,
           {suite::menuItem("Setup", [this] { PrintSetup1Click(); }),
            suite::menuItem("Print", [this] { Print1Click(); })}),
      help.menu(),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Every top-level item, help included, starts disabled.
  for (suite::MenuItem& m : main.window.menu) m.enabled = false;

  dataPath.OKButton.onClick = [this] { dataPath.ok(shell_, dataFolder); };
  density.OKButton.onClick = [this] { DensityOKClick(); };
  ricker.CheckButton.onClick = [this] { RickerCheckClick(); };
  ricker.CloseButton.onClick = [this] { RickerCloseClick(); };
  userDefined.CheckButton.onClick = [this] { UserCheckClick(); };
  userDefined.CloseButton.onClick = [this] { UserCloseClick(); };
  // Each showing resets the boxes and clears userChecked, so values checked earlier must be
  // checked again before Close accepts them.
  userDefined.window.onShow = [this] {
    userDefined.Edit1.text = "4";
    userDefined.Edit2.text = "0";
    userDefined.Edit3.text = "";
    userChecked = false;
  };
  signalParameters.CheckButton.onClick = [this] { SignalCheckClick(); };
  signalParameters.CloseButton.onClick = [this] { SignalCloseClick(); };
  signalParameters.window.onShow = [this] {
    signalParameters.Edit1.text = "200";
    signalParameters.Edit2.text = "1";
    signalParameters.Edit3.text = "";
    signalChecked = false;
    // The defaults shown are in force until a Check.
    signalInForce = SignalValues{};
    // DrawSignal1Click compares the current boxes with these texts, so untouched defaults pass
    // that comparison without a Check.
    signalInForce.boxes = {"200", "1"};
  };
}

std::vector<suite::Window*> WavebenchApp::windows() {
  std::vector<suite::Window*> w = {&main.window,        &dataPath.window, &signalParameters.window,
                                   &spectralData.window, &help.about(),    &ricker.window,
                                   &density.window,      &help.manual(),   &userDefined.window};
  // The quick-start window is listed only when help supplies one.
  if (suite::Window* q = help.quickStart()) w.push_back(q);
  return w;
}

suite::Canvas& WavebenchApp::screen() { return shell_.canvas(main.Screen); }

// ---- Main window ----

void WavebenchApp::ContinueClick() { titleScreen.leave(); }

void WavebenchApp::showPage() {
  // The page layout is taken from the screen here, before any drawing uses it.
  page = screenPage();
  shell_.show(spectralData.window);
  shell_.show(main.window);
}

void WavebenchApp::drawSpectraOnScreen(Color axes, Color lines) {
  drawSpectra(screen(), page, spectra, axes, lines, 2);
}

void WavebenchApp::drawSignalOnScreen(Color axes, Color curve) {
  suite::Canvas& c = screen();
  drawComponents(c, page, signal, axes, curve);
  drawSignalAxes(c, page, signal, axes);
  // When erasing, the whole curve is wiped, not just the clipped part, so that no pixels from an
  // earlier full drawing remain.
  const bool part = clipped && curve != colors::White;
  drawSignalCurve(c, page, signal, part ? clipStart : -signal.halfCount,
                  part ? clipEnd : signal.halfCount, curve, 2);
  drawSignalLabel(c, page, axes);
}

void WavebenchApp::eraseSignal() { drawSignalOnScreen(colors::White, colors::White); }

// Each layer is erased in white and then drawn again, spectra before signal, and the source path
// last, on top.
void WavebenchApp::FormPaint() {
  if (!main.Screen.visible) return;
  if (spectraDrawn) {
    drawSpectraOnScreen(colors::White, colors::White);
    drawSpectraOnScreen(colors::Black, colors::Blue);
  }
  if (signalDrawn) {
    eraseSignal();
    drawSignalOnScreen(colors::Black, colors::Red);
  }
  drawSourcePath(screen(), page, spectra.sourcePath, colors::Blue);
}

void WavebenchApp::FormMouseDown(int x, int y) {
  const SpectraGeometry g = spectraGeometry(page, spectra.count());
  // Clicks at or above the spectra's lower edge yB edit a line. Clicks in the lower half of the
  // page clip the signal.
  if (spectraDrawn && y <= g.yB) {
    // The old drawing is erased before the edit, because the edited line would no longer cover it.
    drawSpectraOnScreen(colors::White, colors::White);
    editSpectraAt(spectra, page, x, y);
    fillList();
    // editInProgress stops DrawSpectra1Click from regenerating a Ricker set over the edited lines.
    editInProgress = true;
    DrawSpectra1Click();
    editInProgress = false;
    edited = true;
  }
  if (signalDrawn && y > page.H / 2) {
    const int k = clipSampleAt(signalGeometry(page, signal.halfCount), x);
    // The first click sets the start and runs the clip to the right end; later clicks move only
    // the end. For example, clicks at -20 and 30 give -20..30, and a further click at -40 swaps
    // the values to give -40..-20.
    if (clickCount == 0) {
      clipStart = k;
      clipEnd = signal.halfCount;
      clickCount = 1;
    } else {
      clipEnd = k;
      // An end clicked before the start makes it the new start.
      if (clipEnd < clipStart) std::swap(clipStart, clipEnd);
    }
    clipped = true;
    // The curve goes; axes and components (which may share its pixels) stay.
    suite::Canvas& c = screen();
    // The full curve is wiped first; the components and axes it crossed are then redrawn before
    // the clipped part.
    drawSignalCurve(c, page, signal, -signal.halfCount, signal.halfCount, colors::White, 2);
    drawComponents(c, page, signal, colors::Black, colors::Red);
    drawSignalAxes(c, page, signal, colors::Black);
    drawSignalCurve(c, page, signal, clipStart, clipEnd, colors::Red, 2);
    drawSignalLabel(c, page, colors::Black);
  }
}

// ---- Configure ----

void WavebenchApp::SetDataPath1Click() { dataPath.open(shell_, dataFolder); }

void WavebenchApp::SpectralDensity1Click() { shell_.show(density.window); }

void WavebenchApp::DensityOKClick() {
  const int v = suite::StrToInt(density.Edit1.text);
  // An out-of-range value resets both the box and maxComponents, and the window closes in either
  // case.
  if (v < kMinComponents || v > kMaxComponents) {
    shell_.message("Out of range - resetting to default");
    density.Edit1.text = "100";
    maxComponents = kDefaultComponents;
  } else {
    maxComponents = v;
  }
  shell_.hide(density.window);
}

void WavebenchApp::ShowList1Click() { shell_.show(spectralData.window); }
void WavebenchApp::HideList1Click() { shell_.hide(spectralData.window); }

void WavebenchApp::fillList() { showListLines(spectralListLines(spectra)); }

void WavebenchApp::showListLines(std::vector<std::string> lines) {
  // The list only shows the lines: a row the window marked as current (it
  // does so when it gets the focus) must not come back selected over the new
  // text.
  spectralData.ListBox1.items = std::move(lines);
  spectralData.ListBox1.itemIndex = -1;
}

// ---- Spectra ----

void WavebenchApp::clearSpectra() {
  // Blank rows replace the list, keeping its length at kListLines.
  showListLines(std::vector<std::string>(kListLines));
  // Erasing needs the screen. The flags below are reset whether or not anything was drawn.
  if (main.Screen.visible) {
    if (spectraDrawn) drawSpectraOnScreen(colors::White, colors::White);
    drawSourcePath(screen(), page, spectra.sourcePath, colors::White);
    if (signalDrawn) eraseSignal();
  }
  spectraDrawn = signalComputed = signalDrawn = false;
  opened = rickerChecked = rickerGenerated = userCreated = false;
  parametersShown = editInProgress = edited = false;
  clipped = false;
  clickCount = 0;
  // spectra.title is not touched here; openSpectrumFile and UserCreate1Click read it after this
  // call.
  spectra.clearLines();
  spectra.sourcePath.clear();
}

void WavebenchApp::Open1Click() {
  if (suite::refuse(shell_, !dataPath.isSet(),
                    "Please set Data Path via Configure on the menu"))
    return;
  // Clearing happens before the dialog, so cancelling it still leaves the spectra empty.
  clearSpectra();
  const std::optional<std::string> path = shell_.openDialog(
      {.initialDir = dataFolder, .defaultExt = "fdt",
       .filter = "Fourier Data Files (*.fdt)|*.fdt|All Files [*.*]|*.*"});
  if (!path) return;
  openSpectrumFile(*path);
}

void WavebenchApp::openCommandLineFile(const std::string& path) {
  // Continue is pressed on the user's behalf so the file opens on the working screen.
  if (titleScreen.showing()) ContinueClick();
  // If the file's folder is not adopted as the data path, nothing is cleared or read.
  if (!dataPath.adoptFolderOf(shell_, path, dataFolder)) return;
  clearSpectra();
  openSpectrumFile(path);
}

// The file chosen in File > Open, read into the spectra.
void WavebenchApp::openSpectrumFile(const std::string& path) {
  SpectrumFileResult r = readSpectrumFile(path);
  // When show returns false, the current spectra are left as they are.
  if (!r.report.show(shell_)) return;
  r.set.title = spectra.title;  // a file's title line is not kept
  spectra = std::move(r.set);
  // The step is measured after thinning, because thinning widens the spacing; a 250-line file
  // thinned at density 100 gets a step of 8. Levels come last, from the kept lines.
  if (thin(spectra, maxComponents)) shell_.message("Spectra resampled at a suitable frequency interval.");
  spectra.step = fileStep(spectra);
  computeLevels(spectra);
  fillList();
  shell_.show(spectralData.window);
  opened = true;
  spectra.sourcePath = path;
  drawSourcePath(screen(), page, spectra.sourcePath, colors::Blue);
}

void WavebenchApp::SaveSpectra1Click() {
  // Saving works for spectra from any source, including edited ones.
  if (suite::refuse(shell_, spectra.count() == 0, kNoSpectra)) return;
  const std::optional<std::string> path = shell_.saveDialog(
      {.initialDir = dataFolder, .defaultExt = "fdt", .filter = "Fourier Data File [*.fdt]|*.fdt"});
  if (!path) return;
  writeSpectrumFile(*path, spectra);
}

void WavebenchApp::RickerParameters1Click() {
  // Showing the Ricker form discards the current spectra, so Draw regenerates from the new
  // parameters.
  clearSpectra();
  shell_.show(ricker.window);
}

namespace {
// Box texts are collected so they can be compared with the snapshot taken at Check, which detects
// later edits.
std::vector<std::string> texts(std::initializer_list<const suite::EditBox*> boxes) {
  std::vector<std::string> t;
  for (const suite::EditBox* b : boxes) t.push_back(b->text);
  return t;
}
}  // namespace

void WavebenchApp::RickerCheckClick() {
  RickerForm& f = ricker;
  // v stays empty unless checkAndRepair accepts the values from the lambda.
  std::optional<RickerValues> v =
      suite::checkAndRepair(shell_, "Parameters OK", [&](suite::CheckRound& r) {
        RickerValues v{suite::StrToInt(f.Edit1.text), suite::StrToInt(f.Edit2.text),
                       suite::StrToInt(f.Edit3.text), f.Edit4.text, {}};
        if (v.centre < 10 || v.centre > 166) {
          r.repair(f.Edit1, "Centre Frequency is out of range: resetting to default.", "30");
          v.centre = 30;
        }
        // An interval below 1 would divide by zero below.
        if (v.interval < 1) {
          r.repair(f.Edit2, "Sample Interval is out of range: resetting to default.", "2");
          v.interval = 2;
        }
        // The line count is 3 x centre / interval. For example, centre 166 with interval 2 and
        // density 100 gives 249. Since 498 / 8 = 62 is below 100, the interval doubles to 4 (124
        // lines) and then to 8 (62 lines).
        if ((3 * v.centre) / v.interval > maxComponents) {
          r.repaired("Please increase spectral components via Configure/ Spectral Density");
          if ((3 * v.centre) / 8 >= maxComponents) {
            // No interval of 8 Hz or less gives few enough lines: the check
            // would go round for ever.
            const int highest = std::min(166, (8 * maxComponents - 1) / 3);
            r.refuse("Centre Frequency is too high for " + std::to_string(maxComponents) +
                     " spectral components: the highest is " + std::to_string(highest) + " Hz");
            return v;
          }
          while ((3 * v.centre) / v.interval >= maxComponents) {
            v.interval *= 2;
            f.Edit2.text = std::to_string(v.interval);
          }
        }
        if (v.interval > 8)
          r.repair(f.Edit2, "Sample Interval is out of range: resetting to default.", "2");
        if (v.phase > 180 || v.phase < -180)
          r.repair(f.Edit3, "Phase Shift is out of range: resetting to default.", "0");
        if (f.Edit4.text.empty())
          r.repair(f.Edit4, "Please enter a Descriptive Title: default is entered meantime", "???");
        return v;
      });
  // The snapshot of all four boxes lets DrawSpectra1Click notice edits made after this Check.
  rickerChecked = v.has_value();
  if (!v) return;
  rickerInForce = *v;
  rickerInForce.boxes = texts({&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4});
}

void WavebenchApp::RickerCloseClick() { shell_.hide(ricker.window); }

void WavebenchApp::UserParameters1Click() { shell_.show(userDefined.window); }

void WavebenchApp::UserCheckClick() {
  UserDefinedForm& f = userDefined;
  std::optional<UserValues> v =
      suite::checkAndRepair(shell_, "Parameters OK", [&](suite::CheckRound& r) {
        UserValues v{suite::StrToInt(f.Edit1.text), suite::StrToInt(f.Edit2.text), f.Edit3.text, {}};
        // Only 1, 2, 4 and 8 Hz are accepted. 1 Hz is also refused when its line count exceeds the
        // density.
        if (v.step != 1 && v.step != 2 && v.step != 4 && v.step != 8) {
          r.repair(f.Edit1, "Frequency Increment is out of range", "4");
        } else if (v.step == 1 && userDefinedCount(1) > maxComponents) {
          // 1 Hz would need 160 lines to reach 160 Hz.
          r.repair(f.Edit1,
                   "A Frequency Increment of 1 Hz needs 160 spectral lines, more than the " +
                       std::to_string(maxComponents) +
                       " of the Spectral Density: resetting to default",
                   "4");
        }
        // Out-of-range phases and an empty title are repaired as well.
        if (v.phase < -180 || v.phase > 180) r.repair(f.Edit2, "Phase shift is out of range", "0");
        if (f.Edit3.text.empty())
          r.repair(f.Edit3, "Please enter a Descriptive Title: default is entered meantime", "???");
        return v;
      });
  userChecked = v.has_value();
  if (!v) return;
  userInForce = *v;
  userInForce.boxes = texts({&f.Edit1, &f.Edit2, &f.Edit3});
}

void WavebenchApp::UserCloseClick() {
  const UserDefinedForm& f = userDefined;
  // Boxes edited since the check cancel it, so Close asks for a new Check.
  if (userChecked && texts({&f.Edit1, &f.Edit2, &f.Edit3}) != userInForce.boxes)
    userChecked = false;  // edited after the check
  if (suite::refuse(shell_, !userChecked, "Please check parameters first")) return;
  // Only a confirmed Close copies the values used by Create. The title goes into spectra.title,
  // which clearSpectra does not touch.
  userStep = userInForce.step;
  userPhase = userInForce.phase;
  spectra.title = userInForce.title;
  userConfirmed = true;
  shell_.hide(userDefined.window);
}

void WavebenchApp::UserCreate1Click() {
  // userConfirmed is never reset by clearSpectra, so Create can be repeated with the same
  // parameters.
  if (suite::refuse(shell_, !userConfirmed,
                    "Please set the parameters via Generate/ User-defined/ Parameters first"))
    return;
  clearSpectra();
  // The title is read before userDefinedSpectrum builds the replacement set.
  const std::string title = spectra.title;
  spectra = userDefinedSpectrum(userStep, userPhase, title);
  drawSpectraOnScreen(colors::Black, colors::Blue);
  spectraDrawn = true;
  userCreated = true;
  shell_.message("Click on spectral lines to set amplitude and phase shift values.");
}

void WavebenchApp::DrawSpectra1Click() {
  // A Ricker set is built at most once per Check: not over an opened file, not during a click
  // edit, and not again once it has been generated.
  if (rickerChecked && !opened && !editInProgress && !rickerGenerated) {
    const RickerForm& f = ricker;
    if (texts({&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4}) != rickerInForce.boxes) {
      // The boxes were edited after Check.
      rickerChecked = false;
      shell_.message("Please Check the Ricker parameters again");
      return;
    }
    const RickerValues& v = rickerInForce;
    // rickerSpectrum returns a fresh set, so the source path is carried over by hand.
    const std::string path = spectra.sourcePath;
    spectra = rickerSpectrum(v.centre, v.interval, v.phase, v.title);
    spectra.sourcePath = path;
    fillList();
    rickerGenerated = true;
  }
  // Drawing needs lines from one of the three sources; otherwise the user is asked to open or
  // generate spectra.
  if ((opened || userCreated || rickerChecked) && spectra.count() > 0) {
    drawSpectraOnScreen(colors::Black, colors::Blue);
    spectraDrawn = true;
  } else {
    shell_.message(kNoSpectra);
  }
}

// ---- Signal ----

void WavebenchApp::SignalParameters1Click() {
  // parametersShown is false while the form is being shown and becomes true afterwards.
  // DrawSignal1Click requires it.
  parametersShown = false;
  if (signalDrawn) {
    eraseSignal();
    signalDrawn = false;
  }
  shell_.show(signalParameters.window);
  parametersShown = true;
}

void WavebenchApp::SignalCheckClick() {
  SignalParametersForm& f = signalParameters;
  std::optional<SignalValues> v =
      suite::checkAndRepair(shell_, "Parameters OK", [&](suite::CheckRound& r) {
        SignalValues v;
        v.length = suite::StrToInt(f.Edit1.text);
        // Length must be 50 to 2000 ms and the interval 1 to 4 ms; each failure resets its own
        // box.
        if (v.length > 2000)
          r.repair(f.Edit1, "Signal Length is too great: resetting to default", "200");
        if (v.length < 50) r.repair(f.Edit1, "Signal Length is too small: resetting to default", "50");
        v.interval = suite::StrToInt(f.Edit2.text);
        if (v.interval > 4)
          r.repair(f.Edit2, "Sample Interval is too great: resetting to default", "1");
        else if (v.interval < 1)  // zero would divide by zero in the synthesis
          r.repair(f.Edit2, "Sample Interval must be at least 1 ms: resetting to default", "1");
        // signalTitle takes the text as typed, even when it is empty and about to be repaired.
        v.title = signalTitle = f.Edit3.text;
        if (v.title.empty())
          r.repair(f.Edit3, "Please insert a Descriptive Title: default entered meantime", "???");
        return v;
      });
  signalChecked = v.has_value();
  if (!v) return;
  signalInForce = *v;
  // Only the length and interval boxes are snapshotted; DrawSignal1Click compares against them.
  signalInForce.boxes = texts({&f.Edit1, &f.Edit2});
}

void WavebenchApp::SignalCloseClick() {
  // onShow clears signalChecked, so every showing needs a Check before Close.
  if (suite::refuse(shell_, !signalChecked, "Check parameters first!")) return;
  shell_.hide(signalParameters.window);
}

void WavebenchApp::DrawSignal1Click() {
  // The old curve is erased first, even if the draw is then refused.
  if (signalDrawn) {
    eraseSignal();
    signalDrawn = false;
  }
  if (suite::refuse(shell_, !parametersShown || !spectraDrawn,
                    "Please check - signal parameters set?  Spectra drawn?"))
    return;
  if (texts({&signalParameters.Edit1, &signalParameters.Edit2}) != signalInForce.boxes) {
    // The boxes were edited since they were checked (or shown).
    shell_.message("Please Check the signal parameters: length 50 - 2000 ms, interval 1 - 4 ms");
    return;
  }
  // A new synthesis drops any clip and restarts the click count, so the next click sets a new
  // start.
  signal = synthesize(spectra, signalInForce.length, signalInForce.interval);
  signalComputed = true;
  clipped = false;
  clickCount = 0;
  drawSignalOnScreen(colors::Black, colors::Red);
  signalDrawn = true;
}

void WavebenchApp::SaveSignal1Click() {
  if (suite::refuse(shell_, !signalComputed, "Please draw signals before saving")) return;
  const std::optional<std::string> path = shell_.saveDialog(
      {.initialDir = dataFolder, .defaultExt = "sig", .filter = "Signal File [*.sig]|*.sig"});
  if (!path) return;
  // A clipped signal saves only clipStart..clipEnd. Otherwise all 2N+1 samples are saved, starting
  // at -halfCount.
  const SavedSignal out = signalToSave(signal, clipped, clipStart, clipEnd);
  suite::writeWavebenchSignal(*path, signalTitle, signal.interval, out.firstIndex, out.values);
}

// ---- Print Screen, Help, Exit ----

void WavebenchApp::PrintSetup1Click() { shell_.printerSetup(); }

void WavebenchApp::Print1Click() {
  // Printing copies the screen's contents, so both spectra and signal must already be drawn.
  if (suite::refuse(shell_, !spectraDrawn || !signalDrawn,
                    "Please draw spectra and signals on screen first"))
    return;
  std::unique_ptr<suite::PrintJob> job = shell_.beginPrint("WAVEBENCH");
  // A null job means printing was cancelled, and nothing is drawn.
  if (!job) return;
  printPage(job->canvas(), printedPage(job->pageWidth(), job->pageHeight()));
  job->end();
}

// The same layers as the screen are drawn on a paper-sized page, with a pen of 6 instead of 2 and
// no white erasing pass.
void WavebenchApp::printPage(suite::Canvas& c, const Page& paper) {
  drawSourcePath(c, paper, spectra.sourcePath, colors::Blue);
  drawSpectra(c, paper, spectra, colors::Black, colors::Blue, 6);
  drawComponents(c, paper, signal, colors::Black, colors::Red);
  drawSignalAxes(c, paper, signal, colors::Black);
  drawSignalCurve(c, paper, signal, clipped ? clipStart : -signal.halfCount,
                  clipped ? clipEnd : signal.halfCount, colors::Red, 6);
  drawSignalLabel(c, paper, colors::Black);
}

void WavebenchApp::Exit1Click() { shell_.quit(); }

}  // namespace wavebench
