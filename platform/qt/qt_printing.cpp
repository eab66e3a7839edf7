// Printing: A4 portrait at 600 dpi with no margins, on the printer the user
// chose or into a PDF; in script mode always into the queued PDF.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

// Applied both to the shared printer and to each scripted PDF printer, so every job has the same
// page.
static void configurePrinter(QPrinter& p) {
  p.setResolution(600);
  p.setPageSize(QPageSize(QPageSize::A4));
  p.setPageOrientation(QPageLayout::Portrait);
  p.setFullPage(true);
  p.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Created once and kept, so choices made in the print and page setup dialogs last from job to job.
QPrinter& QtShell::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*printer_);
  }
  return *printer_;
}

// One document on one printer: begin opens the painter and canvas, the program draws and calls
// newPage, and end or the destructor closes it. owned_ is null when the job uses the shell's
// printer.
class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(QPrinter& printer, std::unique_ptr<QPrinter> owned, bool forgetFile = false)
      : owned_(std::move(owned)), printer_(printer), forgetFile_(forgetFile) {}
  ~QtPrintJob() override { end(); }

  bool begin() {
    if (!painter_.begin(&printer_)) return false;
    w_ = printer_.width();
    h_ = printer_.height();
    // Font sizes are screen pixels (1/96 inch): text keeps its size on paper.
    canvas_ = std::make_unique<QtCanvas>(painter_, w_, h_, printer_.resolution() / 96.0);
    return true;
  }
  int pageWidth() const override { return w_; }
  int pageHeight() const override { return h_; }
  int dotsPerInch() const override { return printer_.logicalDpiY(); }
  Canvas& canvas() override { return *canvas_; }
  void newPage() override {
    // After end, further pages are ignored.
    if (!ended_) printer_.newPage();
  }
  void end() override {
    // Safe to reach twice: from an explicit end and again from the destructor.
    if (ended_) return;
    ended_ = true;
    if (painter_.isActive()) painter_.end();
    // A PDF named for this job only: the next job asks again.
    if (forgetFile_) printer_.setOutputFileName(QString());
  }

 private:
  std::unique_ptr<QPrinter> owned_;
  QPrinter& printer_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> canvas_;
  int w_ = 0, h_ = 0;
  bool ended_ = false;
  bool forgetFile_ = false;
};

// In script mode a queued Print answer is left in the queue for beginPrint to take. Any other
// answer found is removed and counts as a cancel, and no answer at all is also a cancel.
bool QtShell::printDialog() {
  if (scriptMode_) {
    auto it = findAnswer(DialogAnswer::Print);
    if (it == answers.end()) return false;
    if (it->kind == DialogAnswer::Print) return true;  // the job takes it
    answers.erase(it);  // a cancel
    return false;
  }
  QPrintDialog dlg(&printer(), dialogParent());
  return runDialog(dlg) == QDialog::Accepted;
}

void QtShell::printerSetup() {
  if (scriptMode_) {
    // The answer is consumed; nothing else changes.
    takeAnswer(DialogAnswer::Setup);
    return;
  }
  QPageSetupDialog dlg(&printer(), dialogParent());
  runDialog(dlg);
}

std::unique_ptr<PrintJob> QtShell::beginPrint(const std::string& title) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Print);
    // A missing or non-Print answer prints a line and gives no job.
    if (!a || a->kind != DialogAnswer::Print) {
      print("print: cancelled");
      return nullptr;
    }
    std::string pdf = a->path;
    // Each scripted job gets its own printer, writing to the answer's path, so the shared printer
    // is never changed.
    auto owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*owned);
    owned->setOutputFormat(QPrinter::PdfFormat);
    owned->setOutputFileName(qs(pdf));
    owned->setDocName(qs(title));
    // The reference is taken before the pointer moves into the job; the printer object itself
    // stays where it is.
    QPrinter& ref = *owned;
    auto job = std::make_unique<QtPrintJob>(ref, std::move(owned));
    if (!job->begin()) {
      print("print: cannot write " + pdf);
      return nullptr;
    }
    return job;
  }
  QPrinter& p = printer();
  p.setDocName(qs(title));
  bool askedForFile = false;
  // Only a PDF output without a file name asks for one; a name set in the print dialog is used as
  // it is.
  if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty()) {
    askedForFile = true;
    // No printer on this machine: print to a PDF file the user names.
    QString name = QFileDialog::getSaveFileName(dialogParent(), "Print to PDF", QDir::currentPath(),
                                                "PDF files (*.pdf)");
    // A cancelled file dialog gives no job and no message.
    if (name.isEmpty()) return nullptr;
    // "report" becomes "report.pdf"; a name with any suffix is kept.
    if (QFileInfo(name).suffix().isEmpty()) name += ".pdf";
    p.setOutputFileName(name);
  }
  // askedForFile makes the job clear the name at its end.
  auto job = std::make_unique<QtPrintJob>(p, nullptr, askedForFile);
  if (!job->begin()) {
    message("The printer could not be started.");
    return nullptr;
  }
  return job;
}

}  // namespace suite::qt
