/*
 * Checks memo printing and the help windows through a FakeShell that records print jobs, their
 * pages and the texts drawn on them. printMemo lays pages out from the printer size: each line
 * takes pageHeight div 60, the first sits four lines down at a left margin of pageWidth div 8, and
 * each page takes 53 lines. Pages from the second on carry their number at three quarters of the
 * width and y = 1. HelpWindows builds, per program, a manual, a quick start where the program has
 * one and an About box from the texts it is given, plus a Help menu that opens them.
 */
#include "common/help_windows.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/fake_shell.h"

namespace suite {
namespace {

std::vector<std::string> numberedLines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// Every text drawn on a page, with its position.
std::vector<DrawOp> textsOn(const RecordingCanvas& page) { return page.of(DrawOp::Text); }

class MemoPrinting : public ::testing::Test {
 protected:
  FakeShell shell;
  Memo memo;
  void SetUp() override {
    shell.pageWidth = 4800;
    shell.pageHeight = 6600;
    memo.font = Font{"Times New Roman", 20};
  }
  // Expects exactly one job and returns it by reference into shell.printJobs, which stays valid
  // while the fixture's shell lives.
  RecordingPrintJob& print(int lines) {
    memo.lines = numberedLines(lines);
    printMemo(shell, memo, "Manual");
    EXPECT_EQ(shell.printJobs.size(), 1u);
    return *shell.printJobs.back();
  }
};

// Three lines fit on one page and page 1 draws no number, so exactly three texts appear and the
// job is ended.
TEST_F(MemoPrinting, PageLayoutScalesWithThePrinter) {
  RecordingPrintJob& job = print(3);
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_TRUE(job.ended);
  auto texts = textsOn(job.pages[0]);
  ASSERT_EQ(texts.size(), 3u);
  // 6600 div 60 = 110 a line, first line at 4 x 110; left margin 4800 div 8.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].points[0], (Point{600, 440 + 110 * i}));
    EXPECT_EQ(texts[i].text, "line " + std::to_string(i + 1));
    EXPECT_EQ(texts[i].font.name, "Times New Roman");
    EXPECT_EQ(texts[i].font.size, 20);
  }
}

// The 53rd line lands at 440 + 52 × 110 = 6160, and the page break is taken after it even with
// nothing left, so page 2 holds only its number at 4800 div 4 × 3 = 3600.
TEST_F(MemoPrinting, FiftyThreeLinesFillPageOneAndOpenANumberedPageTwo) {
  RecordingPrintJob& job = print(53);
  ASSERT_EQ(job.pages.size(), 2u);
  auto first = textsOn(job.pages[0]);
  ASSERT_EQ(first.size(), 53u);
  EXPECT_EQ(first.back().points[0], (Point{600, 440 + 52 * 110}));
  for (const DrawOp& t : first) EXPECT_NE(t.points[0].y, 1) << "page 1 carries no number";
  auto second = textsOn(job.pages[1]);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "2");
  EXPECT_EQ(second[0].points[0], (Point{3600, 1}));
}

// The number is drawn first, so the 54th line is the second text, back at the first line's y of
// 440.
TEST_F(MemoPrinting, FiftyFourthLineStartsPageTwoAtTheTop) {
  RecordingPrintJob& job = print(54);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(textsOn(job.pages[0]).size(), 53u);
  auto second = textsOn(job.pages[1]);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].text, "2");
  EXPECT_EQ(second[1].text, "line 54");
  EXPECT_EQ(second[1].points[0], (Point{600, 440}));
  EXPECT_EQ(second[1].font.name, "Times New Roman") << "each page keeps the memo's font";
}

// 160 = 3 × 53 + 1, so pages of 53, 53, 53 and 1 lines; each of pages 2 to 4 starts with its
// number.
TEST_F(MemoPrinting, PagesAreNumberedOnFromTwo) {
  RecordingPrintJob& job = print(160);
  ASSERT_EQ(job.pages.size(), 4u);
  for (int p = 1; p < 4; ++p) {
    auto texts = textsOn(job.pages[p]);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, std::to_string(p + 1));
  }
  EXPECT_EQ(textsOn(job.pages[3]).back().text, "line 160");
}

TEST_F(MemoPrinting, OddPageSizesUseIntegerDivision) {
  shell.pageWidth = 4961;   // div 8 = 620, div 4 = 1240
  shell.pageHeight = 7016;  // div 60 = 116
  // First line y = 4 × 116 = 464; the page number's x = 3 × 1240 = 3720.
  RecordingPrintJob& job = print(53);
  EXPECT_EQ(textsOn(job.pages[0])[0].points[0], (Point{620, 464}));
  EXPECT_EQ(textsOn(job.pages[1])[0].points[0], (Point{3720, 1}));
}

// The fake's print dialog answers false, so no job is started at all.
TEST_F(MemoPrinting, CancelledDialogPrintsNothing) {
  shell.printAnswers = {false};
  memo.lines = numberedLines(10);
  printMemo(shell, memo, "Manual");
  EXPECT_TRUE(shell.printJobs.empty());
}

// CRLF and LF both end a line and an empty line in the middle is kept, but a final line end adds
// no empty last line, and empty text gives no lines.
TEST(TextLines, SplitsOnLineEndsOfEitherKind) {
  EXPECT_EQ(textLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(textLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(textLines("").empty());
}

// The table of help windows: captions, sizes, on-top flags and print menus.
struct HelpRow {
  ProgramId program;
  const char* manual;
  int manualW, manualH;
  bool manualOnTop;
  std::vector<std::vector<std::string>> manualMenu;  // paths of the Manual's menu items
  const char* quick;  // nullptr: none
  // Ignored when quick is nullptr.
  int quickW, quickH;
  std::vector<std::vector<std::string>> quickMenu;
  const char* about;
  int aboutW, aboutH;
  bool aboutOnTop;
  // Expected as the first label of the About box, and printed as the test's name.
  const char* name;
};

// Test names show the program, not the row's bytes.
void PrintTo(const HelpRow& r, std::ostream* os) { *os << r.name; }

// Flattens a menu depth first into the caption paths of its leaves; an item with sub-items adds
// only its leaves, not itself. prefix is taken by value, so each branch extends its own copy.
std::vector<std::vector<std::string>> leafPaths(const std::vector<MenuItem>& menu,
                                                std::vector<std::string> prefix = {}) {
  std::vector<std::vector<std::string>> out;
  for (const MenuItem& m : menu) {
    auto path = prefix;
    path.push_back(m.caption);
    if (m.items.empty())
      out.push_back(path);
    else
      for (auto& p : leafPaths(m.items, path)) out.push_back(p);
  }
  return out;
}

class HelpTable : public ::testing::TestWithParam<HelpRow> {};

// Checks one table row: the manual, the quick start where the row names one, and the About box.
// The given texts split into memo lines without a trailing empty one.
TEST_P(HelpTable, WindowsMatchTheirProgram) {
  const HelpRow& r = GetParam();
  FakeShell shell;
  HelpWindows help(shell, r.program, {"first\nsecond\n", "step 1\n"});

  help.manual().width = 1;  // the size comes back when shown
  help.showManual();
  EXPECT_EQ(help.manual().caption, r.manual);
  EXPECT_EQ(help.manual().width, r.manualW);
  EXPECT_EQ(help.manual().height, r.manualH);
  EXPECT_EQ(help.manual().stayOnTop, r.manualOnTop);
  EXPECT_TRUE(help.manual().visible);
  EXPECT_EQ(leafPaths(help.manual().menu), r.manualMenu);
  EXPECT_EQ(help.manualMemo().lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(help.manualMemo().font.name, "Times New Roman");
  EXPECT_EQ(help.manualMemo().font.size, 20);

  if (r.quick) {
    ASSERT_NE(help.quickStart(), nullptr);
    help.showQuickStart();
    EXPECT_EQ(help.quickStart()->caption, r.quick);
    EXPECT_EQ(help.quickStart()->width, r.quickW);
    EXPECT_EQ(help.quickStart()->height, r.quickH);
    // Every quick start in the table stays on top, so the row carries no flag for it.
    EXPECT_TRUE(help.quickStart()->stayOnTop);
    EXPECT_EQ(leafPaths(help.quickStart()->menu), r.quickMenu);
    EXPECT_EQ(help.quickStartMemo()->lines, (std::vector<std::string>{"step 1"}));
  } else {
    EXPECT_EQ(help.quickStart(), nullptr);
    help.showQuickStart();  // harmless
  }

  help.showAbout();
  Window& about = help.about();
  EXPECT_EQ(about.caption, r.about);
  EXPECT_EQ(about.width, r.aboutW);
  EXPECT_EQ(about.height, r.aboutH);
  EXPECT_EQ(about.stayOnTop, r.aboutOnTop);
  // Scans the About box's controls, keeping every label's caption in order and the last button
  // seen; the first label must be the program's name, and clicking Close must hide the box.
  std::vector<std::string> labels;
  Button* close = nullptr;
  for (auto& c : allControls(about)) {
    if (auto l = std::get_if<Label*>(&c)) labels.push_back((*l)->caption);
    if (auto b = std::get_if<Button*>(&c)) close = *b;
  }
  EXPECT_EQ(labels.front(), r.name);
  EXPECT_EQ(labels.back(), "30 11 10");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->caption, "Close");
  shell.click(*close);
  EXPECT_FALSE(about.visible);
}

const std::vector<std::string> kPrint{"Print"};

// Six rows, one per program: Logtie alone has no quick start, and only Moveflat nests its print
// items under a Printing submenu.
INSTANTIATE_TEST_SUITE_P(
    AllPrograms, HelpTable,
    ::testing::Values(
        HelpRow{ProgramId::Plotwin, "Manual", 840, 600, false, {kPrint},
                "Quick Start", 740, 280, {kPrint},
                "About PLOTWIN", 236, 222, true, "PLOTWIN"},
        HelpRow{ProgramId::Geocast, "MANUAL", 700, 600, false, {{"Printer Setup"}, kPrint},
                "QUICK START", 700, 580, {{"Print Setup"}, kPrint},
                "About GEOCAST", 210, 220, true, "GEOCAST"},
        HelpRow{ProgramId::Rayfan, "Manual", 728, 520, true, {{"Print Setup"}, kPrint},
                "QUICK START TUTORIAL", 703, 267, {{"Printer Setup"}, kPrint},
                "About RAYFAN", 230, 200, true, "RAYFAN"},
        HelpRow{ProgramId::Wavebench, "Manual", 720, 570, true, {{"Print Setup"}, kPrint},
                "Quick Start", 790, 310, {{"Print Setup"}, kPrint},
                "About Wavebench", 231, 208, false, "WAVEBENCH"},
        HelpRow{ProgramId::Logtie, "Manual", 720, 600, false, {{"Printer Setup"}, kPrint},
                nullptr, 0, 0, {},
                "About Logtie", 230, 203, true, "LOGTIE"},
        HelpRow{ProgramId::Moveflat, "Manual", 750, 570, false,
                {{"Printing", "Setup"}, {"Printing", "Print"}},
                "QUICKSTART", 700, 256, {kPrint},
                "About Moveflat", 230, 268, true, "MOVEFLAT"}));

// Moveflat's nested items: Setup reaches the shell's printer setup without printing, while Print
// on each window prints that window's own text.
TEST(HelpWindowsMenus, PrintAndSetupItemsReachTheShell) {
  FakeShell shell;
  HelpWindows help(shell, ProgramId::Moveflat, {"a\nb\n", "q\n"});
  ASSERT_TRUE(shell.choose(help.manual(), {"Printing", "Setup"}));
  EXPECT_EQ(shell.printerSetups, 1);
  EXPECT_TRUE(shell.printJobs.empty()) << "setup prints nothing";
  ASSERT_TRUE(shell.choose(help.manual(), {"Printing", "Print"}));
  ASSERT_EQ(shell.printJobs.size(), 1u);
  EXPECT_EQ(shell.printJobs[0]->pages[0].texts(), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(shell.choose(*help.quickStart(), {"Print"}));
  ASSERT_EQ(shell.printJobs.size(), 2u);
  EXPECT_EQ(shell.printJobs[1]->pages[0].texts(), (std::vector<std::string>{"q"}));
}

// Wavebench's quick start uses its own font, and the printed text carries that font's size of 17,
// not the manual's 20.
TEST(HelpWindowsFonts, WavebenchQuickStartUsesSansSerif) {
  FakeShell shell;
  HelpWindows help(shell, ProgramId::Wavebench, {"m\n", "q\n"});
  EXPECT_EQ(help.quickStartMemo()->font.name, "MS Sans Serif");
  EXPECT_EQ(help.quickStartMemo()->font.size, 17);
  ASSERT_TRUE(shell.choose(*help.quickStart(), {"Print"}));
  EXPECT_EQ(shell.printJobs[0]->pages[0].of(DrawOp::Text)[0].font.size, 17);
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

// help.menu builds a Help menu whose quick start item comes first and takes the caption passed in;
// Logtie gets no such item even though a caption is passed. About and Manual open their windows
// when chosen.
TEST(HelpMenu, QuickStartWhereTheProgramHasOneUnderItsCaption) {
  struct Case {
    ProgramId program;
    std::string quickStartCaption;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {ProgramId::Rayfan, "Quick Start", {"Quick Start", "Manual", "About"}},
      {ProgramId::Geocast, "Quick(ish) Start", {"Quick(ish) Start", "Manual", "About"}},
      {ProgramId::Logtie, "Quick Start", {"Manual", "About"}},
  };
  for (const Case& c : cases) {
    FakeShell shell;
    HelpWindows help(shell, c.program, {"m\n", c.program == ProgramId::Logtie ? "" : "q\n"});
    Window main{"TForm1", "Main", 400, 300};
    main.menu = {help.menu(c.quickStartCaption)};
    std::vector<std::string> captions;
    for (const MenuItem& m : main.menu[0].items) captions.push_back(m.caption);
    EXPECT_EQ(main.menu[0].caption, "Help");
    EXPECT_EQ(captions, c.items);
    EXPECT_TRUE(shell.choose(main, {"Help", "About"}));
    EXPECT_TRUE(help.about().visible);
    EXPECT_TRUE(shell.choose(main, {"Help", "Manual"}));
    EXPECT_TRUE(help.manual().visible);
  }
}

}  // namespace
}  // namespace suite
