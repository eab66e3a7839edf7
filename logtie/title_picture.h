// The picture LOGTIE opens on: its name and a small impedance, reflectivity
// and seismogram sketch computed from a made-up layered log.
#pragma once

#include "platform/canvas.h"

namespace logtie {

// Fills the whole canvas.
void drawTitlePicture(suite::Canvas& c);

}  // namespace logtie
