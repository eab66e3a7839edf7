#include "logtie/logtie_app.h"

#include <gtest/gtest.h>

#include "common/data_path.h"
#include "platform/fake_shell.h"

namespace logtie {
namespace {

using suite::FakeShell;

class LogtieShell : public ::testing::Test {
 protected:
  FakeShell shell;
  LogtieApp app{shell};
  suite::Window& main() { return app.main.window; }
  bool choose(std::vector<std::string> path) { return shell.choose(main(), path); }
  void continueToMenus() { shell.click(app.main.ContinueButton); }
  void setDataPath(const std::string& text) {
    ASSERT_TRUE(choose({"Configure"}));
    app.configure.Edit1.text = text;
    shell.click(app.configure.OKButton);
  }
};

TEST_F(LogtieShell, StartsOnTheTitleWithOnlyHelpEnabled) {
  EXPECT_EQ(main().caption, "LOGTIE");
  EXPECT_EQ(main().width, kStandardClientWidth);
  EXPECT_EQ(main().height, kStandardClientHeight);
  for (const suite::MenuItem& m : main().menu) EXPECT_EQ(m.enabled, m.caption == "Help") << m.caption;
  EXPECT_FALSE(choose({"Configure"}));
  EXPECT_FALSE(choose({"File", "Open", "Sonic+Density"}));
  EXPECT_FALSE(choose({"Exit"}));
  EXPECT_TRUE(shell.messages.empty());
  EXPECT_TRUE(choose({"Help", "About"}));

  shell.show(main());
  EXPECT_TRUE(shell.recording(app.main.Image1).hasText("LOGTIE"));
}

TEST(LogtieBuilds, DesignSizeBuildKeepsTheDesignedClientArea) {
  FakeShell shell;
  LogtieApp app(shell, Build::DesignSize);
  EXPECT_EQ(app.main.window.width, 587);
  EXPECT_EQ(app.main.window.height, 457);
  EXPECT_EQ(app.main.Image1.width, 587) << "the title picture fills the width";
  EXPECT_LT(app.main.ContinueButton.bounds.y + app.main.ContinueButton.bounds.h, 457);
  EXPECT_LT(LogtieApp(shell).main.ContinueButton.bounds.y + 25, kStandardClientHeight);
}

TEST_F(LogtieShell, ContinueOpensTheWhiteWorkingWindow) {
  app.scrollOffset = 7;
  continueToMenus();
  EXPECT_FALSE(app.main.Image1.visible);
  EXPECT_FALSE(app.main.ContinueButton.visible);
  EXPECT_TRUE(app.main.Screen.visible);
  EXPECT_TRUE(main().maximized);
  EXPECT_EQ(main().background, suite::colors::White);
  EXPECT_EQ(app.scrollOffset, 0);
  for (const suite::MenuItem& m : main().menu) EXPECT_TRUE(m.enabled) << m.caption;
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
  for (const Case& c : {Case{"/home/student/data", "/home/student/data/"},
                        Case{"/home/student/data/", "/home/student/data/"},
                        Case{"C:\\data\\", "C:\\data\\"}}) {
    setDataPath(c.typed);
    EXPECT_EQ(app.dataFolder, c.stored);
    EXPECT_TRUE(app.dataPathConfirmed);
    EXPECT_FALSE(app.configure.window.visible);
    ASSERT_TRUE(choose({"Configure"}));
    EXPECT_EQ(app.configure.Edit1.text, c.stored) << "shows the folder in force";
  }
  EXPECT_TRUE(shell.messages.empty());
}

TEST_F(LogtieShell, ConfigureRefusesTextsItCannotStore) {
  continueToMenus();
  for (const std::string& bad : {std::string(80, 'a'), std::string()}) {
    setDataPath(bad);
    EXPECT_FALSE(app.dataPathConfirmed);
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
  for (const Case& c : {Case{{"File", "Open", "Sonic+Density"},
                             "Please set Data Path via Configure on the menu"},
                        Case{{"File", "Open", "Wavelet"}, "Please open a Sonic+Density file first"},
                        Case{{"Draw"}, "Check: Logs and Wavelet loaded OK?  Parameters checked?"},
                        Case{{"Print Screen", "Print"}, "Please check printer setup first"}}) {
    shell.messages.clear();
    ASSERT_TRUE(choose(c.path));
    EXPECT_EQ(shell.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(LogtieShell, PrinterSetupAdvisesPortraitAndIsRemembered) {
  continueToMenus();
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
  EXPECT_EQ(app.help.quickStart(), nullptr);

  auto windows = app.windows();
  // In the order the program creates them.
  EXPECT_EQ(windows, (std::vector<suite::Window*>{&main(), &app.parameters.window,
                                                  &app.configure.window, &app.help.about(),
                                                  &app.help.manual(), &app.filesSaved.window}));

  continueToMenus();
  ASSERT_TRUE(choose({"Exit"}));
  EXPECT_TRUE(shell.quitCalled);
}

}  // namespace
}  // namespace logtie
