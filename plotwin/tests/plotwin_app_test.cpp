#include "plotwin/plotwin_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/app_fixture.h"
#include "test_files.h"

namespace plotwin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlotwinAppFlow : public suite::test::AppFixture<PlotwinApp> {
 protected:
  PlotwinAppFlow() { dataPathVia({"Configure", "Data Path"}, app.form2); }
  std::string path(const std::string& name) const { return dir.path(name); }
  std::string folder() const { return dir.folder(); }
  template <class... Options>
  std::string suiteFile(const std::string& name, int traces, Options... options) {
    return testing::writeSuiteFile(path(name), traces, options...);
  }
  bool chooseDrawing(std::vector<std::string> path) {
    return shell.choose(app.form4.window, path);
  }
  // Data path, settings and the open dialog answered with `file`.
  void openFile(const std::string& file) {
    if (app.dataFolder.empty()) {
      shell.setDataPath(app.form1.window, {"Configure", "Data Path"}, app.form2.Edit1,
                        app.form2.OKButton, folder());
      choose({"Configure", "Settings"});
      shell.click(app.form10.Button1);
    }
    shell.openAnswers.push_back(file);
    shell.messages.clear();
    choose({"File", "Open"});
  }
  void check() {
    shell.messages.clear();
    shell.click(app.form5.CheckButton);
  }
  void draw() {
    shell.messages.clear();
    chooseDrawing({"Draw"});
  }
  suite::RecordingCanvas& picture() { return shell.recording(app.form4.Image1); }
};

TEST_F(PlotwinAppFlow, WindowsMenusAndStartState) {
  std::vector<std::string> captions;
  for (suite::Window* w : app.windows()) captions.push_back(w->caption);
  EXPECT_THAT(captions, ElementsAre("PLOTWIN", "Set Data Path", "SEG-Y FILE HEADER", " SECTION ",
                                    "Display settings", "Manual", "About PLOTWIN",
                                    "MUTE SHEDULE", "DISPLAY SETTINGS", "SINGLE FREQUENCY",
                                    "Quick Start"));
  EXPECT_TRUE(app.form1.window.visible);
  EXPECT_EQ(app.form1.window.width, 565);
  EXPECT_EQ(app.form1.window.height, 414);
  EXPECT_FALSE(app.form1.window.item({"Edit", "Mute"}).enabled);
  EXPECT_FALSE(choose({"Edit", "Mute"}));
  // The drawing window's picture: 2 x screen width by 1.5 x screen height.
  EXPECT_EQ(app.form4.Image1.width, 2048);
  EXPECT_EQ(app.form4.Image1.height, 1152);
}

TEST_F(PlotwinAppFlow, CommandFlowRefusals) {
  choose({"File", "Open"});
  EXPECT_EQ(shell.lastMessage(), "Please check Settings under Configure");
  EXPECT_TRUE(shell.openDialogs.empty());
  choose({"Configure", "Settings"});
  EXPECT_EQ(shell.lastMessage(), "Please set a data FilePath via Configure");
  EXPECT_FALSE(app.form10.window.visible);
  // Settings were used, so Open now works; its dialog starts in no folder.
  choose({"File", "Open"});
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  EXPECT_EQ(shell.openDialogs[0].initialDir, "");
  EXPECT_EQ(shell.openDialogs[0].filter, "*.sgy|*.sgy|*.dat|*.dat");
  EXPECT_EQ(shell.openDialogs[0].defaultExt, "sgy");

  choose({"Display"});
  EXPECT_TRUE(app.form4.window.visible);
  shell.scrolls.clear();
  chooseDrawing({"Display Settings"});
  EXPECT_EQ(shell.lastMessage(), "Please open SEGY file first");
  // The picture is scrolled back to its corner either way.
  EXPECT_EQ(shell.scrolls[app.form4.Image1.name], (suite::Point{0, 0}));
  EXPECT_EQ(shell.scrolls.size(), 1u);
  chooseDrawing({"Draw"});
  EXPECT_EQ(shell.lastMessage(), "Please check Display Settings first");
  chooseDrawing({"Go Back"});
  EXPECT_FALSE(app.form4.window.visible);
}

TEST_F(PlotwinAppFlow, DataPathWindow) {
  expectDataPathTakes("/home/student/data");
  app.form2.Edit1.text = "/srv/data/";
  shell.click(app.form2.OKButton);
  EXPECT_EQ(app.dataFolder, "/srv/data/");
  // 80 characters with no room for the separator: refused, nothing stored.
  choose({"Configure", "Data Path"});
  app.form2.Edit1.text = "/" + std::string(79, 'd');
  shell.click(app.form2.OKButton);
  EXPECT_EQ(app.dataFolder, "/srv/data/");
  EXPECT_TRUE(app.form2.window.visible);
}

TEST_F(PlotwinAppFlow, OpeningAGatherEnablesMuteForGood) {
  suite::writeSuiteSegy(path("g1.sgy"), suite::rayfanHeader("g1", "/w/ricker.sig", 25, 5, 0),
                        std::vector<std::vector<float>>(30));
  openFile(path("g1.sgy"));
  EXPECT_THAT(shell.messages, ElementsAre("Reading ASCII header", "...... is a CMP gather",
                                          "bsize = " + std::to_string(3600 + 30 * 2644)));
  EXPECT_TRUE(app.form3.window.visible);
  EXPECT_EQ(app.form3.Memo1.lines[46], "   SEG-Y file name = g1");
  EXPECT_TRUE(app.form1.window.item({"Edit", "Mute"}).enabled);
  choose({"Edit", "Mute"});
  EXPECT_EQ(shell.lastMessage(), "Please draw the picture first via Display");
  // Cancelling the next open dialog keeps the gather as it was.
  choose({"File", "Open"});
  EXPECT_EQ(app.segy.kind, SectionKind::ModelGather);
  EXPECT_TRUE(app.fileOpen);
  openFile(suiteFile("plain.sgy", 12));
  EXPECT_TRUE(app.form1.window.item({"Edit", "Mute"}).enabled);
}

TEST_F(PlotwinAppFlow, SettingsDefaultsPerKind) {
  suite::writeSuiteSegy(path("g1.sgy"), suite::rayfanHeader("g1", "/w/ricker.sig", 25, 5, 0),
                        std::vector<std::vector<float>>(30));
  openFile(path("g1.sgy"));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  TForm5& f = app.form5;
  EXPECT_TRUE(f.window.visible);
  EXPECT_EQ(f.Edit1.text, "4");
  EXPECT_FALSE(f.Edit2.enabled);
  EXPECT_EQ(f.style.itemIndex, 0);
  EXPECT_EQ(f.polarity.itemIndex, 0);
  EXPECT_EQ(f.Edit5.text, "500");
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Only 30 traces are available to show",
                                          "Display Settings are OK"));
  EXPECT_FALSE(f.window.visible);
  // Shown again: the current values, not the defaults.
  chooseDrawing({"Display Settings"});
  EXPECT_EQ(f.Edit1.text, "4");
  EXPECT_EQ(f.Edit5.text, "30");
  check();

  // A velocity spectrum that is not a raw stack: Red-Blue and Reversed.
  suite::SuiteSegyHeader h;
  h.lines = {"C01 VELOCITY SPECTRUM", "C02 Stack", "C03 1500    4000", "C04", "C05"};
  h.sampleIntervalUs = 4000;
  h.samplesPerTrace = 50;
  suite::writeSuiteSegy(path("v.sgy"), h, std::vector<std::vector<float>>(20));
  // Closed first: a window that is still open is only raised when shown.
  shell.hide(f.window);
  openFile(path("v.sgy"));
  chooseDrawing({"Display Settings"});
  EXPECT_EQ(f.style.itemIndex, 1);
  EXPECT_EQ(f.polarity.itemIndex, 1);
  EXPECT_EQ(f.Edit1.text, "1");

  // Variable settings: everything enabled, first items selected.
  shell.hide(f.window);
  app.dataFolder = folder();
  choose({"Configure", "Settings"});
  app.form10.RadioGroup1.itemIndex = 1;
  shell.click(app.form10.Button1);
  EXPECT_FALSE(app.settings.defaultSettings);
  chooseDrawing({"Display Settings"});
  EXPECT_TRUE(f.Edit2.enabled);
  EXPECT_EQ(f.style.itemIndex, 0);
  EXPECT_EQ(f.polarity.itemIndex, 0);
}

TEST_F(PlotwinAppFlow, SettingsWindowLeftOpenShowsTheNewFilesDefaults) {
  openFile(suiteFile("s.sgy", 40, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  app.form5.Edit1.text = "7";
  app.form5.Edit4.text = "3";
  check();
  chooseDrawing({"Display Settings"});
  ASSERT_TRUE(app.form5.window.visible);
  EXPECT_EQ(app.form5.Edit4.text, "3");
  suite::writeSuiteSegy(path("g1.sgy"), suite::rayfanHeader("g1", "/w/ricker.sig", 25, 5, 0),
                        std::vector<std::vector<float>>(30));
  openFile(path("g1.sgy"));
  EXPECT_TRUE(app.form5.window.visible);
  EXPECT_EQ(app.form5.Edit1.text, "4");
  EXPECT_FALSE(app.form5.Edit2.enabled);
  EXPECT_EQ(app.form5.Edit4.text, "1");
  EXPECT_EQ(app.form5.Edit5.text, "500");
  EXPECT_FALSE(app.settings.checked);
}

TEST_F(PlotwinAppFlow, DrawingASectionAtFactorsOne) {
  openFile(suiteFile("s.sgy", 40, 100));
  choose({"Display"});
  EXPECT_EQ(app.form4.window.caption, " SECTION s");
  chooseDrawing({"Display Settings"});
  app.form5.Edit5.text = "40";
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Reading PC data"));
  EXPECT_TRUE(app.pictureDrawn);
  EXPECT_TRUE(picture().hasText("SEISMIC SECTION"));
  SectionGeometry g = sectionGeometry(app.segy, app.settings);
  EXPECT_EQ(g.pixelsPerSample, 2);
  EXPECT_EQ(g.traceSpacing, 2);
  EXPECT_EQ(app.form4.ProgressBar1.position, 8);  // one step every fifth trace
  // Drawing again reloads nothing.
  draw();
  EXPECT_TRUE(shell.messages.empty());
}

TEST_F(PlotwinAppFlow, PolarityIsNegatedOnceAndRestored) {
  openFile(suiteFile("p.sgy", 12, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  app.form5.polarity.itemIndex = 1;
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Reading PC data", "Changing polarity to Reversed"));
  EXPECT_EQ(app.store->at(1, 1), -1000);
  EXPECT_TRUE(picture().hasText("Polarity: reversed"));
  draw();
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_EQ(app.store->at(1, 1), -1000);

  chooseDrawing({"Display Settings"});
  app.form5.polarity.itemIndex = 0;
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Changing polarity to Normal"));
  EXPECT_EQ(app.store->at(1, 1), 1000);
  EXPECT_TRUE(picture().hasText("Polarity: normal"));
}

TEST_F(PlotwinAppFlow, ReversedStaysChosenWhenTracesAreReloaded) {
  openFile(suiteFile("p.sgy", 12, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  app.form5.polarity.itemIndex = 1;
  check();
  draw();
  // A new AGC reloads the traces in the file's polarity, and the chosen
  // polarity is applied again; the window keeps showing it.
  chooseDrawing({"Display Settings"});
  EXPECT_EQ(app.form5.polarity.itemIndex, 1);
  app.form5.Edit6.text = "50";
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Reading PC data", "Changing polarity to Reversed"));
  EXPECT_LT(app.store->at(1, 1), 0);
  EXPECT_TRUE(picture().hasText("Polarity: reversed"));
  EXPECT_EQ(app.form5.polarity.itemIndex, 1);
}

TEST_F(PlotwinAppFlow, AgcChangesReloadAndGiveWholeNumbers) {
  // Samples with fractions, so that the rounding shows.
  suite::SuiteSegyHeader h;
  h.lines = {"C01", "C02", "C03", "C04", "C05"};
  h.sampleIntervalUs = 4000;
  h.samplesPerTrace = 100;
  std::vector<std::vector<float>> data(20, std::vector<float>(100));
  for (int t = 0; t < 20; ++t)
    for (int k = 0; k < 100; ++k) data[t][k] = static_cast<float>(std::sin(k * 0.3) * 10.3 + t);
  suite::writeSuiteSegy(path("a.sgy"), h, data);
  openFile(path("a.sgy"));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  check();
  draw();
  EXPECT_EQ(app.store->at(3, 7), data[2][6]);  // 0 %: untouched

  chooseDrawing({"Display Settings"});
  app.form5.Edit6.text = "100";
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Reading PC data"));
  for (int k = 1; k <= 100; ++k)
    ASSERT_EQ(app.store->at(3, k), std::nearbyint(app.store->at(3, k))) << k;
  // Interior sample: 2 x mean |reference| x x / (mean |x| over 15 samples).
  double refMean = 0;
  for (float v : data[15]) refMean += std::fabs(v);
  refMean /= 100;
  double sum = 0;
  for (int j = 40 - 7; j <= 40 + 7; ++j) sum += std::fabs(data[2][j - 1]);
  EXPECT_EQ(app.store->at(3, 40), std::nearbyint(data[2][39] * 2 * refMean / (sum / 15)));
}

TEST_F(PlotwinAppFlow, CheckErrorsLeaveDrawRefused) {
  openFile(suiteFile("c.sgy", 12, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  app.form5.Edit3.text = "wide";
  check();
  EXPECT_THAT(shell.errors, ElementsAre("'wide' is not a valid floating point value"));
  EXPECT_TRUE(app.form5.window.visible);
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Please check Display Settings first"));
}

TEST_F(PlotwinAppFlow, OneTraceIsSavedAsASignalFile) {
  openFile(suiteFile("one.sgy", 1, 8));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  check();
  draw();
  EXPECT_THAT(shell.messages,
              ElementsAre("Reading PC data",
                          "One trace has been saved to file onetrace.sig in the data directory"));
  std::ifstream in(path("onetrace.sig"));
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "One trace saved from PLOTWIN\r");
}

TEST_F(PlotwinAppFlow, RefusedFileLeavesNothingOpen) {
  openFile(suiteFile("ok.sgy", 12, 20));
  std::filesystem::resize_file(suiteFile("bad.sgy", 12, 20), 3600 + 12 * 320 - 5);
  openFile(path("bad.sgy"));
  EXPECT_THAT(shell.lastMessage(), HasSubstr("not a whole number of traces"));
  EXPECT_FALSE(app.fileOpen);
  EXPECT_EQ(app.form3.Memo1.lines[46], "");
  chooseDrawing({"Display Settings"});
  EXPECT_EQ(shell.lastMessage(), "Please open SEGY file first");
  // A missing file: the run time's error, and the program goes on.
  openFile(path("gone.sgy"));
  EXPECT_THAT(shell.errors, ElementsAre("I/O error 2"));
  EXPECT_FALSE(shell.quitCalled);
}

TEST_F(PlotwinAppFlow, SettingsCheckedForOneFileDoNotDrawTheNext) {
  openFile(suiteFile("first.sgy", 40, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  check();
  openFile(suiteFile("second.sgy", 12, 20));
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Please check Display Settings first"));
}

// A student who picks a 16-bit file keeps the program and the picture
// already drawn; the file is refused.
TEST_F(PlotwinAppFlow, DataThatIsNot32BitIsRefusedAndTheProgramGoesOn) {
  openFile(suiteFile("s.sgy", 12, 20));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  check();
  draw();
  const std::size_t drawn = picture().ops.size();

  testdata::StandardSegy s;
  s.textLines = {"C 1 16-BIT INTEGER SAMPLES"};
  s.samples = 10;
  s.format = 3;
  s.traces.resize(2);
  testdata::writeStandardSegy(path("int16.sgy"), s);
  openFile(path("int16.sgy"));
  EXPECT_THAT(shell.messages,
              ElementsAre("Reading EBCDIC header", "This data is not 32-bit: program will terminate",
                          NotOpenedMessage));
  EXPECT_FALSE(shell.quitCalled);
  EXPECT_FALSE(app.fileOpen);
  EXPECT_EQ(picture().ops.size(), drawn);
  EXPECT_TRUE(picture().hasText("SEISMIC SECTION"));
  // The next good file opens and draws as usual.
  openFile(suiteFile("t.sgy", 12, 20));
  EXPECT_TRUE(app.fileOpen);
  chooseDrawing({"Display Settings"});
  check();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Reading PC data"));
}

TEST_F(PlotwinAppFlow, HelpAndExit) {
  choose({"Help", "About"});
  EXPECT_TRUE(app.help.about().visible);
  choose({"Help", "Manual"});
  EXPECT_TRUE(app.help.manual().visible);
  choose({"Help", "Quick Start"});
  EXPECT_TRUE(app.help.quickStart()->visible);
  choose({"Exit"});
  EXPECT_TRUE(shell.quitCalled);
}

// A RAYFAN gather of 30 traces whose samples are all 1000 or more, drawn,
// so that Edit > Mute can be used; noise (within +-100) shows the muted
// samples.
class PlotwinMute : public PlotwinAppFlow {
 protected:
  void SetUp() override {
    PlotwinAppFlow::SetUp();
    std::vector<std::vector<float>> traces(30, std::vector<float>(601));
    for (int t = 0; t < 30; ++t)
      for (int k = 0; k < 601; ++k) traces[t][k] = static_cast<float>(1000 * (t + 1) + k);
    suite::writeSuiteSegy(path("g1.sgy"), suite::rayfanHeader("g1", "/w/ricker.sig", 25, 5, 0),
                          traces);
    openFile(path("g1.sgy"));
    choose({"Display"});
    chooseDrawing({"Display Settings"});
    check();
    draw();
    shell.messages.clear();
  }
  bool noise(int slot, int k) const { return std::fabs(app.store->at(slot, k)) <= 100; }
};

TEST_F(PlotwinMute, OkWithoutCheckChecksMutesAndWritesTheCopy) {
  choose({"Edit", "Mute"});
  TForm9& f = app.form9;
  ASSERT_TRUE(f.window.visible);
  EXPECT_EQ(f.Edit1.text, "1");
  EXPECT_EQ(f.Edit2.text, "0");
  EXPECT_EQ(f.Edit3.text, "29");
  EXPECT_EQ(f.Edit4.text, "2400");
  EXPECT_EQ(f.RadioGroup1.itemIndex, 0);
  EXPECT_FALSE(app.muteScheduleChecked);
  f.Edit3.text = "20";
  f.Edit4.text = "2401";
  shell.click(f.Button2);
  EXPECT_THAT(shell.messages,
              ElementsAre("Stop Time must be less than 2400 ms", "Mute Schedule OK",
                          "Edited file is saved in g1M.sgy"));
  EXPECT_FALSE(f.window.visible);
  EXPECT_TRUE(app.muteScheduleChecked);
  EXPECT_EQ(std::filesystem::file_size(path("g1M.sgy")), std::filesystem::file_size(path("g1.sgy")));
  // Above the line from (1, 0) to (20, 2400): trace 20 wholly, traces 21 to
  // 30 from top to bottom; trace 1 keeps its samples.
  EXPECT_FALSE(noise(1, 1));
  EXPECT_TRUE(noise(20, 600));
  EXPECT_TRUE(noise(25, 1) && noise(25, 601));
  // The next Draw shows the muted store; showing the window again clears
  // the check.
  draw();
  EXPECT_TRUE(shell.messages.empty());
  choose({"Edit", "Mute"});
  EXPECT_FALSE(app.muteScheduleChecked);

  // "Below/to Left of Line" chosen after the Check is the area used.
  shell.click(f.Button1);
  f.RadioGroup1.itemIndex = 1;
  f.Edit1.text = "9";  // changed after the Check: not used
  shell.messages.clear();
  shell.click(f.Button2);
  EXPECT_THAT(shell.messages, ElementsAre("Edited file is saved in g1M.sgy"));
  EXPECT_EQ(app.mute.area, MuteArea::BelowLeft);
  EXPECT_EQ(app.mute.startTrace, 1);
}

// A display in reversed polarity (or with AGC, or from another start
// trace) leaves other samples in the store; the copy still gets the file's
// own samples wherever nothing is muted.
TEST_F(PlotwinMute, TheCopyKeepsTheFilesSamplesOutsideTheMute) {
  chooseDrawing({"Display Settings"});
  app.form5.polarity.itemIndex = 1;
  check();
  draw();
  EXPECT_EQ(app.store->at(20, 1), -20001);  // RAYFAN adds 1 to every sample
  choose({"Edit", "Mute"});
  TForm9& f = app.form9;
  f.Edit3.text = "10";
  f.Edit4.text = "500";
  f.RadioGroup1.itemIndex = 1;  // below the line
  shell.click(f.Button2);
  EXPECT_EQ(shell.lastMessage(), "Edited file is saved in g1M.sgy");
  OpenedSegy copy;
  std::vector<std::string> memo = initialHeaderMemo();
  openSegy(path("g1M.sgy"), copy, memo, {});
  ASSERT_EQ(copy.traceCount, 30);
  auto back = std::make_unique<TraceStore>();
  ReferenceLevels ref;
  loadTraces(copy, {1, 30, false, 0, 15}, *back, ref);
  EXPECT_EQ(back->at(20, 1), 20001);
  EXPECT_EQ(back->at(5, 1), 5001);  // above the line at trace 5
  EXPECT_LE(std::fabs(back->at(5, 601)), 100);  // below it: noise
  // The next Draw applies the chosen polarity to the whole store again.
  shell.messages.clear();
  draw();
  EXPECT_THAT(shell.messages, ElementsAre("Changing polarity to Reversed"));
  EXPECT_EQ(app.store->at(20, 1), -20001);  // RAYFAN adds 1 to every sample
}

TEST_F(PlotwinMute, AStandardFileIsNotMuted) {
  testdata::StandardSegy s;
  s.textLines = {"C 1 STANDARD FILE"};
  s.samples = 50;
  s.traces.resize(12, std::vector<float>(50, 1.0f));
  testdata::writeStandardSegy(path("std.sgy"), s);
  openFile(path("std.sgy"));
  shell.messages.clear();
  choose({"Edit", "Mute"});
  EXPECT_THAT(shell.messages, ElementsAre(::testing::HasSubstr("cannot be muted")));
  EXPECT_FALSE(app.form9.window.visible);
}

TEST_F(PlotwinMute, ACopyThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // A folder in the way of the new file.
  std::filesystem::create_directory(path("g1M.sgy"));
  choose({"Edit", "Mute"});
  shell.click(app.form9.Button1);
  shell.messages.clear();
  shell.click(app.form9.Button2);
  ASSERT_EQ(shell.messages.size(), 1u);
  EXPECT_THAT(shell.messages[0], HasSubstr("The muted gather could not be saved as"));
  EXPECT_THAT(shell.messages[0], HasSubstr("no file was written"));
  EXPECT_TRUE(app.form9.window.visible);
  EXPECT_TRUE(std::filesystem::is_directory(path("g1M.sgy")));
  EXPECT_TRUE(shell.errors.empty());
}

TEST_F(PlotwinAppFlow, ColourSectionsArePaintedInOneBlock) {
  openFile(suiteFile("s.sgy", 12, 40));
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  app.form5.style.itemIndex = 1;  // "Red-Blue "
  check();
  draw();
  const auto blocks = picture().of(suite::DrawOp::Pixels);
  ASSERT_EQ(blocks.size(), 1u);
  const SectionGeometry g = sectionGeometry(app.segy, app.settings);
  EXPECT_EQ(blocks[0].points[0], (suite::Point{g.traceX(1), g.topMargin}));
  EXPECT_EQ(blocks[0].w, 11 * g.traceSpacing);
  EXPECT_EQ(blocks[0].h, 40 * g.pixelsPerSample);
  EXPECT_TRUE(picture().hasText("Colour: linear"));
  // The progress bar starts from 0 and moves 20 for each of the 11 trace
  // cells (22 columns make no band of 40).
  EXPECT_EQ(app.form4.ProgressBar1.position, 220);
  draw();
  EXPECT_EQ(app.form4.ProgressBar1.position, 220);
  // The frame and timing lines are drawn over the image.
  const auto& ops = picture().ops;
  auto at = [&](suite::DrawOp::Kind k) {
    return std::find_if(ops.begin(), ops.end(), [&](const suite::DrawOp& o) { return o.kind == k; });
  };
  EXPECT_LT(at(suite::DrawOp::Pixels), at(suite::DrawOp::Line));

  // Grey Shades are painted the same way.
  chooseDrawing({"Display Settings"});
  app.form5.style.itemIndex = 4;
  check();
  picture().clear();
  draw();
  EXPECT_EQ(picture().of(suite::DrawOp::Pixels).size(), 1u);
  EXPECT_FALSE(picture().hasText("Colour: linear"));
}

TEST_F(PlotwinAppFlow, AColourPictureTooLargeIsRefusedAndTheLastOneKept) {
  openFile(suiteFile("long.sgy", 12, 1500));  // 4 ms at factor 1: 3000 rows
  choose({"Display"});
  chooseDrawing({"Display Settings"});
  check();
  draw();
  const std::size_t drawn = picture().ops.size();
  chooseDrawing({"Display Settings"});
  app.form5.style.itemIndex = 3;  // "Red-Green"
  check();
  draw();
  ASSERT_EQ(shell.messages.size(), 1u);
  EXPECT_THAT(shell.messages[0], HasSubstr("larger than the 4000 x 2000"));
  EXPECT_EQ(picture().ops.size(), drawn);
  // At half the vertical scale it fits.
  chooseDrawing({"Display Settings"});
  app.form5.Edit2.text = "0.5";
  check();
  draw();
  EXPECT_EQ(picture().of(suite::DrawOp::Pixels).size(), 1u);
}

TEST_F(PlotwinAppFlow, SaveAsOffersBitmapAndPng) {
  app.dataFolder = folder();
  shell.saveAnswers.push_back(path("section.png"));
  chooseDrawing({"Save Image", "Save As"});
  ASSERT_EQ(shell.saveDialogs.size(), 1u);
  EXPECT_EQ(shell.saveDialogs[0].defaultExt, "bmp");
  EXPECT_EQ(shell.saveDialogs[0].filter, "*.bmp|*.bmp|*.png|*.png");
  EXPECT_EQ(shell.saveDialogs[0].initialDir, folder());
  EXPECT_EQ(shell.savedPictures.count(path("section.png")), 1u);
}

}  // namespace
}  // namespace plotwin
