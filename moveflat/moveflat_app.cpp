/*
 * Lays out MOVEFLAT's forms and wires the menu and buttons to MoveflatApp's handlers, which share
 * the program-wide flags declared with the class. A gather read by openGather passes through the
 * Settings and Stacking Velocity choices into correctAndStack on Display. The raw, corrected and
 * stacked panels it draws are then picked with the mouse, saved as a T,V pick file beside the
 * data, and printed. The on-screen flags record what is drawn, so erasing overdraws exactly those
 * items in erase colours. Most commands refuse, with a message, until the flag set by the step
 * before them is set.
 */
#include "moveflat/moveflat_app.h"

#include <algorithm>
#include <filesystem>

#include "analysis/analysis.h"
#include "common/check_repair.h"
#include "common/convert.h"
#include "common/data_path.h"
#include "common/file_stem.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/title_page.h"
#include "moveflat/gather_load.h"
#include "moveflat/panels.h"
#include "moveflat/title_picture.h"
#include "common/run_time_error.h"

namespace moveflat {

std::string embeddedText(const std::string& name);

suite::HelpTexts helpTexts() { return {embeddedText("manual.txt"), embeddedText("quickstart.txt")}; }

namespace {

// The two not-found texts differ only in the case of one word; readPicks passes the first for the
// Settings window and the second for Display.
const char* const kNoPickFileSettings =
    "No file of T,V Picks is available: check data path OR check T,V picks saved?";
const char* const kNoPickFileDisplay =
    "No file of T,V picks available: check data path OR check T,V picks saved?";

}  // namespace

// The default 2000 is also constantVelocity's starting value and the replacement used when a typed
// velocity fails its check.
StackingVelocityForm::StackingVelocityForm() {
  window.fixedSize = true;
  window.stayOnTop = true;
  window.besideDisplay = true;  // velocities are tried between displays: keep the panels visible
  Edit1.name = "Edit1";
  Edit1.text = "2000";
  Edit1.bounds = {12, 10, 110, 24};
  place(Label1, "Label1", "m/s", {130, 14, 40, 18});
  place(OKButton, "OKButton", "OK", {80, 44, 75, 26});
  window.controls = {&Edit1, &Label1, &OKButton};
}

PicksForm::PicksForm() {
  window.stayOnTop = true;
  Memo1.name = "Memo1";
  window.controls = {&Memo1};
  // Each showing restores the 220 x 300 size given in the declaration, undoing any resize.
  window.onShow = [this] {
    window.width = 220;
    window.height = 300;
  };
}

void PicksForm::setLine(int i, const std::string& text) {
  if (static_cast<int>(Memo1.lines.size()) <= i) Memo1.lines.resize(i + 1);
  Memo1.lines[i] = text;
}

void PicksForm::clearLines(int from, int to) {
  auto& lines = Memo1.lines;
  for (int i = from; i <= to && i < static_cast<int>(lines.size()); ++i) lines[i].clear();
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

SettingsForm::SettingsForm() {
  window.fixedSize = true;
  place(RadioGroup1, "RadioGroup1", "STACKING VELOCITY", {"Constant", "Variable with Time"},
        {10, 10, 160, 80});
  place(RadioGroup2, "RadioGroup2", "AUTO MUTE", {"On", "Off"}, {10, 100, 160, 76}, 1);
  place(Label1, "Label1", "Stacked Trace", {10, 192, 110, 18});
  place(Label2, "Label2", "Amplitude (1 - 3)", {10, 208, 110, 18});
  Edit1.name = "Edit1";
  // Matches amplitudeFactor's starting value of 1.0.
  Edit1.text = "1";
  Edit1.bounds = {120, 196, 50, 24};
  place(Label3, "Label3", "Inner Traces", {10, 246, 110, 18});
  place(Label4, "Label4", "to Mute", {10, 262, 110, 18});
  Edit2.name = "Edit2";
  // Matches innerTraces' starting value of 0.
  Edit2.text = "0";
  Edit2.bounds = {120, 250, 50, 24};
  place(OKButton, "OKButton", "OK", {50, 310, 80, 30});
  window.controls = {&RadioGroup1, &RadioGroup2, &Label1, &Label2, &Edit1,
                     &Label3,      &Label4,      &Edit2,  &OKButton};
}

// No length limit here: the folder counts as set once confirmed with OK.
static suite::DataPathDesign dataPathDesign() {
  suite::DataPathDesign d;
  d.className = "TSetDataPath";
  d.caption = "Set Data Path";
  d.width = 300;
  d.height = 75;
  d.edit = {8, 10, 284, 21};
  d.button = {112, 40, 75, 25};
  d.limit = 0;
  d.rule = suite::DataPathRule::FolderConfirmed;
  return d;
}

// titleScreen and help take the constructor's parameter rather than shell_, which is declared last
// and so is initialised last. The title screen's second callback sets amplitudeFactor back to 1.0.
MoveflatApp::MoveflatApp(suite::Shell& shell)
    : titleScreen(shell, main, [](suite::Canvas& c, int, int) { drawTitlePicture(c); },
                  [this] { amplitudeFactor = 1.0; }),
      setDataPath(dataPathDesign()),
      help(shell, suite::ProgramId::Moveflat, helpTexts()),
      shell_(shell) {
  main.Screen.onPaint = [this] { FormPaint(); };
  main.Screen.onMouseDown = [this](int x, int y, suite::MouseButton) { FormMouseDown(x, y); };
  main.window.menu = {
      suite::menuItem("Configure", nullptr, {suite::menuItem("Set Data Path", [this] { SetDataPath1Click(); })}),
      suite::menuItem("File", nullptr, {suite::menuItem("Open", [this] { Open1Click(); }),
                                        suite::menuItem("Velocity Spectrum", [this] { VelocitySpectrum1Click(); })}),
      suite::menuItem("Settings", [this] { Settings1Click(); }),
      suite::menuItem("Display", [this] { Display1Click(); }),
      suite::menuItem("T,V Picks", nullptr,
           {suite::menuItem("Choose", [this] { Choose1Click(); }), suite::menuItem("Save", [this] { Save1Click(); })}),
      suite::menuItem("Print Screen", nullptr,
           {suite::menuItem("Print Setup", [this] { PrintSetup1Click(); }),
            suite::menuItem("Print", [this] { Print1Click(); })}),
      help.menu(),
      suite::menuItem("Exit", [this] { Exit1Click(); }),
  };
  // Until "Continue" only the help and Exit are available.
  for (suite::MenuItem& m : main.window.menu) m.enabled = m.caption == "Help" || m.caption == "Exit";
  // Buttons of the secondary forms are wired after all the forms exist.
  setDataPath.OKButton.onClick = [this] { SetDataPathOKClick(); };
  stackingVelocity.OKButton.onClick = [this] { StackingVelocityOKClick(); };
  settings.RadioGroup1.onClick = [this] { VelocityGroupClick(); };
  settings.OKButton.onClick = [this] { SettingsOKClick(); };
}

// The quick-start window is listed only when help returns one.
std::vector<suite::Window*> MoveflatApp::windows() {
  std::vector<suite::Window*> w = {&main.window,        &stackingVelocity.window,
                                   &setDataPath.window, &picksWindow.window,
                                   &settings.window,    &help.manual(),
                                   &help.about()};
  if (help.quickStart()) w.push_back(help.quickStart());
  return w;
}

void MoveflatApp::ContinueClick() {
  titleScreen.leave();
}

void MoveflatApp::SetDataPath1Click() { setDataPath.open(shell_, dataFolder); }

void MoveflatApp::SetDataPathOKClick() {
  // Open refuses until this flag is set, so a cancelled or failed OK leaves the program waiting
  // for a folder.
  if (setDataPath.ok(shell_, dataFolder)) dataPathSet = true;
}

// Joined without adding a separator: a data folder "D/" and gather "cmp1" give "D/cmp1.tvd".
std::string MoveflatApp::pickFilePath() const { return dataFolder + gatherName + ".tvd"; }

// ---------------------------------------------------------------- drawing

void MoveflatApp::drawItems(bool raw, bool corrected, bool stack, bool erase) {
  suite::Canvas& c = shell_.canvas(main.Screen);
  const PanelLayout l = PanelLayout::screen();
  const PanelColours colours = erase ? eraseColours() : drawColours();
  if (raw && gatherLoaded)
    drawPanel(c, l, PanelData{1, &gather.traces, gather.interval, gatherPath}, colours);
  if (corrected && !nmo.corrected.empty())
    drawPanel(c, l, PanelData{2, &nmo.corrected, gather.interval, {}}, colours);
  if (stack && !nmo.stack.empty()) drawStack(c, l, nmo.stack, amplitudeFactor, colours.trace);
}

void MoveflatApp::eraseAll() {
  // Erases exactly what the flags say is drawn and then clears them, so a second call draws
  // nothing.
  drawItems(rawOnScreen, correctedOnScreen, stackOnScreen, true);
  rawOnScreen = correctedOnScreen = stackOnScreen = false;
}

void MoveflatApp::eraseCorrectedAndStack() {
  // The raw panel stays: only the results of a velocity or settings change become stale.
  drawItems(false, correctedOnScreen, stackOnScreen, true);
  correctedOnScreen = stackOnScreen = false;
}

void MoveflatApp::FormPaint() {
  if (!main.Screen.visible) return;
  // Repainting follows the flags, so only what was drawn before comes back.
  drawItems(rawOnScreen, correctedOnScreen, stackOnScreen, false);
  if (picking) drawPickingBanner(shell_.canvas(main.Screen), suite::colors::Red);
}

// ---------------------------------------------------------------- gather and settings

void MoveflatApp::Open1Click() {
  if (suite::refuse(shell_, !dataPathSet, "Please set the data path via Configure")) return;
  // The screen is cleared even if the dialog is then cancelled; the gather stays loaded, but
  // Choose and Print refuse until the next Display.
  eraseAll();
  std::optional<std::string> path = shell_.openDialog(
      {.title = "Open", .initialDir = dataFolder, .defaultExt = "cmp",
       .filter = "*.cmp|*.cmp|All files|*.*"});
  if (!path) return;
  openGather(*path);
}

void MoveflatApp::openCommandLineFile(const std::string& path) {
  if (titleScreen.showing()) ContinueClick();
  if (!dataPathSet) {
    // Without a data path, the file's own folder is adopted; if that fails, nothing is opened.
    if (!setDataPath.adoptFolderOf(shell_, path, dataFolder)) return;
    dataPathSet = true;
  }
  eraseAll();
  openGather(path);
}

void MoveflatApp::openGather(const std::string& path) {
  // The file becomes the gather only when it is whole and fits, so a
  // refused file leaves the previous gather usable.
  GatherLoad load = loadGather(path);
  // A refused or failed load returns here with the earlier gather still in place.
  if (!load.report.show(shell_)) return;
  gather = std::move(*load.value);
  gatherPath = path;
  gatherName = suite::FileStem(path);
  gatherLoaded = true;
  // The previous NMO result belongs to the old gather; emptying it makes drawItems skip the
  // corrected and stacked panels.
  nmo = NmoResult{};
}

// The semblance velocity spectrum of the loaded gather, written beside it
// as a SEG-Y file for PLOTWIN, which paints it in colour.
void MoveflatApp::VelocitySpectrum1Click() {
  if (suite::refuse(shell_, !gatherLoaded, "Please open a CMP gather file (.cmp) first")) return;
  analysis::Gather g;
  g.sampleIntervalMs = gather.sampleInterval;
  std::size_t ns = 0;
  // Traces may differ in length; each is padded with zeros to the longest, so lengths 500 and 702
  // both become 702. Trace k lies at offset k times the trace interval.
  for (const auto& t : gather.traces) ns = std::max(ns, t.size());
  for (std::size_t k = 0; k < gather.traces.size(); ++k) {
    g.traces.push_back(gather.traces[k]);
    g.traces.back().resize(ns, 0.0f);
    g.offsets.push_back(static_cast<double>(k) * gather.interval);
  }
  const analysis::VelocityOptions options;
  // Written beside the gather: "D/cmp1.cmp" gives "D/cmp1VS.sgy".
  const std::string path =
      (std::filesystem::path(gatherPath).parent_path() / (gatherName + "VS.sgy")).string();
  try {
    analysis::writeSpectrumFile(path, analysis::velocitySpectrumFile(g, options, gatherName));
  } catch (const analysis::AnalysisError& e) {
    shell_.message(std::string("No velocity spectrum: ") + e.what());
    return;
  }
  shell_.message("Velocity spectrum of " + gatherName + " (" + std::to_string(options.vmin) + " to " +
                 std::to_string(options.vmax) + " m/s, semblance in a " +
                 suite::shortest(options.windowMs) + " ms window) written to " + path +
                 ": open it in PLOTWIN to see it in colour");
}

void MoveflatApp::Settings1Click() {
  if (suite::refuse(shell_, !gatherLoaded, "Please open a CMP gather file (.cmp) first")) return;
  shell_.show(settings.window);
}

void MoveflatApp::constantAction() {
  // Constant mode needs no file, so it counts as confirmed at once with the current
  // constantVelocity.
  variableVelocity = false;
  velocityConfirmed = true;
}

bool MoveflatApp::readPicks(bool forSettings) {
  suite::Loaded<PickList> load =
      readPickFile(pickFilePath(), gather.sampleInterval,
                   forSettings ? kNoPickFileSettings : kNoPickFileDisplay);
  // savedPicks is replaced only when the file was read and passed its checks.
  if (!load.report.show(shell_)) return false;
  savedPicks = std::move(*load.value);
  return true;
}

void MoveflatApp::VelocityGroupClick() {
  if (settings.RadioGroup1.itemIndex == 1) {
    // The file is read and checked here, so that a mode that cannot work
    // is never chosen.
    if (readPicks(true)) {
      pickFileAvailable = true;
      variableVelocity = true;
      velocityConfirmed = true;
    } else {
      pickFileAvailable = false;
      // Puts the radio group back on Constant, so the window matches the mode actually in force.
      settings.RadioGroup1.itemIndex = 0;
      constantAction();
    }
  } else {
    constantAction();
  }
  // Any mode change makes the drawn corrected gather and stack stale.
  eraseCorrectedAndStack();
  shell_.hide(stackingVelocity.window);
}

void MoveflatApp::SettingsOKClick() {
  // Index 0 is "On". The value is taken before the edits are checked.
  autoMute = settings.RadioGroup2.itemIndex == 0;
  eraseCorrectedAndStack();
  struct Values {
    double factor;
    int inner;
  };
  // lastTrace is the index of the last trace: a lastTrace of 9 means 10 traces, and the inner
  // count may then run from 0 to 10.
  const int traces = gather.lastTrace + 1;
  std::optional<Values> v = suite::checkAndRepair(shell_, "", [&](suite::CheckRound& r) {
    Values v{suite::StrToFloat(settings.Edit1.text), suite::StrToInt(settings.Edit2.text)};
    // The factor is checked only against 100; any lower value passes.
    if (v.factor > 100) r.repair(settings.Edit1, "Maximum scaling factor is 100", "1");
    // More inner traces than the gather holds would mute traces that are not there.
    if (v.inner < 0 || v.inner > traces)
      r.repair(settings.Edit2,
               "Inner traces to mute must lie between 0 and the number of traces (" +
                   std::to_string(traces) + ")",
               "0");
    return v;
  });
  amplitudeFactor = v->factor;
  innerTraces = v->inner;
  // Without a Stacking Velocity OK or a radio click, velocityConfirmed stays false, so in Constant
  // mode the velocity window is shown next for Display.
  if (!variableVelocity) shell_.show(stackingVelocity.window);
  shell_.hide(settings.window);
}

void MoveflatApp::StackingVelocityOKClick() {
  std::optional<double> v = suite::checkAndRepair(shell_, "", [&](suite::CheckRound& r) {
    const double v = suite::StrToFloat(stackingVelocity.Edit1.text);
    // For example, 12000 and 0 are both replaced with 2000.
    if (v > 10000) r.repair(stackingVelocity.Edit1, "Maximum velocity is 10,000 m/s", "2000");
    // No moveout can be computed without a velocity.
    if (v <= 0) r.repair(stackingVelocity.Edit1, "The velocity must be above 0 m/s", "2000");
    return v;
  });
  constantVelocity = *v;
  velocityConfirmed = true;
  eraseCorrectedAndStack();
  shell_.hide(stackingVelocity.window);
}

// ---------------------------------------------------------------- display

void MoveflatApp::Display1Click() {
  if (suite::refuse(shell_, !velocityConfirmed, "Please confirm stacking velocity first")) return;
  // The panels' white frames cover their old traces; only the stacked trace
  // lies outside a frame and is erased first.
  drawItems(false, false, stackOnScreen, true);
  stackOnScreen = false;
  // Variable mode is used only when the file was found usable when the mode was chosen.
  bool variable = variableVelocity && pickFileAvailable;
  if (variable) {
    // A file that cannot be used leaves the picks read before in force.
    readPicks(false);
    velocityConfirmed = true;
  }
  // With no picks in force, the constant velocity is used instead.
  variable = variable && !savedPicks.empty();

  picksWindow.clearLines(0, static_cast<int>(savedPicks.size()) + 1);
  picksWindow.setLine(0, "Time /Velocity Picks");
  picksWindow.setLine(1, "");
  for (std::size_t i = 0; i < savedPicks.size(); ++i)
    picksWindow.setLine(static_cast<int>(i) + 2, std::to_string(savedPicks[i].time) + "  " +
                                                     std::to_string(savedPicks[i].velocity));
  shell_.show(picksWindow.window);

  NmoSettings s;
  s.variable = variable;
  s.velocity = constantVelocity;
  // The picks become one velocity for each output sample at the gather's sample interval.
  if (variable) s.velocities = velocityFunction(savedPicks, gather.sampleInterval, OutputSamples);
  s.autoMute = autoMute;
  s.innerTraces = innerTraces;
  // Also sets nmo.lastVelocity, which each mouse pick records.
  nmo = correctAndStack(gather, s);

  drawItems(true, true, true, false);
  rawOnScreen = correctedOnScreen = stackOnScreen = true;
  // In Constant mode the velocity window stays beside the panels so another velocity can be tried.
  if (!variableVelocity) shell_.show(stackingVelocity.window);
}

// ---------------------------------------------------------------- picks

void MoveflatApp::Choose1Click() {
  // Picking needs the gather on screen; the stack itself is checked on each click.
  if (suite::refuse(shell_, !rawOnScreen, "Please Display the gather record first")) return;
  picks.clear();
  picking = true;
  drawPickingBanner(shell_.canvas(main.Screen), suite::colors::Red);
  picksWindow.clearLines(0, 30);
  const char* const lines[] = {"T, V PICKS - NEW",      "",
                               "Click on a stacked",    "reflection to record",
                               "its time and stacking", "velocity in the list",
                               "below.",                "When all reflections",
                               "are picked, click on",  "'T,V Picks/ Save'"};
  for (int i = 0; i < 10; ++i) picksWindow.setLine(i, lines[i]);
  // A pick records the velocity of the last Display, which is a single value only in Constant
  // mode. The group is switched there with the same effects as a click.
  if (settings.RadioGroup1.itemIndex != 0) {
    settings.RadioGroup1.itemIndex = 0;
    VelocityGroupClick();
  }
  shell_.show(stackingVelocity.window);
  shell_.show(picksWindow.window);
}

void MoveflatApp::FormMouseDown(int x, int y) {
  if (!picking) return;
  // Only the grid around the stacked trace, between time 0 and the last
  // sample, and only while a stack is there to be picked.
  if (x <= GridLeft || x >= GridRight) return;
  // One pixel per sample below PanelTop: with a 4 ms sample interval, PanelTop + 150 gives 600 ms.
  if (y < PanelTop || y > PanelTop + 600 || !stackOnScreen) return;
  if (static_cast<int>(picks.size()) >= MaxPicks) {
    shell_.message("At most " + std::to_string(MaxPicks) +
                   " picks can be made in one pass: save them with T,V Picks/ Save");
    return;
  }
  Pick p{(y - PanelTop) * gather.sampleInterval, nmo.lastVelocity};
  picks.push_back(p);
  const int c = static_cast<int>(picks.size());
  picksWindow.setLine(c + 10, std::to_string(p.time) + "   " + suite::shortest(p.velocity));
  picksMade = true;
}

void MoveflatApp::Save1Click() {
  // Picking ends and the banner is overdrawn in white even when the save is then refused.
  picking = false;
  drawPickingBanner(shell_.canvas(main.Screen), suite::colors::White);
  if (suite::refuse(shell_, !picksMade, "Please pick reflection times first")) return;
  // picksMade stays true after a Save, so an empty list here means nothing new was picked since
  // then.
  if (suite::refuse(shell_, picks.empty(),
                    "No new picks since the last Save: " + pickFilePath() + " is kept as it is"))
    return;
  const PickList sorted = sortPicks(picks);
  const PickList merged = mergeClosePicks(sorted);
  // Written before the window says "saved", so that a failure is never
  // shown as success.
  writePickFile(pickFilePath(), merged);
  // The merged list becomes the one Variable mode uses, and the file counts as available without
  // being read again.
  savedPicks = merged;
  pickFileAvailable = true;
  picks.clear();

  picksWindow.clearLines(1, 30);
  picksWindow.setLine(2, "T, V Picks sorted and saved");
  // The sorted list is put in the memo before the first message and the merged list before the
  // second; the memo is emptied after the second.
  for (std::size_t s = 0; s < sorted.size(); ++s)
    picksWindow.setLine(6 + static_cast<int>(s), pickLine(sorted[s].time, sorted[s].velocity));
  shell_.message("Picks will be checked for duplicate times");
  picksWindow.clearLines(1, 30);
  picksWindow.setLine(2, "T, V Picks checked");
  picksWindow.setLine(3, "and saved");
  for (std::size_t s = 0; s < merged.size(); ++s)
    picksWindow.setLine(4 + static_cast<int>(s), pickLine(merged[s].time, merged[s].velocity));
  shell_.message("Click Settings/ Variable velocity to see final stacked trace");
  picksWindow.clearLines(0, 30);
}

// ---------------------------------------------------------------- printing

void MoveflatApp::PrintSetup1Click() {
  shell_.message("Landscape mode recommended");
  shell_.printerSetup();
  // Set even when the setup dialog makes no change.
  printerSetUp = true;
}

void MoveflatApp::Print1Click() {
  if (suite::refuse(shell_, !printerSetUp, "Please check printer setup first")) return;
  // The page is drawn from the same data as the screen, so all three items must be on it.
  if (suite::refuse(shell_, !rawOnScreen || !correctedOnScreen || !stackOnScreen,
                    "Please draw screen picture first"))
    return;
  std::unique_ptr<suite::PrintJob> job = shell_.beginPrint("MOVEFLAT");
  // No job means printing was not started, and nothing is drawn.
  if (!job) return;
  const PanelLayout l = PanelLayout::page(job->pageWidth(), job->pageHeight());
  suite::Canvas& c = job->canvas();
  drawPanel(c, l, PanelData{1, &gather.traces, gather.interval, gatherPath}, drawColours());
  drawPanel(c, l, PanelData{2, &nmo.corrected, gather.interval, {}}, drawColours());
  // On paper the stacked trace is drawn in black.
  drawStack(c, l, nmo.stack, amplitudeFactor, suite::colors::Black);
  job->end();
}

void MoveflatApp::Exit1Click() { shell_.quit(); }

}  // namespace moveflat
