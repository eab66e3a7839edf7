// Draws one trace vertically as a wiggle, time increasing downwards, with
// every positive lobe filled: the variable-area display. One routine; the
// programs' variants differ only in TracePlotOptions.
#pragma once

#include <optional>
#include <span>

#include "platform/canvas.h"

namespace suite {

struct TracePlotOptions {
  // Samples drawn: firstSample + startOffset .. lastSample - endOffset.
  int startOffset = 0;
  int endOffset = 1;
  // Row of sample k: top + Round((k - base + rowShift) * pixelsPerSample),
  // base = firstSample when rowFromFirst, else 0.
  bool rowFromFirst = true;
  int rowShift = 1;
  // Column of value v, with a = amplitudeScale * amplitudeFactor:
  enum class Column {
    OffsetTrunc,  // zeroX + Trunc(v * a)
    SumTrunc,     // Trunc(v * a + zeroX)
    SumRound,     // Round(v * a + zeroX)
  };
  Column column = Column::OffsetTrunc;
  double amplitudeFactor = 1.0;
  // The wiggle (and lobe outline) pen; the fill is always `colour`.
  int penWidth = 1;
  std::optional<Color> wiggleColor;  // none: the wiggle is drawn in `colour`
  // LOGTIE's single-trace marker: a 4-pixel line in the wiggle colour from
  // column 700 to 800 at row `top`, drawn after the trace.
  bool marker = false;
};

// The programs' variants. The printer variants take amplitudeScale as the
// print layout gives it (pixels per amplitude unit on paper); MOVEFLAT's
// screen multiplies its argument by 0.005.
TracePlotOptions plotwinScreen();
TracePlotOptions rayfanScreen();
TracePlotOptions logtieScreen(Color wiggleColor, bool marker);
TracePlotOptions logtiePrinter(Color wiggleColor);
TracePlotOptions moveflatScreen();
TracePlotOptions moveflatPrinter();

// Draws samples[firstSample..lastSample] (as the options narrow it; indices
// outside `samples` are never read) starting from (zeroX, top). Sets pen
// colour and width and brush colour. A lobe still open at the end is not
// filled; lobes of any length are filled.
void TracePlotter(Canvas& canvas, std::span<const float> samples, int firstSample,
                  int lastSample, Color colour, int top, int zeroX, double pixelsPerSample,
                  double amplitudeScale, const TracePlotOptions& options = plotwinScreen());

}  // namespace suite
