// The colour and grey section: every displayed sample gets a colour index
// 0..255 from a range symmetric about zero, the indices are interpolated by
// inverse distance onto every pixel between the traces, smoothed, and
// painted through one of four colour scales in a single block pixel write.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "plotwin/display_settings.h"
#include "plotwin/section_drawing.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

// The largest colour picture: pixel columns up to 4000, rows up to 2000.
constexpr int PixelColumns = 4000;
constexpr int PixelRows = 2000;

// Index of amplitude 0, used for every sample when the range is empty.
constexpr int ZeroIndex = 128;

// One colour index per stored sample, [slot 0..500][sample 0..2500] like
// the TraceStore.
class ColourIndexGrid {
 public:
  static constexpr int Slots = TraceStore::Slots;
  static constexpr int Samples = TraceStore::Samples;
  ColourIndexGrid() : data_(static_cast<std::size_t>(Slots) * Samples, 0) {}
  std::uint8_t* slot(int p) { return data_.data() + static_cast<std::size_t>(p) * Samples; }
  const std::uint8_t* slot(int p) const {
    return data_.data() + static_cast<std::size_t>(p) * Samples;
  }
  std::uint8_t& at(int p, int k) { return slot(p)[k]; }
  int at(int p, int k) const { return slot(p)[k]; }

 private:
  std::vector<std::uint8_t> data_;
};

// One colour index per picture pixel, [column 0..4000][row 0..2000] in
// picture coordinates. A column's rows lie side by side, since both the
// interpolation and the smoothing run down the columns.
class PixelGrid {
 public:
  static constexpr int Columns = PixelColumns + 1;
  static constexpr int Rows = PixelRows + 1;
  PixelGrid() : data_(static_cast<std::size_t>(Columns) * Rows, 0) {}
  std::uint8_t* column(int x) { return data_.data() + static_cast<std::size_t>(x) * Rows; }
  const std::uint8_t* column(int x) const {
    return data_.data() + static_cast<std::size_t>(x) * Rows;
  }
  std::uint8_t& at(int x, int y) { return column(x)[y]; }
  int at(int x, int y) const { return column(x)[y]; }

 private:
  std::vector<std::uint8_t> data_;
};

// The amplitude range of slots 1..n, samples 1..ns, made symmetric about 0
// with the smaller of the two magnitudes (max starts at 0, min at 1e6).
// When every sample is positive the range comes out inverted (max < min).
struct ColourRange {
  double min = 0;
  double max = 0;
};
ColourRange colourRange(const TraceStore& store, int n, int ns);

// Round((x - min) / (max - min) x 255), clamped to 0..255; ZeroIndex when
// the range is empty or the sample is not a number.
int colourIndex(double x, const ColourRange& r);

// Indices of slots 1..n, samples 1..ns.
void fillColourIndexGrid(const TraceStore& store, int n, int ns, ColourIndexGrid& grid);

// Whether the painted area (columns up to the x of the last trace minus 1,
// rows up to bottomEdge - 1) fits the PixelGrid.
bool fitsPixelGrid(const SectionGeometry& g);
// Said instead of painting a picture that does not fit.
std::string tooLargeMessage(const SectionGeometry& g);

// Inverse-distance interpolation of the four corner indices of every trace
// cell and sample cell onto the pixels from the x of trace 1 to the x of
// trace n minus 1 and from topMargin to bottomEdge - 1. A pixel on a sample
// position takes that sample's index; the cell below the last sample takes
// the last sample's indices. afterTraceCell() is called after each of the
// n - 1 trace cells.
void interpolatePixels(const SectionGeometry& g, const ColourIndexGrid& indices, PixelGrid& pixels,
                       const std::function<void()>& afterTraceCell = {});

// Each inner pixel becomes the rounded mean of itself and its four diagonal
// neighbours, in place, column by column, top to bottom.
void smoothPixels(const SectionGeometry& g, PixelGrid& pixels);

using ColourScale = std::array<suite::Color, 256>;
// The colours of the indices 0..255 for a colour or grey style; a velocity
// spectrum marks its lowest levels black and green in the three colour
// scales.
ColourScale colourScale(DisplayStyle style, bool velocitySpectrum);

// Owns the grids for the whole run, so a drawing allocates nothing.
class ColourSectionPainter {
 public:
  // Fills both grids from slots 1..n of the store and paints the picture
  // in one block write. advance(step) reports progress: 20 after each trace
  // cell, 1 after every 40 painted columns. Does nothing for fewer than two
  // traces; the caller checks fitsPixelGrid first.
  void paint(suite::Canvas& canvas, const SectionGeometry& g, const TraceStore& store,
             DisplayStyle style, bool velocitySpectrum,
             const std::function<void(int step)>& advance = {});

  ColourIndexGrid indices;
  PixelGrid pixels;

 private:
  std::vector<suite::Color> block_;
};

}  // namespace plotwin
