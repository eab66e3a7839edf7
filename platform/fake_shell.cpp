#include "platform/fake_shell.h"

namespace suite {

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
  RecordingPrintJob* raw = job.get();
  printJobs.push_back(std::move(job));
  struct Handle : PrintJob {
    RecordingPrintJob* j;
    explicit Handle(RecordingPrintJob* p) : j(p) {}
    int pageWidth() const override { return j->pageWidth(); }
    int pageHeight() const override { return j->pageHeight(); }
    Canvas& canvas() override { return j->canvas(); }
    void newPage() override { j->newPage(); }
    void end() override { j->end(); }
  };
  return std::make_unique<Handle>(raw);
}

void FakeShell::show(Window& w) {
  w.visible = true;
  if (w.onShow) dispatch(*this, w.onShow);
}

Canvas& FakeShell::canvas(Picture& p) {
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
  savedPictures[path] = p.name;
  return true;
}

bool FakeShell::choose(Window& w, const std::vector<std::string>& path) {
  std::vector<MenuItem>* level = &w.menu;
  MenuItem* item = nullptr;
  for (const std::string& c : path) {
    item = nullptr;
    for (MenuItem& m : *level)
      if (m.caption == c) item = &m;
    if (!item || !item->enabled || !item->visible) return false;
    level = &item->items;
  }
  if (!item) return false;
  dispatch(*this, item->onClick);
  return true;
}

void FakeShell::click(RadioButton& b) {
  b.checked = true;
  dispatch(*this, b.onClick);
}

void FakeShell::select(RadioGroup& g, int index) {
  g.itemIndex = index;
  dispatch(*this, g.onClick);
}

void FakeShell::mouseDown(Picture& p, int x, int y, MouseButton b) {
  if (p.onMouseDown) dispatch(*this, [&] { p.onMouseDown(x, y, b); });
}

}  // namespace suite
