// The main window's picture and the printed page: the amplitude and phase
// spectra side by side, the cosine components below them and the summed
// signal at the bottom, all placed by formulas of one page size (the
// 1024 x 768 virtual screen page, or the printer's page). Erasing a part
// means drawing it again in white.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "wavebench/spectra.h"
#include "wavebench/synthesis.h"

namespace wavebench {

struct Page {
  int W = 1024, H = 768, P = 192;
  bool printed = false;  // a few constants differ on paper
};
Page screenPage();
// W and H the printer page in printer pixels, P = H div 4.
Page printedPage(int width, int height);

// A length given in screen pixels (a tick, a mark, a component's half
// height), scaled on paper to the page's height so that it keeps its size
// relative to the rest of the drawing; unchanged on the screen page.
int pagePixels(const Page& page, int screenPixels);

// Font cell height in screen pixels for a size in points (printer canvases
// scale fonts themselves).
int fontPixels(const Page& page, int points);

struct SpectraGeometry {
  int n = 0;
  int xL = 0;   // left margin
  int sxS = 0;  // pixels per line
  int wS = 0;   // panel width
  int yB = 0;   // baseline of both panels
  int hP = 0;   // half height
  int xP = 0;   // left edge of the phase panel
  int yZ = 0;   // phase zero line
  int ampX(int i) const { return xL + sxS * (i + 1); }
  int phaseX(int i) const { return xP + sxS * (i + 1); }
};
SpectraGeometry spectraGeometry(const Page& page, int n);

struct SignalGeometry {
  int N = 0;
  double sxT = 0;  // pixels per sample
  int x0 = 0;      // left end
  int xC = 0;      // time-zero line
  int yS = 0;      // baseline
  int hS = 0;      // 100 %
  int halfWidth = 0;  // round(N x sxT)
  int x(int k) const;
};
SignalGeometry signalGeometry(const Page& page, int halfCount);

// Both spectrum panels: axes, labels and one line per spectral line.
void drawSpectra(suite::Canvas& c, const Page& page, const SpectralSet& s, suite::Color axes,
                 suite::Color lines, int lineWidth);
void drawAmplitudePanel(suite::Canvas& c, const Page& page, const SpectralSet& s,
                        suite::Color axes, suite::Color lines, int lineWidth);
void drawPhasePanel(suite::Canvas& c, const Page& page, const SpectralSet& s, suite::Color axes,
                    suite::Color lines, int lineWidth);

// The signal's axes, ticks, marks and labels (without "SIGNAL").
void drawSignalAxes(suite::Canvas& c, const Page& page, const Signal& sig, suite::Color axes);
// The curve through samples a ... b.
void drawSignalCurve(suite::Canvas& c, const Page& page, const Signal& sig, int a, int b,
                     suite::Color curve, int width);
void drawSignalLabel(suite::Canvas& c, const Page& page, suite::Color color);

// Components drawn: 0, stride, 2 x stride, ... below n.
int componentStride(int n);
int componentRowY(const Page& page, int n, int row);
void drawComponents(suite::Canvas& c, const Page& page, const Signal& sig, suite::Color axes,
                    suite::Color curves);

// The opened file's path at the top of the page, in size 12.
void drawSourcePath(suite::Canvas& c, const Page& page, const std::string& path,
                    suite::Color color);

}  // namespace wavebench
