// What a mouse press on the page does to the data: the spectra edited line
// by line, and the signal's clip ends picked, both from the page geometry of
// the drawing.
#pragma once

#include "wavebench/drawing.h"

namespace wavebench {

// A press at (X, Y) in the spectra area sets the level of the amplitude
// line and the phase of the phase line under it. True when a line was hit.
bool editSpectraAt(SpectralSet& s, const Page& page, int X, int Y);

// The sample under a press at X, clamped to -N ... N.
int clipSampleAt(const SignalGeometry& g, int X);

}  // namespace wavebench
