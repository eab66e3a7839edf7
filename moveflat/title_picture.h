// The picture MOVEFLAT opens on: a CMP gather with hyperbolic reflections,
// the same gather flattened by NMO correction, and its stacked trace.
#pragma once

#include "platform/canvas.h"

namespace moveflat {

// Fills the whole canvas.
void drawTitlePicture(suite::Canvas& c);

}  // namespace moveflat
