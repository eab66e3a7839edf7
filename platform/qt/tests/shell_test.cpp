// The binding of form structs to real widgets: user input reaches the
// structs before a handler runs, and the handler's changes reach the
// widgets after it. Driven with real mouse and key events, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "common/atomic_file.h"
#include "platform/qt/qt_shell.h"
#include "common/run_time_error.h"

using namespace suite;
using namespace suite::qt;

namespace {

// A file name of this process only: several builds may test at once.
std::filesystem::path scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
}

// Holds one control of each kind the binding tests touch. The shell reads and writes these same
// public fields, so a test changes a field as the program would and then looks at the matching
// widget.
struct MainForm {
  Window window{"TMain", "Main", 400, 300};
  EditBox Edit1;
  Label Label1;
  Button Button1;
  ProgressBar bar;
  GroupBox box;
  RadioButton inA, inB;  // exclusive within the box
  RadioButton outside;   // independent of the box's buttons
  RadioGroup group;
  CheckBox check;
  // Bounds are left, top, width and height in client coordinates. For example, Edit1's {100, 10,
  // 120, 22} comes back as QRect(100, 10, 120, 22) in the first test.
  MainForm() {
    Edit1.label = "Amplitude";
    Edit1.bounds = {100, 10, 120, 22};
    Label1.caption = "start";
    Label1.bounds = {10, 40, 100, 18};
    Button1.caption = "Go";
    Button1.bounds = {10, 70, 80, 26};
    bar.bounds = {10, 100, 200, 14};
    box.caption = "Box";
    box.bounds = {10, 120, 180, 80};
    inA.caption = "A";
    inA.checked = true;
    inA.bounds = {10, 20, 60, 20};
    inB.caption = "B";
    inB.bounds = {10, 44, 60, 20};
    // inA and inB belong to the box and not to the window, which is why they form a separate
    // exclusive set from outside.
    box.controls = {&inA, &inB};
    outside.caption = "Outside";
    outside.checked = true;
    outside.bounds = {200, 120, 100, 20};
    group.caption = "Style";
    group.items = {"Wiggle", "Colour"};
    group.itemIndex = 0;
    group.bounds = {200, 150, 180, 70};
    check.caption = "Grid";
    check.bounds = {200, 230, 100, 20};
    // Run starts disabled (its second field is false), and the menu test checks that before
    // enabling it.
    window.menu = {{"File", true, true, {}, {{"Run", false, true, {}, {}}}}};
    window.controls = {&Edit1, &Label1, &Button1, &bar, &box, &outside, &group, &check};
  }
};

// The picture is larger than its 200 by 150 window, so it sits in a scroll area that the mouse
// test scrolls.
struct Viewer {
  Window window{"TViewer", "Viewer", 200, 150};
  Picture picture;
  Viewer() {
    picture.width = 500;
    picture.height = 400;
    window.controls = {&picture};
  }
};

// At attach, main is shown and viewer stays hidden, as the first test checks.
class TestApp : public App {
 public:
  MainForm main;
  Viewer viewer;
  std::vector<Window*> windows() override { return {&main.window, &viewer.window}; }
};

class QtShellTest : public ::testing::Test {
 protected:
  // Runs once per suite and reuses an application that another suite in the same binary already
  // created. The offscreen platform must be set before QApplication exists so that no display is
  // needed. argc and argv are static because QApplication keeps referring to them for its whole
  // life.
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "shell_test";
      static char* argv[] = {name, nullptr};
      // Never destroyed: Qt cannot be torn down safely after main returns.
      new QApplication(argc, argv);
    }
  }
  // true selects the scripted shell: its dialogs take their results from shell.answers instead of
  // opening, while the desktop suite passes false. print is routed into transcript so that tests
  // can compare what the shell reports.
  QtShellTest() : shell(true) {
    shell.print = [this](const std::string& line) { transcript.push_back(line); };
  }
  // Each test attaches a fresh app, so every form starts from its constructor's values and
  // handlers from earlier tests are gone.
  void SetUp() override { shell.attach(app); }
  void TearDown() override { shell.detach(); }

  // dynamic_cast yields nullptr when the control is backed by another widget class, and callers
  // catch that with ASSERT_NE.
  template <class W>
  W* widget(Window& w, ControlRef c) {
    return dynamic_cast<W*>(shell.controlWidget(w, c));
  }
  QMainWindow* top(Window& w) { return dynamic_cast<QMainWindow*>(shell.topWidget(w)); }
  // Texts are compared with '&' removed because the shell adds mnemonics, for example "File"
  // becomes "&File". Returns nullptr when the top menu or the item is absent.
  QAction* menuAction(Window& w, const QString& top, const QString& item) {
    for (QAction* a : this->top(w)->menuBar()->actions())
      if (QString(a->text()).remove('&') == top && a->menu())
        for (QAction* sub : a->menu()->actions())
          if (QString(sub->text()).remove('&') == item) return sub;
    return nullptr;
  }

  // shell is declared after app, so it is destroyed first and never outlives the forms it refers
  // to.
  TestApp app;
  QtShell shell;
  // Every line the shell prints, in order.
  std::vector<std::string> transcript;
};

TEST_F(QtShellTest, MainWindowShownAtItsClientSizeOthersHidden) {
  QMainWindow* m = top(app.main.window);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isVisible());
  EXPECT_EQ(m->windowTitle(), "Main");
  // Client size means the central widget is 400 by 300, not the frame with its menu bar.
  EXPECT_EQ(m->centralWidget()->size(), QSize(400, 300));
  EXPECT_TRUE(app.main.window.visible);
  EXPECT_FALSE(top(app.viewer.window)->isVisible());
  EXPECT_FALSE(app.viewer.window.visible);
  // Absolute placement in the client area.
  EXPECT_EQ(widget<QLineEdit>(app.main.window, &app.main.Edit1)->geometry(), QRect(100, 10, 120, 22));
  EXPECT_EQ(widget<QPushButton>(app.main.window, &app.main.Button1)->text(), "Go");
}

TEST_F(QtShellTest, TypedTextReachesTheHandlerAndItsChangesReachTheWidgets) {
  std::string seen;
  // The handler reads one field and changes seven others, one of each kind of binding, so a single
  // click checks both directions.
  app.main.Button1.onClick = [&] {
    seen = app.main.Edit1.text;
    app.main.Label1.caption = "done";
    app.main.Edit1.text = "2.5";
    app.main.bar.position = 40;
    app.main.check.enabled = false;
    app.main.Button1.visible = false;
    app.main.window.caption = "Main - busy";
    app.main.window.item({"File", "Run"}).enabled = true;
  };
  auto* edit = widget<QLineEdit>(app.main.window, &app.main.Edit1);
  edit->setFocus();
  // The typed keys change only the QLineEdit. The click must copy them into Edit1.text before
  // onClick runs, which is why seen is "1.75".
  QTest::keyClicks(edit, "1.75");
  QTest::mouseClick(widget<QPushButton>(app.main.window, &app.main.Button1), Qt::LeftButton);
  EXPECT_EQ(seen, "1.75");
  // Each change the handler made is now visible on its widget without any explicit push.
  EXPECT_EQ(widget<QLabel>(app.main.window, &app.main.Label1)->text(), "done");
  EXPECT_EQ(edit->text(), "2.5");
  EXPECT_EQ(widget<QProgressBar>(app.main.window, &app.main.bar)->value(), 40);
  EXPECT_FALSE(widget<QCheckBox>(app.main.window, &app.main.check)->isEnabled());
  EXPECT_TRUE(widget<QPushButton>(app.main.window, &app.main.Button1)->isHidden());
  EXPECT_EQ(top(app.main.window)->windowTitle(), "Main - busy");
  QAction* run = menuAction(app.main.window, "File", "Run");
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->isEnabled());
}

TEST_F(QtShellTest, MenuItemsFollowTheTableAndRunTheirHandler) {
  QAction* run = menuAction(app.main.window, "File", "Run");
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(run->isEnabled());
  int runs = 0;
  app.main.window.item({"File", "Run"}).onClick = [&] {
    ++runs;
    app.main.window.menu.push_back({"Help", true, true, {}, {{"About", true, true, {}, {}}}});
  };
  // Outside a handler the test pushes explicitly before looking at the action.
  app.main.window.item({"File", "Run"}).enabled = true;
  shell.pushAll();
  EXPECT_TRUE(run->isEnabled());
  // trigger fires the action as a user's choice would. The handler both counts the run and appends
  // a Help menu.
  run->trigger();
  EXPECT_EQ(runs, 1);
  // A menu the handler extended is rebuilt.
  EXPECT_NE(menuAction(app.main.window, "Help", "About"), nullptr);
}

TEST_F(QtShellTest, RadioButtonsAreExclusiveWithinTheirBoxOnly) {
  int clicks = 0;
  app.main.inB.onClick = [&] { ++clicks; };
  QTest::mouseClick(widget<QRadioButton>(app.main.window, &app.main.inB), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // pullAll copies widget state back into the structs. Qt's exclusivity clears inA because it
  // shares the box with inB, while outside has another parent and stays checked.
  shell.pullAll();
  EXPECT_TRUE(app.main.inB.checked);
  EXPECT_FALSE(app.main.inA.checked);
  EXPECT_TRUE(app.main.outside.checked);
  // The program may uncheck them all.
  app.main.inB.checked = false;
  // Qt refuses to uncheck the checked button of an auto-exclusive set, so this checks that the
  // push still clears it.
  shell.pushAll();
  EXPECT_FALSE(widget<QRadioButton>(app.main.window, &app.main.inB)->isChecked());
}

TEST_F(QtShellTest, RadioGroupReportsTheItemBeforeItsHandler) {
  int seen = -1;
  app.main.group.onClick = [&] { seen = app.main.group.itemIndex; };
  // radioItem gives the button for item index 1, "Colour", or nullptr.
  QAbstractButton* colour = shell.radioItem(app.main.window, app.main.group, 1);
  ASSERT_NE(colour, nullptr);
  // On its indicator: a radio button answers only on its circle and text.
  QTest::mouseClick(colour, Qt::LeftButton, Qt::NoModifier, QPoint(6, colour->height() / 2));
  // itemIndex was updated to 1 before onClick ran.
  EXPECT_EQ(seen, 1);
  // New items replace the buttons. Index 2 then selects the third button, "Three".
  app.main.group.items = {"One", "Two", "Three"};
  app.main.group.itemIndex = 2;
  shell.pushAll();
  QAbstractButton* three = shell.radioItem(app.main.window, app.main.group, 2);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->text(), "Three");
  EXPECT_TRUE(three->isChecked());
}

TEST_F(QtShellTest, ShowingAWindowSizesItAndPaintsItOnce) {
  int shows = 0, paints = 0;
  app.viewer.window.onShow = [&] { ++shows; };
  app.viewer.picture.onPaint = [&] { ++paints; };
  app.main.Button1.onClick = [&] {
    app.viewer.window.width = 260;
    // The width set just before show is applied, so the client becomes 260 by 150, and the height
    // keeps its declared 150.
    shell.show(app.viewer.window);
  };
  QTest::mouseClick(widget<QPushButton>(app.main.window, &app.main.Button1), Qt::LeftButton);
  // Lets the paint event run, so paints is exactly 1 rather than 0.
  QApplication::processEvents();
  EXPECT_TRUE(top(app.viewer.window)->isVisible());
  EXPECT_EQ(top(app.viewer.window)->centralWidget()->size(), QSize(260, 150));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(paints, 1);
  // Showing a visible window only raises it.
  shell.show(app.viewer.window);
  EXPECT_EQ(shows, 1);
  // Hiding also clears the struct's visible flag, not just the widget's.
  shell.hide(app.viewer.window);
  EXPECT_FALSE(top(app.viewer.window)->isVisible());
  EXPECT_FALSE(app.viewer.window.visible);
}

TEST_F(QtShellTest, MousePressesArriveInPictureCoordinatesWhenScrolled) {
  std::vector<std::pair<int, int>> presses;
  // Only left presses are recorded, so any other button would leave presses empty and fail the
  // size check.
  app.viewer.picture.onMouseDown = [&](int x, int y, MouseButton b) {
    if (b == MouseButton::Left) presses.push_back({x, y});
  };
  shell.show(app.viewer.window);
  shell.canvas(app.viewer.picture);
  shell.pushAll();
  auto* area = widget<QScrollArea>(app.viewer.window, &app.viewer.picture);
  ASSERT_NE(area, nullptr);
  // Scrolls the picture by 100 horizontally and 50 vertically.
  area->horizontalScrollBar()->setValue(100);
  area->verticalScrollBar()->setValue(50);
  // A press 10 pixels into the scrolled view.
  QTest::mouseClick(area->widget(), Qt::LeftButton, Qt::NoModifier,
                    area->widget()->mapFrom(area->viewport(), QPoint(10, 10)));
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], (std::pair<int, int>{110, 60}));
  // The program can scroll it back to its corner.
  shell.scrollTo(app.viewer.picture, 0, 0);
  EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(QtShellTest, PicturesGetAFreshBitmapWhenResizedAndRoundTripAsBmp) {
  // The same bitmap is returned while the size is unchanged, so the red pixel survives a second
  // canvas() call.
  Canvas& c = shell.canvas(app.viewer.picture);
  EXPECT_EQ(c.width(), 500);
  c.setPixel(3, 4, colors::Red);
  EXPECT_EQ(shell.canvas(app.viewer.picture).pixel(3, 4), colors::Red);
  // Changing the size yields a new white 50 by 40 bitmap and drops the old drawing.
  app.viewer.picture.width = 50;
  app.viewer.picture.height = 40;
  Canvas& small = shell.canvas(app.viewer.picture);
  EXPECT_EQ(small.width(), 50);
  EXPECT_EQ(small.pixel(3, 4), colors::White);
  // (49, 39) is the bottom-right pixel, so the round trip checks that the full size is kept.
  small.setPixel(49, 39, colors::Blue);

  std::string path = scratch("qt_shell_test.bmp").string();
  ASSERT_TRUE(shell.savePicture(app.viewer.picture, path));
  Picture other;
  // Loading sets other's width and height from the file.
  ASSERT_TRUE(shell.loadPicture(other, path));
  EXPECT_EQ(other.width, 50);
  EXPECT_EQ(other.height, 40);
  EXPECT_EQ(shell.canvas(other).pixel(49, 39), colors::Blue);
  // A missing file makes loadPicture return false; it does not throw.
  EXPECT_FALSE(shell.loadPicture(other, path + ".missing"));
  std::filesystem::remove(path);
}

TEST_F(QtShellTest, PictureSaveThatFailsKeepsThePreviousFileAndNamesTheCause) {
  // The red pixel lets the final load tell the new picture from the old text file.
  shell.canvas(app.viewer.picture).setPixel(1, 1, colors::Red);
  const std::string path = scratch("kept.png").string();
  { std::ofstream(path, std::ios::binary) << "previous picture"; }
  // The hook fails the Flush step with ENOSPC and lets every other step pass.
  suite::setAtomicWriteHook([](suite::AtomicStep step, const std::string&) {
    return step == suite::AtomicStep::Flush ? ENOSPC : 0;  // the disk fills
  });
  try {
    shell.savePicture(app.viewer.picture, path);
    ADD_FAILURE() << "a full disk reported as saved";
  } catch (const RunTimeError& e) {
    // A failed save throws a RunTimeError, while a failed load only returns false.
    EXPECT_STREQ(e.what(), "I/O error 101");
  }
  // The hook is removed before the second save so that this one succeeds.
  suite::setAtomicWriteHook(nullptr);
  std::ifstream in(path, std::ios::binary);
  // The earlier contents are still intact after the failed write.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous picture");
  ASSERT_TRUE(shell.savePicture(app.viewer.picture, path));
  Picture back;
  ASSERT_TRUE(shell.loadPicture(back, path));
  EXPECT_EQ(shell.canvas(back).pixel(1, 1), colors::Red);
  std::filesystem::remove(path);
}

TEST_F(QtShellTest, RunTimeErrorEndsTheCommandAndKeepsWhatWasDone) {
  // The label change happens before the throw. The shell catches the error, prints it to
  // transcript and still pushes the label.
  app.main.Button1.onClick = [&] {
    app.main.Label1.caption = "half";
    throw invalidFloat("x1");
  };
  QTest::mouseClick(widget<QPushButton>(app.main.window, &app.main.Button1), Qt::LeftButton);
  EXPECT_EQ(transcript, std::vector<std::string>{"error: 'x1' is not a valid floating point value"});
  EXPECT_EQ(widget<QLabel>(app.main.window, &app.main.Label1)->text(), "half");
}

TEST_F(QtShellTest, ScriptDialogsTakeMatchingAnswersInOrder) {
  FileDialog d{"Open", "", "sgy", "*.sgy|*.sgy", ""};
  // Each dialog takes the first answer of its own kind and leaves the others queued.
  shell.answers = {{DialogAnswer::Save, "s"}, {DialogAnswer::Setup, ""}, {DialogAnswer::Open, "o"},
                   {DialogAnswer::Open, "p"}};
  // Open skips Save and Setup, takes "o" and adds the default extension, giving "o.sgy".
  EXPECT_EQ(shell.openDialog(d), "o.sgy");  // answers for other dialogs wait their turn
  EXPECT_EQ(shell.saveDialog(d), "s.sgy");
  EXPECT_EQ(shell.openDialog(d), "p.sgy");
  // With no Open answer left, the dialog returns nothing and the Setup answer remains.
  EXPECT_EQ(shell.openDialog(d), std::nullopt);
  ASSERT_EQ(shell.answers.size(), 1u);
  shell.printerSetup();
  EXPECT_TRUE(shell.answers.empty());
  // A Cancel answer is taken by whichever dialog comes next.
  shell.answers = {{DialogAnswer::Cancel, ""}, {DialogAnswer::Save, "a.txt"}};
  EXPECT_EQ(shell.saveDialog(d), std::nullopt);
  EXPECT_EQ(shell.saveDialog(d), "a.txt");
  shell.answers = {{DialogAnswer::Open, "x"}, {DialogAnswer::Cancel, ""}};
  EXPECT_FALSE(shell.printDialog());  // the cancel is the print dialog's
  EXPECT_EQ(shell.answers.size(), 1u);
  shell.answers.clear();
  // With the queue empty, beginPrint returns nullptr and prints "print: cancelled".
  EXPECT_EQ(shell.beginPrint("x"), nullptr);
  EXPECT_EQ(transcript, std::vector<std::string>{"print: cancelled"});
  // The scripted shell reports a fixed 1280 by 1024 screen.
  EXPECT_EQ(shell.screenWidth(), 1280);
  EXPECT_EQ(shell.screenHeight(), 1024);
}

}  // namespace

namespace {

// Each description and pattern pair becomes "description (patterns)", and pairs are joined by
// ";;". "*.*" becomes "*", ';' between patterns becomes a space, a lone pattern serves as its own
// description, and empty input stays empty.
TEST(QtDialogs, FilterStringsBecomeQtFilters) {
  struct Case {
    std::string given;
    QString qt;
  } cases[] = {
      {"*.sgy|*.sgy|*.dat|*.dat", "*.sgy (*.sgy);;*.dat (*.dat)"},
      {"Signal files|*.sig|All files|*.*", "Signal files (*.sig);;All files (*)"},
      {"Pictures|*.bmp;*.png", "Pictures (*.bmp *.png)"},
      {"*.txt", "*.txt (*.txt)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qtFilter(c.given), c.qt) << c.given;
}

// The extension is added only when the file name has none, and a leading dot in ext is not
// doubled. The dot in a folder name such as "data.d" does not count. When opening, an existing
// file without an extension is taken as typed, while a save adds the extension anyway.
TEST(QtDialogs, DefaultExtensionOnlyWhereTheNameHasNone) {
  std::string existing = scratch("qt_dialog_test_noext").string();
  { std::ofstream(existing) << "x"; }
  struct Case {
    std::string path, ext;
    bool opening;
    std::string expected;
  } cases[] = {
      {"data/wave", "sig", false, "data/wave.sig"},
      {"data/wave", ".sig", false, "data/wave.sig"},
      {"data/wave.txt", "sig", false, "data/wave.txt"},
      {"data/wave", "", false, "data/wave"},
      {"data/missing", "sgy", true, "data/missing.sgy"},
      {existing, "sgy", true, existing},       // opens the file as typed
      {existing, "sgy", false, existing + ".sgy"},  // a save adds it anyway
      {"data.d/wave", "sig", false, "data.d/wave.sig"},
  };
  for (const Case& c : cases) EXPECT_EQ(withDefaultExt(c.path, c.ext, c.opening), c.expected) << c.path;
  std::filesystem::remove(existing);
}

}  // namespace

namespace {

// The desktop (not script) dialogs, answered by a timer as a user would.
class QtDesktopDialogs : public ::testing::Test {
 protected:
  // Same set-up as QtShellTest; whichever suite runs first creates the one application.
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "shell_test";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  // Runs `answer` on the modal dialog as soon as it is open.
  template <class D>
  void whenOpen(std::function<void(D*)> answer) {
    // A zero-delay timer fires only once the modal dialog's own event loop is running, so
    // activeModalWidget is the dialog by then. answer is captured by value because the lambda
    // outlives this call.
    QTimer::singleShot(0, [answer] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      answer(d);
    });
  }
  // false selects the real desktop dialogs, not scripted answers.
  QtShell shell{false};
};

TEST_F(QtDesktopDialogs, MessageAndErrorBoxesShowTheText) {
  QString text;
  QMessageBox::Icon icon = QMessageBox::Question;
  whenOpen<QMessageBox>([&](QMessageBox* b) {
    text = b->text();
    icon = b->icon();
    b->accept();
  });
  shell.message("Parameters OK");
  EXPECT_EQ(text, "Parameters OK");
  // A plain message has no icon, while an error below uses the Critical icon.
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  whenOpen<QMessageBox>([&](QMessageBox* b) {
    text = b->text();
    icon = b->icon();
    b->accept();
  });
  shell.error("I/O error 2");
  EXPECT_EQ(text, "I/O error 2");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(QtDesktopDialogs, FileDialogsStartInTheFolderWithTheFilters) {
  std::filesystem::path dir = scratch("qt_dialog_folder");
  std::filesystem::create_directories(dir);
  QStringList filters;
  QString suffix, folder;
  whenOpen<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    suffix = d->defaultSuffix();
    folder = d->directory().absolutePath();
    // The chosen name has no extension, so the result must end in the default "sig".
    d->selectFile("wavelet");
    QMetaObject::invokeMethod(d, "accept");
  });
  auto chosen = shell.saveDialog({"Save wavelet", dir.string() + "/", "sig", "Signal files|*.sig|All files|*.*", ""});
  EXPECT_EQ(filters, (QStringList{"Signal files (*.sig)", "All files (*)"}));
  EXPECT_EQ(suffix, "sig");
  // The dialog must open in the folder passed in the request.
  EXPECT_EQ(folder.toStdString(), std::filesystem::canonical(dir).string());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(std::filesystem::path(*chosen).filename(), "wavelet.sig");

  // Rejecting the dialog makes openDialog return nothing.
  whenOpen<QFileDialog>([&](QFileDialog* d) { QMetaObject::invokeMethod(d, "reject"); });
  EXPECT_EQ(shell.openDialog({"Open", dir.string(), "sgy", "*.sgy|*.sgy|*.dat|*.dat", ""}), std::nullopt);
  std::filesystem::remove_all(dir);
}

// On a desktop: windows belong to the main window, dialogs to the window
// whose command raised them, and the keyboard works in small windows.
struct ParamsForm {
  Window window{"TParameters", "Parameters", 240, 120};
  EditBox Edit1;
  Button CheckButton, OKButton;
  ParamsForm() {
    Edit1.label = "Traces";
    Edit1.bounds = {100, 10, 80, 22};
    CheckButton.caption = "Check";
    CheckButton.bounds = {10, 60, 75, 25};
    OKButton.caption = "OK";
    OKButton.bounds = {100, 60, 75, 25};
    window.controls = {&Edit1, &CheckButton, &OKButton};
  }
};

struct DesktopApp : App {
  Window main{"TMain", "Main", 400, 300};
  ParamsForm params;
  std::vector<Window*> windows() override { return {&main, &params.window}; }
};

TEST_F(QtDesktopDialogs, MessagesBelongToTheWindowWhoseCommandRaisedThem) {
  DesktopApp app;
  shell.attach(app);
  QWidget* mainTop = shell.topWidget(app.main);
  QWidget* paramsTop = shell.topWidget(app.params.window);
  // Owned by the main window: kept in front of it, never of other programs.
  EXPECT_EQ(paramsTop->parentWidget(), mainTop);
  EXPECT_TRUE(paramsTop->isWindow());
  EXPECT_FALSE(paramsTop->windowFlags() & Qt::WindowStaysOnTopHint);
  shell.show(app.params.window);

  // A correction, then the verdict: both boxes belong to the parameter window.
  std::vector<QWidget*> parents;
  app.params.CheckButton.onClick = [&] {
    // Each pass queues an answer before its modal message opens. The first pass shows the
    // correction and the second the verdict, so parents gets two entries.
    for (int i = 0; i < 2; ++i) {
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parents.push_back(box->parentWidget());
        box->accept();
      });
      shell.message(i ? "Parameters OK" : "Traces set to 48");
    }
  };
  QTest::mouseClick(dynamic_cast<QPushButton*>(shell.controlWidget(app.params.window, &app.params.CheckButton)),
                    Qt::LeftButton);
  EXPECT_EQ(parents, (std::vector<QWidget*>{paramsTop, paramsTop}));
  shell.detach();
}

TEST_F(QtDesktopDialogs, EnterPressesCheckOrOkAndEscapeClosesTheWindow) {
  DesktopApp app;
  shell.attach(app);
  shell.show(app.params.window);
  std::string pressed;
  app.params.CheckButton.onClick = [&] { pressed += "check "; };
  app.params.OKButton.onClick = [&] { pressed += "ok "; };
  auto* edit = dynamic_cast<QLineEdit*>(shell.controlWidget(app.params.window, &app.params.Edit1));
  // Enter in the edit presses Check while Check is enabled.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(pressed, "check ");
  // Without a Check button to press, Enter presses OK.
  app.params.CheckButton.enabled = false;
  shell.pushAll();
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(pressed, "check ok ");

  // Escape closes the small window; the main window ignores it.
  QTest::keyClick(edit, Qt::Key_Escape);
  // pullAll copies the hidden state into the struct.
  shell.pullAll();
  EXPECT_FALSE(app.params.window.visible);
  QTest::keyClick(shell.topWidget(app.main), Qt::Key_Escape);
  shell.pullAll();
  EXPECT_TRUE(app.main.visible);
  shell.detach();
}

// Each caption gets '&' before the first free initial of a word, else before its first free
// letter. "-" separators are left alone, and a caption that already has '&' keeps it and reserves
// that letter. For example, "&Print" takes P, so "Printer Setup" gets its S.
TEST(QtMenus, EveryCaptionGetsAFreeMnemonic) {
  struct Case {
    std::vector<std::string> in, out;
  } cases[] = {
      {{"File", "Edit", "Help"}, {"&File", "&Edit", "&Help"}},
      {{"File", "Font", "Fx"}, {"&File", "F&ont", "F&x"}},
      {{"Quick Start", "Manual", "About"}, {"&Quick Start", "&Manual", "&About"}},
      {{"Save Image", "Save As"}, {"&Save Image", "Save &As"}},
      {{"-", "&Print", "Printer Setup"}, {"-", "&Print", "Printer &Setup"}},
  };
  for (const Case& c : cases) EXPECT_EQ(withMnemonics(c.in), c.out) << c.in.front();
}

}  // namespace
