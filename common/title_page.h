// The look the programs' start-up pictures share: paper, a frame, the
// program's name and one line saying what it is for; and the two small
// drawing helpers the pictures are made of.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/forms.h"
#include "platform/shell.h"

namespace suite::title {

constexpr Color Paper = 0xFBFAF5;
constexpr Color Ink = 0x1B2A4A;
constexpr Color Muted = 0x5A6478;

// Text on a clear ground in Arial.
void text(Canvas& c, int x, int y, const std::string& s, int size, Color color, bool bold);
void line(Canvas& c, int x1, int y1, int x2, int y2, Color color, int width = 1);

// Fills the whole canvas with paper, frames it and writes the heading.
void drawHeading(Canvas& c, const std::string& name, const std::string& subtitle);

// A zero-phase Ricker pulse of peak 1 at t = 0 (t and width in samples).
double ricker(double t, double width);

// "Continue" on a title picture: the picture and its button go, the window
// is maximised on a white working picture (cleared) and every menu is
// enabled.
void leaveTitle(Shell& shell, Window& window, Picture& title, Button& continueButton,
                Picture& screen);

}  // namespace suite::title
