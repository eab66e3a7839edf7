// The start-up picture every program opens on and its "Continue" step, and
// the look the pictures share: paper, a frame, the program's name and one
// line saying what it is for.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "common/draw.h"
#include "platform/canvas.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace suite::title {

constexpr Color Paper = 0xFBFAF5;
constexpr Color Ink = 0x1B2A4A;
constexpr Color Muted = 0x5A6478;

// Text on a clear ground in Arial.
void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold);
using draw::line;

// Fills the whole canvas with paper, frames it and writes the heading.
void drawHeading(Canvas& c, const std::string& name, const std::string& subtitle);

// A zero-phase Ricker pulse of peak 1 at t = 0 (t and width in samples).
double ricker(double t, double width);

// "Continue" on a title picture: the picture and its button go, the window
// is maximised on a white working picture (cleared) and every menu is
// enabled.
void leaveTitle(Shell& shell, Window& window, Picture& title, Button& continueButton,
                Picture& screen);

// A main window that opens on its title picture: the picture, "Continue"
// below it and the working picture that takes their place, hidden until
// then. A program's main form builds on it and adds what else it holds.
struct TitleForm {
  // The window's class name, caption and client size; the working picture
  // is screenWidth x screenHeight.
  TitleForm(std::string className, std::string caption, int width, int height, int screenWidth,
            int screenHeight);
  TitleForm(const TitleForm&) = delete;
  TitleForm& operator=(const TitleForm&) = delete;

  // Places the picture over a client area of w x h and "Continue" centred in
  // a strip below it.
  void layOut(int w, int h);

  Window window;
  Picture Image1;  // the title picture
  Button ContinueButton;
  Picture Screen;  // the working picture, shown after "Continue"
};

// The title screen of a main window: the picture drawn by `draw` whenever it
// is shown, and "Continue" (leaveTitle, then `onContinue` for what the
// program does besides). The controls stay the form's own, under their
// names; the component only sets their captions and handlers.
class TitleScreen {
 public:
  using Draw = std::function<void(Canvas&, int width, int height)>;
  TitleScreen(Shell& shell, Window& window, Picture& picture, Button& continueButton,
              Picture& screen, Draw draw, std::function<void()> onContinue = {});
  // The same on a TitleForm's controls.
  TitleScreen(Shell& shell, TitleForm& form, Draw draw, std::function<void()> onContinue = {})
      : TitleScreen(shell, form.window, form.Image1, form.ContinueButton, form.Screen,
                    std::move(draw), std::move(onContinue)) {}
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  void paint();
  void leave();
  bool showing() const { return picture_.visible; }

 private:
  Shell& shell_;
  Window& window_;
  Picture& picture_;
  Button& button_;
  Picture& screen_;
  Draw draw_;
  std::function<void()> onContinue_;
};

}  // namespace suite::title
