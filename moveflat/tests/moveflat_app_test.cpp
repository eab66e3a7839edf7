#include "moveflat/moveflat_app.h"

#include <gtest/gtest.h>

#include "common/data_path.h"
#include "platform/fake_shell.h"

namespace moveflat {
namespace {

using suite::FakeShell;

class MoveflatShell : public ::testing::Test {
 protected:
  FakeShell shell;
  MoveflatApp app{shell};
  suite::Window& main() { return app.main.window; }
  bool choose(std::vector<std::string> path) { return shell.choose(main(), path); }
  void continueToMenus() { shell.click(app.main.ContinueButton); }
  void setDataPath(const std::string& text) {
    ASSERT_TRUE(choose({"Configure", "Set Data Path"}));
    app.setDataPath.Edit1.text = text;
    shell.click(app.setDataPath.OKButton);
  }
  std::string messageOf(std::vector<std::string> path) {
    shell.messages.clear();
    EXPECT_TRUE(choose(path));
    EXPECT_EQ(shell.messages.size(), 1u);
    return shell.lastMessage();
  }
};

TEST_F(MoveflatShell, StartsOnTheTitleWithTheWorkMenusDisabled) {
  EXPECT_EQ(main().caption, "MOVEFLAT");
  EXPECT_EQ(main().width, 525);
  EXPECT_EQ(main().height, 473);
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
  EXPECT_FALSE(app.main.Image1.visible);
  EXPECT_FALSE(app.main.ContinueButton.visible);
  EXPECT_TRUE(app.main.Screen.visible);
  EXPECT_EQ(app.main.Screen.width, 1024);
  EXPECT_EQ(app.main.Screen.height, 768);
  EXPECT_TRUE(main().maximized);
  EXPECT_EQ(main().background, suite::colors::White);
  EXPECT_EQ(app.amplitudeFactor, 1.0);
  for (const suite::MenuItem& m : main().menu) EXPECT_TRUE(m.enabled) << m.caption;
}

TEST_F(MoveflatShell, CommandsRefuseUntilTheirStepsAreDone) {
  continueToMenus();
  struct Case {
    std::vector<std::string> path;
    std::string message;
  };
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
  struct Case {
    const char* item;
    suite::Window* window;
    const char* caption;
  };
  for (const Case& c : {Case{"Quick Start", app.help.quickStart(), "QUICKSTART"},
                        Case{"Manual", &app.help.manual(), "Manual"},
                        Case{"About", &app.help.about(), "About Moveflat"}}) {
    ASSERT_TRUE(choose({"Help", c.item}));
    EXPECT_TRUE(c.window->visible);
    EXPECT_EQ(c.window->caption, c.caption);
  }
  EXPECT_GT(app.help.manualMemo().lines.size(), 20u);
  EXPECT_EQ(app.windows().size(), 8u);
  ASSERT_TRUE(choose({"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

}  // namespace
}  // namespace moveflat
