/*
 * Implements the test shell: dialog answers are popped from the front of their queues, print jobs
 * are kept in printJobs behind forwarding handles, and user actions run handlers through dispatch.
 * Each window passed to show, hide, choose or attach is remembered in windows_, and clicking a
 * radio button looks for its group only in those windows.
 */
#include "platform/fake_shell.h"

namespace suite {

// The dialog is recorded even when no answer is queued; an empty queue cancels.
std::optional<std::string> FakeShell::openDialog(const FileDialog& d) {
  openDialogs.push_back(d);
  if (openAnswers.empty()) return std::nullopt;
  auto a = openAnswers.front();
  openAnswers.pop_front();
  return a;
}

std::optional<std::string> FakeShell::saveDialog(const FileDialog& d) {
  saveDialogs.push_back(d);
  if (saveAnswers.empty()) return std::nullopt;
  auto a = saveAnswers.front();
  saveAnswers.pop_front();
  return a;
}

bool FakeShell::printDialog() {
  if (printAnswers.empty()) return true;
  bool a = printAnswers.front();
  printAnswers.pop_front();
  return a;
}

std::unique_ptr<PrintJob> FakeShell::beginPrint(const std::string& title) {
  // The shell keeps the job so tests can inspect it; the program gets a
  // forwarding handle.
  auto job = std::make_unique<RecordingPrintJob>(pageWidth, pageHeight);
  job->title = title;
  job->dpi = printerDpi;
  RecordingPrintJob* raw = job.get();
  printJobs.push_back(std::move(job));
  // The handle only points at the recording kept in printJobs, so it works only while that entry
  // exists.
  struct Handle : PrintJob {
    RecordingPrintJob* j;
    explicit Handle(RecordingPrintJob* p) : j(p) {}
    int pageWidth() const override { return j->pageWidth(); }
    int pageHeight() const override { return j->pageHeight(); }
    int dotsPerInch() const override { return j->dotsPerInch(); }
    Canvas& canvas() override { return j->canvas(); }
    void newPage() override { j->newPage(); }
    void end() override { j->end(); }
  };
  return std::make_unique<Handle>(raw);
}

void FakeShell::know(Window& w) {
  for (Window* k : windows_)
    if (k == &w) return;
  windows_.push_back(&w);
}

void FakeShell::attach(App& app) {
  for (Window* w : app.windows())
    if (w) know(*w);
}

void FakeShell::show(Window& w) {
  know(w);
  // onShow and onPaint run only when a hidden window becomes visible.
  if (w.visible) return;
  w.visible = true;
  dispatch(*this, w.onShow);
  for (ControlRef& c : allControls(w))
    if (auto p = std::get_if<Picture*>(&c))
      dispatch(*this, (*p)->onPaint);
}

Canvas& FakeShell::canvas(Picture& p) {
  // The first lookup creates an empty slot; a missing canvas, or one whose size no longer matches
  // the picture, is replaced by a new one and what it recorded is lost.
  auto& c = canvases_[&p];
  if (!c || c->width() != p.width || c->height() != p.height)
    c = std::make_unique<RecordingCanvas>(p.width, p.height);
  return *c;
}

bool FakeShell::loadPicture(Picture& p, const std::string& path) {
  (void)p;
  (void)path;
  return false;
}

bool FakeShell::savePicture(Picture& p, const std::string& path) {
  // Only the picture's name is kept; a second save to the same path overwrites it.
  savedPictures[path] = p.name;
  return true;
}

bool FakeShell::choose(Window& w, const std::vector<std::string>& path) {
  know(w);
  if (path.empty()) return false;
  // For {"File", "Open"}, depth 0 runs File's handler, as opening that submenu would, then depth 1
  // walks from the top again and runs Open's.
  for (size_t depth = 0; depth < path.size(); ++depth) {
    // Found afresh at every step: a submenu's handler may rebuild the menu.
    std::vector<MenuItem>* level = &w.menu;
    MenuItem* item = nullptr;
    for (size_t k = 0; k <= depth; ++k) {
      item = nullptr;
      for (MenuItem& m : *level)
        if (m.caption == path[k]) {
          item = &m;
          break;
        }
      // A missing, disabled or hidden item stops the choice, even after earlier handlers have run.
      if (!item || !item->enabled || !item->visible) return false;
      level = &item->items;
    }
    const bool last = depth + 1 == path.size();
    // Every step before the last must be a submenu.
    if (!last && item->items.empty()) return false;
    if (item->onClick) {
      // A copy: the handler may replace the item it belongs to.
      std::function<void()> handler = item->onClick;
      dispatch(*this, handler);
      // Once quit has been asked for, no deeper item runs.
      if (quitCalled) return true;
    }
  }
  return true;
}

std::vector<std::string> FakeShell::messagesOf(Window& w, const std::vector<std::string>& path) {
  const std::size_t before = messages.size();
  choose(w, path);
  return {messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end()};
}

bool FakeShell::setDataPath(Window& main, const std::vector<std::string>& menuPath, EditBox& box,
                            Button& ok, const std::string& folder) {
  if (!choose(main, menuPath)) return false;
  box.text = folder;
  click(ok);
  return true;
}

// The controls list holding b, with the radio buttons that exclude it.
static bool findGroup(std::vector<ControlRef>& list, const RadioButton& b,
                      std::vector<RadioButton*>& group) {
  // The group is every radio button listed at b's own level, b included; nested group boxes are
  // searched only when b is not found at this level.
  bool here = false;
  for (ControlRef& c : list)
    if (auto r = std::get_if<RadioButton*>(&c); r && *r == &b) here = true;
  if (here) {
    for (ControlRef& c : list)
      if (auto r = std::get_if<RadioButton*>(&c)) group.push_back(*r);
    return true;
  }
  for (ControlRef& c : list)
    if (auto g = std::get_if<GroupBox*>(&c))
      if (findGroup((*g)->controls, b, group)) return true;
  return false;
}

void FakeShell::click(RadioButton& b) {
  if (b.checked || !b.enabled || !b.visible) return;
  std::vector<RadioButton*> group;
  // A button in no known window gets an empty group and is simply checked.
  for (Window* w : windows_)
    if (findGroup(w->controls, b, group)) break;
  for (RadioButton* other : group) other->checked = false;
  b.checked = true;
  dispatch(*this, b.onClick);
}

void FakeShell::select(RadioGroup& g, int index) {
  if (g.itemIndex == index || !g.enabled || !g.visible) return;
  g.itemIndex = index;
  dispatch(*this, g.onClick);
}

void FakeShell::mouseDown(Picture& p, int x, int y, MouseButton b) {
  if (p.onMouseDown) dispatch(*this, [&] { p.onMouseDown(x, y, b); });
}

}  // namespace suite
