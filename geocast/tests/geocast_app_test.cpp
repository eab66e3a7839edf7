/*
 * Tests the GEOCAST main window and its shell: size, menus and start picture, the messages
 * refusing each step until the one before is done, the data path dialog, the help windows and
 * Exit. The fixture's constructor registers Configure / Set Data Path so tests can set the folder
 * through setDataPath. Some tests set the app's flags directly to reach later states without
 * digitising a model.
 */
#include "geocast/geocast_app.h"

#include <gtest/gtest.h>

#include "platform/app_fixture.h"

namespace geocast {
namespace {

// Registers the menu path and form that setDataPath uses.
class GeocastShell : public suite::test::AppFixture<GeocastApp> {
 protected:
  GeocastShell() { dataPathVia({"Configure", "Set Data Path"}, app.setDataPath); }
};

// The image size matches kStartPictureWidth and kStartPictureHeight in start_picture.h.
TEST_F(GeocastShell, OpensWithItsMenusReadyAndItsPicture) {
  EXPECT_EQ(main().caption, "GEOCAST");
  EXPECT_EQ(main().width, 580);
  EXPECT_EQ(main().height, 490);
  for (const suite::MenuItem& m : main().menu) EXPECT_TRUE(m.enabled) << m.caption;
  EXPECT_EQ(app.screenWidth, 1024);
  EXPECT_EQ(app.screenHeight, 768);

  shell.show(main());
  EXPECT_EQ(app.main.Image1.width, 502);
  EXPECT_EQ(app.main.Image1.height, 399);
  auto& picture = shell.recording(app.main.Image1);
  for (const char* t : {"GEOCAST", "Seismic section modelling", "*Digitize a geological model",
                        "*Load a wavelet", "*Create a seismic section",
                        "*Save section as a SEG-Y file"})
    EXPECT_TRUE(picture.hasText(t)) << t;
  EXPECT_FALSE(picture.of(suite::DrawOp::Polygon).empty()) << "the section sketch";
}

// Nothing is set up here, so every step refuses. A submenu whose opening refuses says so again
// when its item is chosen, giving two messages.
TEST_F(GeocastShell, EachStepRefusesUntilTheOneBeforeIsDone) {
  const std::string noModel = "Please Create or Open a Geological Model first";
  struct Case {
    std::vector<std::string> path;
    std::vector<std::string> messages;
  };
  for (const Case& c :
       {Case{{"Seismic section", "Create"},
             {"EITHER Model not created/opened OR parameters not set OR wavelet not loaded."}},
        Case{{"Geological model", "Create"}, {"Please set a data path via Configure"}},
        Case{{"Geological model", "Open"}, {"Please set a data path via Configure"}},
        Case{{"Seismic section", "Parameters"}, {noModel}},
        // Opening the submenu refuses once, the item itself once more.
        Case{{"Seismic section", "Parameters", "New"}, {noModel, noModel}},
        Case{{"Seismic section", "Parameters", "Last Used"}, {noModel, noModel}},
        Case{{"Seismic section", "Wavelet"}, {noModel}},
        Case{{"Seismic section", "Display"}, {"Please use PLOTWIN to display the synthetic section"}}}) {
    shell.messages.clear();
    EXPECT_TRUE(choose(c.path));
    EXPECT_EQ(shell.messages, c.messages) << c.path.back();
  }
}

// With all three flags set, Create goes on to read the model file. Its absence shows up in
// shell.errors, not in the messages.
TEST_F(GeocastShell, CreateNeedsAllThreeConditions) {
  app.modelOpened = true;
  ASSERT_TRUE(choose({"Seismic section", "Parameters"}));
  EXPECT_TRUE(shell.messages.empty()) << "with a model the submenu opens quietly";
  app.parametersSet = true;
  EXPECT_EQ(messageOf({"Seismic section", "Create"}),
            "EITHER Model not created/opened OR parameters not set OR wavelet not loaded.");
  app.waveletLoaded = true;
  shell.messages.clear();
  ASSERT_TRUE(choose({"Seismic section", "Create"}));
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_EQ(shell.errors, std::vector<std::string>{"I/O error 2"})
      << "with all three it goes on to read the model, here missing";
}

// A separator is added only when the path lacks one, so both forms store "/srv/class/data/".
TEST_F(GeocastShell, SetDataPathStoresTheFolderWithASeparator) {
  ASSERT_TRUE(choose({"Configure", "Set Data Path"}));
  suite::Window& w = app.setDataPath.window;
  EXPECT_TRUE(w.visible);
  EXPECT_EQ(w.caption, "SetDataPath");
  EXPECT_EQ(w.width, 325);
  EXPECT_EQ(w.height, 78);
  EXPECT_TRUE(w.stayOnTop);
  EXPECT_EQ(app.setDataPath.Edit1.text, suite::proposedDataPath());

  setDataPath("/srv/class/data");
  EXPECT_EQ(app.dataFolder, "/srv/class/data/");
  EXPECT_FALSE(w.visible);
  setDataPath("/srv/class/data/");
  EXPECT_EQ(app.dataFolder, "/srv/class/data/");
  EXPECT_EQ(app.setDataPath.Edit1.text, "/srv/class/data/") << "later showings show the folder";

  // No length limit in GEOCAST.
  const std::string longPath = "/" + std::string(120, 'd');
  setDataPath(longPath);
  EXPECT_EQ(app.dataFolder, longPath + "/");

  EXPECT_TRUE(shell.messagesOf(app.main.window, {"Geological model", "Create"}).empty());
  EXPECT_TRUE(app.modelCreation.window.visible);
}

// The window stays open for another try, after exactly one message.
TEST_F(GeocastShell, AnEmptyDataPathIsRefusedAndTheFolderKept) {
  setDataPath("/data/");
  setDataPath("");
  EXPECT_EQ(app.dataFolder, "/data/");
  EXPECT_TRUE(app.setDataPath.window.visible);
  EXPECT_EQ(shell.messages.size(), 1u);
}

// Exit ends the program through the shell's quit.
TEST_F(GeocastShell, HelpWindowsAndExit) {
  expectHelpWindows({{"Quick(ish) Start", app.help.quickStart(), "QUICK START"},
                     {"Manual", &app.help.manual(), "MANUAL"},
                     {"About", &app.help.about(), "About GEOCAST"}});
  EXPECT_GT(app.help.manualMemo().lines.size(), 20u);
  EXPECT_GT(app.help.quickStartMemo()->lines.size(), 5u);
  EXPECT_EQ(app.windows().size(), 14u);
  ASSERT_TRUE(choose({"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

}  // namespace
}  // namespace geocast
