/*
 * Offers drawing helpers for title pictures and wires a main window's title picture and "Continue"
 * button. TitleForm owns the controls and places them. TitleScreen holds references to them and
 * installs paint and click handlers that capture this, so it must outlive any use of those
 * handlers. On a click, leave() first swaps the title for the working picture and only then runs
 * the program's own continuation.
 */
#include "common/title_page.h"

#include <cmath>
#include <utility>

namespace suite::title {

void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold) {
  draw::setFont(c, "Arial", size, color, bold);
  draw::clearText(c, x, y, s);
}

void drawHeading(Canvas& c, const std::string& name, const std::string& subtitle) {
  const int w = c.width(), h = c.height();
  // The brush is made opaque to paper before filling, and the frame is drawn with a clear brush so
  // that it does not cover the heading area; clear is reset afterwards for later drawing.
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
  // With a = (t/width)^2, t = 0 gives 1, t = width gives (1 - 2)·e^-1 ≈ -0.37, and the sign
  // changes where a = 0.5, at t = width/√2.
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
  // The working picture is cleared to white explicitly once it becomes visible.
  c.fillRect(0, 0, screen.width, screen.height);
}

TitleForm::TitleForm(std::string className, std::string caption, int width, int height,
                     int screenWidth, int screenHeight)
    : window(std::move(className), std::move(caption), width, height) {
  Image1.name = "Image1";
  Image1.fill = false;
  ContinueButton.name = "ContinueButton";
  ContinueButton.caption = "Continue";
  Screen.name = "Screen";
  Screen.visible = false;
  Screen.width = screenWidth;
  Screen.height = screenHeight;
  window.controls = {&Image1, &ContinueButton, &Screen};
  layOut(window.width, window.height);
}

void TitleForm::layOut(int w, int h) {
  const int buttonW = 90, buttonH = 25, margin = 8;
  Image1.width = w;
  // Leaves a strip of one button height plus two margins. For 640 x 480 the picture is 439 rows
  // high and the button sits at (275, 447).
  Image1.height = h - buttonH - 2 * margin;
  Image1.bounds = {0, 0, Image1.width, Image1.height};
  ContinueButton.bounds = {(w - buttonW) / 2, Image1.height + margin, buttonW, buttonH};
}

TitleScreen::TitleScreen(Shell& shell, Window& window, Picture& picture, Button& continueButton,
                         Picture& screen, Draw draw, std::function<void()> onContinue)
    : shell_(shell), window_(window), picture_(picture), button_(continueButton), screen_(screen),
      draw_(std::move(draw)), onContinue_(std::move(onContinue)) {
  picture_.fill = false;  // the picture keeps its size; the button sits below it
  button_.caption = "Continue";
  screen_.visible = false;
  picture_.onPaint = [this] { paint(); };
  button_.onClick = [this] { leave(); };
}

void TitleScreen::paint() {
  // Nothing is drawn once leave() has hidden the picture.
  if (picture_.visible) draw_(shell_.canvas(picture_), picture_.width, picture_.height);
}

void TitleScreen::leave() {
  leaveTitle(shell_, window_, picture_, button_, screen_);
  // Runs after leaveTitle, so the working picture is already showing.
  if (onContinue_) onContinue_();
}

}  // namespace suite::title
