/*
 * Drives the RAYFAN application through a scripted shell. It clicks buttons, answers open dialogs
 * from a queue, chooses menu items and records messages, errors and drawing. The fixture moves the
 * working folder into a temporary folder, fixes the noise seed and writes a model and a wavelet.
 * Helpers then take the program through its required order: title button, data path, earth model,
 * wavelet, Parameters and a check. The tests cover the refusals when steps are missing, the
 * repairs made to parameter values, and the files and drawing each Display produces.
 */
#include "rayfan/rayfan_app.h"

#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "platform/app_fixture.h"
#include "rayfan/tests/test_files.h"

namespace rayfan {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Title, sample interval 1, then 5 samples starting at -2 ms.
const char* const Wavelet = "Ricker test\r\n1\r\n5   -2\r\n0.00\r\n50.00\r\n100.00\r\n50.00\r\n0.00";
// Nine layers give eight reflectors, one more than multiples allow.
const char* const NineLayers =
    "nine\n9\n0 1800 2\n100 2000 2.1\n200 2200 2.2\n300 2400 2.3\n400 2600 2.4\n"
    "500 2800 2.5\n600 3000 2.5\n700 3200 2.6\n800 3400 2.6\n";

class RayfanAppTest : public suite::test::AppFixture<RayfanApp> {
 protected:
  RayfanAppTest() : AppFixture(suite::HelpTexts{"manual", "quick"}) {
    // Without a data folder the program writes into the working folder:
    // make that the test's own folder, not the source tree.
    std::filesystem::current_path(dir.folder());
    // A fixed seed makes the noise in written gathers repeat from run to run.
    app.noiseSeed = 99;
    modelPath = dir.write("5layer.mod", test::exampleModel());
    waveletPath = dir.write("ricker.sig", Wavelet);
    dataPathVia({"Configure", "Data Path"}, app.dataPath);
  }

  ~RayfanAppTest() override { std::filesystem::current_path(home); }
  // Leaves the title screen, then sets the data path to the test folder.
  void start() {
    shell.click(app.main.Button1);
    setDataPath(dir.folder());
  }
  // The answer is queued before the menu choice so that the open dialog takes it.
  void openModel(const std::string& path) {
    shell.openAnswers.push_back(path);
    choose({"File", "Open", "Earth Model"});
  }
  void openWavelet(const std::string& path) {
    shell.openAnswers.push_back(path);
    choose({"File", "Open", "Wavelet"});
  }
  // Brings the app to an open Parameters window, ready for a check.
  void ready() {
    start();
    openModel(modelPath);
    openWavelet(waveletPath);
    choose({"Parameters"});
  }
  // Clears earlier messages so each check's messages can be compared exactly.
  void check() {
    shell.messages.clear();
    shell.click(app.parameters.Button1);
  }

  std::filesystem::path home = std::filesystem::current_path();
  std::string modelPath, waveletPath;
};

TEST_F(RayfanAppTest, StartsOnTheTitleWithOnlyHelp) {
  auto windows = app.windows();
  std::vector<std::string> captions;
  for (auto* w : windows) captions.push_back(w->caption);
  EXPECT_THAT(captions, ElementsAre("RAYFAN", "Parameters", "Set Data Path", "Manual",
                                    "About RAYFAN", "PRIMARIES AND MULTIPLES",
                                    "QUICK START TUTORIAL", "PRIMARY REFLECTIONS"));
  EXPECT_EQ(app.main.window.width, 613);
  EXPECT_EQ(app.main.window.height, 506);
  // Before the title button is clicked only Help responds: choose reports false for File and
  // Display.
  EXPECT_FALSE(choose({"File", "Open", "Earth Model"}));
  EXPECT_FALSE(choose({"Display"}));
  EXPECT_TRUE(choose({"Help", "About"}));
  EXPECT_TRUE(app.help.about().visible);

  shell.click(app.main.Button1);
  EXPECT_FALSE(app.main.Image1.visible);
  EXPECT_FALSE(app.main.Button1.visible);
  EXPECT_TRUE(app.main.Image2.visible);
  EXPECT_TRUE(app.main.window.maximized);
  EXPECT_EQ(app.main.window.background, suite::colors::White);
  for (const char* item : {"Configure", "File", "Parameters", "Display", "Print", "Exit"})
    EXPECT_TRUE(app.main.window.item({item}).enabled) << item;
}

TEST_F(RayfanAppTest, CommandsRefuseMissingSteps) {
  shell.click(app.main.Button1);
  choose({"File", "Open", "Earth Model"});
  // Without a data path the model command refuses and no open dialog appears.
  EXPECT_EQ(shell.lastMessage(), "Please set Data Path via Configure on the main menu");
  EXPECT_TRUE(shell.openDialogs.empty());
  choose({"Display"});
  // Display is refused until a check of Parameters has passed.
  EXPECT_EQ(shell.lastMessage(), "Please check Parameters first");
  shell.setDataPath(app.main.window, {"Configure", "Data Path"}, app.dataPath.Edit1,
                    app.dataPath.OKButton, dir.folder());
  choose({"File", "Open", "Wavelet"});
  EXPECT_EQ(shell.lastMessage(), "Please open earth model first");
  openModel(modelPath);
  choose({"Parameters"});
  EXPECT_EQ(shell.lastMessage(), "Please open both data files first");
  EXPECT_FALSE(app.parameters.window.visible);
  // Print only shows instructions for capturing the screen.
  choose({"Print"});
  EXPECT_THAT(shell.messages,
              testing::IsSupersetOf(
                  {"Press 'Print Screen' to send the screen image to the clipboard",
                   "Then paste it into any graphics application, for example Windows Paint "
                   "and print from there"}));
  choose({"Exit"});
  EXPECT_TRUE(shell.quitCalled);
}

TEST_F(RayfanAppTest, DataPathProposesTheWorkingFolderThenKeepsTheFolder) {
  shell.click(app.main.Button1);
  expectDataPathTakes("/tmp/rayfan");
}

TEST_F(RayfanAppTest, OpeningAModelWritesBothRcFilesAndTheReport) {
  start();
  openModel(modelPath);
  ASSERT_EQ(shell.openDialogs.size(), 1u);
  // The dialog offers .mod files first and starts in the data folder.
  EXPECT_EQ(shell.openDialogs[0].filter, "*.mod|*.mod|All Files|*.*");
  EXPECT_EQ(shell.openDialogs[0].initialDir, dir.folder());
  EXPECT_EQ(app.modelName, "5layer");
  EXPECT_TRUE(dir.exists("5layer.sig"));
  EXPECT_TRUE(dir.exists("5layerM.sig"));
  EXPECT_TRUE(app.primariesListing.window.visible);
  EXPECT_EQ(app.primariesListing.Memo1.lines[0], "LAYERED EARTH MODEL");
  EXPECT_EQ(app.primariesListing.Memo1.lines[1], modelPath);
  EXPECT_EQ(app.primariesListing.window.width, 450);
  EXPECT_EQ(app.primariesListing.window.height, 570);
  // A listing the user resized comes back at its size when shown again.
  app.primariesListing.window.width = 200;
  shell.hide(app.primariesListing.window);
  openModel(modelPath);
  EXPECT_EQ(app.primariesListing.window.width, 450);
}

TEST_F(RayfanAppTest, BareFileNamesGiveTheirStem) {
  // A script may answer a dialog with a name in the working folder.
  struct InFolder {
    std::filesystem::path before = std::filesystem::current_path();
    explicit InFolder(const std::string& p) { std::filesystem::current_path(p); }
    ~InFolder() { std::filesystem::current_path(before); }
  } in(dir.folder());
  start();
  openModel("5layer.mod");
  EXPECT_EQ(app.modelName, "5layer");
  EXPECT_TRUE(dir.exists("5layerM.sig"));
  openWavelet("ricker.sig");
  EXPECT_EQ(app.waveletName, "ricker");
}

TEST_F(RayfanAppTest, RefusedModelKeepsThePreviousOne) {
  start();
  openModel(modelPath);
  std::string two = dir.write("two.mod", "a\n2\n0 1800 2\n270 3000 2.5\n");
  openModel(two);
  // A two-layer model has one reflector, which is refused. The earlier model, its path and its
  // files stay, and no two.sig is written.
  EXPECT_EQ(shell.lastMessage(), "Only one reflector is present: program will terminate.");
  ASSERT_TRUE(app.model);
  EXPECT_EQ(app.model->layerCount, 5);
  EXPECT_EQ(app.modelPath, modelPath);
  EXPECT_FALSE(dir.exists("two.sig"));
  // An unreadable one is reported by the run time and changes nothing either.
  std::string bad = dir.write("bad.mod", "a\n3\n0 x 2\n");
  openModel(bad);
  // A bad number reaches shell.errors from the run time rather than shell.messages.
  EXPECT_EQ(shell.errors.back(), "Invalid numeric input");
  EXPECT_EQ(app.modelPath, modelPath);
}

TEST_F(RayfanAppTest, WaveletRules) {
  start();
  openModel(modelPath);
  openWavelet(dir.write("w4.sig", "w\n4\n3 0\n1\n2\n1\n"));
  // The wavelet's sample interval must be 1; this file gives 4.
  EXPECT_EQ(shell.lastMessage(), "The wavelet's sample interval must be 1.  Please load another wavelet");
  openWavelet(dir.write("late.sig", "w\n1\n3 2\n1\n2\n1\n"));
  // The first sample here is at +2 ms, after time zero.
  EXPECT_EQ(shell.lastMessage(),
            "The wavelet must start at or before time zero.  Please load another wavelet");
  // Neither refused wavelet was kept, and none had been loaded before them.
  EXPECT_FALSE(app.wavelet);
  openWavelet(waveletPath);
  ASSERT_TRUE(app.wavelet);
  EXPECT_EQ(app.wavelet->firstSample, -2);
  // The file's 100.00 comes back as 1000.
  EXPECT_FLOAT_EQ(app.wavelet->samples[2], 1000);
  EXPECT_EQ(shell.openDialogs.back().filter, "*.sig|*.sig|All Files|*.*");
  EXPECT_EQ(shell.openDialogs.back().defaultExt, "sig");
}

TEST_F(RayfanAppTest, ParametersShowDefaults) {
  ready();
  auto& p = app.parameters;
  EXPECT_TRUE(p.window.visible);
  EXPECT_EQ(p.window.width, 320);
  EXPECT_EQ(p.window.height, 363);
  // Defaults are 41 traces, 60 m interval, the model title, noise 10, 5 bounces and RadioButton1
  // selected.
  EXPECT_EQ(p.Edit1.text, "41");
  EXPECT_EQ(p.Edit2.text, "60");
  EXPECT_EQ(p.Edit3.text, "5 layers with velocity drop");
  EXPECT_EQ(p.Edit4.text, "10");
  EXPECT_EQ(p.Edit5.text, "5");
  EXPECT_TRUE(p.RadioButton1.checked);
  EXPECT_FALSE(p.RadioButton2.checked);
  // Button2 closes the window only after a check has passed.
  shell.click(p.Button2);
  EXPECT_EQ(shell.lastMessage(), "Please check parameters first");
  EXPECT_TRUE(p.window.visible);
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Parameters OK"));
  shell.click(p.Button2);
  EXPECT_FALSE(p.window.visible);
}

TEST_F(RayfanAppTest, CheckRepairsAndRepeats) {
  ready();
  auto& p = app.parameters;
  struct Case {
    suite::EditBox* box;
    std::string typed, message, repaired;
  } cases[] = {
      {&p.Edit1, "50", "Number of traces is set to the maximum of 41", "41"},
      {&p.Edit1, "0", "Number of traces is set to the minimum of 1", "1"},
      {&p.Edit2, "500", "Trace Interval set to Maximum of 400 m", "400"},
      {&p.Edit2, "5", "Trace Interval set to Minimum of 10 m", "10"},
      {&p.Edit4, "900", "Noise cannot exceed 800% of average RC", "800"},
      {&p.Edit4, "2", "Noise has to be at least 5%", "5"},
      {&p.Edit5, "6", "Recommended limit for intra-layer bounces is 5", "5"},
  };
  // Each value out of range is set to the nearest limit, written back into its box and reported,
  // and the check still passes.
  for (const Case& c : cases) {
    c.box->text = c.typed;
    check();
    EXPECT_THAT(shell.messages, ElementsAre(c.message, "Parameters OK")) << c.typed;
    EXPECT_EQ(c.box->text, c.repaired);
  }
  // 400 lies inside 5 to 800 and is taken as it stands.
  p.Edit4.text = "400";
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Parameters OK"));
  EXPECT_EQ(app.inForce.noise, 400);
  EXPECT_TRUE(app.inForce.noiseOn);
}

TEST_F(RayfanAppTest, MuteNeedsACount) {
  ready();
  auto& p = app.parameters;
  // An empty count with muting on gets the default 6.
  p.Edit6.text.clear();
  shell.click(p.RadioButton2);
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Please insert the number of traces to mute: default is 6",
                                          "Parameters OK"));
  EXPECT_EQ(app.inForce.muted, 6);
  EXPECT_FALSE(p.RadioButton1.checked);
  p.Edit6.text = "20";
  check();
  // Counts above 15 are cut to 15.
  EXPECT_THAT(shell.messages, ElementsAre("Recommended limit for muted traces is 15", "Parameters OK"));
  EXPECT_EQ(app.inForce.muted, 15);
  shell.click(p.RadioButton1);
  check();
  // Turning muting off sets the count to 0 and empties the box.
  EXPECT_EQ(app.inForce.muted, 0);
  EXPECT_EQ(p.Edit6.text, "");
}

TEST_F(RayfanAppTest, BadNumberEndsTheCheckWithoutChangingTheValues) {
  ready();
  app.parameters.Edit1.text = "abc";
  check();
  // The conversion error ends the check: no message, not even Parameters OK.
  EXPECT_THAT(shell.errors, ElementsAre("'abc' is not a valid integer value"));
  EXPECT_TRUE(shell.messages.empty());
  app.parameters.Edit1.text = "41";
  app.parameters.Edit4.text = "1x";
  check();
  EXPECT_EQ(shell.errors.back(), "'1x' is not a valid floating point value");
  EXPECT_FALSE(app.checkPassed);
  // 50 differs from the 60 in the box, so a failed check left the values in force untouched.
  EXPECT_EQ(app.inForce.interval, 50);  // still the start values
}

TEST_F(RayfanAppTest, MultiplesNeedSevenReflectorsOrFewer) {
  start();
  openModel(dir.write("nine.mod", NineLayers));
  openWavelet(waveletPath);
  choose({"Parameters"});
  // Item 1 of the radio group asks for multiples. With eight reflectors the check turns it back to
  // 0 and still passes.
  app.parameters.RadioGroup1.itemIndex = 1;
  check();
  EXPECT_THAT(shell.messages,
              ElementsAre("Multiples cannot be modelled because Primaries exceed 7 in number",
                          "Parameters OK"));
  EXPECT_EQ(app.parameters.RadioGroup1.itemIndex, 0);
  EXPECT_FALSE(app.inForce.multiples);
}

TEST_F(RayfanAppTest, DisplayOfPrimariesWritesAndDrawsTheGather) {
  ready();
  check();
  shell.click(app.parameters.Button2);
  shell.messages.clear();
  choose({"Display"});
  EXPECT_EQ(app.main.window.caption, "RAYFAN  [" + modelPath + "]  [" + waveletPath + "]");
  // Primaries are written under the model's stem, here 5layer.
  EXPECT_THAT(shell.messages, ElementsAre("CMP gather saved in " + dir.folder() + "5layer.sgy and " +
                                          dir.folder() + "5layer.cmp"));
  EXPECT_TRUE(shell.errors.empty());
  // Same sizes as the gather tests: 41 traces of 601 samples.
  EXPECT_EQ(test::lines(dir.read("5layer.cmp")).size(), 2u + 41u * 602u);
  EXPECT_EQ(dir.size("5layer.sgy"), 3600u + 41u * 2644u);
  EXPECT_TRUE(app.gatherOnScreen);
  EXPECT_TRUE(app.primariesListing.window.visible);
  EXPECT_FALSE(app.main.ProgressBar1.visible);
  // At least one screen update per trace while the gather is written.
  EXPECT_GE(shell.updates, 41);
  auto& canvas = shell.recording(app.main.Image2);
  EXPECT_TRUE(canvas.hasText(dir.folder() + "5layer.cmp"));
  EXPECT_TRUE(canvas.hasText("2400"));

  // A second model erases the gather in white.
  canvas.clear();
  // A new model redraws the gather's texts in white, erasing them.
  openModel(dir.write("other.mod", "o\n3\n0 2000 2\n500 2500 2.2\n900 3000 2.4\n"));
  EXPECT_FALSE(app.gatherOnScreen);
  ASSERT_FALSE(canvas.ops.empty());
  for (const auto& op : canvas.of(suite::DrawOp::Text))
    EXPECT_EQ(op.font.color, suite::colors::White);
  EXPECT_EQ(app.primariesListing.Memo1.lines[1], app.modelPath);
}

TEST_F(RayfanAppTest, DisplayWithMultiplesListsTheEvents) {
  ready();
  app.parameters.RadioGroup1.itemIndex = 1;
  // 50 traces is cut to 41, so the files hold 41 traces as before.
  app.parameters.Edit1.text = "50";
  check();
  shell.messages.clear();
  choose({"Display"});
  ASSERT_GE(shell.messages.size(), 3u);
  EXPECT_EQ(shell.messages[0].rfind("Total multiples = ", 0), 0u);
  EXPECT_EQ(shell.messages[1].rfind("Primaries and Selected Multiples (RC>0.004) = ", 0), 0u);
  // With multiples the files take the M suffix, as in 5layerM.
  EXPECT_EQ(shell.messages[2], "CMP gather saved in " + dir.folder() + "5layerM.sgy and " +
                                   dir.folder() + "5layerM.cmp");
  EXPECT_EQ(test::lines(dir.read("5layerM.cmp"))[1], "40   60   4   0.0");
  EXPECT_EQ(dir.size("5layerM.sgy"), 3600u + 41u * 2644u);
  const auto& listing = app.multiplesListing.Memo1.lines;
  EXPECT_TRUE(app.multiplesListing.window.visible);
  EXPECT_EQ(listing[0], "REFLECTION DATA");
  EXPECT_EQ(listing[7], " 300    0.351   1800 P  1t1");
  EXPECT_EQ(listing.back(), "END");
  EXPECT_THAT(listing, testing::Contains(HasSubstr("2t1")));
}

// Seven layers of 20 ms: five bounces give far more than 50,000 paths.
std::string thinLayers() {
  // Eight layers, 20 m apart at 2000 m/s, give seven reflectors 20 ms apart. The third column
  // alternates so neighbouring layers differ.
  std::string model = "thin\n8\n";
  for (int i = 0; i < 8; ++i)
    model += std::to_string(20 * i) + " 2000 " + (i % 2 ? "2.0" : "2.4") + "\n";
  return model;
}

const char* const TooManyWithFive =
    "More than 50000 ray paths: multiples cannot be modelled with 5 intra-layer bounces.  "
    "Please choose fewer bounces";

TEST_F(RayfanAppTest, CheckRefusesMultiplesWithTooManyPaths) {
  start();
  openModel(dir.write("thin.mod", thinLayers()));
  openWavelet(waveletPath);
  choose({"Parameters"});
  app.parameters.RadioGroup1.itemIndex = 1;
  check();
  EXPECT_THAT(shell.messages, ElementsAre(TooManyWithFive, "Parameters OK"));
  EXPECT_EQ(app.parameters.RadioGroup1.itemIndex, 0);
  EXPECT_FALSE(app.inForce.multiples);

  // Six bounces are first repaired to five, then refused once.
  app.parameters.RadioGroup1.itemIndex = 1;
  app.parameters.Edit5.text = "6";
  // The bounce limit is repaired first, and the path count is then checked with the repaired 5.
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Recommended limit for intra-layer bounces is 5",
                                          TooManyWithFive, "Parameters OK"));

  app.parameters.RadioGroup1.itemIndex = 1;
  // Three bounces give 3279 paths, within the limit.
  app.parameters.Edit5.text = "3";
  check();
  EXPECT_THAT(shell.messages, ElementsAre("Parameters OK"));
  EXPECT_TRUE(app.inForce.multiples);
  shell.messages.clear();
  choose({"Display"});
  EXPECT_EQ(shell.messages[0], "Total multiples = 3279");
  EXPECT_TRUE(dir.exists("thinM.cmp"));
}

TEST_F(RayfanAppTest, DisplayRefusesMultiplesForAModelOpenedAfterTheCheck) {
  ready();
  app.parameters.RadioGroup1.itemIndex = 1;
  check();
  ASSERT_TRUE(app.inForce.multiples);
  // A model opened after the check can break the limits: Display checks the current model again.
  openModel(dir.write("thin.mod", thinLayers()));
  shell.messages.clear();
  choose({"Display"});
  // Display refuses and writes no gather files.
  EXPECT_THAT(shell.messages, ElementsAre(TooManyWithFive));
  EXPECT_FALSE(dir.exists("thinM.cmp"));
  EXPECT_FALSE(dir.exists("thinM.sgy"));
  EXPECT_FALSE(app.gatherOnScreen);

  // Display also checks the reflector count against the model now open.
  openModel(dir.write("nine.mod", NineLayers));
  shell.messages.clear();
  choose({"Display"});
  EXPECT_THAT(shell.messages,
              ElementsAre("Multiples cannot be modelled because Primaries exceed 7 in number"));
  EXPECT_FALSE(dir.exists("nineM.cmp"));
}

TEST_F(RayfanAppTest, DataPathAtItsLimitWithoutSeparatorIsRefused) {
  shell.click(app.main.Button1);
  choose({"Configure", "Data Path"});
  // 80 characters with no trailing separator.
  app.dataPath.Edit1.text = "/" + std::string(79, 'a');
  shell.click(app.dataPath.OKButton);
  EXPECT_FALSE(shell.messages.empty());
  // The dialog stays open and no data folder is set.
  EXPECT_TRUE(app.dataPath.window.visible);
  EXPECT_EQ(app.dataFolder, "");
}

TEST_F(RayfanAppTest, RepaintRedrawsTheSameGather) {
  ready();
  check();
  auto& canvas = shell.recording(app.main.Image2);
  canvas.clear();  // only what Display draws
  choose({"Display"});
  auto first = canvas.ops.size();
  canvas.clear();
  // A repaint draws exactly the operations Display drew.
  app.main.Image2.onPaint();
  EXPECT_EQ(canvas.ops.size(), first);
  // Opening Parameters erases it; a repaint then draws nothing.
  choose({"Parameters"});
  EXPECT_FALSE(app.gatherOnScreen);
  canvas.clear();
  app.main.Image2.onPaint();
  EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(RayfanAppTest, AModelWhoseRcFilesCannotBeWrittenIsNotTaken) {
  ready();
  // The disk fills while the new model's multiples file is written.
  suite::setAtomicWriteHook([](suite::AtomicStep step, const std::string& target) {
    return step == suite::AtomicStep::Write && target.ends_with("otherM.sig") ? ENOSPC : 0;
  });
  openModel(dir.write("other.mod", "o\n3\n0 2000 2\n500 2500 2.2\n900 3000 2.4\n"));
  suite::setAtomicWriteHook(nullptr);
  // The failure is reported, and the new model is not taken.
  EXPECT_THAT(shell.errors, ElementsAre("I/O error 101"));
  EXPECT_EQ(app.modelPath, modelPath);
  // No partly written multiples file is left behind.
  EXPECT_FALSE(dir.exists("otherM.sig"));

  // Display goes on with the model in use and its own files.
  app.parameters.RadioGroup1.itemIndex = 1;
  app.parameters.Edit1.text = "50";
  check();
  choose({"Display"});
  EXPECT_EQ(app.main.window.caption, "RAYFAN  [" + modelPath + "]  [" + waveletPath + "]");
  EXPECT_EQ(app.multiplesListing.Memo1.lines[7], " 300    0.351   1800 P  1t1");
  EXPECT_TRUE(dir.exists("5layerM.cmp"));
}

}  // namespace
}  // namespace rayfan
