/*
 * Drives LogtieApp through a fake shell: menu choices, clicks, mouse presses, open-dialog answers
 * queued in advance and files written to a scratch folder. Each test then checks what the app
 * leaves behind: captions, messages, errors, settings, recorded drawing operations and written
 * files. LogtieShell covers the title screen, Configure, refusals, printer setup and the help
 * windows. LogtieFlow adds a prepared data folder and the order of steps the program insists on:
 * Continue, data path, log, then a wavelet of the log's two-way interval, confirmed parameters,
 * Draw, and printer setup before Print.
 */
#include "logtie/logtie_app.h"

#include <gtest/gtest.h>

#include "logtie/tests/test_files.h"
#include "platform/app_fixture.h"

namespace logtie {
namespace {

class LogtieShell : public suite::test::AppFixture<LogtieApp> {
 protected:
  // Names the menu path and window that the fixture's data-path steps go through, so setDataPath
  // works in every test below.
  LogtieShell() { dataPathVia({"Configure"}, app.configure); }
};

TEST_F(LogtieShell, StartsOnTheTitleWithOnlyHelpEnabled) {
  EXPECT_EQ(main().caption, "LOGTIE");
  EXPECT_EQ(main().width, kStandardClientWidth);
  EXPECT_EQ(main().height, kStandardClientHeight);
  // On the title screen every menu item except Help is disabled; the streamed caption names any
  // item that breaks this.
  for (const suite::MenuItem& m : main().menu)
    EXPECT_EQ(m.enabled, m.caption == "Help") << m.caption;
  // choose returns false for a disabled command, and none of them may leave a message behind.
  EXPECT_FALSE(choose({"Configure"}));
  EXPECT_FALSE(choose({"File", "Open", "Sonic+Density"}));
  EXPECT_FALSE(choose({"Exit"}));
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_TRUE(choose({"Help", "About"}));

  // Showing the window paints the title picture onto its recording canvas, which must carry the
  // program's name.
  shell.show(main());
  EXPECT_TRUE(shell.recording(app.main.Image1).hasText("LOGTIE"));
}

TEST(LogtieBuilds, DesignSizeBuildKeepsTheDesignedClientArea) {
  suite::FakeShell shell;
  // The DesignSize build keeps the designed 587 x 457 client area; the default build takes the
  // standard size, and in both the Continue button, taken as 25 pixels high, must end inside the
  // client area.
  LogtieApp app(shell, Build::DesignSize);
  EXPECT_EQ(app.main.window.width, 587);
  EXPECT_EQ(app.main.window.height, 457);
  EXPECT_EQ(app.main.Image1.width, 587) << "the title picture fills the width";
  EXPECT_LT(app.main.ContinueButton.bounds.y + app.main.ContinueButton.bounds.h, 457);
  EXPECT_LT(LogtieApp(shell).main.ContinueButton.bounds.y + 25, kStandardClientHeight);
}

TEST_F(LogtieShell, ContinueOpensTheWhiteWorkingWindow) {
  // A stale offset shows that Continue resets scrolling to 0.
  app.scrollOffset = 7;
  continueToMenus();
  expectWorkingWindow();
  EXPECT_EQ(app.scrollOffset, 0);
}

TEST_F(LogtieShell, ConfigureStoresTheFolderWithASeparator) {
  continueToMenus();
  ASSERT_TRUE(choose({"Configure"}));
  EXPECT_TRUE(app.configure.window.visible);
  EXPECT_EQ(app.configure.window.caption, "CONFIGURE");
  EXPECT_EQ(app.configure.window.width, 282);
  EXPECT_EQ(app.configure.window.height, 104);
  EXPECT_EQ(app.configure.Edit1.text, suite::proposedDataPath());

  struct Case {
    std::string typed, stored;
  };
  // A separator is appended only when the typed text lacks one: a path ending in a slash or a
  // backslash is stored as typed.
  for (const Case& c :
       {Case{"/home/student/data", "/home/student/data/"},
        Case{"/home/student/data/", "/home/student/data/"}, Case{"C:\\data\\", "C:\\data\\"}}) {
    setDataPath(c.typed);
    EXPECT_EQ(app.dataFolder, c.stored);
    EXPECT_TRUE(app.configure.folderConfirmed());
    EXPECT_FALSE(app.configure.window.visible);
    ASSERT_TRUE(choose({"Configure"}));
    // Reopening Configure shows the stored text, separator included, not the text typed.
    EXPECT_EQ(app.configure.Edit1.text, c.stored) << "shows the folder in force";
  }
  EXPECT_TRUE(shell.messages.empty());
}

TEST_F(LogtieShell, ConfigureRefusesTextsItCannotStore) {
  continueToMenus();
  // Both an 80-character text and an empty one are refused with exactly one message each, and the
  // window stays open; 79 characters is the longest accepted, stored as 80 with the slash.
  for (const std::string& bad : {std::string(80, 'a'), std::string()}) {
    setDataPath(bad);
    EXPECT_FALSE(app.configure.folderConfirmed());
    EXPECT_TRUE(app.configure.window.visible) << "the user can correct the text";
    ASSERT_EQ(shell.messages.size(), 1u);
    shell.messages.clear();
  }
  setDataPath(std::string(79, 'a'));
  EXPECT_EQ(app.dataFolder, std::string(79, 'a') + "/");
}

TEST_F(LogtieShell, CommandsRefuseUntilTheirStepsAreDone) {
  continueToMenus();
  struct Case {
    std::vector<std::string> path;
    std::string message;
  };
  // Each command refuses with its own message while an earlier step is undone, listed in the order
  // the steps must be taken.
  for (const Case& c :
       {Case{{"File", "Open", "Sonic+Density"}, "Please set Data Path via Configure on the menu"},
        Case{{"File", "Open", "Wavelet"}, "Please open a Sonic+Density file first"},
        Case{{"Draw"}, "Check: Logs and Wavelet loaded OK?  Parameters checked?"},
        Case{{"Print Screen", "Print"}, "Please check printer setup first"}}) {
    // Cleared per case, so each refusal must post exactly one message of its own.
    shell.messages.clear();
    ASSERT_TRUE(choose(c.path));
    EXPECT_EQ(shell.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(LogtieShell, PrinterSetupAdvisesPortraitAndIsRemembered) {
  continueToMenus();
  // Setup posts the portrait advice and counts one printer setup; afterwards Print no longer asks
  // for setup but for a drawn plot, and starts no job.
  ASSERT_TRUE(choose({"Print Screen", "Setup"}));
  EXPECT_EQ(shell.lastMessage(), "For exact time scaling use portrait mode");
  EXPECT_EQ(shell.printerSetups, 1);
  ASSERT_TRUE(choose({"Print Screen", "Print"}));
  EXPECT_EQ(shell.lastMessage(), "Please draw screen picture first");
  EXPECT_TRUE(shell.printJobs.empty());
}

TEST_F(LogtieShell, HelpWindowsAndExit) {
  ASSERT_TRUE(choose({"Help", "Manual"}));
  EXPECT_TRUE(app.help.manual().visible);
  EXPECT_EQ(app.help.manual().caption, "Manual");
  EXPECT_GT(app.help.manualMemo().lines.size(), 20u) << "the manual text is built in";
  ASSERT_TRUE(choose({"Help", "About"}));
  EXPECT_EQ(app.help.about().caption, "About Logtie");
  // There is no quick-start window.
  EXPECT_EQ(app.help.quickStart(), nullptr);

  // windows() lists main first, then the parameters, configure, about, manual and files-saved
  // windows.
  auto windows = app.windows();
  // In the order the program creates them.
  EXPECT_EQ(windows, (std::vector<suite::Window*>{&main(), &app.parameters.window,
                                                  &app.configure.window, &app.help.about(),
                                                  &app.help.manual(), &app.filesSaved.window}));

  // Exit is disabled until Continue, so the test continues first.
  continueToMenus();
  ASSERT_TRUE(choose({"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

// A data folder with a log of 126 samples (a step at sample 60) and a
// 4-ms wavelet, the program past "Continue" with the folder confirmed.
class LogtieFlow : public LogtieShell {
 protected:
  std::string logPath, waveletPath;
  void SetUp() override {
    // Each sample line is transit time then density: 60 samples of 80 and 2.2, then 66 of 70 and
    // 2.4, one impedance step at sample 60.
    std::vector<std::string> samples = test::repeated(126, "80 2.2");
    for (int i = 60; i < 126; ++i) samples[i] = "70 2.4";
    // One-way start 640 ms at 2 ms one-way, so the first sample's two-way time is 1280 ms, the
    // displayTop that Draw sets.
    logPath = dir.write("well.sdt", test::logText("Well_99-33", 640, 2, 126, samples));
    waveletPath = dir.write("ricker.sig", test::waveletText(4, 12));
    continueToMenus();
    setDataPath(dir.folder());
    // The streamed last message explains a refused folder.
    ASSERT_TRUE(app.configure.folderConfirmed()) << shell.lastMessage();
    shell.messages.clear();
  }
  // The queued answer is consumed by the next open dialog; std::nullopt stands for Cancel.
  void openLog(const std::string& path) {
    shell.openAnswers.push_back(path);
    ASSERT_TRUE(choose({"File", "Open", "Sonic+Density"}));
  }
  void openWavelet(const std::string& path) {
    shell.openAnswers.push_back(path);
    ASSERT_TRUE(choose({"File", "Open", "Wavelet"}));
  }
  void confirmParameters() {
    ASSERT_TRUE(choose({"Parameters"}));
    shell.click(app.parameters.OKButton);
  }
  void readyToDraw() {
    openLog(logPath);
    openWavelet(waveletPath);
    confirmParameters();
    shell.messages.clear();
  }
  suite::RecordingCanvas& screen() { return shell.recording(app.main.Screen); }
  // The label of the first grid line of the last drawing (after the last erasing).
  std::string firstGridLabel() {
    std::string first;
    for (auto it = screen().ops.rbegin(); it != screen().ops.rend(); ++it)
      if (it->kind == suite::DrawOp::Text && it->font.color == suite::colors::Red &&
          it->text != "TWT(ms)")
        first = it->text;
      else if (it->kind == suite::DrawOp::Text && it->font.color == suite::colors::White)
        break;
    return first;
  }
};

TEST_F(LogtieFlow, LoadingGrowsTheCaptionAndOpensInTheDataFolder) {
  openLog(logPath);
  EXPECT_TRUE(app.logLoaded);
  EXPECT_EQ(app.log.count(), 126);
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  EXPECT_EQ(shell.openDialogs[0].initialDir, dir.folder());
  EXPECT_EQ(shell.openDialogs[0].defaultExt, "sdt");
  // Dialog filters take description|pattern pairs: the log's own extension first, then all files.
  EXPECT_EQ(shell.openDialogs[0].filter, "*.sdt|*.sdt|All files|*.*");
  openWavelet(waveletPath);
  EXPECT_TRUE(app.waveletLoaded);
  EXPECT_EQ(shell.openDialogs[1].filter, "*.sig|*.sig|All files|*.*");
  // The wavelet's path is cut to 80 characters in the caption.
  EXPECT_EQ(main().caption, "LOGTIE[" + logPath + "][" + waveletPath.substr(0, 80) + "]");
  // The wavelet is rescaled on load so that sample 12 holds the peak of 1000.
  EXPECT_FLOAT_EQ(app.wavelet.samples[12], 1000.0f) << "scaled to peak 1000";
  openLog(logPath);
  EXPECT_EQ(main().caption,
            "LOGTIE[" + logPath + "][" + waveletPath.substr(0, 80) + "][" + logPath + "]");
  EXPECT_TRUE(shell.messages.empty());
}

TEST_F(LogtieFlow, AFailedOrCancelledLoadKeepsThePreviousLog) {
  openLog(logPath);
  const std::string bad = dir.write("bad.sdt", test::logText("W2", 0, 2, 2, {"80 2", "0 2"}));
  openLog(bad);
  EXPECT_EQ(shell.lastMessage(), "Check line 6 of .sdt file: transit time must be above 0");
  // A nullopt answer cancels the dialog: choose still succeeds and nothing changes.
  shell.openAnswers.push_back(std::nullopt);
  ASSERT_TRUE(choose({"File", "Open", "Sonic+Density"}));
  openLog(dir.write("text.sdt", test::logText("W3", 0, 2, 1, {"x 2"})));
  // Non-numeric text goes to the error channel, not to messages, again with the file line.
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Invalid numeric input on line 5"});
  EXPECT_TRUE(app.logLoaded);
  EXPECT_EQ(app.log.wellTitle, "Well_99-33");
  EXPECT_EQ(app.log.count(), 126);
  // Failed and cancelled loads add nothing to the caption, and the first log stays in force.
  EXPECT_EQ(main().caption, "LOGTIE[" + logPath + "]");
}

TEST_F(LogtieFlow, WaveletMustMatchTheLogsTwoWayInterval) {
  openLog(logPath);
  // A 2-ms wavelet does not match a 2-ms one-way log, whose two-way interval is 4 ms.
  openWavelet(dir.write("w2.sig", test::waveletText(2, 12)));
  EXPECT_EQ(shell.lastMessage(),
            "Wavelet's sample interval differs from RC series: please check data");
  EXPECT_FALSE(app.waveletLoaded);
  openWavelet(waveletPath);
  ASSERT_TRUE(app.waveletLoaded);
  // A log of 1 ms one-way wants a 2-ms wavelet: the 4-ms one is dropped.
  openLog(dir.write("fine.sdt", test::logText("W1", 0, 1, 50, test::repeated(50, "80 0"))));
  EXPECT_FALSE(app.waveletLoaded);
  EXPECT_EQ(shell.lastMessage(),
            "Wavelet's sample interval differs from RC series: please load another wavelet");
}

TEST_F(LogtieFlow, ParameterLimitsAndTheirMessages) {
  ASSERT_TRUE(choose({"Parameters"}));
  EXPECT_EQ(app.parameters.window.caption, "Synthetic Seismogram");
  EXPECT_EQ(app.parameters.Edit1.text, "10");
  EXPECT_EQ(app.parameters.Edit2.text, "3");
  EXPECT_EQ(app.parameters.Edit3.text, "20");
  EXPECT_EQ(app.parameters.Edit4.text, "3");
  // Each value over its limit is clamped with a message, in field order; the edits are rewritten
  // with the limits and the clamped settings are confirmed anyway.
  app.parameters.Edit1.text = "41";
  app.parameters.Edit2.text = "6.6";
  app.parameters.Edit3.text = "40.6";
  app.parameters.Edit4.text = "7";
  shell.click(app.parameters.OKButton);
  EXPECT_EQ(shell.messages,
            (std::vector<std::string>{
                "Time scale restricted to max. = 40 cm/s", "Amplitude restricted to max. = 6",
                "Trace interval restricted to max. = 40", "No. of Traces restricted to max. = 6"}));
  EXPECT_EQ(app.parameters.Edit1.text, "40");
  EXPECT_EQ(app.parameters.Edit2.text, "6");
  EXPECT_EQ(app.parameters.Edit3.text, "40");
  EXPECT_EQ(app.parameters.Edit4.text, "6");
  EXPECT_TRUE(app.parametersConfirmed);
  EXPECT_FALSE(app.parameters.window.visible);
  // No log is loaded, so the step is the clamped scale of 40 itself.
  EXPECT_EQ(app.settings.timeStep, 40) << "no log yet: the scale itself";

  shell.messages.clear();
  ASSERT_TRUE(choose({"Parameters"}));
  // 6.4 and 40.5 pass without a message and are kept as typed, while 6.6 and 40.6 above were
  // clamped.
  app.parameters.Edit1.text = "10";
  app.parameters.Edit2.text = "6.4";
  app.parameters.Edit3.text = "40.5";
  shell.click(app.parameters.OKButton);
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_DOUBLE_EQ(app.settings.amplitude, 6.4);
  EXPECT_DOUBLE_EQ(app.settings.traceInterval, 40.5);
}

TEST_F(LogtieFlow, AValueThatIsNotANumberKeepsTheSettingsInForce) {
  confirmParameters();
  ASSERT_TRUE(choose({"Parameters"}));
  // The over-limit 50 gets no clamping message: the invalid integer in Edit4 stops the
  // confirmation, the window stays open, and the settings keep 10 and 3.
  app.parameters.Edit1.text = "50";
  app.parameters.Edit4.text = "2.5";
  shell.click(app.parameters.OKButton);
  EXPECT_EQ(shell.errors, std::vector<std::string>{"'2.5' is not a valid integer value"});
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_TRUE(app.parameters.window.visible);
  EXPECT_EQ(app.settings.timeScale, 10);
  EXPECT_EQ(app.settings.traceCount, 3);
}

TEST_F(LogtieFlow, ATimeScaleTooSmallToShowIsRaised) {
  openLog(logPath);
  ASSERT_TRUE(choose({"Parameters"}));
  // With a 2-ms log, 4 cm/s gives 4 div 5 = 0 pixels per sample, so the scale is raised to 5, a
  // step of 1.
  app.parameters.Edit1.text = "4";
  shell.click(app.parameters.OKButton);
  EXPECT_EQ(shell.messages, std::vector<std::string>{"Time scale raised to min. = 5 cm/s"});
  EXPECT_EQ(app.parameters.Edit1.text, "5");
  EXPECT_EQ(app.settings.timeStep, 1);

  // 7 cm/s: a step of 1 with a 2-ms log; a 1-ms log needs 10 cm/s.
  ASSERT_TRUE(choose({"Parameters"}));
  // 7 div 5 = 1, accepted without raising.
  app.parameters.Edit1.text = "7";
  shell.click(app.parameters.OKButton);
  EXPECT_EQ(app.settings.timeStep, 1);
  shell.messages.clear();
  // The 1-ms log turns 7 cm/s into 7 div 10 = 0, so loading it raises the scale to 10, again a
  // step of 1.
  openLog(dir.write("fine.sdt", test::logText("W1", 0, 1, 50, test::repeated(50, "80 0"))));
  EXPECT_EQ(shell.messages, std::vector<std::string>{"Time scale raised to min. = 10 cm/s"});
  EXPECT_EQ(app.settings.timeStep, 1);
  // And back to a 2-ms log: 10 cm/s is 2 pixels a sample.
  openLog(logPath);
  EXPECT_EQ(app.settings.timeStep, 2);
}

TEST_F(LogtieFlow, DrawPlotsWritesTheFilesAndShowsThem) {
  readyToDraw();
  ASSERT_TRUE(choose({"Draw"}));
  EXPECT_EQ(shell.messages,
            std::vector<std::string>{"To scroll the display, click above/below the top line"});
  EXPECT_TRUE(app.plotDrawn);
  // 1280 ms is the first sample's two-way time; the seismogram has rc count + wavelet count - 1
  // samples.
  EXPECT_EQ(app.displayTop, 1280);
  EXPECT_EQ(app.seismogram.nss, 150);
  EXPECT_TRUE(screen().hasText("Synthetic Seismogram"));
  // The grid starts at the first full hundred after the top, 1300.
  EXPECT_EQ(firstGridLabel(), "1300");
  // Showing the window again repaints the plot from the program's state.
  const std::size_t drawn = screen().ops.size();
  shell.hide(main());
  shell.show(main());
  EXPECT_GT(screen().ops.size(), drawn);
  EXPECT_EQ(firstGridLabel(), "1300");

  EXPECT_TRUE(app.filesSaved.window.visible);
  EXPECT_EQ(app.filesSaved.window.caption, "Files saved");
  ASSERT_EQ(app.filesSaved.ListBox1.items.size(), 8u);
  // The list holds 8 lines; the first four are filesSavedLines' text with the folder in front.
  EXPECT_EQ(app.filesSaved.ListBox1.items[0],
            "Seismogram saved in " + dir.folder() + "SSWell_99-33.sig");
  EXPECT_EQ(app.filesSaved.ListBox1.items[3],
            "            and in " + dir.folder() + "RCWell_99-33.sgy  (SEG-Y)");
  const std::string ss = dir.read("SSWell_99-33.sig"), sgy = dir.read("SSWell_99-33.sgy");
  // The header gives the title, the 4-ms interval, then 138 values from TWT 1280: writeOutputFiles
  // writes nss + waveletStart values, here 150 - 12.
  EXPECT_EQ(ss.substr(0, 28), "SSWell_99-33\r\n4\r\n 138 1280\r\n");
  shell.click(app.filesSaved.CloseButton);
  EXPECT_FALSE(app.filesSaved.window.visible);

  // Drawing again: the same files, and the hint only once.
  shell.messages.clear();
  // Drawing again rewrites byte-identical files, shows the list again, and does not repeat the
  // scrolling hint.
  ASSERT_TRUE(choose({"Draw"}));
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_EQ(dir.read("SSWell_99-33.sig"), ss);
  EXPECT_EQ(dir.read("SSWell_99-33.sgy"), sgy);
  EXPECT_TRUE(app.filesSaved.window.visible);
}

TEST_F(LogtieFlow, ClicksScrollTheDrawnPlot) {
  readyToDraw();
  // Called before any plot is drawn, the mouse handler leaves the offset alone.
  app.main.Screen.onMouseDown(0, 140, suite::MouseButton::Left);  // before any plot: nothing
  EXPECT_EQ(app.scrollOffset, 0);
  ASSERT_TRUE(choose({"Draw"}));
  // Row 140 is 40 pixels below the top line, 20 samples at 2 pixels each; the top moves to 1280 +
  // 20 x 4 = 1360 and the first label to 1400.
  shell.mouseDown(app.main.Screen, 300, 140);
  EXPECT_EQ(app.scrollOffset, 20);
  EXPECT_EQ(app.displayTop, 1360);
  EXPECT_EQ(firstGridLabel(), "1400");
  // Any button scrolls: row 60 is 20 samples above the top line, 20 - 20 = 0.
  shell.mouseDown(app.main.Screen, 300, 60, suite::MouseButton::Right);
  EXPECT_EQ(app.scrollOffset, 0);
  EXPECT_EQ(firstGridLabel(), "1300");
  // Already at 0, a click above cannot go further back.
  shell.mouseDown(app.main.Screen, 300, 60);
  EXPECT_EQ(app.scrollOffset, 0);
  EXPECT_EQ(app.displayTop, 1280);
  // Draw starts again from the top.
  shell.mouseDown(app.main.Screen, 300, 500);
  ASSERT_TRUE(choose({"Draw"}));
  EXPECT_EQ(app.scrollOffset, 0);
}

TEST_F(LogtieFlow, PrintingNeedsSetupAndAPlot) {
  readyToDraw();
  ASSERT_TRUE(choose({"Draw"}));
  // With a plot on screen, Print still refuses until Setup has been chosen.
  ASSERT_TRUE(choose({"Print Screen", "Print"}));
  EXPECT_EQ(shell.lastMessage(), "Please check printer setup first");
  EXPECT_TRUE(shell.printJobs.empty());
  ASSERT_TRUE(choose({"Print Screen", "Setup"}));
  ASSERT_TRUE(choose({"Print Screen", "Print"}));
  ASSERT_EQ(shell.printJobs.size(), 1u);
  EXPECT_TRUE(shell.lastPrint()->ended);
  EXPECT_EQ(shell.lastPrint()->pages.size(), 1u);
  EXPECT_TRUE(shell.lastPrint()->pages[0].hasText("Reflection Coefficient (RC)"));
  // The parameters window takes the plot off: nothing to print.
  ASSERT_TRUE(choose({"Parameters"}));
  EXPECT_FALSE(app.plotDrawn);
  ASSERT_TRUE(choose({"Print Screen", "Print"}));
  EXPECT_EQ(shell.lastMessage(), "Please draw screen picture first");
}

TEST_F(LogtieFlow, ALogWithoutImpedanceChangeDrawsAFlatSeismogram) {
  // Forty equal samples give no impedance change: a message comes first, the plot is drawn without
  // a single trace lobe, and the SS file holds zeros in its number format.
  logPath = dir.write("flat.sdt", test::logText("Flat", 100, 2, 40, test::repeated(40, "90 2.3")));
  readyToDraw();
  ASSERT_TRUE(choose({"Draw"}));
  EXPECT_EQ(shell.messages[0], "The log has no change of impedance: the seismogram is flat");
  EXPECT_TRUE(app.plotDrawn);
  EXPECT_TRUE(screen().of(suite::DrawOp::Polygon).empty());
  EXPECT_NE(dir.read("SSFlat.sig").find(" 0.00000000000000E+0000"), std::string::npos);
}

TEST_F(LogtieFlow, TooLongForTheSeismogramIsARangeError) {
  // 3990 rc values with the 25-sample wavelet make 4014 samples, more than the 4001 allowed: the
  // error is thrown before any output file is written.
  logPath =
      dir.write("long.sdt", test::logText("Long", 0, 2, 3990, test::repeated(3990, "90 2.3")));
  readyToDraw();
  ASSERT_TRUE(choose({"Draw"}));
  EXPECT_EQ(shell.errors, std::vector<std::string>{"Range check error"});
  EXPECT_FALSE(app.plotDrawn);
  EXPECT_EQ(dir.read("SSLong.sig"), "");
}

}  // namespace
}  // namespace logtie
