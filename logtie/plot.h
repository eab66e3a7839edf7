// The three-panel plot against two-way time: acoustic impedance as a
// staircase, the reflection coefficients as bars and the synthetic
// seismogram as variable-area traces, with the red 100-ms time grid and the
// titles. One drawing serves the screen (a virtual canvas 1024 wide) and the
// printed page (the same layout scaled to the page, at an exact time scale).
// Erasing means drawing the same elements again in white.
#pragma once

#include <span>
#include <string>

#include "logtie/well_log.h"
#include "platform/canvas.h"
#include "platform/shell.h"

namespace logtie {

// The window "Synthetic Seismogram" as confirmed, with what the drawing
// derives from it.
struct PlotSettings {
  int timeScale = 10;  // cm/s
  double amplitude = 3;
  double traceInterval = 20;
  int traceCount = 3;
  bool red = false;  // seismogram colour: black or red

  int timeStep = 10;        // screen pixels per sample
  double ampFactor = 0;     // screen pixels per seismogram unit
  double traceSpacing = 0;  // screen pixels between traces
};

// Pixels per sample on the screen for a time scale: scale div 5 for a 2-ms
// one-way log (4-ms samples), div 10 for a 1-ms log, the scale itself when
// no log is loaded (owtInterval 0).
int timeStepFor(int timeScale, int owtInterval);
// The smallest time scale that gives a step of at least one pixel.
int smallestTimeScale(int owtInterval);
// Fills timeStep, ampFactor and traceSpacing from the settings.
void deriveDrawingValues(PlotSettings& s, int owtInterval);

// A click at row y (any button) on the plot: the clicked sample comes up to
// the top line; a click above it scrolls back. Never below offset 0.
int scrolledOffset(int scrollOffset, int y, int timeStep);

struct PlotInput {
  const WellLog& log;
  std::span<const float> seismogram;
  int nss = 0;
  const PlotSettings& settings;
  int scrollOffset = 0;  // samples
  int displayTop = 0;    // TWT in ms of the sample on the top line
};

constexpr int kTopLine = 100;

void drawPlot(suite::Canvas& c, const PlotInput& in, bool erase = false);

// Printer pixels per sample for the exact time scale: the screen's nominal
// grid is 50 pixels a centimetre, so a sample of timeStep pixels measures
// timeStep / 50 cm on paper. Without a resolution the page is taken as a
// portrait page whose 3813 pixels measure 26.95 cm.
double printStep(int timeStep, int pageHeight, int dotsPerInch);

// One page: the screen's layout scaled to the page's width and height,
// wider lines, the traces black from the screen's x 700, no marker.
void printPlot(suite::PrintJob& job, const PlotInput& in);

}  // namespace logtie
