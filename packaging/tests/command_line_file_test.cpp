// A file named on the command line: its folder becomes the data folder when
// none is set, as if typed into the Data Path window and confirmed.
#include <gtest/gtest.h>

#include <string>

#include "common/data_path.h"
#include "platform/fake_shell.h"

namespace {

suite::DataPathDesign design(int limit) {
  suite::DataPathDesign d;
  d.className = "TForm2";
  d.caption = "Set Data Path";
  d.limit = limit;
  return d;
}

TEST(CommandLineFile, FolderOfTheFileBecomesTheDataFolder) {
  struct Case {
    std::string path, folder;
  };
  for (const Case& c : {Case{"/home/anna/seismic/5layer.mod", "/home/anna/seismic/"},
                        Case{"data/plsection.sgy", "data/"},
                        Case{"./data/../work/wellA.sdt", "work/"},
                        Case{"5layer.cmp", "./"},
                        Case{"/x.sgy", "/"}}) {
    suite::FakeShell shell;
    suite::DataPathWindow w(design(80));
    std::string dataFolder;
    EXPECT_TRUE(w.adoptFolderOf(shell, c.path, dataFolder)) << c.path;
    EXPECT_EQ(dataFolder, c.folder) << c.path;
    EXPECT_EQ(w.Edit1.text, c.folder) << c.path;
    EXPECT_TRUE(w.isSet());
    EXPECT_TRUE(shell.messages.empty());
  }
}

TEST(CommandLineFile, AFolderAlreadySetStays) {
  suite::FakeShell shell;
  suite::DataPathWindow w(design(80));
  std::string dataFolder;
  w.Edit1.text = "/home/anna/";
  ASSERT_TRUE(w.ok(shell, dataFolder));
  EXPECT_TRUE(w.adoptFolderOf(shell, "/tmp/other/x.sgy", dataFolder));
  EXPECT_EQ(dataFolder, "/home/anna/");
}

TEST(CommandLineFile, AFolderBeyondTheLimitIsRefusedWithTheReason) {
  const std::string deep = "/" + std::string(85, 'd');
  suite::FakeShell shell;
  suite::DataPathWindow w(design(80));
  std::string dataFolder;
  EXPECT_FALSE(w.adoptFolderOf(shell, deep + "/x.sgy", dataFolder));
  EXPECT_TRUE(dataFolder.empty());
  EXPECT_FALSE(w.isSet());
  EXPECT_EQ(shell.messages.size(), 1u);
  // Where a program has no limit, any folder is taken.
  suite::DataPathWindow unlimited(design(0));
  EXPECT_TRUE(unlimited.adoptFolderOf(shell, deep + "/x.sgy", dataFolder));
  EXPECT_EQ(dataFolder, deep + "/");
}

}  // namespace
