// The pieces every program's windows are built from: the Data Path window,
// the check-and-repair loop and the load report.
#include <gtest/gtest.h>

#include "common/check_repair.h"
#include "common/data_path.h"
#include "common/load_report.h"
#include "platform/fake_shell.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

// Every design shares the class name, caption, a 300 by 75 size and two fixed rectangles; only the
// rule differs between callers, so the rule is the one thing a test varies.
DataPathDesign design(DataPathRule rule) {
  DataPathDesign d{"TDataPath", "Set Data Path", 300, 75, {8, 10, 284, 21}, {112, 40, 75, 25}};
  d.rule = rule;
  return d;
}

// Each case opens the window, has a blank entry turned down and then a folder accepted. Under
// WindowOpened the path counts as set as soon as the window opens; under FolderConfirmed it counts
// only once ok accepts a folder.
TEST(DataPathWindow, TheRuleSaysWhenThePathCountsAsSet) {
  struct Case {
    DataPathRule rule;
    bool setWhenOpened;
  };
  for (Case c : {Case{DataPathRule::WindowOpened, true}, Case{DataPathRule::FolderConfirmed, false}}) {
    FakeShell shell;
    DataPathWindow w(design(c.rule));
    std::string folder;
    EXPECT_FALSE(w.isSet());
    w.open(shell, folder);
    EXPECT_TRUE(w.window.visible);
    EXPECT_TRUE(w.windowOpened());
    EXPECT_FALSE(w.folderConfirmed());
    EXPECT_EQ(w.isSet(), c.setWhenOpened);
    EXPECT_EQ(w.Edit1.text, proposedDataPath());  // the working folder first

    // A lone space counts as no folder: ok returns false, shows the prompt and leaves both the
    // window and the set state as they were.
    w.Edit1.text = " ";
    EXPECT_FALSE(w.ok(shell, folder));
    EXPECT_EQ(shell.lastMessage(), "Please type the data folder");
    EXPECT_EQ(w.isSet(), c.setWhenOpened);
    EXPECT_TRUE(w.window.visible);

    // An accepted folder comes back with a trailing slash, so "/srv/data" becomes "/srv/data/",
    // and the window then hides.
    w.Edit1.text = "/srv/data";
    EXPECT_TRUE(w.ok(shell, folder));
    EXPECT_EQ(folder, "/srv/data/");
    EXPECT_TRUE(w.folderConfirmed());
    EXPECT_TRUE(w.isSet());
    EXPECT_FALSE(w.window.visible);
  }
}

// Reopening restores the design width, so 900 goes back to 300, and fills the box from folder. A
// second open while the window is still showing leaves the user's typing in place.
TEST(DataPathWindow, ReopensAtItsSizeWithTheFolderButAnOpenOneKeepsTheTyping) {
  FakeShell shell;
  DataPathDesign d = design(DataPathRule::FolderConfirmed);
  d.label = "Set Data Path";
  d.buttonName = "Button1";
  // A limit of 0 means no length cap: further down, 201 typed characters plus the added slash give
  // 202.
  d.limit = 0;
  DataPathWindow w(d);
  ASSERT_EQ(w.window.controls.size(), 3u);  // the label, the box, OK
  EXPECT_EQ(w.OKButton.name, "Button1");
  std::string folder = "/srv/data/";
  w.window.width = 900;
  w.open(shell, folder);
  EXPECT_EQ(w.window.width, 300);
  EXPECT_EQ(w.Edit1.text, "/srv/data/");
  w.Edit1.text = "/srv/ot";
  w.open(shell, folder);
  EXPECT_EQ(w.Edit1.text, "/srv/ot");
  // No limit: a long folder is taken whole.
  w.Edit1.text = "/" + std::string(200, 'd');
  EXPECT_TRUE(w.ok(shell, folder));
  EXPECT_EQ(folder.size(), 202u);
}

// Holds the values that one check round reads from the edit boxes.
struct Values {
  int count = 0;
  std::string title;
};

TEST(CheckAndRepair, RepairsRoundAfterRoundUntilOneRoundPasses) {
  FakeShell shell;
  EditBox count, title;
  count.text = "99";
  int rounds = 0;
  // The check reads the boxes afresh on every call, so text written by repair in one round is what
  // the next round parses.
  auto check = [&](CheckRound& r) {
    ++rounds;
    Values v{std::stoi(count.text), title.text};
    if (v.count > 41) r.repair(count, "Number of traces is set to the maximum of 41", "41");
    if (v.title.empty()) r.repair(title, "Please enter a title", "???");
    return v;
  };
  std::optional<Values> v = checkAndRepair(shell, "Parameters OK", check);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->count, 41);
  EXPECT_EQ(v->title, "???");
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(shell.messages, (std::vector<std::string>{"Number of traces is set to the maximum of 41",
                                                      "Please enter a title", "Parameters OK"}));
}

// A refusal ends the loop at once with no value and no success message. Only the refusal text is
// shown.
TEST(CheckAndRepair, ARefusalEndsWithoutValuesAndAConversionErrorPassesThrough) {
  FakeShell shell;
  auto refusing = [&](CheckRound& r) {
    r.refuse("Centre Frequency is too high");
    return 0;
  };
  EXPECT_FALSE(checkAndRepair(shell, "Parameters OK", refusing));
  EXPECT_EQ(shell.messages, (std::vector<std::string>{"Centre Frequency is too high"}));

  std::vector<std::string> said;
  // This overload takes a message callback in place of a shell. An exception thrown inside the
  // check passes straight out, and nothing is said first.
  auto throwing = [&](CheckRound&) -> int { throw invalidInteger("abc"); };
  EXPECT_THROW(checkAndRepair([&](const std::string& m) { said.push_back(m); }, throwing),
               RunTimeError);
  EXPECT_TRUE(said.empty());
}

// Without a sink the report keeps its messages, and show displays them and returns true when
// nothing was refused. With a sink, each message goes out as it is said. After that, show neither
// repeats them nor returns true once refuse has been called.
TEST(LoadReport, ShowsItsMessagesOnceAndTellsLoadedFromRefused) {
  FakeShell shell;
  LoadReport loaded;
  loaded.say("Unexpected end of file encountered: 3 samples read, but OK to continue");
  EXPECT_TRUE(loaded.show(shell));
  EXPECT_EQ(shell.messages.size(), 1u);
  EXPECT_EQ(loaded.refusal(), "");

  std::vector<std::string> live;
  LoadReport refused([&](const std::string& m) { live.push_back(m); });
  refused.say("Reading ASCII header");
  refused.refuse("The file holds no traces: nothing can be displayed");
  EXPECT_EQ(live.size(), 2u);  // passed on as they were said
  EXPECT_FALSE(refused.show(shell));
  EXPECT_EQ(shell.messages.size(), 1u);  // and not repeated
  EXPECT_EQ(refused.refusal(), "The file holds no traces: nothing can be displayed");
}

}  // namespace
}  // namespace suite
