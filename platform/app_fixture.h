// The opening every program's App tests share: a folder of their own, a
// FakeShell, the App made on it, and the steps a user takes in the main
// window (menu choices, the Data Path window, what a command said).
//
//   class GeocastShell : public suite::test::AppFixture<GeocastApp> {
//    protected:
//     GeocastShell() { dataPathVia({"Configure", "Set Data Path"}, app.setDataPath); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/data_path.h"
#include "platform/fake_shell.h"
#include "platform/temp_folder.h"

namespace suite::test {

using MenuPath = std::vector<std::string>;

// ShellT: FakeShell or a test's own kind of it. Apps whose constructor takes
// more than the shell (help texts, a build) get those arguments passed on.
template <class AppT, class ShellT = FakeShell>
class AppFixture : public ::testing::Test {
 protected:
  template <class... Args>
  explicit AppFixture(Args&&... args) : app(shell, std::forward<Args>(args)...) {}

  // The main window: the first of the program's windows.
  Window& main() { return *app.windows().front(); }
  // A main-window menu choice; false when the item is disabled or missing.
  bool choose(const MenuPath& path) { return shell.choose(main(), path); }
  // The title screen's "Continue", where the program has one.
  void continueToMenus() { shell.click(app.main.ContinueButton); }

  // Names the menu item that opens the program's Data Path window.
  void dataPathVia(MenuPath menu, DataPathWindow& window) {
    dataPathMenu_ = std::move(menu);
    dataPathWindow_ = &window;
  }
  // Types `folder` into the Data Path window and presses OK, as a user does.
  void setDataPath(const std::string& folder) {
    ASSERT_NE(dataPathWindow_, nullptr) << "the fixture names no Data Path window";
    ASSERT_TRUE(shell.setDataPath(main(), dataPathMenu_, dataPathWindow_->Edit1,
                                  dataPathWindow_->OKButton, folder));
  }

  // The Data Path window as every program has it: it proposes the working
  // folder, takes `folder` with a '/' appended and closes; opened again, it
  // shows the folder in force (and stays open).
  void expectDataPathTakes(const std::string& folder) {
    ASSERT_NE(dataPathWindow_, nullptr) << "the fixture names no Data Path window";
    ASSERT_TRUE(choose(dataPathMenu_));
    EXPECT_TRUE(dataPathWindow_->window.visible);
    EXPECT_EQ(dataPathWindow_->Edit1.text, proposedDataPath());
    setDataPath(folder);
    EXPECT_EQ(app.dataFolder, folder + "/");
    EXPECT_FALSE(dataPathWindow_->window.visible);
    ASSERT_TRUE(choose(dataPathMenu_));
    EXPECT_EQ(dataPathWindow_->Edit1.text, folder + "/");
  }

  // The one message a menu choice said ("" when none; more than one fails).
  std::string messageOf(const MenuPath& path) {
    const std::vector<std::string> said = shell.messagesOf(main(), path);
    EXPECT_EQ(said.size(), 1u);
    return said.empty() ? "" : said.back();
  }
  // After "Continue": picture and button gone, the main window maximised on
  // its white working picture, every menu enabled.
  void expectWorkingWindow() {
    EXPECT_FALSE(app.main.Image1.visible);
    EXPECT_FALSE(app.main.ContinueButton.visible);
    EXPECT_TRUE(app.main.Screen.visible);
    EXPECT_TRUE(main().maximized);
    EXPECT_EQ(main().background, colors::White);
    for (const MenuItem& m : main().menu) EXPECT_TRUE(m.enabled) << m.caption;
  }

  // Each Help menu item shows its window, under its caption.
  struct HelpCase {
    const char* item;
    Window* window;
    const char* caption;
  };
  void expectHelpWindows(std::initializer_list<HelpCase> cases) {
    for (const HelpCase& c : cases) {
      ASSERT_TRUE(choose({"Help", c.item}));
      EXPECT_TRUE(c.window->visible);
      EXPECT_EQ(c.window->caption, c.caption);
    }
  }

  // The messages said since the last call, which are then forgotten.
  std::vector<std::string> takeMessages() { return std::exchange(shell.messages, {}); }

  TempFolder dir;
  ShellT shell;
  AppT app;

 private:
  MenuPath dataPathMenu_;
  DataPathWindow* dataPathWindow_ = nullptr;
};

}  // namespace suite::test
