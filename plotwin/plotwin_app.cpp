/*
 * Builds PLOTWIN's windows and connects their menus and buttons to the handlers that open a SEG-Y
 * file, check the display settings, draw the section, mute a gather and write spectra. PlotwinApp
 * owns the forms, the TraceStore of displayed traces, and the flags that pass state between
 * handlers. settingsUsed gates Open, fileOpen gates Display Settings and Analyse, settings.checked
 * gates Draw, and pictureDrawn gates Mute. Opening a file makes the next Form5Show write that
 * file's defaults. Draw reads traces on a worker thread while the canvas is prepared, then applies
 * the chosen polarity and paints the wiggles, colours and annotation.
 */
#include "plotwin/plotwin_app.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <span>

#include "analysis/analysis.h"
#include "common/convert.h"
#include "common/data_path.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/signal_file.h"
#include "common/trace_plotter.h"
#include "common/run_time_error.h"

namespace plotwin_texts {
// Returns a text built into the program, by name; the help manual and quick start come from here.
std::string embeddedText(const std::string& name);
}

namespace plotwin {

using suite::MenuItem;
namespace colors = suite::colors;

TForm1::TForm1() {
  window.fixedSize = true;  // it always snaps back to its designed size
  Image1.name = "Image1";
  Image1.width = 565;
  Image1.height = 414;
  window.controls = {&Image1};
}

TForm3::TForm3() {
  Memo1.name = "Memo1";
  Memo1.font = suite::Font{"Courier New", 16};
  Memo1.lines = initialHeaderMemo();
  window.controls = {&Memo1};
}

// The progress bar's range of 0..1000 is what advanceProgress clamps to, and the read and mute
// loops step it by 10.
Tform4::Tform4() {
  window.maximized = true;
  window.background = colors::White;
  ProgressBar1.name = "ProgressBar1";
  ProgressBar1.min = 0;
  ProgressBar1.max = 1000;
  ProgressBar1.bounds = {0, 0, 0, 16};  // laid out above the picture
  Image1.name = "Image1";
  window.controls = {&ProgressBar1, &Image1};
}

// Edit1..Edit7 are the order in which CheckButtonClick copies the boxes into SettingsBoxes, so
// this order fixes which test each box gets.
TForm5::TForm5() {
  window.fixedSize = true;
  scaling.name = "GroupBox1";
  scaling.caption = "SCALING";
  place(Edit1, "Edit1", {}, "Trace Amplitude factor", "1");
  Label1.name = "Label1";
  Label1.caption = "(VAR only)";
  place(Edit2, "Edit2", {}, "Vertical  Scale Factor ", "1");
  place(Edit3, "Edit3", {}, "Horizontal Scale Factor", "1");
  place(Edit4, "Edit4", {}, "Start Trace No.", "1");
  place(Edit5, "Edit5", {}, "Number of Traces to Display", "500");
  scaling.controls = {&Edit1, &Label1, &Edit2, &Edit3, &Edit4, &Edit5};
  style.name = "RadioGroup1";
  style.caption = "DISPLAY STYLE";
  style.items = {"Variable area", "Red-Blue ", "Red-Black ", "Red-Green", "Grey Shades"};
  style.itemIndex = 0;
  polarity.name = "RadioGroup2";
  polarity.caption = "POLARITY";
  polarity.items = {"Normal", "Reversed"};
  polarity.itemIndex = 0;
  agc.name = "GroupBox2";
  agc.caption = "AGC";
  place(Edit6, "Edit6", {}, " %AGC in seismograms", "0");
  Label2.name = "Label2";
  Label2.caption = "(No AGC = 0)";
  place(Edit7, "Edit7", {}, "Samples in AGC window", "15");
  agc.controls = {&Edit6, &Label2, &Edit7};
  CheckButton.name = "CheckButton";
  CheckButton.caption = "CHECK";
  window.controls = {&scaling, &style, &polarity, &agc, &CheckButton};
}

// Edit1..Edit4 are start trace, start time, stop trace and stop time, in the order
// checkMuteSchedule reads them. Edit3 stays empty until Form9Show writes the proposal.
TForm9::TForm9() {
  window.fixedSize = true;
  place(RadioGroup1, "RadioGroup1", "Mute Area",
        {"Above/to Right of Line", "Below/to Left of Line"}, {8, 8, 211, 72});
  place(GroupBox1, "GroupBox1", "Mute Line", {8, 92, 211, 140});
  place(Label1, "Label1", "Trace No.      TWT", {36, 24, 150, 16});
  place(Edit1, "Edit1", {}, "", "1");
  Edit1.bounds = {28, 48, 70, 24};
  place(Edit2, "Edit2", {}, "", "0");
  Edit2.bounds = {114, 48, 70, 24};
  place(Edit3, "Edit3", {}, "", "");
  Edit3.bounds = {28, 92, 70, 24};
  place(Edit4, "Edit4", {}, "", "2400");
  Edit4.bounds = {114, 92, 70, 24};
  GroupBox1.controls = {&Label1, &Edit1, &Edit2, &Edit3, &Edit4};
  place(Button1, "Button1", "Check", {24, 256, 80, 30});
  place(Button2, "Button2", "OK", {124, 256, 80, 30});
  window.controls = {&RadioGroup1, &GroupBox1, &Button1, &Button2};
}

// Item 0 is Default Settings, which Form10OkClick turns into settings.defaultSettings.
TForm10::TForm10() {
  window.fixedSize = true;
  RadioGroup1.name = "RadioGroup1";
  RadioGroup1.caption = "";
  RadioGroup1.items = {"Default Settings (recommended)", "Variable Settings"};
  RadioGroup1.itemIndex = 0;
  Button1.name = "Button1";
  Button1.caption = "OK";
  window.controls = {&RadioGroup1, &Button1};
}

// The item order of RadioGroup1 matches kAnalyseKinds, so Form11OkClick passes its index straight
// to analyse.
TForm11::TForm11() {
  window.fixedSize = true;
  place(Edit1, "Edit1", {}, "Frequency (Hz)", "30");
  Edit1.bounds = {120, 12, 80, 24};
  place(RadioGroup1, "RadioGroup1", "TRACES ARE", {"Amplitude", "Power", "Phase"},
        {12, 46, 226, 96});
  place(Button1, "Button1", "OK", {88, 154, 75, 28});
  window.controls = {&Edit1, &RadioGroup1, &Button1};
}

PlotwinApp::PlotwinApp(suite::Shell& shell)
    : help(shell, suite::ProgramId::Plotwin,
           {plotwin_texts::embeddedText("manual.txt"), plotwin_texts::embeddedText("quickstart.txt")}),
      store(std::make_unique<TraceStore>()),
      shell_(shell) {
  // The Spectra1Click argument indexes kAnalyseKinds: 0 is amplitude, 1 is power and 2 is phase.
  form1.window.menu = {
      suite::submenu("Configure", {suite::menuItem("Data Path", [this] { DataPath1Click(); }),
                            suite::menuItem("Settings", [this] { Settings1Click(); })}),
      suite::submenu("File", {suite::menuItem("Open", [this] { Open1Click(); })}),
      suite::menuItem("Display", [this] { Display1Click(); }),
      suite::submenu("Edit", {suite::menuItem("Mute", [this] { Mute1Click(); })}),
      suite::submenu("Analyse", {suite::menuItem("Amplitude Spectra", [this] { Spectra1Click(0); }),
                                 suite::menuItem("Power Spectra", [this] { Spectra1Click(1); }),
                                 suite::menuItem("Phase Spectra", [this] { Spectra1Click(2); }),
                                 suite::menuItem("Single Frequency", [this] { SingleFrequency1Click(); })}),
      help.menu(),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Disabled until openFile sees a model gather.
  muteItem().enabled = false;
  form1.window.visible = true;
  form1.Image1.onPaint = [this] { drawStartPicture(); };

  // form2 edits dataFolder, the folder every later open, save and analysis uses.
  form2.OKButton.onClick = [this] { form2.ok(shell_, dataFolder); };

  // The drawing window's picture is twice the screen wide and one and a half
  // times as high, so long sections fit and are scrolled.
  form4.Image1.width = 2 * shell.screenWidth();
  form4.Image1.height = shell.screenHeight() * 3 / 2;
  form4.window.onShow = [this] { Form4Show(); };
  form4.window.menu = {
      suite::menuItem("Display Settings", [this] { DisplaySettings1Click(); }),
      suite::menuItem("Draw", [this] { Draw1Click(); }),
      suite::submenu("Save Image", {suite::menuItem("Save As", [this] { SaveAs1Click(); })}),
      suite::menuItem("Print", [this] { Print1Click(); }),
      suite::menuItem("Go Back", [this] { GoBack1Click(); }),
  };

  form5.window.onShow = [this] { Form5Show(); };
  form5.CheckButton.onClick = [this] { CheckButtonClick(); };

  form9.window.onShow = [this] { Form9Show(); };
  form9.Button1.onClick = [this] { Form9CheckClick(); };
  form9.Button2.onClick = [this] { Form9OkClick(); };

  form10.window.onShow = [this] { Form10Show(); };
  form10.Button1.onClick = [this] { Form10OkClick(); };
  form11.Button1.onClick = [this] { Form11OkClick(); };

  // Drawn once here and again on every paint of the main picture.
  drawStartPicture();
}

// The quick start window is added only when help provides one.
std::vector<Window*> PlotwinApp::windows() {
  std::vector<Window*> w = {&form1.window, &form2.window, &form3.window, &form4.window,
                            &form5.window, &help.manual(), &help.about(), &form9.window,
                            &form10.window, &form11.window};
  if (help.quickStart()) w.push_back(help.quickStart());
  return w;
}

// The path must match the captions given in the constructor's menu.
MenuItem& PlotwinApp::muteItem() { return form1.window.item({"Edit", "Mute"}); }

// The main window's picture: a few variable-area traces under the program's
// name, drawn by the same plotter as the sections.
void PlotwinApp::drawStartPicture() {
  suite::Canvas& c = shell_.canvas(form1.Image1);
  clearPicture(c);
  // Slot 0 is unused: the plotter gets samples 1..200, like the 1-based traces of the store.
  std::vector<float> trace(201, 0.0f);
  for (int t = 0; t < 24; ++t) {
    for (int k = 1; k <= 200; ++k) {
      // Three dipping reflectors as Ricker-like pulses.
      double v = 0;
      // Each trace t moves the three centres by its own amount per trace, so the reflectors slope
      // across the 24 traces.
      const double centres[3] = {40.0 + 0.8 * t, 95.0 + 0.3 * t, 150.0 - 0.5 * t};
      const double amps[3] = {1.0, -0.7, 0.8};
      for (int r = 0; r < 3; ++r) {
        double u = (k - centres[r]) / 3.0;
        // With u = 0 at a centre, (1 - 2u²)e^(-u²) peaks at amps[r]. Dividing by 3 widens each
        // pulse to a few samples.
        v += amps[r] * (1 - 2 * u * u) * std::exp(-u * u);
      }
      trace[k] = static_cast<float>(v);
    }
    suite::TracePlotter(c, trace, 1, 200, colors::Navy, 150, 70 + 18 * t, 1.25, 14.0);
  }
  // A clear brush lets the title text sit over the traces; it is set back to false afterwards.
  c.brush.clear = true;
  c.font = suite::Font{"Times New Roman", 48, colors::Navy, true};
  c.textOut(180, 30, "PLOTWIN");
  c.font = suite::Font{"Arial", 16, colors::Black, false};
  c.textOut(150, 95, "SEG-Y section display for teaching");
  c.brush.clear = false;
}

// Example: at 995 of 1000, a step of 10 stops at 1000, and later calls return without updating.
void PlotwinApp::advanceProgress(int by) {
  suite::ProgressBar& bar = form4.ProgressBar1;
  // A full bar has nothing more to show: no update for it.
  if (bar.position >= bar.max) return;
  bar.position = std::min(bar.max, bar.position + by);
  shell_.update();
}

// ---- Main window ----

void PlotwinApp::DataPath1Click() { form2.open(shell_, dataFolder); }

// Open1Click refuses until this flag is set.
void PlotwinApp::Settings1Click() {
  settingsUsed = true;
  if (suite::refuse(shell_, !form2.isSet(), "Please set a data FilePath via Configure")) return;
  shell_.show(form10.window);
}

// The choice always reopens on Default Settings, not on the last choice.
void PlotwinApp::Form10Show() { form10.RadioGroup1.itemIndex = 0; }

void PlotwinApp::Form10OkClick() {
  settings.defaultSettings = form10.RadioGroup1.itemIndex == 0;
  shell_.hide(form10.window);
}

void PlotwinApp::Open1Click() {
  if (suite::refuse(shell_, !settingsUsed, "Please check Settings under Configure")) return;
  // The kind and coding of the open file stay until another file is
  // chosen: cancelling the dialog must not change how it is read and drawn.
  std::optional<std::string> path = shell_.openDialog(
      {.title = "Open", .initialDir = dataFolder, .defaultExt = "sgy",
       .filter = "*.sgy|*.sgy|*.dat|*.dat"});
  // Cancelling leaves the open file and its state as they were.
  if (!path) return;
  openFile(*path);
}

// Nothing could have been chosen before a file named on the command line:
// its folder is the data folder and the recommended default settings apply,
// as if Configure had been gone through with OK.
void PlotwinApp::openCommandLineFile(const std::string& path) {
  // A folder that cannot be adopted stops the open. Only a first use of the settings gets the
  // defaults; an earlier choice is kept.
  if (!form2.adoptFolderOf(shell_, path, dataFolder)) return;
  if (!settingsUsed) {
    settingsUsed = true;
    settings.defaultSettings = true;
  }
  openFile(path);
}

void PlotwinApp::openFile(const std::string& path) {
  // The file is taken only when it can be displayed; until then the state
  // of the previous one is not touched, but nothing stays open.
  OpenedSegy next = segy;
  fileOpen = false;
  OpenEvents events;
  events.message = [this](const std::string& m) { shell_.message(m); };
  events.showHeader = [this] { shell_.show(form3.window); };
  OpenOptions options;
  // Whether a mute schedule has been checked decides the keepSampleInterval option passed to
  // openSegy.
  options.keepSampleInterval = muteScheduleChecked;
  if (openSegy(path, next, form3.Memo1.lines, events, options).refused()) return;
  segy = next;
  // Settings checked for the previous file do not fit this one.
  settings.checked = false;
  // This only enables the entry; other kinds leave it as it was. Mute1Click tests the file again
  // through muteRefusal.
  if (segy.kind == SectionKind::ModelGather) muteItem().enabled = true;
  fileOpen = true;
  // Each new file starts with a pending reload, Normal polarity, Variable area and editable scale
  // boxes. settingsDefaultsPending makes the next Form5Show write the defaults into the boxes.
  newDataToLoad = true;
  form5.polarity.itemIndex = 0;
  dataPolarityNormal = true;
  form5.style.itemIndex = 0;
  form5.Edit2.enabled = true;
  form5.Edit3.enabled = true;
  settingsDefaultsPending = true;
  // A settings window left open would still show the previous file's
  // values; it shows this file's defaults as if opened anew.
  if (form5.window.visible) Form5Show();
}

void PlotwinApp::Display1Click() { shell_.show(form4.window); }

void PlotwinApp::Mute1Click() {
  // The picture must exist first, then the file must be in a form and size that muting accepts.
  if (suite::refuse(shell_, !pictureDrawn, "Please draw the picture first via Display")) return;
  const std::string refusal = muteRefusal(segy);
  if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
  shell_.show(form9.window);
}

// ---- Analyse ----

namespace {

// The three arrays are indexed by the same kind, 0..2.
const analysis::SpectrumKind kAnalyseKinds[] = {analysis::SpectrumKind::Amplitude,
                                                analysis::SpectrumKind::Power,
                                                analysis::SpectrumKind::Phase};
const char* const kAnalyseLetters[] = {"A", "P", "H"};
const char* const kAnalyseNames[] = {"Amplitude", "Power", "Phase"};

// Spectra are taken of sections and gathers in time, not of files that
// hold velocities or frequencies already.
std::string analyseRefusal(const OpenedSegy& segy) {
  switch (segy.kind) {
    case SectionKind::VelocitySpectrum:
      return "This file is a velocity spectrum: spectra are made of seismic sections and gathers";
    case SectionKind::SpectraSection:
    case SectionKind::SingleFrequencySection:
      return "This file is a band-split section already: spectra are made of seismic sections "
             "and gathers";
    default: return "";
  }
}

}  // namespace

// A frequency of 0 means full spectra rather than one frequency.
void PlotwinApp::Spectra1Click(int kind) { analyse(kind, 0); }

void PlotwinApp::SingleFrequency1Click() {
  if (suite::refuse(shell_, !fileOpen, "Please open SEGY file first")) return;
  const std::string refusal = analyseRefusal(segy);
  if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
  shell_.show(form11.window);
}

void PlotwinApp::Form11OkClick() {
  // A non-number throws here, and an out-of-range number returns with a message; in both cases the
  // window stays open.
  const int hz = suite::StrToInt(form11.Edit1.text);
  const int top = analysis::nyquistHz(segy.sampleInterval);
  if (hz < 1 || hz > top) {
    shell_.message("The frequency must be from 1 Hz to " + std::to_string(top) +
                   " Hz, the Nyquist frequency of this file");
    return;
  }
  shell_.hide(form11.window);
  analyse(form11.RadioGroup1.itemIndex, hz);
}

void PlotwinApp::analyse(int kind, int frequencyHz) {
  if (suite::refuse(shell_, !fileOpen, "Please open SEGY file first")) return;
  const std::string refusal = analyseRefusal(segy);
  if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
  // Clamped so that a radio index outside 0..2 cannot read past the three arrays.
  kind = std::clamp(kind, 0, 2);
  analysis::Gather g;
  g.sampleIntervalMs = segy.sampleInterval;
  // Files with more traces than MaxOutputTraces are cut to their first traces, and the user is
  // told.
  const int n = static_cast<int>(std::min<long long>(segy.traceCount, analysis::MaxOutputTraces));
  if (segy.traceCount > analysis::MaxOutputTraces)
    shell_.message("Only the first " + std::to_string(analysis::MaxOutputTraces) +
                   " traces are analysed");
  // A store of its own: the displayed traces stay as they are.
  auto traces = std::make_unique<TraceStore>();
  ReferenceLevels ref;
  LoadRequest request;
  request.traceCount = n;
  // Only the samples are needed, so no reference levels are measured.
  request.measureReference = false;
  loadTraces(segy, request, *traces, ref);
  // Each trace is copied as samples 1..sampleCount of its slot, leaving out index 0.
  for (int p = 1; p <= n; ++p)
    g.traces.emplace_back(traces->slot(p) + 1, traces->slot(p) + 1 + segy.sampleCount);
  const int interval = static_cast<int>(suite::Round(segy.traceInterval));
  // Example: stem LINE1 with amplitude spectra gives LINE1SA.sgy, and power at 30 Hz gives
  // LINE1F30P.sgy.
  const std::string name = segy.stem +
                           (frequencyHz > 0 ? "F" + std::to_string(frequencyHz) : std::string("S")) +
                           kAnalyseLetters[kind] + ".sgy";
  // Only AnalysisError is caught and reported here; any other error passes on to the caller.
  try {
    const analysis::SpectrumFile f =
        frequencyHz > 0
            ? analysis::singleFrequencyFile(g, kAnalyseKinds[kind], frequencyHz, segy.stem, interval)
            : analysis::spectraFile(g, kAnalyseKinds[kind], segy.stem, interval);
    analysis::writeSpectrumFile(dataFolder + name, f);
  } catch (const analysis::AnalysisError& e) {
    shell_.message(e.what());
    return;
  }
  shell_.message(std::string(kAnalyseNames[kind]) +
                 (frequencyHz > 0 ? " at " + std::to_string(frequencyHz) + " Hz" : std::string(" spectra")) +
                 " of " + segy.stem + " written to " + dataFolder + name + ": it is opened now");
  // Opening the new file resets the settings window and polarity as any open does.
  openFile(dataFolder + name);
}

void PlotwinApp::Exit1Click() { shell_.quit(); }

// ---- Display settings ----

void PlotwinApp::Form5Show() {
  const bool gather = segy.kind == SectionKind::ModelGather;
  const bool velocity = segy.kind == SectionKind::VelocitySpectrum;
  // With default settings, gathers and velocity spectra lock the vertical scale box. A velocity
  // spectrum takes style and polarity index 0 for a raw stack and 1 otherwise, and a gather's
  // amplitude box gets 4.
  if (settings.defaultSettings) {
    if (gather || velocity) form5.Edit2.enabled = false;
    if (velocity) {
      int i = segy.rawStack ? 0 : 1;
      form5.style.itemIndex = i;
      form5.polarity.itemIndex = i;
    }
    if (gather) {
      form5.style.itemIndex = 0;
      form5.polarity.itemIndex = 0;
      form5.Edit1.text = "4";
    }
  } else {
    // Variable settings unlock the vertical box and set style, polarity and amplitude back to
    // their first values.
    form5.Edit2.enabled = true;
    form5.style.itemIndex = 0;
    form5.polarity.itemIndex = 0;
    form5.Edit1.text = "1";
  }
  // After a new file, every box returns to its default, keeping a gather's 4 in the amplitude box.
  // remembered goes back to all -1, which no valid start or count equals, so the first CHECK
  // always asks for a reload.
  if (settingsDefaultsPending) {
    if (!gather) form5.Edit1.text = "1";
    form5.Edit2.text = "1";
    form5.Edit3.text = "1";
    form5.Edit4.text = "1";
    form5.Edit5.text = "500";
    form5.Edit6.text = "0";
    form5.Edit7.text = "15";
    remembered = RememberedRange{};
    newDataToLoad = true;
  } else {
    // Otherwise the boxes show the current settings on the user's scale, so an amplitude factor of
    // 0.25 shows as 1. Those values are remembered so that CHECK can tell what changed.
    form5.Edit1.text = suite::shortest(settings.amplitudeFactor * 4);
    form5.Edit2.text = suite::shortest(settings.verticalScale * 2);
    form5.Edit3.text = suite::shortest(settings.horizontalScale * 2);
    form5.Edit4.text = std::to_string(settings.startTrace);
    form5.Edit5.text = std::to_string(settings.tracesToShow);
    form5.Edit6.text = std::to_string(settings.agcPercent);
    form5.Edit7.text = std::to_string(settings.agcWindow);
    remembered = {settings.startTrace, settings.tracesToShow, settings.agcPercent,
                  settings.agcWindow};
  }
  // Showing the window always cancels an earlier CHECK, so Draw is refused until CHECK passes
  // again.
  settings.checked = false;
  settingsDefaultsPending = false;
}

void PlotwinApp::CheckButtonClick() {
  SettingsBoxes boxes;
  // Index 0 is unused, so edits[i], boxes.edit[i] and Edit i share a number.
  EditBox* edits[8] = {nullptr,      &form5.Edit1, &form5.Edit2, &form5.Edit3,
                       &form5.Edit4, &form5.Edit5, &form5.Edit6, &form5.Edit7};
  for (int i = 1; i <= 7; ++i) boxes.edit[i] = edits[i]->text;
  boxes.style = form5.style.itemIndex;
  boxes.polarity = form5.polarity.itemIndex;
  // checkSettings reads polarity but never changes it, so only the boxes and the style are copied
  // back.
  auto writeBack = [&] {
    for (int i = 1; i <= 7; ++i) edits[i]->text = boxes.edit[i];
    form5.style.itemIndex = boxes.style;
  };
  try {
    checkSettings(boxes, settings, segy, remembered,
                  [this](const std::string& m) { shell_.message(m); });
  } catch (...) {
    writeBack();
    throw;
  }
  writeBack();
  shell_.hide(form5.window);
}

// ---- Mute window ----

void PlotwinApp::Form9Show() {
  // Showing the window clears any earlier check, so OK must check again. The stop trace box gets
  // the same proposal the check repairs to.
  mute.checked = false;
  muteScheduleChecked = false;
  form9.Edit1.text = "1";
  form9.Edit2.text = "0";
  form9.Edit3.text = std::to_string(muteStopTraceProposal(segy.traceCount));
  form9.Edit4.text = "2400";
  form9.RadioGroup1.itemIndex = 0;
}

void PlotwinApp::Form9CheckClick() {
  MuteBoxes boxes;
  EditBox* edits[5] = {nullptr, &form9.Edit1, &form9.Edit2, &form9.Edit3, &form9.Edit4};
  for (int i = 1; i <= 4; ++i) boxes.edit[i] = edits[i]->text;
  auto writeBack = [&] {
    for (int i = 1; i <= 4; ++i) edits[i]->text = boxes.edit[i];
  };
  try {
    checkMuteSchedule(boxes, mute, segy.traceCount,
                      [this](const std::string& m) { shell_.message(m); });
  } catch (...) {
    writeBack();
    // After a throw the schedule counts as unchecked; otherwise muteScheduleChecked follows
    // mute.checked.
    muteScheduleChecked = false;
    throw;
  }
  writeBack();
  muteScheduleChecked = mute.checked;
}

void PlotwinApp::Form9OkClick() {
  // OK straight away checks the values first, so no unchecked line is
  // ever used.
  if (!mute.checked) Form9CheckClick();
  if (!mute.checked) return;
  // Another file may have been opened while the window was open.
  const std::string refusal = muteRefusal(segy);
  if (suite::refuse(shell_, !refusal.empty(), refusal)) return;
  // The area is read at OK, so a change made after Check still counts.
  mute.area = form9.RadioGroup1.itemIndex == 1 ? MuteArea::BelowLeft : MuteArea::AboveRight;
  // Seeded from the clock, so each muting draws different noise.
  suite::UniformRandom rng = suite::UniformRandom::fromClock();
  muteGather(segy, mute, *store, rng, [this] {
    // The bar moves by 10 every tenth line trace, up to its max of 1000.
    if (form4.ProgressBar1.position < 1000) advanceProgress(10);
  });
  // The store now holds every trace in the file's polarity.
  dataPolarityNormal = true;
  // The copy goes to the data folder as the stem plus M.sgy.
  const std::string name = mutedFileName(segy);
  try {
    writeMutedGather(segy, *store, dataFolder + name);
  } catch (const suite::RunTimeError& e) {
    // The previous file of that name, if any, is left as it was; the window
    // stays open for another try.
    shell_.message("The muted gather could not be saved as " + dataFolder + name + " (" +
                   e.what() + "): no file was written");
    return;
  }
  shell_.message("Edited file is saved in " + name);
  shell_.hide(form9.window);
}

// ---- Drawing window ----

void PlotwinApp::Form4Show() {
  form4.window.caption = " SECTION " + segy.stem;
  // Closing the window ends any progress shown; it opens again empty.
  form4.ProgressBar1.position = 0;
}

void PlotwinApp::DisplaySettings1Click() {
  // Scrolls to the top left and clears the bar before the file test, so both happen even when
  // refused.
  shell_.scrollTo(form4.Image1, 0, 0);
  form4.ProgressBar1.position = 0;
  if (suite::refuse(shell_, !fileOpen, "Please open SEGY file first")) return;
  shell_.show(form5.window);
}

void PlotwinApp::Draw1Click() {
  if (!settings.checked || !fileOpen) {
    shell_.message("Please check Display Settings first");
    return;
  }
  // The geometry comes from the checked settings before anything is drawn, so the size test below
  // can refuse first.
  const SectionGeometry g = sectionGeometry(segy, settings);
  const bool painted = settings.flags.colour || settings.flags.grey;
  if (painted && !fitsPixelGrid(g)) {
    // Refused before anything is drawn: the last picture stays.
    shell_.message(tooLargeMessage(g));
    return;
  }
  const int n = settings.tracesToShow;
  // The store is read again for a new file, a changed trace range or AGC, or when
  // form2.windowOpened() is false.
  const bool reload = newDataToLoad || settings.reloadTraces || settings.reloadForAgc ||
                      !form2.windowOpened();
  // The traces are read while the picture is made ready: for a large
  // section the two take about as long, and neither needs the other. The
  // reading counts its tenths of traces; the bar shows them from here.
  std::atomic<int> tenthsRead{0};
  std::future<long long> reading;
  if (reload) {
    shell_.message(segy.coding == Coding::EbcdicIbm ? "Reading EBCDIC data" : "Reading PC data");
    LoadRequest request;
    request.startTrace = settings.startTrace;
    request.traceCount = n;
    // Reference levels are measured for every file except PC ASCII ones while a mute schedule is
    // checked.
    request.measureReference = !(segy.coding == Coding::AsciiPc && muteScheduleChecked);
    // The AGC percent goes as 0 when AGC is off.
    request.agcPercent = settings.agcOn ? settings.agcPercent : 0;
    request.agcWindow = settings.agcWindow;
    // request is captured by copy, and this and tenthsRead by reference. reading.get() below waits
    // for the task before either goes out of use.
    reading = std::async(std::launch::async, [this, request, &tenthsRead] {
      return loadTraces(segy, request, *store, reference,
                        [&tenthsRead] { tenthsRead.fetch_add(1, std::memory_order_relaxed); });
    });
  }
  suite::Canvas& canvas = shell_.canvas(form4.Image1);
  clearPicture(canvas);
  canvas.pen.color = colors::Black;
  canvas.pen.width = 1;

  if (reload) {
    int shown = 0;
    auto showProgress = [&] {
      // Catches the bar up with the tenths read so far, adding one step of 10 per tenth.
      for (const int read = tenthsRead.load(std::memory_order_relaxed); shown < read; ++shown) advanceProgress(10);
    };
    while (reading.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) showProgress();
    const long long notFinite = reading.get();  // a failed read throws here, as it did while reading
    showProgress();
    if (notFinite > 0) shell_.message(nonFiniteSamplesMessage(notFinite));
    form4.ProgressBar1.position = 0;
    newDataToLoad = false;
    settings.reloadTraces = false;
    settings.reloadForAgc = false;
    // The store now holds the file's polarity. The user's choice stands,
    // in the window as in the settings, so the step below applies it: a
    // reload must not turn a "Reversed" section back to normal unasked.
    dataPolarityNormal = true;
  }

  // A single trace is also written as onetrace.sig in the data folder.
  if (n == 1) {
    std::span<const float> trace(store->slot(1) + 1, segy.sampleCount);
    suite::writePlotwinTrace(dataFolder + "onetrace.sig", segy.sampleInterval, trace);
    shell_.message("One trace has been saved to file onetrace.sig in the data directory");
  }

  // Negates samples 1..sampleCount of the n displayed slots only.
  auto negate = [&] {
    for (int p = 1; p <= n; ++p) {
      float* s = store->slot(p);
      for (int k = 1; k <= segy.sampleCount; ++k) s[k] = -s[k];
    }
  };
  // dataPolarityNormal records what the store holds, and samples are negated only when it differs
  // from the choice. Drawing twice therefore never undoes a reversal.
  if (!settings.normalPolaritySelected && dataPolarityNormal) {
    shell_.message("Changing polarity to Reversed");
    negate();
    dataPolarityNormal = false;
  } else if (settings.normalPolaritySelected && !dataPolarityNormal) {
    shell_.message("Changing polarity to Normal");
    negate();
    dataPolarityNormal = true;
  }

  if (settings.flags.wiggle)
    drawTraces(canvas, g, *store, amplitudeScale(reference, settings),
               [this] { advanceProgress(1); });
  if (painted) {
    // Made on first use and kept for later draws.
    if (!colourPainter) colourPainter = std::make_unique<ColourSectionPainter>();
    // The bar restarts from 0 for the painting pass.
    form4.ProgressBar1.position = 0;
    colourPainter->paint(canvas, g, *store, settings.style,
                         segy.kind == SectionKind::VelocitySpectrum,
                         [this](int step) { advanceProgress(step); });
  }

  drawAnnotation(canvas, g, segy, settings, dataPolarityNormal);
  // From now on Mute1Click accepts.
  pictureDrawn = true;
  shell_.update();
}

void PlotwinApp::SaveAs1Click() {
  // PNG is offered beside the bitmap: smaller files for the same picture.
  std::optional<std::string> path = shell_.saveDialog(
      {.title = "Save As", .initialDir = dataFolder, .defaultExt = "bmp",
       .filter = "*.bmp|*.bmp|*.png|*.png"});
  if (!path) return;
  // A failed save throws the I/O error to the shell.
  if (!shell_.savePicture(form4.Image1, *path)) throw suite::ioError(5);
}

void PlotwinApp::Print1Click() {
  shell_.message("Please press 'Print Screen' key to save the image to the clipboard");
  shell_.message("Then paste it into a graphics package like Windows Paint and print from there.");
}

void PlotwinApp::GoBack1Click() {
  // The bar is cleared so the next showing starts empty.
  form4.ProgressBar1.position = 0;
  shell_.hide(form4.window);
}

std::unique_ptr<suite::App> makePlotwinApp(suite::Shell& shell) {
  return std::make_unique<PlotwinApp>(shell);
}

}  // namespace plotwin
