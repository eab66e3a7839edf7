// The picture GEOCAST opens on: a blue-to-cyan panel with the program's
// name, what it does, and a small cross-section with a pinch-out.
#pragma once

#include "platform/canvas.h"

namespace geocast {

constexpr int kStartPictureWidth = 502;
constexpr int kStartPictureHeight = 399;

void drawStartPicture(suite::Canvas& c);

}  // namespace geocast
