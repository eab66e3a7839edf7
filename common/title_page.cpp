#include "common/title_page.h"

#include <cmath>

namespace suite::title {

void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold) {
  c.font = Font{"Arial", size, color, bold};
  c.brush.clear = true;
  c.textOut(x, y, s);
  c.brush.clear = false;
}

void line(Canvas& c, int x1, int y1, int x2, int y2, Color color, int width) {
  c.pen = Pen{color, width};
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}

void drawHeading(Canvas& c, const std::string& name, const std::string& subtitle) {
  const int w = c.width(), h = c.height();
  c.pen = Pen{Paper, 1};
  c.brush = Brush{Paper, false};
  c.fillRect(0, 0, w, h);
  c.pen = Pen{Ink, 2};
  c.brush.clear = true;
  c.rectangle(4, 4, w - 4, h - 4);
  c.brush.clear = false;
  text(c, 24, 16, name, 44, Ink, true);
  text(c, 27, 66, subtitle, 15, Muted, false);
}

double ricker(double t, double width) {
  const double a = (t / width) * (t / width);
  return (1 - 2 * a) * std::exp(-a);
}

void leaveTitle(Shell& shell, Window& window, Picture& title, Button& continueButton,
                Picture& screen) {
  title.visible = false;
  continueButton.visible = false;
  screen.visible = true;
  window.maximized = true;
  window.background = colors::White;
  for (MenuItem& m : window.menu) m.enabled = true;
  Canvas& c = shell.canvas(screen);
  c.brush = Brush{colors::White, false};
  c.fillRect(0, 0, screen.width, screen.height);
}

}  // namespace suite::title
