/*
 * Drives MOVEFLAT through a simulated shell: menu choices, dialog edits, screen clicks and print
 * jobs go in, and the tests check messages, app flags, NMO results, written pick files and
 * recorded drawing operations. MoveflatShell covers the title window and the commands that need no
 * gather. MoveflatFlow writes a synthetic gather with one flat reflection into `dir`, points the
 * data path there, and works through opening, settings, display, picking, saving and printing in
 * the order the app demands.
 */
#include "moveflat/moveflat_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/numbers.h"
#include "platform/app_fixture.h"

namespace moveflat {
namespace {

class MoveflatShell : public suite::test::AppFixture<MoveflatApp> {
 protected:
  // Registers the Set Data Path window with the fixture so that setDataPath can fill and confirm
  // it.
  MoveflatShell() { dataPathVia({"Configure", "Set Data Path"}, app.setDataPath); }
};

TEST_F(MoveflatShell, StartsOnTheTitleWithTheWorkMenusDisabled) {
  EXPECT_EQ(main().caption, "MOVEFLAT");
  EXPECT_EQ(main().width, 525);
  EXPECT_EQ(main().height, 473);
  // Before Continue, only Help and Exit are enabled, and choose refuses the disabled items.
  for (const suite::MenuItem& m : main().menu)
    EXPECT_EQ(m.enabled, m.caption == "Help" || m.caption == "Exit") << m.caption;
  EXPECT_FALSE(choose({"Configure", "Set Data Path"}));
  EXPECT_FALSE(choose({"Display"}));
  EXPECT_TRUE(shell.messages.empty());

  shell.show(main());
  EXPECT_TRUE(shell.recording(app.main.Image1).hasText("MOVEFLAT"));
  EXPECT_LE(app.main.ContinueButton.bounds.y + app.main.ContinueButton.bounds.h, 473);
}

TEST_F(MoveflatShell, ContinueOpensTheWhiteWorkingWindow) {
  app.amplitudeFactor = 3;
  continueToMenus();
  expectWorkingWindow();
  EXPECT_EQ(app.main.Screen.width, 1024);
  EXPECT_EQ(app.main.Screen.height, 768);
  // Continue resets the amplitude factor to 1 whatever it was before.
  EXPECT_EQ(app.amplitudeFactor, 1.0);
}

TEST_F(MoveflatShell, CommandsRefuseUntilTheirStepsAreDone) {
  continueToMenus();
  struct Case {
    std::vector<std::string> path;
    std::string message;
  };
  // Each command names the step it still lacks: data path, gather, velocity, display, picks,
  // printer setup.
  for (const Case& c : {Case{{"File", "Open"}, "Please set the data path via Configure"},
                        Case{{"Settings"}, "Please open a CMP gather file (.cmp) first"},
                        Case{{"Display"}, "Please confirm stacking velocity first"},
                        Case{{"T,V Picks", "Choose"}, "Please Display the gather record first"},
                        Case{{"T,V Picks", "Save"}, "Please pick reflection times first"},
                        Case{{"Print Screen", "Print"}, "Please check printer setup first"}})
    EXPECT_EQ(messageOf(c.path), c.message);
}

TEST_F(MoveflatShell, PrinterSetupRecommendsLandscapeAndIsRemembered) {
  continueToMenus();
  EXPECT_EQ(messageOf({"Print Screen", "Print Setup"}), "Landscape mode recommended");
  EXPECT_EQ(shell.printerSetups, 1);
  EXPECT_TRUE(app.printerSetUp);
  // With raw and corrected marked as drawn but no stack, Print still refuses and starts no job.
  app.rawOnScreen = app.correctedOnScreen = true;  // the stacked trace still missing
  EXPECT_EQ(messageOf({"Print Screen", "Print"}), "Please draw screen picture first");
  EXPECT_TRUE(shell.printJobs.empty());
}

TEST_F(MoveflatShell, SetDataPathStoresTheFolderWithASeparator) {
  continueToMenus();
  ASSERT_TRUE(choose({"Configure", "Set Data Path"}));
  suite::Window& w = app.setDataPath.window;
  EXPECT_TRUE(w.visible);
  EXPECT_EQ(w.caption, "Set Data Path");
  EXPECT_EQ(w.width, 300);
  EXPECT_EQ(w.height, 75);
  EXPECT_EQ(app.setDataPath.Edit1.text, suite::proposedDataPath());

  setDataPath("/home/student/gathers");
  EXPECT_EQ(app.dataFolder, "/home/student/gathers/");
  EXPECT_TRUE(app.dataPathSet);
  EXPECT_FALSE(w.visible);
  // A path already ending in a separator does not get a second one.
  setDataPath("/home/student/gathers/");
  EXPECT_EQ(app.dataFolder, "/home/student/gathers/");
  EXPECT_EQ(app.setDataPath.Edit1.text, "/home/student/gathers/");
  const std::string longPath = "/" + std::string(150, 'g');
  setDataPath(longPath);
  EXPECT_EQ(app.dataFolder, longPath + "/") << "no length limit";

  setDataPath("");
  EXPECT_EQ(app.dataFolder, longPath + "/") << "an empty text is refused";
  EXPECT_TRUE(w.visible);
}

TEST_F(MoveflatShell, HelpWindowsAndExit) {
  expectHelpWindows({{"Quick Start", app.help.quickStart(), "QUICKSTART"},
                     {"Manual", &app.help.manual(), "Manual"},
                     {"About", &app.help.about(), "About Moveflat"}});
  EXPECT_GT(app.help.manualMemo().lines.size(), 20u);
  EXPECT_EQ(app.windows().size(), 8u);
  ASSERT_TRUE(choose({"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

}  // namespace
}  // namespace moveflat

// ---------------------------------------------------------------- the working program

namespace moveflat {
namespace {

namespace fs = std::filesystem;
using suite::DrawOp;

// A gather file as RAYFAN writes it: K + 1 traces of `samples` values, each
// the nearest integer to f(k, time in ms) + 1.
template <class F>
void writeGatherFile(const fs::path& path, int K, int d, F f, int samples = 601) {
  std::ofstream out(path, std::ios::binary);
  // The header line holds K, d, the 4-ms sample interval and 0.0; each trace then starts with its
  // sample count.
  out << "Test gather\r\n" << K << "   " << d << "   4   0.0\r\n";
  for (int k = 0; k <= K; ++k) {
    out << samples << "\r\n";
    for (int i = 0; i < samples; ++i) out << suite::Round(f(k, 4.0 * i) + 1.0) << "\r\n";
  }
}

// One flat reflection at `t0` ms under 2000 m/s, a 40-ms triangle of 1000.
double reflection(int k, double t, int d, double t0, double v = 2000) {
  const double x = k * d;
  // t0 goes to seconds and x / v is in seconds, so the root times 1000 is the arrival in ms. Trace
  // 40 at 60 m lies 2400 m out and arrives at 1000 x sqrt(0.25 + 1.44) = 1300 ms.
  const double arrival = 1000 * std::sqrt(t0 * t0 / 1e6 + x * x / (v * v));
  // A peak of 1000 on the arrival, falling to 0 at 20 ms either side.
  return 1000 * std::max(0.0, 1 - std::abs(t - arrival) / 20);
}

class MoveflatFlow : public suite::test::AppFixture<MoveflatApp> {
 protected:
  void SetUp() override {
    // The main window is attached and shown before Continue. flat.cmp then gets 41 traces 60 m
    // apart with the reflection at 500 ms.
    shell.attach(app);
    shell.show(main());
    continueToMenus();
    dataPathVia({"Configure", "Set Data Path"}, app.setDataPath);
    setDataPath(dir.string());
    writeGatherFile(dir / "flat.cmp", 40, 60, [](int k, double t) { return reflection(k, t, 60, 500); });
  }

  void open(const std::string& name) {
    shell.openAnswers.push_back((dir / name).string());
    ASSERT_TRUE(choose({"File", "Open"}));
  }
  void settingsOK(const std::string& factor = "1", const std::string& inner = "0") {
    ASSERT_TRUE(choose({"Settings"}));
    app.settings.Edit1.text = factor;
    app.settings.Edit2.text = inner;
    shell.click(app.settings.OKButton);
  }
  void velocity(const std::string& v) {
    app.stackingVelocity.Edit1.text = v;
    shell.click(app.stackingVelocity.OKButton);
  }
  void display() { ASSERT_TRUE(choose({"Display"})); }
  void click(int x, int y) { shell.mouseDown(app.main.Screen, x, y); }
};

TEST_F(MoveflatFlow, OpenLoadsARayfanGatherAndRefusesWhatDoesNotFit) {
  open("flat.cmp");
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  EXPECT_EQ(shell.openDialogs[0].filter, "*.cmp|*.cmp|All files|*.*");
  EXPECT_EQ(shell.openDialogs[0].defaultExt, "cmp");
  EXPECT_EQ(shell.openDialogs[0].initialDir, dir.string() + "/");
  ASSERT_TRUE(app.gatherLoaded);
  EXPECT_EQ(app.gather.lastTrace, 40);
  EXPECT_EQ(app.gather.interval, 60);
  EXPECT_EQ(app.gather.sampleInterval, 4);
  EXPECT_EQ(app.gather.traces[40].size(), 601u);
  EXPECT_EQ(app.gather.title, "Test gather");
  EXPECT_EQ(app.gatherName, "flat");
  EXPECT_EQ(app.pickFilePath(), dir.string() + "/flat.tvd");

  // wide.cmp has 62 traces, one more than MaxTraces; long.cmp has 703 samples, one more than
  // MaxSamples.
  writeGatherFile(dir / "wide.cmp", 61, 10, [](int, double) { return 0.0; });
  writeGatherFile(dir / "long.cmp", 2, 10, [](int, double) { return 0.0; }, 703);
  {
    // text.cmp holds a non-number and short.cmp ends early; these and the absent none.cmp fail in
    // the run time's reader, not with a message.
    std::ofstream(dir / "text.cmp") << "title\r\n3 50 4 0.0\r\n601\r\n1\r\nabc\r\n";
    std::ofstream(dir / "short.cmp") << "title\r\n3 50 4 0.0\r\n601\r\n1\r\n";
  }
  struct Case {
    const char* file;
    const char* message;  // empty: the run time's error
  };
  const char* const tooBig = "The gather does not fit: MOVEFLAT takes 1 to 61 traces of at most 702 samples";
  for (const Case& c : {Case{"wide.cmp", tooBig}, Case{"long.cmp", tooBig},
                        Case{"text.cmp", ""}, Case{"short.cmp", ""}, Case{"none.cmp", ""}}) {
    shell.messages.clear();
    shell.errors.clear();
    open(c.file);
    if (*c.message)
      EXPECT_EQ(shell.lastMessage(), c.message) << c.file;
    else
      EXPECT_EQ(shell.errors.size(), 1u) << c.file;
    // A refused or failed open leaves the loaded gather in place.
    EXPECT_EQ(app.gatherPath, (dir / "flat.cmp").string()) << "the previous gather stays: " << c.file;
    EXPECT_EQ(app.gather.lastTrace, 40);
  }
  // Cancel keeps it as well.
  ASSERT_TRUE(choose({"File", "Open"}));
  EXPECT_EQ(app.gatherName, "flat");
}

TEST_F(MoveflatFlow, SettingsAndVelocityRefuseAndRepair) {
  open("flat.cmp");
  struct Case {
    std::string factor, inner;
    std::string message;
    double amplitude;
    int traces;
  };
  // A factor above 100 is refused, and inner traces must lie in 0..K+1, here 0..41. A refused
  // count leaves innerTraces at 0, not at the 6 of the case before. Every case closes Settings and
  // opens the velocity window.
  for (const Case& c : {Case{"150", "0", "Maximum scaling factor is 100", 1, 0},
                        Case{"50", "6", "", 50, 6},
                        Case{"1", "-1", "Inner traces to mute must lie between 0 and the number of traces (41)", 1, 0},
                        Case{"1", "42", "Inner traces to mute must lie between 0 and the number of traces (41)", 1, 0},
                        Case{"2", "41", "", 2, 41}}) {
    shell.messages.clear();
    settingsOK(c.factor, c.inner);
    EXPECT_EQ(shell.lastMessage(), c.message) << c.factor << " " << c.inner;
    EXPECT_EQ(app.amplitudeFactor, c.amplitude);
    EXPECT_EQ(app.innerTraces, c.traces);
    EXPECT_FALSE(app.settings.window.visible);
    EXPECT_TRUE(app.stackingVelocity.window.visible) << "Constant asks for the velocity";
  }
  EXPECT_EQ(app.settings.Edit2.text, "41");
  // OK on Settings leaves the velocity unconfirmed until the velocity window's OK.
  EXPECT_FALSE(app.velocityConfirmed);

  struct V {
    std::string text;
    std::string message;
    double velocity;
  };
  // Each refusal sets the velocity back to 2000 and shows 2000 in the edit, not the 2500 accepted
  // before. It still counts as confirmed and closes the window.
  for (const V& v : {V{"12000", "Maximum velocity is 10,000 m/s", 2000}, V{"2500", "", 2500},
                     V{"0", "The velocity must be above 0 m/s", 2000},
                     V{"-300", "The velocity must be above 0 m/s", 2000}}) {
    shell.messages.clear();
    shell.show(app.stackingVelocity.window);
    velocity(v.text);
    EXPECT_EQ(shell.lastMessage(), v.message) << v.text;
    EXPECT_EQ(app.constantVelocity, v.velocity);
    EXPECT_EQ(app.stackingVelocity.Edit1.text, v.message.empty() ? v.text : "2000");
    EXPECT_TRUE(app.velocityConfirmed);
    EXPECT_FALSE(app.stackingVelocity.window.visible);
  }
  shell.show(app.stackingVelocity.window);
  velocity("fast");
  // A text that is no number raises the run time's conversion error and keeps the window open.
  EXPECT_EQ(shell.errors.back(), "'fast' is not a valid floating point value");
  EXPECT_TRUE(app.stackingVelocity.window.visible);
}

TEST_F(MoveflatFlow, VariableWithTimeNeedsAUsablePickFile) {
  open("flat.cmp");
  ASSERT_TRUE(choose({"Settings"}));
  // Choosing Variable reads flat.tvd at once; without a usable one it falls back to Constant.
  shell.select(app.settings.RadioGroup1, 1);
  EXPECT_EQ(shell.lastMessage(),
            "No file of T,V Picks is available: check data path OR check T,V picks saved?");
  EXPECT_EQ(app.settings.RadioGroup1.itemIndex, 0);
  EXPECT_FALSE(app.variableVelocity);
  EXPECT_TRUE(app.velocityConfirmed);

  // Two entries that stop at 1200 ms fail the end-time check; ending at 2404 ms passes.
  std::ofstream(dir / "flat.tvd") << "2\r\n0 2000\r\n1200 2500\r\n";
  shell.select(app.settings.RadioGroup1, 1);
  EXPECT_EQ(shell.lastMessage(), "The T,V picks in " + (dir / "flat.tvd").string() +
                                     " cannot be used: its times end at 1200 ms and do not reach 2404 ms");
  EXPECT_EQ(app.settings.RadioGroup1.itemIndex, 0);

  std::ofstream(dir / "flat.tvd") << "2\r\n0 2000\r\n2404 2500\r\n";
  shell.messages.clear();
  shell.select(app.settings.RadioGroup1, 1);
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_TRUE(app.variableVelocity);
  EXPECT_TRUE(app.pickFileAvailable);
  EXPECT_EQ(app.savedPicks.size(), 2u);
}

// The x of the stacked trace's widest excursion right of its zero line, and its row.
std::pair<int, int> stackPeak(suite::RecordingCanvas& c) {
  std::pair<int, int> best{0, 0};
  // Only black lines starting at x 900 or more count, since the corrected traces end near 785 and
  // the grid is red. On screen the stack hangs from y 50 at one row per sample, so sample 125 lies
  // on row 175.
  for (const DrawOp& op : c.of(DrawOp::Line))
    if (op.pen.color == suite::colors::Black && op.points[0].x >= 900 && op.points[1].x >= best.first)
      best = {op.points[1].x, op.points[1].y};
  return best;
}

TEST_F(MoveflatFlow, DisplayFlattensTheReflectionAndChangesEraseTheCorrectedSide) {
  open("flat.cmp");
  settingsOK();
  velocity("2000");
  display();
  EXPECT_TRUE(app.rawOnScreen && app.correctedOnScreen && app.stackOnScreen);
  EXPECT_TRUE(app.stackingVelocity.window.visible);
  EXPECT_TRUE(app.picksWindow.window.visible);
  EXPECT_EQ(app.picksWindow.Memo1.lines[0], "Time /Velocity Picks");
  // Every trace peaks at 500 ms (sample 125, within a sample of the 4-ms
  // record) and the stack exactly there.
  for (int k = 0; k <= 40; ++k) {
    const auto& t = app.nmo.corrected[k];
    EXPECT_NEAR(std::max_element(t.begin(), t.end()) - t.begin(), 125, 1) << k;
  }
  // The stack's maximum falls exactly on sample 125.
  EXPECT_EQ(std::max_element(app.nmo.stack.begin(), app.nmo.stack.end()) - app.nmo.stack.begin(), 125);
  auto& screen = shell.recording(app.main.Screen);
  EXPECT_EQ(stackPeak(screen).second, 175);

  screen.clear();
  shell.show(app.stackingVelocity.window);
  // A new velocity erases the corrected panel and the stack: every non-text operation below uses a
  // white pen, and the raw title is not drawn again.
  velocity("1800");
  EXPECT_TRUE(app.rawOnScreen);
  EXPECT_FALSE(app.correctedOnScreen || app.stackOnScreen);
  for (const DrawOp& op : screen.ops)
    if (op.kind != DrawOp::Text) {
      EXPECT_EQ(op.pen.color, suite::colors::White);
    }
  EXPECT_FALSE(screen.hasText("                         RAW GATHER"));

  // Repainting draws again exactly what is on screen.
  screen.clear();
  // FormPaint redraws by the on-screen flags: the raw panel comes back, the erased corrected panel
  // does not.
  app.FormPaint();
  EXPECT_TRUE(screen.hasText("                         RAW GATHER"));
  EXPECT_FALSE(screen.hasText("                    NMO-CORRECTED GATHER"));
}

TEST_F(MoveflatFlow, PickSaveAndRestackWithTheSavedVelocities) {
  open("flat.cmp");
  settingsOK();
  velocity("2750");
  display();
  ASSERT_TRUE(choose({"T,V Picks", "Choose"}));
  EXPECT_TRUE(app.picking);
  EXPECT_EQ(app.picksWindow.Memo1.lines[0], "T, V PICKS - NEW");
  EXPECT_EQ(app.picksWindow.Memo1.lines[9], "'T,V Picks/ Save'");
  EXPECT_TRUE(shell.recording(app.main.Screen).hasText("PICKING TIMES"));

  // Row 350 lies 300 rows below the top at 50, which at 4 ms is 1200 ms.
  click(900, 350);  // 1200 ms at 2750 m/s
  shell.show(app.stackingVelocity.window);
  velocity("2000");
  // This click finds no stacked trace and is ignored; Display at 2000 m/s brings the stack back.
  click(900, 150);  // the stack was erased: nothing to pick
  display();
  // Clicks outside the grid or above the panels record nothing.
  for (auto [x, y] : {std::pair{850, 150}, {1000, 150}, {700, 150}, {900, 40}, {900, 700}}) click(x, y);
  click(999, 150);  // 400 ms at 2000 m/s
  ASSERT_EQ(app.picks.size(), 2u);
  // The picks window lists picks in the order clicked, in pickLine's form.
  EXPECT_EQ(app.picksWindow.Memo1.lines[11], "1200   2750");
  EXPECT_EQ(app.picksWindow.Memo1.lines[12], "400   2000");

  shell.messages.clear();
  ASSERT_TRUE(choose({"T,V Picks", "Save"}));
  EXPECT_EQ(shell.messages, (std::vector<std::string>{
                                "Picks will be checked for duplicate times",
                                "Click Settings/ Variable velocity to see final stacked trace"}));
  // Sorted, with the 0-ms and 2404-ms end entries copying the first and last velocities.
  EXPECT_EQ(dir.read("flat.tvd"),
            "4\r\n     0  2000\r\n   400  2000\r\n  1200  2750\r\n  2404  2750\r\n");
  EXPECT_FALSE(app.picking);
  EXPECT_TRUE(app.pickFileAvailable);
  EXPECT_TRUE(app.picksWindow.Memo1.lines.empty());

  // A second Save has nothing new and keeps the file.
  fs::last_write_time(dir / "flat.tvd", fs::file_time_type{});
  ASSERT_TRUE(choose({"T,V Picks", "Save"}));
  EXPECT_EQ(shell.lastMessage(),
            "No new picks since the last Save: " + (dir / "flat.tvd").string() + " is kept as it is");
  EXPECT_EQ(fs::last_write_time(dir / "flat.tvd"), fs::file_time_type{});

  ASSERT_TRUE(choose({"Settings"}));
  shell.select(app.settings.RadioGroup1, 1);
  EXPECT_TRUE(app.variableVelocity);
  // Variable velocity needs no constant, so the velocity window stays shut.
  EXPECT_FALSE(app.stackingVelocity.window.visible);
  shell.click(app.settings.OKButton);
  EXPECT_FALSE(app.stackingVelocity.window.visible) << "no velocity to ask for";
  display();
  // The last output sample takes the saved list's final 2750.
  EXPECT_EQ(app.nmo.lastVelocity, 2750);
  EXPECT_EQ(app.picksWindow.Memo1.lines,
            (std::vector<std::string>{"Time /Velocity Picks", "", "0  2000", "400  2000", "1200  2750",
                                      "2404  2750"}));

  // A pick file gone or spoilt since: said, and the picks read before stay.
  fs::remove(dir / "flat.tvd");
  display();
  EXPECT_EQ(shell.lastMessage(),
            "No file of T,V picks available: check data path OR check T,V picks saved?");
  EXPECT_EQ(app.nmo.lastVelocity, 2750);
  // A count of 3 with two entry lines fails in the reader, so the message carries the run time's
  // error after the prefix.
  std::ofstream(dir / "flat.tvd") << "3\r\n0 2000\r\n400 2000\r\n";
  display();
  EXPECT_EQ(shell.lastMessage().rfind("The T,V picks in " + (dir / "flat.tvd").string() +
                                          " cannot be used: it does not hold the numbers expected (",
                                      0),
            0u)
      << shell.lastMessage();
  EXPECT_EQ(app.savedPicks.size(), 4u);
  EXPECT_TRUE(app.stackOnScreen);

  // Choose goes back to Constant and erases the variable-velocity stack.
  ASSERT_TRUE(choose({"T,V Picks", "Choose"}));
  EXPECT_EQ(app.settings.RadioGroup1.itemIndex, 0);
  EXPECT_FALSE(app.variableVelocity);
  EXPECT_FALSE(app.stackOnScreen);
  EXPECT_TRUE(app.stackingVelocity.window.visible);
}

TEST_F(MoveflatFlow, TwentyPicksAPass) {
  open("flat.cmp");
  settingsOK();
  velocity("2000");
  display();
  ASSERT_TRUE(choose({"T,V Picks", "Choose"}));
  // 21 clicks 20 rows apart, 80 ms in time; the 21st is refused.
  for (int i = 0; i < 21; ++i) click(900, 60 + 20 * i);
  EXPECT_EQ(app.picks.size(), 20u);
  EXPECT_EQ(shell.lastMessage(),
            "At most 20 picks can be made in one pass: save them with T,V Picks/ Save");
  ASSERT_TRUE(choose({"T,V Picks", "Save"}));
  // 20 picks plus the two end entries; no two lie within 10 ms.
  EXPECT_EQ(dir.read("flat.tvd").substr(0, 4), "22\r\n");
}

TEST_F(MoveflatFlow, PrintDrawsTheThreeItemsOnOnePage) {
  open("flat.cmp");
  settingsOK("2");
  velocity("2000");
  display();
  ASSERT_TRUE(choose({"Print Screen", "Print Setup"}));
  ASSERT_TRUE(choose({"Print Screen", "Print"}));
  auto* job = shell.lastPrint();
  ASSERT_TRUE(job);
  EXPECT_TRUE(job->ended);
  ASSERT_EQ(job->pages.size(), 1u);
  auto& page = job->pages[0];
  EXPECT_TRUE(page.hasText("                         RAW GATHER"));
  EXPECT_TRUE(page.hasText("                  NMO-CORRECTED GATHER"));
  EXPECT_TRUE(page.hasText("        STACKED TRACE"));
  // The stacked trace hangs from its zero line at W / 1.11, y0 = H / 15.36.
  const int zero = static_cast<int>(suite::Round(shell.pageWidth / 1.11));
  const int top = static_cast<int>(suite::Round(shell.pageHeight / 15.36));
  bool found = false;
  for (const DrawOp& op : page.of(DrawOp::Line))
    if (op.points[0] == (suite::Point{zero, top})) found = true;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace moveflat
