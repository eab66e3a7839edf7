// A small program that exercises every kind of window, control, dialog and
// print job of the Qt layer; the scenario tests drive it by scripts.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/qt/run.h"
#include "common/run_time_error.h"
#include "platform/shell.h"

using namespace suite;

namespace {

// The Continue button unlocks the Display menu and then hides itself; TestApp's constructor sets
// that handler.
struct MainForm {
  Window window{"TMainForm", "Test Bench", 480, 360};
  Picture picture;
  Button continueButton;
  MainForm() {
    picture.name = "Image1";
    picture.width = 300;
    picture.height = 200;
    continueButton.caption = "Continue";
    continueButton.bounds = {380, 320, 90, 28};
    window.controls = {&picture, &continueButton};
  }
};

// Edit2 is parsed as a whole number by check(). Ticking grid disables the whole frame with the two
// width buttons.
struct SettingsForm {
  Window window{"TForm5", "Display settings", 330, 420};
  Label title;
  EditBox Edit1, Edit2;
  RadioGroup style;
  GroupBox frame;
  RadioButton wide, narrow;
  CheckBox grid;
  ProgressBar progress;
  TextList list;
  Button CheckButton;
  SettingsForm() {
    title.caption = "Settings of the display";
    title.font = {"Arial", 16, colors::Navy, true};
    Edit1.label = "Centre Frequency (Hz)";
    Edit1.text = "30";
    Edit2.label = "Traces";
    Edit2.text = "24";
    style.caption = "Style";
    style.items = {"Wiggle", "Colour", "Grey"};
    style.itemIndex = 0;
    // The three style items are laid out in three columns.
    style.columns = 3;
    frame.caption = "Width";
    wide.caption = "Wide";
    wide.checked = true;
    narrow.caption = "Narrow";
    frame.controls = {&wide, &narrow};
    grid.caption = "Grid lines";
    list.items = {"first", "second", "third"};
    CheckButton.name = "CheckButton";
    CheckButton.caption = "CHECK";
    window.controls = {&title, &Edit1, &Edit2, &style, &frame, &grid, &progress, &list, &CheckButton};
  }
};

// The only menu entry, Print, gets its handler from TestApp through menu[0].
struct NotesForm {
  Window window{"TNotes", "Notes", 400, 300};
  Memo Memo1;
  NotesForm() {
    Memo1.font = {"Times New Roman", 20};
    Memo1.lines = {"First line of the notes.", "Second line."};
    window.stayOnTop = true;
    window.menu = {{"Print", true, true, {}, {}}};
    window.controls = {&Memo1};
  }
};

// Maximized, like a drawing window: its size comes from the screen.
struct DrawingForm {
  // 600 by 400 applies only before maximizing. onShow reports the size the window really got.
  Window window{"TDrawing", "Drawing", 600, 400};
  Picture picture;
  DrawingForm() {
    window.maximized = true;
    window.menu = {{"Close", true, true, {}, {}}};
    window.controls = {&picture};
  }
};

class TestApp : public App {
 public:
  // Every handler captures this, so TestApp must outlive its windows. Display starts disabled
  // until Continue is pressed, and Hidden is an invisible entry. Fail throws a run-time error,
  // while Crash throws a standard out_of_range, so both kinds reach the shell.
  explicit TestApp(Shell& shell) : shell_(shell) {
    main_.window.menu = {
        {"&File",
         true,
         true,
         {},
         {{"Open", true, true, [this] { open(); }, {}},
          {"Save Picture", true, true, [this] { savePicture(); }, {}},
          {"Print", true, true, [this] { print(); }, {}},
          {"Printer Setup", true, true, [this] { shell_.printerSetup(); }, {}},
          {"-", true, true, {}, {}},
          {"Exit", true, true, [this] { shell_.quit(); }, {}}}},
        {"Display",
         false,
         true,
         {},
         {{"Draw", true, true, [this] { draw(); }, {}},
          {"Settings", true, true, [this] { shell_.show(settings_.window); }, {}}}},
        {"Help", true, true, {}, {{"Notes", true, true, [this] { shell_.show(notes_.window); }, {}},
                                 {"Fail", true, true, [] { throw invalidInteger("abc"); }, {}},
                                 {"Crash", true, true, [] { throw std::out_of_range("index 7 out of range"); }, {}},
                                 {"Size", true, true, [this] { reportSize(); }, {}},
                                 {"Drawing", true, true, [this] { shell_.show(drawing_.window); }, {}},
                                 {"Hidden", true, false, [this] { shell_.message("hidden item chosen"); }, {}}}},
    };
    main_.continueButton.onClick = [this] {
      main_.window.item({"Display"}).enabled = true;
      main_.continueButton.visible = false;
    };
    main_.picture.onPaint = [this] { draw(); };
    main_.picture.onMouseDown = [this](int x, int y, MouseButton) {
      shell_.message("mouse at " + std::to_string(x) + ", " + std::to_string(y));
    };
    settings_.CheckButton.onClick = [this] { check(); };
    // itemIndex has already been updated when the handler runs, so the chosen item is named.
    settings_.style.onClick = [this] { shell_.message("style " + settings_.style.items[settings_.style.itemIndex]); };
    settings_.wide.onClick = [this] { shell_.message("wide"); };
    settings_.narrow.onClick = [this] { shell_.message("narrow"); };
    // Grid lines fix the width: the whole box is disabled.
    settings_.grid.onClick = [this] { settings_.frame.enabled = !settings_.grid.checked; };
    // menu[0] is the Notes window's single Print entry.
    notes_.window.menu[0].onClick = [this] { printNotes(); };
    drawing_.window.onShow = [this] {
      shell_.message("drawing " + std::to_string(drawing_.window.width) + " x " +
                     std::to_string(drawing_.window.height));
    };
    // Closing only hides the window, so it can be shown again from Help.
    drawing_.window.menu[0].onClick = [this] { shell_.hide(drawing_.window); };
  }

  std::vector<Window*> windows() override {
    return {&main_.window, &settings_.window, &notes_.window, &drawing_.window};
  }

 private:
  // Runs on every paint and from the Draw menu entry. draws_ counts up each time, so successive
  // drawings differ in their text. (299, 199) is the bottom-right pixel of the 300 by 200 picture.
  void draw() {
    Canvas& c = shell_.canvas(main_.picture);
    c.brush = {colors::White, false};
    c.fillRect(0, 0, c.width(), c.height());
    c.pen = {colors::Black, 1};
    c.rectangle(10, 10, 110, 60);
    c.pen = {colors::Red, 1};
    c.moveTo(10, 100);
    c.lineTo(290, 100);
    c.brush = {colors::Blue, false};
    c.polygon({{150, 20}, {200, 80}, {120, 80}});
    c.font = {"Times New Roman", 20, colors::Black, false};
    // A clear brush draws the text without a filled background behind it.
    c.brush.clear = true;
    c.textOut(20, 120, "Test Bench " + std::to_string(++draws_));
    c.setPixel(299, 199, colors::Green);
  }
  void reportSize() {
    shell_.message("main " + std::to_string(main_.window.width) + " x " + std::to_string(main_.window.height) +
                   ", screen " + std::to_string(shell_.screenWidth()) + " x " + std::to_string(shell_.screenHeight()));
    // The sizes are reported before they are changed, so a second Size command shows whether 640
    // by 400 was applied.
    main_.window.width = 640;
    main_.window.height = 400;
  }
  void open() {
    auto path = shell_.openDialog({"Open a file", "", "sgy", "*.sgy|*.sgy|*.dat|*.dat", ""});
    // A cancelled dialog gives std::nullopt and the message "open cancelled".
    shell_.message(path ? "opened " + *path : "open cancelled");
  }
  void savePicture() {
    auto path = shell_.saveDialog({"Save the picture", "", "bmp", "Bitmaps|*.bmp|All files|*.*", ""});
    // A cancelled save dialog returns quietly with no message.
    if (!path) return;
    shell_.message(shell_.savePicture(main_.picture, *path) ? "saved " + *path : "not saved");
  }
  void print() {
    if (!shell_.printDialog()) {
      shell_.message("print dialog cancelled");
      return;
    }
    auto job = shell_.beginPrint("Test Bench");
    // A job refused by the shell ends the command quietly.
    if (!job) return;
    Canvas& c = job->canvas();
    c.font = {"Times New Roman", 20, colors::Black, false};
    // Positions scale with the page: on a 4800 by 6000 page the text starts at (600, 400), and the
    // line runs at y 600 from x 600 to 4200.
    c.textOut(job->pageWidth() / 8, job->pageHeight() / 15, "Page one");
    c.pen = {colors::Black, 5};
    c.moveTo(job->pageWidth() / 8, job->pageHeight() / 10);
    c.lineTo(job->pageWidth() * 7 / 8, job->pageHeight() / 10);
    job->newPage();
    job->canvas().textOut(job->pageWidth() / 8, job->pageHeight() / 15, "Page two");
    job->end();
    shell_.message("printed " + std::to_string(job->pageWidth()) + " x " + std::to_string(job->pageHeight()));
  }
  void printNotes() {
    auto job = shell_.beginPrint("Notes");
    if (!job) return;
    job->canvas().font = notes_.Memo1.font;
    // Lines start at a fifteenth of the page height and step by a sixtieth; on a 6000 high page,
    // at 400, 500 and so on.
    int y = job->pageHeight() / 15;
    for (const std::string& l : notes_.Memo1.lines) {
      job->canvas().textOut(job->pageWidth() / 8, y, l);
      y += job->pageHeight() / 60;
    }
    job->end();
  }
  void check() {
    int traces = 0;
    try {
      // stoi's failures are rethrown as invalidInteger with the text, so the shell reports them as
      // a run-time error.
      traces = std::stoi(settings_.Edit2.text);
    } catch (...) {
      throw invalidInteger(settings_.Edit2.text);
    }
    // Eleven steps from 0 to 100. update() after each lets the bar change while the handler is
    // still running.
    for (int i = 0; i <= 10; ++i) {
      settings_.progress.position = i * 10;
      shell_.update();
    }
    shell_.message("Parameters OK: " + settings_.Edit1.text + " Hz, " + std::to_string(traces) + " traces, " +
                   (settings_.wide.checked ? "wide" : "narrow") + (settings_.grid.checked ? ", grid" : ""));
  }

  // The shell is passed in by run() and outlives this object.
  Shell& shell_;
  MainForm main_;
  SettingsForm settings_;
  NotesForm notes_;
  DrawingForm drawing_;
  int draws_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // run() hands its shell to the factory and drives the resulting app.
  return suite::qt::run(argc, argv, [](Shell& shell) { return std::make_unique<TestApp>(shell); });
}
