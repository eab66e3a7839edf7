/*
 * Drives WavebenchApp end to end through a FakeShell. Tests choose menu paths, type into edit
 * boxes, click buttons and press the mouse on the Screen. They then read the collected messages,
 * the list box rows, the app's flags and data, and the drawing operations the shell records. The
 * WavebenchProgram fixture starts each test past Continue with no messages pending. Its helpers
 * follow the order the app demands: spectra checked and drawn first, then the signal parameters
 * checked and the signal drawn.
 */
#include "wavebench/wavebench_app.h"

#include <gtest/gtest.h>

#include "common/data_path.h"
#include "common/signal_file.h"
#include "platform/app_fixture.h"
#include "wavebench/tests/test_files.h"

namespace wavebench {
namespace {

using suite::FakeShell;
using Path = std::vector<std::string>;

// The program after "Continue", with the data path window once shown.
class WavebenchProgram : public suite::test::AppFixture<WavebenchApp> {
 protected:
  // Messages raised while getting to the menus are dropped, so takeMessages returns only what the
  // test itself caused.
  void SetUp() override {
    continueToMenus();
    shell.messages.clear();
  }
  // Only the title changes: Check keeps 30, 2 and 0, so Draw leaves the 45-line set that
  // DefaultRickerSpectrum inspects.
  void rickerDefaults(const std::string& title = "Ricker 30 Hz") {
    ASSERT_TRUE(choose({"Spectra", "Generate", "Ricker", "Parameters"}));
    app.ricker.Edit4.text = title;
    shell.click(app.ricker.CheckButton);
    ASSERT_TRUE(choose({"Spectra", "Draw"}));
  }
  // Check must come before Close, since closing unchecked only complains, and Draw needs spectra
  // already drawn; the title Wavelet becomes the first line of a saved signal file.
  void signal(const std::string& length, const std::string& dt) {
    ASSERT_TRUE(choose({"Signal", "Parameters"}));
    app.signalParameters.Edit1.text = length;
    app.signalParameters.Edit2.text = dt;
    app.signalParameters.Edit3.text = "Wavelet";
    shell.click(app.signalParameters.CheckButton);
    shell.click(app.signalParameters.CloseButton);
    ASSERT_TRUE(choose({"Signal", "Draw"}));
  }
};

// Built without the fixture so the state before Continue can be seen: the windows exist from the
// start in this order, and no menu path answers yet.
TEST(WavebenchAppStart, MenusWaitForContinue) {
  FakeShell shell;
  WavebenchApp app{shell};
  std::vector<std::string> captions;
  for (suite::Window* w : app.windows()) captions.push_back(w->caption);
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "WAVEBENCH", "Set Data Path", "Signal Parameters", "Spectral Data",
                          "About Wavebench", "Ricker Spectrum Parameters",
                          "Set Number of Spectral Components", "Manual", "User-Defined Spectrum",
                          "Quick Start"}));
  for (const Path& p : {Path{"Configure", "Set Data Path"}, Path{"Spectra", "Open"},
                        Path{"Signal", "Draw"}, Path{"Print Screen", "Print"},
                        Path{"Help", "About"}, Path{"Exit"}})
    EXPECT_FALSE(shell.choose(app.main.window, p));
  // The data list carries its heading row before any spectra exist.
  EXPECT_EQ(app.spectralData.ListBox1.items[0], "SPECTRAL DATA");
  // Continue maximizes the main window, swaps the picture for the Screen and shows the data list;
  // only after it do menus answer, Exit included.
  shell.click(app.main.ContinueButton);
  EXPECT_TRUE(app.main.window.maximized);
  EXPECT_FALSE(app.main.Image1.visible);
  EXPECT_FALSE(app.main.ContinueButton.visible);
  EXPECT_TRUE(app.main.Screen.visible);
  EXPECT_TRUE(app.spectralData.window.visible);
  EXPECT_TRUE(shell.choose(app.main.window, {"Help", "About"}));
  EXPECT_TRUE(shell.choose(app.main.window, {"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}


using testing::readAll;

TEST_F(WavebenchProgram, DefaultRickerSpectrum) {
  ASSERT_TRUE(choose({"Spectra", "Generate", "Ricker", "Parameters"}));
  EXPECT_EQ(app.ricker.Edit1.text, "30");
  EXPECT_EQ(app.ricker.Edit2.text, "2");
  EXPECT_EQ(app.ricker.Edit3.text, "0");
  shell.click(app.ricker.CheckButton);
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "Please enter a Descriptive Title: default is entered meantime",
                            "Parameters OK"}));
  EXPECT_EQ(app.ricker.Edit4.text, "???");
  ASSERT_TRUE(choose({"Spectra", "Draw"}));
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_TRUE(app.spectraDrawn);
  ASSERT_EQ(app.spectra.count(), 45);
  // List layout: row 0 is the heading, row 1 the title, row 2 the line count, and line i sits at
  // row 4 + i. The level column shows a tenth of the stored level, so 1000 reads 100.
  const auto& list = app.spectralData.ListBox1.items;
  EXPECT_EQ(list[1], "???");
  EXPECT_EQ(list[2], "45 Samples");
  EXPECT_EQ(list[4 + 14], "30     100     0 ");
  EXPECT_EQ(list[4 + 29], "60     20     0 ");
  // Drawn on the screen picture: the 30 Hz line at full height.
  auto& c = shell.recording(app.main.Screen);
  bool line = false;
  for (const suite::DrawOp& op : c.of(suite::DrawOp::Line))
    if (op.points[0] == suite::Point{234, 218} && op.points[1] == suite::Point{234, 26} &&
        op.pen.color == suite::colors::Blue)
      line = true;
  EXPECT_TRUE(line);
}

TEST_F(WavebenchProgram, RefilledListSelectsNoRow) {
  // The window marks its first row current when it gets the focus; new
  // lines must not come back with that row selected over them.
  app.spectralData.ListBox1.itemIndex = 0;
  // Choosing Ricker Parameters clears the set and the list, and the emptied list must lose the
  // selection as well.
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  EXPECT_EQ(app.spectralData.ListBox1.itemIndex, -1);
  app.ricker.Edit4.text = "t";
  shell.click(app.ricker.CheckButton);
  app.spectralData.ListBox1.itemIndex = 0;
  choose({"Spectra", "Draw"});
  EXPECT_EQ(app.spectralData.ListBox1.items[2], "45 Samples");
  EXPECT_EQ(app.spectralData.ListBox1.itemIndex, -1);
}

TEST_F(WavebenchProgram, RickerCheckRepairsEveryEntry) {
  struct Case {
    std::string fc, s, p, title;
    std::vector<std::string> expected;
    std::string fcAfter, sAfter, pAfter;
  };
  // Each case enters faulty values. Out-of-range entries return to 30, 2 and 0 with one message
  // each. 166 Hz at 2 instead keeps its frequency and raises the interval entry to 8. Every case
  // still ends checked.
  const Case cases[] = {
      {"166", "2", "0", "t",
       {"Please increase spectral components via Configure/ Spectral Density", "Parameters OK"},
       "166", "8", "0"},
      {"9", "2", "200", "t",
       {"Centre Frequency is out of range: resetting to default.",
        "Phase Shift is out of range: resetting to default.", "Parameters OK"},
       "30", "2", "0"},
      {"30", "16", "-181", "t",
       {"Sample Interval is out of range: resetting to default.",
        "Phase Shift is out of range: resetting to default.", "Parameters OK"},
       "30", "2", "0"},
      {"30", "0", "0", "t",
       {"Sample Interval is out of range: resetting to default.", "Parameters OK"}, "30", "2", "0"},
  };
  for (const Case& c : cases) {
    choose({"Spectra", "Generate", "Ricker", "Parameters"});
    app.ricker.Edit1.text = c.fc;
    app.ricker.Edit2.text = c.s;
    app.ricker.Edit3.text = c.p;
    app.ricker.Edit4.text = c.title;
    shell.click(app.ricker.CheckButton);
    EXPECT_EQ(takeMessages(), c.expected) << c.fc << " " << c.s << " " << c.p;
    EXPECT_EQ(app.ricker.Edit1.text, c.fcAfter);
    EXPECT_EQ(app.ricker.Edit2.text, c.sAfter);
    EXPECT_EQ(app.ricker.Edit3.text, c.pAfter);
    EXPECT_TRUE(app.rickerChecked);
  }
  choose({"Spectra", "Draw"});
  EXPECT_EQ(app.spectra.count(), 45);  // the repaired entries of the last case
}

TEST_F(WavebenchProgram, RickerCheckThatCannotEndStopsWithTheHighestCentreFrequency) {
  // With 20 components allowed, 54 Hz gets the request to add components plus the highest usable
  // centre frequency, and Check stays false. 53 Hz passes with the interval raised to 8 and draws
  // 19 lines.
  choose({"Configure", "Spectral Density"});
  app.density.Edit1.text = "20";
  shell.click(app.density.OKButton);
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  app.ricker.Edit1.text = "54";
  app.ricker.Edit4.text = "t";
  shell.click(app.ricker.CheckButton);
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "Please increase spectral components via Configure/ Spectral Density",
                            "Centre Frequency is too high for 20 spectral components: the highest "
                            "is 53 Hz"}));
  EXPECT_FALSE(app.rickerChecked);
  app.ricker.Edit1.text = "53";
  shell.click(app.ricker.CheckButton);
  EXPECT_EQ(takeMessages().back(), "Parameters OK");
  EXPECT_EQ(app.ricker.Edit2.text, "8");
  choose({"Spectra", "Draw"});
  EXPECT_EQ(app.spectra.count(), 19);
}

TEST_F(WavebenchProgram, SpectralDensityRange) {
  struct Case { std::string text; int m; std::string box; bool message; };
  // 10 and 200 are refused and bring back 100 with a message; 20 and 150 are kept without one, and
  // the window hides in every case.
  for (Case c : {Case{"10", 100, "100", true}, Case{"200", 100, "100", true},
                 Case{"20", 20, "20", false}, Case{"150", 150, "150", false}}) {
    choose({"Configure", "Spectral Density"});
    app.density.Edit1.text = c.text;
    shell.click(app.density.OKButton);
    EXPECT_EQ(app.maxComponents, c.m) << c.text;
    EXPECT_EQ(app.density.Edit1.text, c.box);
    EXPECT_EQ(!takeMessages().empty(), c.message);
    EXPECT_FALSE(app.density.window.visible);
  }
  choose({"Configure", "Spectral Density"});
  // Text that is no integer reaches the shell as a conversion error, not as a message.
  app.density.Edit1.text = "abc";
  shell.click(app.density.OKButton);
  EXPECT_EQ(shell.errors, (std::vector<std::string>{"'abc' is not a valid integer value"}));
}

TEST_F(WavebenchProgram, UserDefinedSetAndItsChecks) {
  // Create before any confirmed parameters gives one message and no lines.
  choose({"Spectra", "Generate", "User-defined", "Create"});
  EXPECT_EQ(takeMessages().size(), 1u);  // nothing confirmed yet
  EXPECT_EQ(app.spectra.count(), 0);
  choose({"Spectra", "Generate", "User-defined", "Parameters"});
  EXPECT_EQ(app.userDefined.Edit1.text, "4");
  shell.click(app.userDefined.CloseButton);
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please check parameters first"}));
  // Increment 3 and phase -200 are each refused and the blank title is replaced, yet Check still
  // ends with OK.
  app.userDefined.Edit1.text = "3";
  app.userDefined.Edit2.text = "-200";
  shell.click(app.userDefined.CheckButton);
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "Frequency Increment is out of range", "Phase shift is out of range",
                            "Please enter a Descriptive Title: default is entered meantime",
                            "Parameters OK"}));
  app.userDefined.Edit1.text = "1";
  shell.click(app.userDefined.CheckButton);
  EXPECT_EQ(takeMessages().size(), 2u);  // 1 Hz needs 160 lines: refused, then OK at 4
  EXPECT_EQ(app.userDefined.Edit1.text, "4");
  app.userDefined.Edit1.text = "8";
  app.userDefined.Edit2.text = "90";
  app.userDefined.Edit3.text = "Blank 8 Hz";
  shell.click(app.userDefined.CheckButton);
  shell.click(app.userDefined.CloseButton);
  EXPECT_FALSE(app.userDefined.window.visible);
  takeMessages();
  // Increment 8 at phase 90 gives 20 lines from 8 to 160 Hz, each at phase 90 and level 0, drawn
  // at once.
  choose({"Spectra", "Generate", "User-defined", "Create"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "Click on spectral lines to set amplitude and phase shift values."}));
  ASSERT_EQ(app.spectra.count(), 20);
  EXPECT_FLOAT_EQ(app.spectra.frequency[19], 160.0f);
  EXPECT_FLOAT_EQ(app.spectra.phase[0], 90.0f);
  EXPECT_EQ(app.spectra.title, "Blank 8 Hz");
  EXPECT_TRUE(app.spectraDrawn);
  EXPECT_EQ(app.spectralData.ListBox1.items[2], "");  // blank until the first edit
  // An edit sets the line and fills the list.
  const SpectraGeometry g = spectraGeometry(app.page, 20);
  shell.mouseDown(app.main.Screen, g.ampX(3), g.yZ);
  EXPECT_FLOAT_EQ(app.spectra.level[3], 500.0f);
  EXPECT_EQ(app.spectralData.ListBox1.items[4 + 3], "32     50     90 ");
  // y 26 = yZ - 96 is the top of the phase panel, which stands for +180 degrees.
  shell.mouseDown(app.main.Screen, g.phaseX(3), 26);
  EXPECT_FLOAT_EQ(app.spectra.phase[3], 180.0f);
}

TEST_F(WavebenchProgram, OpenNeedsTheDataPathWindowOnce) {
  // Until the data path window has been shown, Open only asks for it and opens no dialog.
  choose({"Spectra", "Open"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please set Data Path via Configure on the menu"}));
  EXPECT_TRUE(shell.openDialogs.empty());
  choose({"Configure", "Set Data Path"});
  // Showing the window is enough, even when it is closed without OK: the dialog then starts in the
  // proposed folder.
  shell.hide(app.dataPath.window);  // closed without OK
  choose({"Spectra", "Open"});
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  EXPECT_EQ(shell.openDialogs[0].defaultExt, "fdt");
  EXPECT_EQ(shell.openDialogs[0].filter, "Fourier Data Files (*.fdt)|*.fdt|All Files [*.*]|*.*");
  EXPECT_EQ(shell.openDialogs[0].initialDir, suite::proposedDataPath());
  // No answer is queued, so the dialog counts as cancelled and no set is loaded.
  choose({"Spectra", "Draw"});  // cancelled: nothing to draw
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please open or generate a spectral file"}));
}

TEST_F(WavebenchProgram, DataPathWindowStoresTheFolder) {
  choose({"Configure", "Set Data Path"});
  EXPECT_EQ(app.dataPath.Edit1.text, suite::proposedDataPath());
  // A missing trailing slash is added, and one already there is kept.
  for (auto [typed, stored] : {std::pair{"/tmp/a", "/tmp/a/"}, std::pair{"/tmp/b/", "/tmp/b/"}}) {
    choose({"Configure", "Set Data Path"});
    app.dataPath.Edit1.text = typed;
    shell.click(app.dataPath.OKButton);
    EXPECT_EQ(app.dataFolder, stored);
    EXPECT_FALSE(app.dataPath.window.visible);
  }
  choose({"Configure", "Set Data Path"});
  EXPECT_EQ(app.dataPath.Edit1.text, "/tmp/b/");
  // An 80-character path is refused with one message, and the previous folder stays.
  app.dataPath.Edit1.text = std::string(80, 'x');
  shell.click(app.dataPath.OKButton);
  EXPECT_EQ(takeMessages().size(), 1u);
  EXPECT_EQ(app.dataFolder, "/tmp/b/");
}

TEST_F(WavebenchProgram, OpeningFilesThinsAndRefuses) {
  choose({"Configure", "Set Data Path"});
  // A 250-line file comes back as 62 lines at step 8 with a message, and its path is written on
  // the screen.
  shell.openAnswers = {"data/wavebench_250lines.fdt"};
  choose({"Spectra", "Open"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Spectra resampled at a suitable frequency interval."}));
  EXPECT_EQ(app.spectra.count(), 62);
  EXPECT_EQ(app.spectra.step, 8);
  EXPECT_EQ(app.spectralData.ListBox1.items[2], "62 Samples");
  EXPECT_EQ(app.spectra.sourcePath, "data/wavebench_250lines.fdt");
  EXPECT_TRUE(shell.recording(app.main.Screen).hasText("data/wavebench_250lines.fdt"));

  // The last frequency, 501 Hz, exceeds 500: the file is refused and the set left empty.
  shell.openAnswers = {dir.write("high.fdt", "t\r\n3\r\n10 1 0\r\n20 1 0\r\n501 1 0\r\n")};
  choose({"Spectra", "Open"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "This file contains frequencies greater than 500 Hz:please choose another file"}));
  EXPECT_EQ(app.spectra.count(), 0);
  // Only the last line is tested: a higher frequency before it passes.
  shell.openAnswers = {dir.write("unordered.fdt", "t\r\n3\r\n600 1 0\r\n20 2 0\r\n30 1 0\r\n")};
  choose({"Spectra", "Open"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(app.spectra.count(), 3);
  // A count of 0 is reported as an empty file; a non-numeric level raises a shell error instead
  // and leaves nothing to draw.
  shell.openAnswers = {dir.write("empty.fdt", "t\r\n0\r\n")};
  choose({"Spectra", "Open"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"File seems empty.  Check and re-try"}));
  shell.openAnswers = {dir.write("bad.fdt", "t\r\n2\r\n10 x 0\r\n")};
  choose({"Spectra", "Open"});
  EXPECT_EQ(shell.errors, (std::vector<std::string>{"Invalid numeric input"}));
  choose({"Spectra", "Draw"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please open or generate a spectral file"}));
}

TEST_F(WavebenchProgram, OpenAndSaveKeepsTheGeneratorTitleAndWritesLevels) {
  // The Ricker window's title outlives opening a file and heads the saved file. Each line then
  // holds frequency, level and phase with two decimals, three spaces apart and ending in CRLF.
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  app.ricker.Edit4.text = "My title";
  shell.click(app.ricker.CheckButton);
  choose({"Spectra", "Draw"});
  choose({"Configure", "Set Data Path"});
  shell.openAnswers = {"data/wavebench_example.fdt"};
  choose({"Spectra", "Open"});
  ASSERT_EQ(app.spectra.count(), 9);
  EXPECT_EQ(app.spectra.step, 10);
  EXPECT_EQ(app.spectralData.ListBox1.items[4], "10     0     -90 ");
  const std::string out = dir.path("resaved.fdt");
  shell.saveAnswers = {out};
  choose({"Spectra", "Save As"});
  EXPECT_EQ(shell.saveDialogs.back().filter, "Fourier Data File [*.fdt]|*.fdt");
  const std::string text = readAll(out);
  // Only the text before the 50 Hz line is compared.
  EXPECT_EQ(text.substr(0, text.find("\r\n50.00")),
            "My title\r\n9\r\n10.00   0.00   -90.00\r\n20.00   300.00   -90.00\r\n"
            "30.00   600.00   -90.00\r\n40.00   1000.00   -90.00");
}

TEST_F(WavebenchProgram, OpenAndSaveWithNoGeneratorTitleWritesAnEmptyTitleLine) {
  choose({"Configure", "Set Data Path"});
  shell.openAnswers = {"data/wavebench_example.fdt"};
  choose({"Spectra", "Open"});
  const std::string out = dir.path("untitled.fdt");
  shell.saveAnswers = {out};
  choose({"Spectra", "Save As"});
  // With no generator title the first line is empty and the count 9 follows it.
  EXPECT_EQ(readAll(out).substr(0, 28), "\r\n9\r\n10.00   0.00   -90.00\r\n");
}

TEST_F(WavebenchProgram, SignalParametersCheck) {
  choose({"Signal", "Parameters"});
  EXPECT_TRUE(app.signalParameters.window.visible);
  struct Case { std::string length, dt; std::vector<std::string> expected; std::string lAfter, dAfter; };
  // Each faulty box is reset with its own message: a length over 2000 to 200, one under 50 to 50,
  // and an interval of 0 or over 4 to 1.
  const Case cases[] = {
      {"2001", "1",
       {"Signal Length is too great: resetting to default", "Parameters OK"}, "200", "1"},
      {"49", "5",
       {"Signal Length is too small: resetting to default",
        "Sample Interval is too great: resetting to default", "Parameters OK"}, "50", "1"},
      {"200", "0",
       {"Sample Interval must be at least 1 ms: resetting to default", "Parameters OK"}, "200", "1"},
  };
  for (const Case& c : cases) {
    app.signalParameters.Edit1.text = c.length;
    app.signalParameters.Edit2.text = c.dt;
    app.signalParameters.Edit3.text = "w";
    shell.click(app.signalParameters.CheckButton);
    EXPECT_EQ(takeMessages(), c.expected) << c.length << "/" << c.dt;
    EXPECT_EQ(app.signalParameters.Edit1.text, c.lAfter);
    EXPECT_EQ(app.signalParameters.Edit2.text, c.dAfter);
  }
  app.signalParameters.Edit3.text = "";
  shell.click(app.signalParameters.CheckButton);
  EXPECT_EQ(takeMessages().front(), "Please insert a Descriptive Title: default entered meantime");
  EXPECT_EQ(app.signalTitle, "???");
  shell.click(app.signalParameters.CloseButton);
  EXPECT_FALSE(app.signalParameters.window.visible);
  // Shown again: defaults and unchecked.
  choose({"Signal", "Parameters"});
  EXPECT_EQ(app.signalParameters.Edit1.text, "200");
  shell.click(app.signalParameters.CloseButton);
  // Reopened, the window is unchecked again, so Close refuses with a reminder.
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Check parameters first!"}));
}

TEST_F(WavebenchProgram, SignalDrawNeedsParametersAndSpectra) {
  // Spectra are drawn but no signal parameters are set: Draw, Save As and Print each refuse with
  // their own message.
  rickerDefaults();
  takeMessages();
  choose({"Signal", "Draw"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please check - signal parameters set?  Spectra drawn?"}));
  choose({"Signal", "Save As"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please draw signals before saving"}));
  choose({"Print Screen", "Print"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please draw spectra and signals on screen first"}));
  signal("200", "1");
  EXPECT_TRUE(app.signalDrawn);
  // 200 ms at 1 ms gives N = 100, and the zero-phase Ricker peaks at time zero, scaled to exactly
  // 100.
  EXPECT_EQ(app.signal.halfCount, 100);
  EXPECT_FLOAT_EQ(app.signal.at(0), 100.0f);
}

TEST_F(WavebenchProgram, ClipClicksAndSave) {
  rickerDefaults();
  signal("200", "1");
  // Presses at y 600 fall in the signal area below the middle of the page; the first one sets the
  // start and leaves the end at N.
  const SignalGeometry g = signalGeometry(app.page, 100);
  shell.mouseDown(app.main.Screen, g.x(-30), 600);
  EXPECT_TRUE(app.clipped);
  EXPECT_EQ(app.clipStart, -30);
  EXPECT_EQ(app.clipEnd, 100);
  shell.mouseDown(app.main.Screen, g.x(50), 600);
  shell.mouseDown(app.main.Screen, g.x(30), 600);  // only the end moves
  EXPECT_EQ(app.clipStart, -30);
  EXPECT_EQ(app.clipEnd, 30);
  const std::string out = dir.path("clipped.sig");
  shell.saveAnswers = {out};
  choose({"Signal", "Save As"});
  EXPECT_EQ(shell.saveDialogs.back().defaultExt, "sig");
  EXPECT_EQ(shell.saveDialogs.back().filter, "Signal File [*.sig]|*.sig");
  const std::string text = readAll(out);
  // The header is the title, the interval in ms, then the sample count and first sample number:
  // -30 to 30 gives 61 samples.
  EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n", 9) + 2)), "Wavelet\r\n1\r\n61   -30");
  int lines = 0;
  for (char ch : text) lines += ch == '\n';
  EXPECT_EQ(lines, 3 + 60);  // the last sample has no line end
  std::vector<std::string> msgs;
  // Reading the file back with the wavelet rules recovers the same count and first sample without
  // any message.
  suite::WaveletResult back = suite::readWavelet(out, suite::rayfanWaveletRules(),
                                                 [&](const std::string& m) { msgs.push_back(m); });
  ASSERT_TRUE(back.wavelet);
  EXPECT_EQ(back.wavelet->samples.size(), 61u);
  EXPECT_EQ(back.wavelet->firstSample, -30);
  EXPECT_TRUE(msgs.empty());
  // Signal / Draw restores the whole signal.
  choose({"Signal", "Draw"});
  EXPECT_FALSE(app.clipped);
  shell.saveAnswers = {out};
  choose({"Signal", "Save As"});
  // After Draw all 201 samples are saved again.
  EXPECT_EQ(readAll(out).substr(0, 18), "Wavelet\r\n1\r\n201   ");
}

TEST_F(WavebenchProgram, ClipClicksAreClampedAndAnEarlierEndSwaps) {
  rickerDefaults();
  signal("100", "2");  // N = 25
  const SignalGeometry g = signalGeometry(app.page, 25);
  // x 5 lies left of the axis and clamps to -N, and x 1020 lies right of it and clamps to N.
  shell.mouseDown(app.main.Screen, 5, 700);
  EXPECT_EQ(app.clipStart, -25);
  shell.mouseDown(app.main.Screen, 1020, 700);
  EXPECT_EQ(app.clipEnd, 25);
  // The end moves to 10, then to -15; -15 still lies after the start -25, so nothing swaps.
  shell.mouseDown(app.main.Screen, g.x(10), 700);
  shell.mouseDown(app.main.Screen, g.x(-30 / 2), 700);
  EXPECT_EQ(app.clipStart, -25);
  EXPECT_EQ(app.clipEnd, -15);
  choose({"Signal", "Draw"});
  // After Draw has reset the clip, 5 then -5: the end falls before the start, so the two are
  // swapped.
  shell.mouseDown(app.main.Screen, g.x(5), 700);
  shell.mouseDown(app.main.Screen, g.x(-5), 700);
  EXPECT_EQ(app.clipStart, -5);
  EXPECT_EQ(app.clipEnd, 5);
  // Clicks above the middle of the page do not clip.
  shell.mouseDown(app.main.Screen, g.x(0), 384);
  EXPECT_EQ(app.clipEnd, 5);
}

TEST_F(WavebenchProgram, EditingDoesNotRegenerateTheRicker) {
  rickerDefaults();
  shell.mouseDown(app.main.Screen, 122, 122);
  EXPECT_FLOAT_EQ(app.spectra.level[0], 500.0f);
  EXPECT_EQ(app.spectralData.ListBox1.items[4], "2     50     0 ");
  // Draw repaints the edited set instead of regenerating the Ricker levels.
  choose({"Spectra", "Draw"});
  EXPECT_FLOAT_EQ(app.spectra.level[0], 500.0f);
  // A click below the spectra with no signal does nothing.
  shell.mouseDown(app.main.Screen, 122, 500);
  EXPECT_FLOAT_EQ(app.spectra.level[0], 500.0f);
}

TEST_F(WavebenchProgram, NoClickDoesAnythingBeforeDrawing) {
  // One press in each area; with nothing drawn, neither one reacts or draws.
  shell.mouseDown(app.main.Screen, 122, 122);
  shell.mouseDown(app.main.Screen, 500, 600);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_TRUE(shell.recording(app.main.Screen).of(suite::DrawOp::Line).empty());
}

TEST_F(WavebenchProgram, PrintsOnePageAfterSignalDraw) {
  rickerDefaults();
  signal("200", "1");
  shell.mouseDown(app.main.Screen, signalGeometry(app.page, 100).x(-30), 600);
  // Setup only opens the printer setup, which the shell counts.
  choose({"Print Screen", "Setup"});
  EXPECT_EQ(shell.printerSetups, 1);
  choose({"Print Screen", "Print"});
  ASSERT_EQ(shell.printJobs.size(), 1u);
  const suite::RecordingPrintJob& job = *shell.printJobs[0];
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 1u);
  const suite::RecordingCanvas& c = job.pages[0];
  EXPECT_TRUE(c.hasText("SPECTRA"));
  EXPECT_TRUE(c.hasText("COMPONENTS"));
  EXPECT_TRUE(c.hasText("SIGNAL"));
  // Spectral lines and the signal 6 pixels wide; the clipped curve only.
  int wideBlue = 0, wideRed = 0;
  for (const suite::DrawOp& op : c.of(suite::DrawOp::Line)) {
    // 90 is 45 amplitude lines plus 45 phase lines; the 130 curve segments join the 131 samples
    // from -30 to 100.
    wideBlue += op.pen.width == 6 && op.pen.color == suite::colors::Blue;
    wideRed += op.pen.width == 6 && op.pen.color == suite::colors::Red;
  }
  EXPECT_EQ(wideBlue, 90);
  EXPECT_EQ(wideRed, 130);  // samples -30 ... 100
}

TEST_F(WavebenchProgram, ClearingErasesAndResets) {
  rickerDefaults();
  signal("200", "1");
  // Choosing Ricker Parameters again clears everything drawn or computed, and the list count row
  // goes blank.
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  EXPECT_FALSE(app.spectraDrawn);
  EXPECT_FALSE(app.signalDrawn);
  EXPECT_FALSE(app.signalComputed);
  EXPECT_FALSE(app.parametersShown);
  EXPECT_EQ(app.spectra.count(), 0);
  EXPECT_EQ(app.spectralData.ListBox1.items[2], "");
  // The erase drew the 30 Hz line again in white.
  bool erased = false;
  for (const suite::DrawOp& op : shell.recording(app.main.Screen).of(suite::DrawOp::Line))
    if (op.points[0] == suite::Point{234, 218} && op.pen.color == suite::colors::White) erased = true;
  EXPECT_TRUE(erased);
  // The Ricker window keeps its last entries.
  EXPECT_EQ(app.ricker.Edit4.text, "Ricker 30 Hz");
}

TEST_F(WavebenchProgram, RepaintRedrawsSpectraClippedSignalAndPath) {
  // Opened file, drawn spectra and a signal clipped to -30 ... 30, then a repaint into an emptied
  // recording.
  choose({"Configure", "Set Data Path"});
  shell.openAnswers = {"data/wavebench_example.fdt"};
  choose({"Spectra", "Open"});
  choose({"Spectra", "Draw"});
  signal("200", "1");
  const SignalGeometry g = signalGeometry(app.page, 100);
  shell.mouseDown(app.main.Screen, g.x(-30), 600);
  shell.mouseDown(app.main.Screen, g.x(30), 600);
  auto& c = shell.recording(app.main.Screen);
  c.clear();
  app.main.Screen.onPaint();
  // The clipped curve only: 60 red segments of width 2, from -30 to +30.
  int redWide = 0;
  for (const suite::DrawOp& op : c.of(suite::DrawOp::Line))
    if (op.pen.color == suite::colors::Red && op.pen.width == 2) {
      ++redWide;
      EXPECT_GE(op.points[0].x, g.x(-30));
      EXPECT_LE(op.points[1].x, g.x(30));
    }
  EXPECT_EQ(redWide, 60);
  EXPECT_TRUE(c.hasText("SPECTRA"));
  EXPECT_TRUE(c.hasText("COMPONENTS"));
  const auto texts = c.of(suite::DrawOp::Text);
  ASSERT_FALSE(texts.empty());
  // The source path is the last text painted, and it is blue.
  EXPECT_EQ(texts.back().text, "data/wavebench_example.fdt");
  EXPECT_EQ(texts.back().font.color, suite::colors::Blue);
  // Clearing erases the path in white and forgets it.
  c.clear();
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  bool erased = false;
  for (const suite::DrawOp& op : c.of(suite::DrawOp::Text))
    erased |= op.text == "data/wavebench_example.fdt" && op.font.color == suite::colors::White;
  EXPECT_TRUE(erased);
  EXPECT_EQ(app.spectra.sourcePath, "");
}

TEST_F(WavebenchProgram, EditedBoxesAreCheckedAgainBeforeUse) {
  rickerDefaults();
  // Check passes and then the interval box is set to 0; Draw checks the boxes again and refuses.
  choose({"Signal", "Parameters"});
  app.signalParameters.Edit3.text = "w";
  shell.click(app.signalParameters.CheckButton);
  app.signalParameters.Edit2.text = "0";  // typed after Check
  takeMessages();
  choose({"Signal", "Draw"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                            "Please Check the signal parameters: length 50 - 2000 ms, interval 1 - 4 ms"}));
  EXPECT_FALSE(app.signalDrawn);
  choose({"Spectra", "Generate", "Ricker", "Parameters"});
  // The same holds for the Ricker window: an interval changed after Check stops Spectra Draw.
  shell.click(app.ricker.CheckButton);
  app.ricker.Edit2.text = "0";
  takeMessages();
  choose({"Spectra", "Draw"});
  EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Please Check the Ricker parameters again"}));
  EXPECT_FALSE(app.spectraDrawn);
}

}  // namespace
}  // namespace wavebench
