// FakeShell drives forms the way the Qt layer does, so that program tests
// see the handlers run exactly as a user would make them run.
#include "platform/fake_shell.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

// Two group boxes of two radio buttons each, plus two buttons placed directly on the window. Each
// click handler appends its button's name to clicks, and a1, b1 and top1 start checked.
struct Radios {
  Window window{"TRadios", "Radios", 300, 200};
  GroupBox box1, box2;
  RadioButton a1, a2, b1, b2, top1, top2;
  std::vector<std::string> clicks;
  Radios() {
    for (auto [b, name] : {std::pair{&a1, "a1"}, {&a2, "a2"}, {&b1, "b1"}, {&b2, "b2"},
                           {&top1, "top1"}, {&top2, "top2"}}) {
      b->name = name;
      b->onClick = [this, n = std::string(name)] { clicks.push_back(n); };
    }
    a1.checked = b1.checked = top1.checked = true;
    box1.controls = {&a1, &a2};
    box2.controls = {&b1, &b2};
    window.controls = {&box1, &box2, &top1, &top2};
  }
};

TEST(FakeShellRadioButtons, ExclusiveWithinTheirBoxOnlyAndQuietWhenAlreadyOn) {
  FakeShell shell;
  Radios f;
  shell.show(f.window);

  shell.click(f.a2);
  EXPECT_TRUE(f.a2.checked);
  EXPECT_FALSE(f.a1.checked);
  EXPECT_TRUE(f.b1.checked) << "another box keeps its choice";
  EXPECT_TRUE(f.top1.checked) << "so do the window's own buttons";

  shell.click(f.top2);
  EXPECT_FALSE(f.top1.checked);
  EXPECT_TRUE(f.a2.checked);

  // Clicking a button that is already checked runs no handler, so clicks holds only a2 and top2.
  shell.click(f.a2);  // already on
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"a2", "top2"}));
}

TEST(FakeShellRadioButtons, AWindowNeverShownIsFoundThroughItsApp) {
  struct RadiosApp : App {
    Radios f;
    std::vector<Window*> windows() override { return {&f.window}; }
  } app;
  FakeShell shell;
  shell.attach(app);
  // The window is never shown, so the shell must find b2's box through the attached app's windows
  // to uncheck b1.
  shell.click(app.f.b2);
  EXPECT_FALSE(app.f.b1.checked);
}

TEST(FakeShellControls, DisabledOrHiddenControlsCannotBeClicked) {
  FakeShell shell;
  int pressed = 0;
  Button b;
  b.onClick = [&] { ++pressed; };
  RadioButton r;
  r.onClick = [&] { ++pressed; };
  RadioGroup g;
  g.items = {"Off", "On"};
  g.itemIndex = 0;
  g.onClick = [&] { ++pressed; };
  // The first pass disables each control. The second pass re-enables them and hides them instead.
  // In both passes, click and select must change nothing and run nothing.
  for (bool hide : {false, true}) {
    (hide ? b.visible : b.enabled) = false;
    (hide ? r.visible : r.enabled) = false;
    (hide ? g.visible : g.enabled) = false;
    shell.click(b);
    shell.click(r);
    shell.select(g, 1);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(r.checked);
    EXPECT_EQ(g.itemIndex, 0);
    // Re-enabled so that the second pass tests hiding alone.
    b.enabled = r.enabled = g.enabled = true;
  }
  b.visible = r.visible = g.visible = true;
  shell.click(b);
  shell.click(r);
  shell.select(g, 1);
  // Once visible and enabled, each of the three controls runs its handler exactly once.
  EXPECT_EQ(pressed, 3);
}

TEST(FakeShellRadioGroup, OnlyAChangeOfItemRunsTheHandler) {
  FakeShell shell;
  RadioGroup g;
  g.items = {"Off", "On"};
  g.itemIndex = 0;
  std::vector<int> seen;
  g.onClick = [&] { seen.push_back(g.itemIndex); };
  // Selecting the current item 0 runs nothing, and neither does selecting 1 a second time; only
  // the change to 1 is seen.
  shell.select(g, 0);
  shell.select(g, 1);
  shell.select(g, 1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

class FakeShellMenus : public ::testing::Test {
 protected:
  FakeShell shell;
  Window w{"TForm1", "Main", 400, 300};
  std::vector<std::string> ran;
  std::function<void()> note(const std::string& s) {
    return [this, s] { ran.push_back(s); };
  }
  void SetUp() override {
    // Section has no handler of its own. Parameters has one, as well as its own submenu of New and
    // Last Used.
    w.menu = {menuItem("Section", nullptr,
                       {menuItem("Parameters", note("open Parameters"),
                                 {menuItem("New", note("New")), menuItem("Last Used", note("Last Used"))}),
                        menuItem("Create", note("Create"))}),
              menuItem("Exit", note("Exit"))};
  }
};

TEST_F(FakeShellMenus, OpeningASubmenuRunsItsOwnHandlerFirst) {
  // Any path through Parameters runs its handler as the submenu opens, before the leaf's handler.
  // Choosing Parameters itself also runs it once.
  EXPECT_TRUE(shell.choose(w, {"Section", "Parameters", "New"}));
  EXPECT_TRUE(shell.choose(w, {"Section", "Parameters"}));
  EXPECT_TRUE(shell.choose(w, {"Section", "Create"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"open Parameters", "New", "open Parameters", "Create"}));
}

TEST_F(FakeShellMenus, DisabledOrMissingItemsAreRefusedBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> path;
    std::vector<std::string> ran;
  };
  w.item({"Section", "Parameters", "Last Used"}).enabled = false;
  // For the disabled leaf, the Parameters handler has already run when its submenu opened. A
  // missing item, a path below a leaf and the empty path run nothing, and all four return false.
  for (const Case& c : {Case{{"Section", "Parameters", "Last Used"}, {"open Parameters"}},
                        Case{{"Section", "Missing"}, {}},
                        Case{{"Exit", "More"}, {}},
                        Case{{}, {}}}) {
    ran.clear();
    EXPECT_FALSE(shell.choose(w, c.path));
    EXPECT_EQ(ran, c.ran);
  }
  // A disabled top-level item stops the whole path before any handler runs.
  w.item({"Section"}).enabled = false;
  ran.clear();
  EXPECT_FALSE(shell.choose(w, {"Section", "Create"}));
  EXPECT_TRUE(ran.empty());
}

TEST_F(FakeShellMenus, ASubmenuHandlerMayRebuildTheMenu) {
  w.item({"Section", "Parameters"}).onClick = [this] {
    ran.push_back("rebuilt");
    // The submenu is replaced while the choice is under way; choose then finds New among the new
    // items and runs its handler.
    w.menu[0].items[0].items = {menuItem("New", note("new New"))};
  };
  EXPECT_TRUE(shell.choose(w, {"Section", "Parameters", "New"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"rebuilt", "new New"}));
}

TEST_F(FakeShellMenus, MessagesOfAChoiceAndTheDataPathAsAUserSetsIt) {
  shell.message("before");
  w.item({"Section", "Create"}).onClick = [this] { shell.message("Please open a file first"); };
  // Only messages said during the choice are returned, not the earlier "before".
  EXPECT_EQ(shell.messagesOf(w, {"Section", "Create"}),
            (std::vector<std::string>{"Please open a file first"}));
  EXPECT_TRUE(shell.messagesOf(w, {"Section", "Missing"}).empty());

  Window dataPath{"TDataPath", "Set Data Path", 300, 75};
  EditBox box;
  Button ok;
  std::string folder;
  w.item({"Exit"}).onClick = [&] { shell.show(dataPath); };
  ok.onClick = [&] { folder = box.text; };
  // setDataPath chooses the item, which shows the dialog, then sets the box to the folder and
  // clicks ok. With the item disabled it returns false and folder keeps its value.
  EXPECT_TRUE(shell.setDataPath(w, {"Exit"}, box, ok, "/srv/data/"));
  EXPECT_TRUE(dataPath.visible);
  EXPECT_EQ(folder, "/srv/data/");
  w.item({"Exit"}).enabled = false;
  EXPECT_FALSE(shell.setDataPath(w, {"Exit"}, box, ok, "/elsewhere/"));
  EXPECT_EQ(folder, "/srv/data/");
}

TEST(FakeShellShow, AHiddenWindowRunsOnShowThenPaintsItsPicturesOnce) {
  FakeShell shell;
  Window w{"TForm2", "Shown", 200, 100};
  Picture p;
  w.controls = {&p};
  std::vector<std::string> ran;
  w.onShow = [&] { ran.push_back("show"); };
  p.onPaint = [&] { ran.push_back("paint"); };
  shell.show(w);
  // A second show of a visible window runs neither onShow nor the picture's paint.
  shell.show(w);  // already visible: only raised
  EXPECT_EQ(ran, (std::vector<std::string>{"show", "paint"}));
  shell.hide(w);
  shell.show(w);
  // After hide, showing again runs onShow and the paint once more, making four entries.
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_TRUE(w.visible);
}

}  // namespace
}  // namespace suite
