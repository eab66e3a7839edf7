// Memo: lines of text, read-only or edited by the user.
#include <QPlainTextEdit>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_canvas.h"

namespace suite::qt {

namespace {

// Splits on '\n' and drops one trailing empty piece, so "a\nb\n" gives {"a","b"} while "a\n\nb"
// keeps its empty middle line. Empty text gives no lines at all.
std::vector<std::string> splitLines(const QString& text) {
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  QStringList parts = text.split('\n');
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  for (const QString& p : parts) out.push_back(ss(p));
  return out;
}

}  // namespace

void makeControl(QtShell&, QWidget* parent, Memo&, ControlView& v) {
  auto* m = new QPlainTextEdit(parent);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  v.widget = m;
}

// A read-only memo is never copied back, so its struct keeps exactly the lines the program set.
void pullControl(Memo& c, ControlView& v) {
  if (c.readOnly) return;
  // v.lines is updated along with the struct, so the next push finds no difference and leaves the
  // user's text and cursor alone.
  v.lines = splitLines(static_cast<QPlainTextEdit*>(v.widget)->toPlainText());
  c.lines = v.lines;
}

void pushControl(QtShell&, Memo& c, ControlView& v) {
  auto* m = static_cast<QPlainTextEdit*>(v.widget);
  if (m->isReadOnly() != c.readOnly) m->setReadOnly(c.readOnly);
  QPlainTextEdit::LineWrapMode wrap = c.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (m->lineWrapMode() != wrap) m->setLineWrapMode(wrap);
  QFont f = qtFont(c.font, 1.0, true);
  if (m->font() != f) m->setFont(f);
  // Only a change of lines rewrites the widget's text.
  if (v.lines != c.lines) {
    QStringList l;
    for (const std::string& s : c.lines) l << qs(s);
    m->setPlainText(l.join('\n'));
    v.lines = c.lines;
  }
}

}  // namespace suite::qt
