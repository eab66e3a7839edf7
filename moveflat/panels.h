// MOVEFLAT's picture: the raw gather, the NMO-corrected gather with the red
// picking grid, and the stacked trace, on the screen (laid out for 1024 x
// 768) or scaled onto a printed page.
#pragma once

#include <string>
#include <vector>

#include "common/trace_plotter.h"
#include "platform/canvas.h"

namespace moveflat {

constexpr int PanelTop = 50;       // y0: time 0 of every panel
constexpr int RawX0 = 100;
constexpr int CorrectedX0 = 475;
constexpr int StackX = 925;        // the stacked trace's zero line
constexpr int GridLeft = 850;      // the picking grid around the stacked trace
constexpr int GridRight = 1000;

// Screen distances to device pixels: the identity on the screen; on paper
// W x u / 1024 across and H x v / 768 down, rounded, with the divisors of the
// print layout where it names one.
class PanelLayout {
 public:
  static PanelLayout screen();
  static PanelLayout page(int width, int height);

  bool printed() const { return printed_; }
  int across(int u) const;  // a horizontal screen distance
  int down(int v) const;    // a vertical screen distance
  double rowsPerSample() const;
  double amplitudeScale() const;  // pixels per amplitude unit of the gathers
  suite::TracePlotOptions plotOptions() const;

 private:
  bool printed_ = false;
  int w_ = 1024, h_ = 768;
};

struct PanelColours {
  suite::Color trace;       // black, or white to erase
  suite::Color annotation;  // red, or white to erase
};
inline PanelColours drawColours() { return {suite::colors::Black, suite::colors::Red}; }
inline PanelColours eraseColours() { return {suite::colors::White, suite::colors::White}; }

// One gather panel: number 1 (raw, samples 0..600, with the path under it)
// or 2 (corrected, samples 0..601, with the picking grid). `traces` holds
// traces 0..K; `interval` is the trace interval d in metres.
struct PanelData {
  int number = 1;
  const std::vector<std::vector<float>>* traces = nullptr;
  int interval = 0;
  std::string path;  // panel 1 only
};
void drawPanel(suite::Canvas& c, const PanelLayout& l, const PanelData& p, PanelColours colours);

// The stacked trace, samples 0..601, scaled by the amplitude factor.
void drawStack(suite::Canvas& c, const PanelLayout& l, const std::vector<float>& stack,
               double amplitudeFactor, suite::Color colour);

// "PICKING TIMES" above the grid while picking is on (white erases it).
void drawPickingBanner(suite::Canvas& c, suite::Color colour);

}  // namespace moveflat
