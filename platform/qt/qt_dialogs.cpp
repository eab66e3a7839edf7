// Message boxes, the run time's error dialog and the file dialogs; in script
// mode messages are printed and dialogs answered from the queue.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

// Message boxes carry the program's name, as the old run time's did:
// "logtie-designsize" -> "LOGTIE".
std::string QtShell::title() const {
  QString name = QCoreApplication::applicationName().section('-', 0, 0);
  return ss(name.toUpper());
}

// A dialog belongs to the window whose command raised it, so that it opens
// in front of that window and gives the focus back to it when it closes
// (the active window is no guide: between two message boxes there is none).
// A command that hid its own window speaks from the main window.
QWidget* QtShell::dialogParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (commandTop_ && commandTop_->isVisible()) return commandTop_;
  if (WindowBinding* main = mainBinding(); main && main->top->isVisible()) return main->top;
  return QApplication::activeWindow();
}

int QtShell::runDialog(QDialog& d) {
  QPointer<QWidget> owner = d.parentWidget() ? d.parentWidget()->window() : nullptr;
  int result = d.exec();
  if (owner && owner->isVisible()) {
    owner->raise();
    owner->activateWindow();
  }
  return result;
}

// ---------------------------------------------------------------- messages

void QtShell::message(const std::string& text) {
  if (scriptMode_) {
    print("message: " + text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, qs(title()), qs(text), QMessageBox::Ok, dialogParent());
  runDialog(box);
}

void QtShell::error(const std::string& text) {
  if (scriptMode_) {
    print("error: " + text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, qs(title()), qs(text), QMessageBox::Ok, dialogParent());
  runDialog(box);
}

// ---------------------------------------------------------------- script answers

// A dialog takes the first queued answer of its kind, or the first cancel
// if that comes earlier; answers for other kinds of dialog wait their turn.
std::deque<DialogAnswer>::iterator QtShell::findAnswer(DialogAnswer::Kind kind) {
  for (auto it = answers.begin(); it != answers.end(); ++it)
    if (it->kind == kind || it->kind == DialogAnswer::Cancel) return it;
  return answers.end();
}

std::optional<DialogAnswer> QtShell::takeAnswer(DialogAnswer::Kind kind) {
  auto it = findAnswer(kind);
  if (it == answers.end()) return std::nullopt;
  DialogAnswer a = *it;
  answers.erase(it);
  return a;
}

// ---------------------------------------------------------------- file dialogs

QString qtFilter(const std::string& filter) {
  QStringList parts = qs(filter).split('|');
  QStringList out;
  for (int i = 0; i < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QString pattern = i + 1 < parts.size() ? parts[i + 1] : parts[i];
    QStringList pats;
    for (QString p : pattern.split(';', Qt::SkipEmptyParts)) {
      p = p.trimmed();
      pats << (p == "*.*" ? QString("*") : p);
    }
    if (pats.isEmpty()) continue;
    if (desc.isEmpty()) desc = pats.join(' ');
    out << desc + " (" + pats.join(' ') + ")";
  }
  return out.join(";;");
}

std::string withDefaultExt(const std::string& path, const std::string& ext, bool opening) {
  if (ext.empty()) return path;
  QFileInfo info(qs(path));
  if (!info.suffix().isEmpty()) return path;
  if (opening && info.exists()) return path;
  std::string e = ext[0] == '.' ? ext.substr(1) : ext;
  return path + "." + e;
}

std::optional<std::string> QtShell::openDialog(const FileDialog& d) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Open);
    if (!a || a->kind == DialogAnswer::Cancel) return std::nullopt;
    return withDefaultExt(a->path, d.defaultExt, true);
  }
  QFileDialog dlg(dialogParent(), qs(d.title.empty() ? "Open" : d.title), qs(d.initialDir),
                  qtFilter(d.filter));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!d.defaultExt.empty()) dlg.setDefaultSuffix(qs(d.defaultExt));
  if (!d.fileName.empty()) dlg.selectFile(qs(d.fileName));
  if (runDialog(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ss(dlg.selectedFiles().front());
}

std::optional<std::string> QtShell::saveDialog(const FileDialog& d) {
  if (scriptMode_) {
    std::optional<DialogAnswer> a = takeAnswer(DialogAnswer::Save);
    if (!a || a->kind == DialogAnswer::Cancel) return std::nullopt;
    return withDefaultExt(a->path, d.defaultExt, false);
  }
  QFileDialog dlg(dialogParent(), qs(d.title.empty() ? "Save As" : d.title), qs(d.initialDir),
                  qtFilter(d.filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  // Files are overwritten without a question, as the programs always did.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!d.defaultExt.empty()) dlg.setDefaultSuffix(qs(d.defaultExt));
  if (!d.fileName.empty()) dlg.selectFile(qs(d.fileName));
  if (runDialog(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return ss(dlg.selectedFiles().front());
}
}  // namespace suite::qt
