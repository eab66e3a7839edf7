/*
 * Builds each program's Manual, optional Quick Start and About windows from one row of a static
 * layout table, and prints help memo text page by page. HelpWindows keeps everything in a
 * heap-held Impl. Its constructor picks the row with layoutOf, fills the memos through textLines
 * and wires each Print item to printMemo, which runs the dialog and the job around printMemoLines.
 * The menu lambdas hold pointers to Impl and its forms, so Impl and the forms must stay at one
 * address. Each show call sets the table's size again.
 */
#include "common/help_windows.h"

#include <memory>

namespace suite {

namespace {

constexpr int kLinesPerPage = 53;

// One row of the help-window table: captions, sizes, on-top flags and the
// print menu of each window.
struct HelpLayout {
  const char* name;  // the program's name on the About window
  const char* subtitle;
  const char* manualCaption;
  int manualW, manualH;
  bool manualOnTop;
  const char* quickCaption;  // nullptr: no Quick Start window
  int quickW, quickH;
  bool quickOnTop;
  const char* aboutCaption;
  int aboutW, aboutH;
  bool aboutOnTop;
  const char* manualSetup;  // printer setup item of the Manual ("" for none)
  const char* quickSetup;   // printer setup item of the Quick Start ("" for none)
};

// Each row is a function-local static, so the returned reference stays valid for the program's
// life and Impl can keep it as a member.
const HelpLayout& layoutOf(ProgramId p) {
  static const HelpLayout plotwin{"PLOTWIN", "Seismic section display",
                                  "Manual", 840, 600, false,
                                  "Quick Start", 740, 280, true,
                                  "About PLOTWIN", 236, 222, true,
                                  "", ""};
  static const HelpLayout wavebench{"WAVEBENCH", "Wavelet synthesis",
                                    "Manual", 720, 570, true,
                                    "Quick Start", 790, 310, true,
                                    "About Wavebench", 231, 208, false,
                                    "Print Setup", "Print Setup"};
  static const HelpLayout logtie{"LOGTIE", "Synthetic seismogram",
                                 "Manual", 720, 600, false,
                                 nullptr, 0, 0, false,
                                 "About Logtie", 230, 203, true,
                                 "Printer Setup", ""};
  static const HelpLayout geocast{"GEOCAST", "Seismic section modelling",
                                  "MANUAL", 700, 600, false,
                                  "QUICK START", 700, 580, true,
                                  "About GEOCAST", 210, 220, true,
                                  "Printer Setup", "Print Setup"};
  static const HelpLayout rayfan{"RAYFAN", "CMP gather modelling",
                                 "Manual", 728, 520, true,
                                 "QUICK START TUTORIAL", 703, 267, true,
                                 "About RAYFAN", 230, 200, true,
                                 "Print Setup", "Printer Setup"};
  // MOVEFLAT's Manual groups its print items under "Printing" (see below).
  static const HelpLayout moveflat{"MOVEFLAT", "NMO correction and stacking",
                                   "Manual", 750, 570, false,
                                   "QUICKSTART", 700, 256, true,
                                   "About Moveflat", 230, 268, true,
                                   "", ""};
  switch (p) {
    case ProgramId::Plotwin: return plotwin;
    case ProgramId::Wavebench: return wavebench;
    case ProgramId::Logtie: return logtie;
    case ProgramId::Geocast: return geocast;
    case ProgramId::Rayfan: return rayfan;
    case ProgramId::Moveflat: return moveflat;
  }
  // This is reached only for a value outside the six named cases, and it falls back to the PLOTWIN
  // row.
  return plotwin;
}

}  // namespace

// Splits at LF and drops every CR, so CR LF and LF ends give the same lines: "a\r\nb\n" gives
// {"a", "b"}, and "a\n\nb" keeps the empty middle line.
std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // A final line without a line end still counts; a final line end does not
  // open another, empty line.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void printMemoLines(PrintJob& job, const std::vector<std::string>& lines, const Font& font) {
  // All positions scale with the page. A page 6600 high and 5100 wide gives lineStep 110, the
  // first line at y 440, a left margin of 637 and page numbers at x 3825.
  const int lineStep = job.pageHeight() / 60;
  const int left = job.pageWidth() / 8;
  const int pageNumberX = 3 * (job.pageWidth() / 4);
  int y = 4 * lineStep;
  int linesOnPage = 0;
  int page = 1;
  job.canvas().font = font;
  // Page 1 carries no number. Each later number is written right after newPage, at row 1, before
  // that page's lines.
  for (const std::string& line : lines) {
    job.canvas().textOut(left, y, line);
    y += lineStep;
    // A page ends after its 53rd line, before the next line is drawn.
    if (++linesOnPage == kLinesPerPage) {
      job.newPage();
      ++page;
      job.canvas().font = font;  // a new page starts with a fresh canvas
      job.canvas().textOut(pageNumberX, 1, std::to_string(page));
      y = 4 * lineStep;
      linesOnPage = 0;
    }
  }
}

void printMemo(Shell& shell, const Memo& memo, const std::string& title) {
  // A cancelled dialog, or a job the shell does not begin, returns without printing. end() is
  // called only on a job that was begun.
  if (!shell.printDialog()) return;
  std::unique_ptr<PrintJob> job = shell.beginPrint(title);
  if (!job) return;
  printMemoLines(*job, memo.lines, memo.font);
  job->end();
}

// A help text window: a read-only, scrolling memo and its print menu.
struct HelpTextForm {
  Window window;
  Memo Memo1;
  // window.controls holds the address of this form's own Memo1. Impl therefore keeps each form in
  // place, or behind a unique_ptr, so that address does not change.
  HelpTextForm(const std::string& className, const std::string& caption, int w, int h)
      : window(className, caption, w, h) {
    Memo1.name = "Memo1";
    Memo1.readOnly = true;
    Memo1.wordWrap = false;
    window.controls = {&Memo1};
  }
};

struct AboutForm {
  Window window;
  Label Label1, Label2, Label3;
  Button Button1;
  // The three labels span the width with a margin of 10 on each side, and Close is centred 50
  // above the bottom. For PLOTWIN's 236 x 222, the labels are 216 wide and the button sits at (80,
  // 172).
  AboutForm(const std::string& caption, int w, int h) : window("TAboutBox", caption, w, h) {
    window.fixedSize = true;
    Label1.name = "Label1";
    Label2.name = "Label2";
    Label3.name = "Label3";
    Button1.name = "Button1";
    Button1.caption = "Close";
    // Centred in the designed client area; the Qt layer keeps the bounds.
    const int labelW = w - 20;
    Label1.bounds = {10, 24, labelW, 32};
    Label1.font = Font{"Arial", 24, colors::Navy, true};
    Label2.bounds = {10, 66, labelW, 20};
    Label2.font = Font{"Arial", 13, colors::Black, false};
    Label3.bounds = {10, 96, labelW, 20};
    Label3.font = Font{"Arial", 13, colors::Black, false};
    Button1.bounds = {(w - 75) / 2, h - 50, 75, 25};
    window.controls = {&Label1, &Label2, &Label3, &Button1};
  }
};

struct HelpWindows::Impl {
  Shell& shell;
  // Members are built in declaration order, so layout is bound before the manual and about
  // initialisers read its captions and sizes.
  const HelpLayout& layout;
  HelpTextForm manual;
  std::unique_ptr<HelpTextForm> quick;
  AboutForm about;

  Impl(Shell& s, ProgramId program, const HelpTexts& texts)
      : shell(s),
        layout(layoutOf(program)),
        manual("TManual", layout.manualCaption, layout.manualW, layout.manualH),
        about(layout.aboutCaption, layout.aboutW, layout.aboutH) {
    manual.window.stayOnTop = layout.manualOnTop;
    manual.Memo1.font = Font{"Times New Roman", 20};
    manual.Memo1.lines = textLines(texts.manual);
    // MOVEFLAT's Manual gets a single "Printing" submenu holding Setup and Print, instead of the
    // flat menu the other programs use.
    if (program == ProgramId::Moveflat) {
      MenuItem printing;
      printing.caption = "Printing";
      printing.items = {printerSetupItem("Setup"), printItem(manual)};
      manual.window.menu = {printing};
    } else {
      // PLOTWIN's row has an empty setup caption, so printMenu gives its Manual a Print item only.
      manual.window.menu = printMenu(manual, layout.manualSetup);
    }

    // LOGTIE's row has a null Quick Start caption, which leaves quick empty. quickStart(),
    // quickStartMemo() and showQuickStart() each test for that.
    if (layout.quickCaption) {
      quick = std::make_unique<HelpTextForm>("TQuickStart", layout.quickCaption, layout.quickW,
                                             layout.quickH);
      quick->window.stayOnTop = layout.quickOnTop;
      // Only WAVEBENCH's Quick Start uses the smaller MS Sans Serif face, and every other memo
      // uses Times New Roman 20.
      quick->Memo1.font = program == ProgramId::Wavebench ? Font{"MS Sans Serif", 17}
                                                          : Font{"Times New Roman", 20};
      quick->Memo1.lines = textLines(texts.quickStart);
      quick->window.menu = printMenu(*quick, layout.quickSetup);
    }

    about.window.stayOnTop = layout.aboutOnTop;
    about.Label1.caption = layout.name;
    about.Label2.caption = layout.subtitle;
    about.Label3.caption = "30 11 10";
    // The lambda captures this, and Impl lives behind HelpWindows' unique_ptr, so the pointer
    // stays valid as long as the HelpWindows does.
    about.Button1.onClick = [this] { shell.hide(about.window); };
  }

  MenuItem printerSetupItem(const std::string& caption) {
    MenuItem m;
    m.caption = caption;
    m.onClick = [this] { shell.printerSetup(); };
    return m;
  }

  MenuItem printItem(HelpTextForm& form) {
    MenuItem m;
    m.caption = "Print";
    // form is manual or *quick, and both stay in place inside the Impl. The print job takes the
    // window's caption as its title.
    m.onClick = [this, &form] { printMemo(shell, form.Memo1, form.window.caption); };
    return m;
  }

  std::vector<MenuItem> printMenu(HelpTextForm& form, const char* setupCaption) {
    std::vector<MenuItem> menu;
    // An empty setup caption leaves out the printer setup item, and Print is always added.
    if (*setupCaption) menu.push_back(printerSetupItem(setupCaption));
    menu.push_back(printItem(form));
    return menu;
  }

  // Width and height are set from the table before every show, so the window opens at the table's
  // size each time.
  void showSized(Window& w, int width, int height) {
    w.width = width;
    w.height = height;
    shell.show(w);
  }
};

HelpWindows::HelpWindows(Shell& shell, ProgramId program, const HelpTexts& texts)
    : impl_(std::make_unique<Impl>(shell, program, texts)) {}

HelpWindows::~HelpWindows() = default;

Window& HelpWindows::manual() { return impl_->manual.window; }
// The result is null when the program's row has no Quick Start, as for LOGTIE.
Window* HelpWindows::quickStart() { return impl_->quick ? &impl_->quick->window : nullptr; }
Window& HelpWindows::about() { return impl_->about.window; }

Memo& HelpWindows::manualMemo() { return impl_->manual.Memo1; }
Memo* HelpWindows::quickStartMemo() { return impl_->quick ? &impl_->quick->Memo1 : nullptr; }

void HelpWindows::showManual() {
  impl_->showSized(impl_->manual.window, impl_->layout.manualW, impl_->layout.manualH);
}

void HelpWindows::showQuickStart() {
  if (!impl_->quick) return;
  impl_->showSized(impl_->quick->window, impl_->layout.quickW, impl_->layout.quickH);
}

void HelpWindows::showAbout() {
  impl_->showSized(impl_->about.window, impl_->layout.aboutW, impl_->layout.aboutH);
}

// Items appear in the order Quick Start, Manual, About, and a program without a Quick Start gets
// only the last two. The lambdas capture this. HelpWindows can be neither copied nor moved, so
// that pointer stays valid while the object lives.
MenuItem HelpWindows::menu(const std::string& quickStartCaption) {
  std::vector<MenuItem> items;
  if (quickStart()) items.push_back(menuItem(quickStartCaption, [this] { showQuickStart(); }));
  items.push_back(menuItem("Manual", [this] { showManual(); }));
  items.push_back(menuItem("About", [this] { showAbout(); }));
  return submenu("Help", std::move(items));
}

}  // namespace suite
