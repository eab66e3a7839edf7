// Placing controls in a window's client area, and telling the program
// about resizes and closes.
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/qt/qt_binding.h"

namespace suite::qt {

namespace {

// Tells whether a control shares the height left over: memos, text lists, and pictures whose fill
// flag is set.
bool fills(const ControlRef& c) {
  if (auto p = std::get_if<Picture*>(&c)) return (*p)->fill;
  return std::holds_alternative<Memo*>(c) || std::holds_alternative<TextList*>(c);
}

}  // namespace

void QtShell::layoutWindow(WindowBinding& b) {
  // Absolute controls where bounds.w > 0; the rest top to bottom, memos,
  // lists and filling pictures sharing what height is left.
  std::function<void(const std::vector<ControlRef>&, QSize, int)> place =
      [&](const std::vector<ControlRef>& list, QSize area, int top) {
        std::vector<ControlView*> autos;
        for (const ControlRef& ref : list) {
          ControlView* v = b.view(&controlBase(ref));
          if (!v) continue;
          const Control& c = controlBase(ref);
          // isHidden, not isVisible: a window not yet shown is laid out too.
          if (v->widget->isHidden() == c.visible) v->widget->setVisible(c.visible);
          if (v->label) {
            // Only edit boxes are made with a label, so a view with one is read as an EditBox. Its
            // label shows only while the box does and its text isn't empty.
            bool want = c.visible && !std::get<EditBox*>(ref)->label.empty();
            if (v->label->isHidden() == want) v->label->setVisible(want);
          }
          if (!c.visible) continue;
          // A positive bounds.w places the control at its own bounds. A zero or negative bounds.h
          // takes the height from the size hint.
          if (c.bounds.w > 0) {
            QSize hint = v->widget->sizeHint();
            int h = c.bounds.h > 0 ? c.bounds.h : hint.height();
            int w = c.bounds.w;
            // Labels size themselves to their text, as they always did.
            if (std::holds_alternative<Label*>(ref)) {
              w = std::max(w, hint.width());
              h = std::max(h, hint.height());
            }
            v->widget->setGeometry(c.bounds.x, c.bounds.y, w, h);
            if (v->label && !v->label->isHidden()) {
              QSize lh = v->label->sizeHint();
              // The label goes left of the box with a 6-pixel gap, centred on its height, when it
              // fits; otherwise it goes above the box with a 2-pixel gap. Example: x = 50 and a
              // label 40 wide gives 50 >= 46, so the label sits at x = 4.
              if (c.bounds.x >= lh.width() + 6)
                v->label->setGeometry(c.bounds.x - lh.width() - 6, c.bounds.y + (h - lh.height()) / 2,
                                      lh.width(), lh.height());
              else
                v->label->setGeometry(c.bounds.x, c.bounds.y - lh.height() - 2, lh.width(), lh.height());
            }
          } else {
            autos.push_back(v);
          }
        }
        if (autos.empty()) return;
        bool onlyFill = std::all_of(autos.begin(), autos.end(), [](ControlView* v) { return fills(v->ref); });
        // With no margin when every stacked control fills, a lone picture or memo covers the whole
        // area.
        int margin = onlyFill ? 0 : kMargin;
        int width = std::max(1, area.width() - 2 * margin);
        auto heightOf = [&](ControlView* v) {
          const Control& c = controlBase(v->ref);
          if (c.bounds.h > 0) return c.bounds.h;
          if (auto p = std::get_if<Picture*>(&v->ref)) return (*p)->height + 2;
          if (auto g = std::get_if<GroupBox*>(&v->ref)) {
            // Tall enough for its stacked contents and its placed ones.
            int stacked = 24, placed = 0;
            for (const ControlRef& child : (*g)->controls) {
              ControlView* cv = b.view(&controlBase(child));
              const Control& cc = controlBase(child);
              if (!cv || !cc.visible) continue;
              if (cc.bounds.w > 0)
                placed = std::max(placed, cc.bounds.y + (cc.bounds.h > 0 ? cc.bounds.h : cv->widget->sizeHint().height()) + kMargin);
              else
                stacked += cv->widget->sizeHint().height() + kSpacing;
            }
            return std::max(stacked, placed);
          }
          int h = v->widget->sizeHint().height();
          if (v->label) h = std::max(h, v->label->sizeHint().height());
          return h;
        };
        // Edit boxes of one container line up after the longest label.
        int labelColumn = 0;
        // The widest visible label sets one column for every labelled box in this list.
        for (ControlView* v : autos)
          if (v->label && !v->label->isHidden()) labelColumn = std::max(labelColumn, v->label->sizeHint().width());
        int fixed = 0, fillCount = 0;
        for (ControlView* v : autos) {
          if (fills(v->ref)) ++fillCount;
          else fixed += heightOf(v);
        }
        int gaps = kSpacing * static_cast<int>(autos.size() - 1);
        int rest = area.height() - top - 2 * margin - fixed - gaps;
        // Each filling control gets an equal share of what is left, at least 40. Example: rest 300
        // and two fills give 150 each; rest 50 gives 40 each, even if that runs past the area.
        int fillH = fillCount ? std::max(40, rest / fillCount) : 0;
        int y = top + margin;
        for (ControlView* v : autos) {
          int h = fills(v->ref) ? fillH : heightOf(v);
          if (std::holds_alternative<Button*>(v->ref)) {
            // Buttons are at least 75 wide, but never wider than the area.
            int bw = std::max(75, v->widget->sizeHint().width());
            v->widget->setGeometry(margin, y, std::min(bw, width), h);
          } else if (v->label && !v->label->isHidden()) {
            v->label->setGeometry(margin, y, labelColumn, h);
            // The edit is between 40 and 200 wide, starting 6 pixels after the label column.
            int ew = std::min(200, std::max(40, width - labelColumn - 6));
            v->widget->setGeometry(margin + labelColumn + 6, y, ew, h);
          } else {
            v->widget->setGeometry(margin, y, width, h);
          }
          y += h + kSpacing;
        }
      };
  Window& w = *b.window;
  // The window's list is placed first, so each group box has its size before its own controls are
  // placed inside it, 16 pixels down.
  place(w.controls, b.client->size(), 0);
  for (ControlView& v : b.views)
    if (auto g = std::get_if<GroupBox*>(&v.ref))
      if ((*g)->visible) place((*g)->controls, v.widget->size(), 16);
}

void QtShell::windowResized(WindowBinding& b) {
  // resizePending lets only one handler wait at a time; the zero timer runs it once the current
  // events are done.
  if (!b.top->isVisible() || b.resizePending) return;
  if (b.client->size() == b.notified) return;
  b.resizePending = true;
  WindowBinding* bp = &b;
  // The timer is tied to b.top, so Qt drops it if that widget is destroyed first.
  QTimer::singleShot(0, b.top, [this, bp] { handleResize(*bp); });
}

void QtShell::handleResize(WindowBinding& b) {
  // depth_ counts running handlers; the resize waits in 20 ms steps until none is left.
  if (depth_ > 0) {
    // Inside a handler (a progress update lets timers run): try again soon.
    WindowBinding* bp = &b;
    QTimer::singleShot(20, b.top, [this, bp] { handleResize(*bp); });
    return;
  }
  b.resizePending = false;
  // Checked again, since the size may have come back to the last one notified while the timer
  // waited.
  if (!b.top->isVisible() || b.client->size() == b.notified) return;
  b.notified = b.client->size();
  Window* w = b.window;
  event(
      [w] {
        // onResize runs first, then every picture's onPaint, inside one event.
        if (w->onResize) w->onResize();
        for (ControlRef& c : allControls(*w))
          if (auto p = std::get_if<Picture*>(&c))
            if ((*p)->onPaint) (*p)->onPaint();
      },
      b.top);
}

void QtShell::windowClosed(WindowBinding& b) {
  b.window->visible = false;
  // In script mode, closing the main window only marks it hidden and does not quit.
  if (b.isMain && !scriptMode_) quit();
}
}  // namespace suite::qt
