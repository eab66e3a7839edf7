// The script language and how scripts name windows and controls; no
// display is involved.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/qt/script.h"

using namespace suite;
using namespace suite::qt;

namespace {

// splitWords breaks a line on spaces and tabs. A double-quoted word stays whole, a doubled quote
// inside it becomes one quote, and "" gives an empty word. A '#' starts a comment only where a new
// word would begin outside quotes, so data/a#1.sgy keeps its '#'. A trailing carriage return is
// dropped, and blank or comment-only lines give no words.
TEST(ScriptWords, SplitsQuotesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"caption", {"caption"}},
      {"  set\tEdit1   30 ", {"set", "Edit1", "30"}},
      {"set \"Centre Frequency (Hz)\" 30", {"set", "Centre Frequency (Hz)", "30"}},
      {"set Edit1 \"\"", {"set", "Edit1", ""}},
      {"set Edit1 \"say \"\"hi\"\"\"", {"set", "Edit1", "say \"hi\""}},
      {"answer open data/a#1.sgy  # comment", {"answer", "open", "data/a#1.sgy"}},
      {"set Edit1 \"# not a comment\"", {"set", "Edit1", "# not a comment"}},
      {"caption\r", {"caption"}},
  };
  // The second argument is only the line number that a ScriptError would carry; these lines are
  // all well formed.
  for (const Case& c : cases) EXPECT_EQ(splitWords(c.line, 1), c.words) << c.line;
}

// The error keeps the line number it was given and puts "LINE N: " before the message.
TEST(ScriptWords, UnterminatedQuoteIsAnError) {
  try {
    splitWords("set Edit1 \"open", 7);
    // Reached only if splitWords returned instead of throwing.
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), 7);
    EXPECT_STREQ(e.what(), "LINE 7: unterminated quote");
  }
}

TEST(ScriptParse, ReadsEveryCommand) {
  std::istringstream in(
      "# demo\n"
      "window \"Display settings\"\n"
      "menu File > Set Data Path\n"
      "menu \"File\" > \"Open\"\n"
      "set Edit1 \"a b\"\n"
      "select RadioGroup1 2\n"
      "click CHECK\n"
      "\n"
      "mouse 12 -3\n"
      "answer open data/x.sgy\n"
      "answer cancel\n"
      "snapshot out.png\n"
      "get Edit1\n"
      "memo Memo1\n"
      "caption\n");
  std::vector<ScriptCommand> c = parseScript(in);
  ASSERT_EQ(c.size(), 13u);
  EXPECT_EQ(c[0].kind, CommandKind::Window);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[0].args, std::vector<std::string>{"Display settings"});
  // The words between '>' signs join with single spaces into one caption, so "Set Data Path" is
  // one step. Quoted and unquoted steps give the same path.
  EXPECT_EQ(c[1].args, (std::vector<std::string>{"File", "Set Data Path"}));
  EXPECT_EQ(c[2].args, (std::vector<std::string>{"File", "Open"}));
  EXPECT_EQ(c[3].args, (std::vector<std::string>{"Edit1", "a b"}));
  EXPECT_EQ(c[4].kind, CommandKind::Select);
  EXPECT_EQ(c[5].kind, CommandKind::Click);
  EXPECT_EQ(c[6].kind, CommandKind::Mouse);
  EXPECT_EQ(c[6].line, 9);
  // Mouse coordinates are whole numbers stored in x and y rather than args, and negative values
  // are accepted.
  EXPECT_EQ(c[6].x, 12);
  EXPECT_EQ(c[6].y, -3);
  EXPECT_EQ(c[7].args, (std::vector<std::string>{"open", "data/x.sgy"}));
  EXPECT_EQ(c[8].args, std::vector<std::string>{"cancel"});
  EXPECT_EQ(c[9].kind, CommandKind::Snapshot);
  EXPECT_EQ(c[10].kind, CommandKind::Get);
  EXPECT_EQ(c[11].kind, CommandKind::Memo);
  EXPECT_EQ(c[12].kind, CommandKind::Caption);
}

TEST(ScriptParse, SnapshotOfTheWholeWindow) {
  bool empty = false;
  // With two words, "window" is a flag and is stored after the path. With one word, "window" is
  // the path itself.
  EXPECT_EQ(parseLine("snapshot window w.png", 1, empty).args, (std::vector<std::string>{"w.png", "window"}));
  // A picture file that happens to be called "window".
  EXPECT_EQ(parseLine("snapshot window", 1, empty).args, std::vector<std::string>{"window"});
}

// The parser reports the first bad line, not the valid caption after it.
TEST(ScriptParse, MalformedLinesNameTheirLine) {
  struct Case {
    std::string line, error;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"window", "usage: window NAME"},
      {"window a b", "usage: window NAME"},
      {"menu", "usage: menu A > B > C"},
      {"menu File >", "usage: menu A > B > C"},
      {"menu > Open", "empty menu caption in path"},
      {"menu File > > Open", "empty menu caption in path"},
      {"set Edit1", "usage: set CONTROL TEXT"},
      {"set Edit1 a b", "usage: set CONTROL TEXT"},
      {"select RadioGroup1", "usage: select CONTROL ITEM"},
      {"click", "usage: click CONTROL"},
      {"mouse 1", "usage: mouse X Y"},
      {"mouse 1 y", "Y must be a whole number: y"},
      {"mouse 1.5 2", "X must be a whole number: 1.5"},
      {"answer", "usage: answer open|save|print PATH, answer setup|cancel"},
      {"answer open", "usage: answer open PATH"},
      {"answer print \"\"", "empty path"},
      {"answer setup now", "usage: answer setup"},
      {"answer yes", "unknown answer 'yes' (open, save, print, setup or cancel)"},
      {"snapshot", "usage: snapshot PATH | snapshot window PATH"},
      {"snapshot a b", "usage: snapshot PATH | snapshot window PATH"},
      {"get", "usage: get CONTROL"},
      {"memo a b", "usage: memo CONTROL"},
      {"caption Main", "usage: caption"},
  };
  for (const Case& c : cases) {
    std::istringstream in("caption\n\n" + c.line + "\ncaption\n");
    try {
      parseScript(in);
      ADD_FAILURE() << c.line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), 3) << c.line;
      EXPECT_EQ(std::string(e.what()), "LINE 3: " + c.error) << c.line;
    }
  }
}

// plainCaption drops each single '&' accelerator marker and turns "&&" into a literal '&', so
// "R&&D" reads "R&D".
TEST(ScriptNames, CaptionsCompareWithoutAccelerators) {
  EXPECT_EQ(plainCaption("&File"), "File");
  EXPECT_EQ(plainCaption("Save &As"), "Save As");
  EXPECT_EQ(plainCaption("R&&D"), "R&D");
  EXPECT_EQ(plainCaption("Plain"), "Plain");
}

// Three windows whose names overlap the way real programs' do.
struct Windows {
  Window main{"TForm1", "PLOTWIN - Seismic display", 800, 600};
  Window settings{"TForm5", "Display settings", 275, 630};
  Window about{"TAboutBox", "About PLOTWIN", 236, 222};
  Window display{"TDisplay", "Display", 100, 100};
  // The order here is the search order. "PLOTWIN" can match both main and about by prefix, and
  // main wins because it comes first.
  std::vector<Window*> all{&main, &settings, &about, &display};
};

// findWindow tries an exact caption across every window, then a class name, then a caption prefix.
// That is why "Display" gets the display window, not the earlier settings window whose caption
// starts with it. Comparison is case-sensitive, and an empty name finds nothing.
TEST(ScriptNames, WindowsByCaptionThenClassThenPrefix) {
  Windows w;
  struct Case {
    std::string name;
    Window* expected;
  } cases[] = {
      {"Display settings", &w.settings},  // exact caption
      {"Display", &w.display},            // exact caption beats the prefix of an earlier window
      {"TForm5", &w.settings},            // class name
      {"PLOTWIN", &w.main},               // caption prefix
      {"About", &w.about},
      {"About PLOTWIN", &w.about},
      {"display settings", nullptr},  // captions are compared exactly
      {"Nothing", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(findWindow(w.all, c.name), c.expected) << c.name;
}

// The order of window.controls decides the default names. The radio buttons count from inside
// frame.controls.
struct Form {
  Window window{"TForm5", "Display settings", 275, 630};
  Label caption1, freqLabel;
  EditBox e1, e2, e3;
  Button check, cancel;
  RadioGroup style;
  GroupBox frame;
  RadioButton r1, r2;
  Memo memo;
  TextList list;
  Picture picture;
  CheckBox box;
  ProgressBar bar;
  Form() {
    caption1.caption = "Amplitude";
    freqLabel.caption = "Centre Frequency (Hz)";
    e1.label = "Centre Frequency (Hz)";
    // Edit7 replaces no slot in the count: e2 is still the second edit box, so "Edit2" finds it
    // too.
    e2.name = "Edit7";  // an explicit name wins over a default one
    e3.label = "Amplitude";
    check.name = "CheckButton";
    check.caption = "&CHECK";
    cancel.caption = "Cancel";
    style.caption = "Style";
    frame.caption = "Polarity";
    r1.caption = "Normal";
    r2.caption = "Reversed";
    frame.controls = {&r1, &r2};
    box.caption = "Grid";
    window.controls = {&caption1, &freqLabel, &e1, &e2, &e3, &check, &cancel, &style,
                       &frame,    &memo,      &list, &picture, &box, &bar};
  }
};

// defaultName counts controls of the same kind in window order, nested ones included, so r2 is
// RadioButton2. cancel is Button2 because check still takes Button1 despite its explicit name.
// Some kinds number under another word: TextList as ListBox, Picture as Image.
TEST(ScriptNames, DefaultNamesCountEachKindInOrder) {
  Form f;
  EXPECT_EQ(defaultName(f.window, &f.caption1), "Label1");
  EXPECT_EQ(defaultName(f.window, &f.freqLabel), "Label2");
  EXPECT_EQ(defaultName(f.window, &f.e1), "Edit1");
  EXPECT_EQ(defaultName(f.window, &f.e3), "Edit3");
  EXPECT_EQ(defaultName(f.window, &f.cancel), "Button2");
  EXPECT_EQ(defaultName(f.window, &f.style), "RadioGroup1");
  EXPECT_EQ(defaultName(f.window, &f.frame), "GroupBox1");
  EXPECT_EQ(defaultName(f.window, &f.r2), "RadioButton2");  // inside the group box
  EXPECT_EQ(defaultName(f.window, &f.memo), "Memo1");
  EXPECT_EQ(defaultName(f.window, &f.list), "ListBox1");
  EXPECT_EQ(defaultName(f.window, &f.picture), "Image1");
  EXPECT_EQ(defaultName(f.window, &f.box), "CheckBox1");
  EXPECT_EQ(defaultName(f.window, &f.bar), "ProgressBar1");
}

// findControl tries an explicit name, then the caption as written or without its accelerator, then
// the default name. Among the matches, the first one the accept predicate takes wins, and an empty
// predicate takes any. If none is accepted, the first match is still returned so the caller can
// say the control is of the wrong kind.
TEST(ScriptNames, ControlsByNameThenCaptionThenDefaultName) {
  Form f;
  auto editsOnly = [](const ControlRef& c) { return std::holds_alternative<EditBox*>(c); };
  struct Case {
    std::string name;
    std::function<bool(const ControlRef&)> accept;
    const Control* expected;
  } cases[] = {
      {"CheckButton", {}, &f.check},
      {"CHECK", {}, &f.check},   // caption without its accelerator
      {"&CHECK", {}, &f.check},  // or as written
      {"Button1", {}, &f.check},
      {"Cancel", {}, &f.cancel},
      {"Edit7", {}, &f.e2},     // its own name
      {"Edit2", {}, &f.e2},     // and its default name
      {"Edit1", {}, &f.e1},
      // A label and an edit box share a text: the kind the command needs wins.
      {"Centre Frequency (Hz)", editsOnly, &f.e1},
      {"Centre Frequency (Hz)", {}, &f.freqLabel},
      {"Amplitude", editsOnly, &f.e3},
      {"Reversed", {}, &f.r2},
      {"Polarity", {}, &f.frame},
      {"Memo1", {}, &f.memo},
      {"Image1", {}, &f.picture},
      {"Picture1", {}, &f.picture},
      {"Grid", {}, &f.box},
      // Nothing acceptable: the first match of any kind, for the message.
      {"Cancel", editsOnly, &f.cancel},
  };
  // "Centre Frequency (Hz)" and "Cancel" appear twice with different predicates, so each row is
  // looked up on its own.
  for (const Case& c : cases) {
    auto found = findControl(f.window, c.name, c.accept);
    ASSERT_TRUE(found.has_value()) << c.name;
    // controlBase reaches the shared Control part of whichever alternative the ControlRef holds,
    // and addresses are compared.
    EXPECT_EQ(&controlBase(*found), c.expected) << c.name;
  }
  // "check" fails because captions compare case-sensitively. Edit4, Button3, Memo2 and Label3
  // number past the controls of their kind, and an empty name matches nothing.
  for (std::string missing : {"Edit4", "Button3", "check", "", "Memo2", "Label3"})
    EXPECT_FALSE(findControl(f.window, missing).has_value()) << missing;
}

}  // namespace
