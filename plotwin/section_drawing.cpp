/*
 * Works out the pixel layout of one section drawing from the opened file and the display settings,
 * then paints it on a canvas. sectionGeometry's result is the common input of drawTraces and
 * drawAnnotation, so it has to be computed for the same file and settings before either of them is
 * called. drawAnnotation builds the title box from titleLines and draws the frame, timing lines
 * and axes around the traces. Nothing is kept between calls: each call works only from its
 * arguments.
 */
#include "plotwin/section_drawing.h"

#include <span>

#include "common/draw.h"
#include "common/numbers.h"
#include "common/trace_plotter.h"

namespace plotwin {

using suite::Canvas;
using suite::Round;
namespace colors = suite::colors;

namespace {
// Only with default settings do model gathers and velocity spectra get half the vertical and four
// times the horizontal spacing.
bool widened(const OpenedSegy& segy, const DisplaySettings& s) {
  return s.defaultSettings &&
         (segy.kind == SectionKind::ModelGather || segy.kind == SectionKind::VelocitySpectrum);
}

void setFont(Canvas& c, int size) { suite::draw::setFont(c, AnnotationFont, size); }
using suite::draw::line;
}  // namespace

SectionGeometry sectionGeometry(const OpenedSegy& segy, const DisplaySettings& s) {
  SectionGeometry g;
  g.traces = s.tracesToShow;
  g.samples = segy.sampleCount;
  // Example: a 4 ms interval at vertical scale 1 gives 4 pixels per sample, and horizontal scale
  // 1.5 gives 6 pixels between traces; widened, these become 2 and 24.
  long long pps = Round(segy.sampleInterval * s.verticalScale);
  if (pps < 1) pps = 1;
  long long spacing = Round(4 * s.horizontalScale);
  if (widened(segy, s)) {
    pps /= 2;
    spacing *= 4;
  }
  // A 1-ms gather halves to nothing; one pixel keeps the picture.
  g.pixelsPerSample = pps < 1 ? 1 : static_cast<int>(pps);
  g.traceSpacing = spacing < 1 ? 1 : static_cast<int>(spacing);
  // traceX(n) is leftMargin + 10 + n * spacing, so the right edge sits 10 pixels past the last
  // trace.
  g.rightEdge = g.leftMargin + 20 + g.traces * g.traceSpacing;
  g.bottomEdge = g.topMargin + g.samples * g.pixelsPerSample;
  const int dt = segy.sampleInterval;
  // The step is in samples, chosen so that lines fall every 100 ms where the interval divides 100.
  // For example, 5 ms gives 20 samples; 3 ms falls back to 10 samples, so timingMs becomes 30.
  if (dt == 4)
    g.timingStep = 25;
  else if (dt == 2)
    g.timingStep = 50;
  else if (dt == 1)
    g.timingStep = 100;
  else if (dt > 0 && 100 % dt == 0)
    g.timingStep = 100 / dt;
  else
    g.timingStep = 10;  // no whole number of samples makes 100 ms
  g.timingMs = g.timingStep * dt;
  g.labelEvery = segy.traceCount <= 100 ? 10 : 50;
  return g;
}

double amplitudeScale(const ReferenceLevels& ref, const DisplaySettings& s) {
  // An all-zero reference would divide by zero. Otherwise the reference maximum maps to 25 times
  // the factor: maxAbs 500 and factor 2 give 0.1.
  if (ref.maxAbs == 0) return 0;
  return 25 / ref.maxAbs * s.amplitudeFactor;
}

void clearPicture(Canvas& c) {
  c.brush.color = colors::White;
  c.brush.clear = false;
  c.fillRect(0, 0, c.width(), c.height());
}

void drawTraces(Canvas& c, const SectionGeometry& g, const TraceStore& store, double scale,
                const std::function<void()>& fifthTrace) {
  for (int i = 1; i <= g.traces; ++i) {
    // Each slot holds TraceStore::Samples values, but only samples 1 to g.samples are plotted.
    std::span<const float> samples(store.slot(i), TraceStore::Samples);
    suite::TracePlotter(c, samples, 1, g.samples, colors::Black, g.topMargin, g.traceX(i),
                        g.pixelsPerSample, scale);
    // The callback runs after traces 5, 10, 15 and so on, and not at all when it is empty.
    if (i % 5 == 0 && fifthTrace) fifthTrace();
  }
}

std::vector<std::string> titleLines(const OpenedSegy& segy, const DisplaySettings& s,
                                    bool dataPolarityNormal) {
  const std::string agc = "AGC " + std::to_string(s.agcPercent) + "%";
  const std::string polarity = dataPolarityNormal ? "Polarity: normal" : "Polarity: reversed";
  std::vector<std::string> lines;
  // Only the three colour styles add a line; any other style adds none.
  auto colourLine = [&] {
    if (s.style == DisplayStyle::RedBlue) lines.push_back("Colour: linear");
    if (s.style == DisplayStyle::RedBlack || s.style == DisplayStyle::RedGreen)
      lines.push_back("Colour: non-linear");
  };
  const std::string& l1 = segy.textLines[0];
  switch (segy.kind) {
    case SectionKind::ModelledSection:
      lines = {"MODELLED SECTION", segy.stem, agc, polarity,
               "Wavelet: " + segy.modelOrWaveletName, "Noise Ampl.: " + segy.noiseAmplitude,
               "Noise Coherence: " + segy.noiseCoherence + "%"};
      colourLine();
      break;
    case SectionKind::ModelGather:
      lines = {"MODEL CMP GATHER", segy.stem, "Wavelet: " + segy.modelOrWaveletName,
               "Noise Ampl.: " + segy.noiseAmplitude + "%"};
      break;
    case SectionKind::SpectraSection: {
      lines = {"BANDSPLIT SECTION", segy.stem};
      std::string t = chars(l1, 16, 2);
      if (t == "AM") lines.push_back("Traces are amplitude spectra");
      if (t == "PO") lines.push_back("Traces are power spectra");
      if (t == "PH") lines.push_back("Traces are phase spectra");
      break;
    }
    case SectionKind::SingleFrequencySection: {
      lines = {"BANDSPLIT SECTION", segy.stem, "Fixed Frequency = " + chars(l1, 29, 4)};
      std::string t = chars(l1, 14, 2);
      if (t == "AM") lines.push_back("Traces are amplitude");
      if (t == "PO") lines.push_back("Traces are power");
      if (t == "PH") lines.push_back("Traces are phase");
      break;
    }
    case SectionKind::VelocitySpectrum:
      lines = {"VELOCITY SPECTRUM", segy.stem, chars(segy.textLines[1], 5, 25),
               segy.startVelocity + " to " + segy.stopVelocity + " m/s", segy.spectrumLine5,
               segy.spectrumLine4 + "  Colour Contour Level"};
      break;
    case SectionKind::OtherSection:
      lines = {"SEISMIC SECTION", segy.stem, agc, polarity};
      colourLine();
      break;
  }
  return lines;
}

void drawAnnotation(Canvas& c, const SectionGeometry& g, const OpenedSegy& segy,
                    const DisplaySettings& s, bool dataPolarityNormal) {
  const int lm = g.leftMargin, tm = g.topMargin;
  const int right = g.rightEdge, bottom = g.bottomEdge;
  const double pps = g.pixelsPerSample;
  c.pen.color = colors::Black;
  c.pen.width = 1;

  // Frame and timing lines.
  line(c, lm, tm, right + 5, tm);
  line(c, lm + 5, tm, lm + 5, bottom);
  line(c, right + 5, tm, right + 5, bottom);
  auto timingRow = [&](int k) { return tm + static_cast<int>(Round(k * g.timingStep * pps)); };
  // The first timing line is always drawn. The loop stops once the next row would pass the bottom
  // edge.
  for (int k = 1;; ++k) {
    line(c, lm, timingRow(k), right + 5, timingRow(k));
    if (timingRow(k + 1) > bottom) break;
  }
  if (segy.kind == SectionKind::VelocitySpectrum) {
    const int sp = g.traceSpacing;
    for (int m = 0;; ++m) {
      // Vertical guides start at lm + 10 + sp and repeat about every 4 * sp pixels. The first is
      // drawn even when it lies past the right edge.
      int x = lm + 10 + sp + 2 * static_cast<int>(Round(2.0 * m * sp));
      if (m > 0 && x + 10 > right) break;
      line(c, x, tm, x, bottom);
    }
  }

  // Title box.
  c.pen.color = colors::Black;
  c.brush.color = colors::White;
  c.brush.clear = false;
  c.rectangle(3, 50, 173, 210);
  std::vector<std::string> title = titleLines(segy, s, dataPolarityNormal);
  for (std::size_t i = 0; i < title.size(); ++i) {
    // The first two lines, the kind and the file stem, use the larger title font.
    setFont(c, i < 2 ? TitleFontPx : SmallFontPx);
    c.textOut(9, 55 + 20 * static_cast<int>(i), title[i]);
  }

  // Time (or frequency) axis.
  c.brush.color = colors::White;
  const bool spectra = segy.kind == SectionKind::SpectraSection;
  if (spectra) {
    setFont(c, LargeFontPx);
    c.textOut(lm - 55, tm + 200, "f");
    setFont(c, SmallFontPx);
    c.textOut(lm - 63, tm + 218, "(Hz)");
  } else {
    setFont(c, SmallFontPx);
    c.textOut(lm - 55, tm + 200, "TWT");
    c.textOut(lm - 54, tm + 215, "(ms)");
  }
  setFont(c, SmallFontPx);
  auto labelRow = [&](int h) {
    return tm - 5 + static_cast<int>(Round(h * g.timingStep * pps));
  };
  if (!spectra) {
    int x0 = segy.kind == SectionKind::SingleFrequencySection ? lm - 15 : lm - 10;
    c.textOut(x0, tm - 5, std::to_string(segy.delay));
    // Each label reads h * timingMs + delay. With timingMs 100 and delay 200 this gives 300, 400
    // and so on. Labels stop when they would come within 23 pixels of the bottom edge.
    for (int h = 1; labelRow(h) + 23 <= bottom; ++h)
      c.textOut(h >= 10 ? lm - 30 : lm - 20, labelRow(h),
                std::to_string(h * g.timingMs + segy.delay));
  } else {
    c.textOut(lm - 10, tm - 5, "0");
    auto freqRow = [&](int h) {
      // The frequency axis puts a row every tenth of a timing step and labels it in steps of 10
      // Hz.
      return tm - 5 + static_cast<int>(Round(h * g.timingStep * pps / 10));
    };
    for (int h = 1; freqRow(h) + 23 <= bottom; ++h)
      c.textOut(h >= 10 ? lm - 20 : lm - 15, freqRow(h), std::to_string(h * 10));
  }
  // The right-hand axis always shows times, spectra sections included.
  c.textOut(right + 10, tm - 10, std::to_string(segy.delay));
  for (int h = 1; labelRow(h) + 23 <= bottom; ++h)
    c.textOut(right + 10, labelRow(h), std::to_string(h * g.timingMs + segy.delay));

  const int sp = g.traceSpacing;
  if (segy.kind != SectionKind::VelocitySpectrum) {
    // Trace numbers, and distances where the coordinates gave them; a label
    // is written only under a trace that is drawn.
    const int lastTrace = s.startTrace + g.traces - 1;
    const int step = g.labelEvery * sp;
    c.textOut(lm - 65, tm - 25, "Trace No.");
    for (int k = 0;; ++k) {
      int x = lm + 5 + sp + k * step;
      int trace = s.startTrace + k * g.labelEvery;
      if (k > 0 && (x > right || trace > lastTrace)) break;
      c.textOut(x, tm - 25, std::to_string(trace));
    }
    if (segy.distancesKnown) {
      c.textOut(lm - 65, tm - 40, "Distance (m)");
      for (int k = 0;; ++k) {
        int x = lm + 5 + sp + k * step;
        int trace = s.startTrace + k * g.labelEvery;
        if (k > 0 && (x > right || trace > lastTrace)) break;
        // Distances count from the first displayed trace as 0, whatever startTrace is, in steps of
        // labelEvery × traceInterval.
        c.textOut(x, tm - 40, std::to_string(Round(g.labelEvery * segy.traceInterval * k)));
      }
    }
  } else {
    c.textOut(lm + 70, tm - 25, "Velocity (m/s)");
    int firstVelocity = 0;
    try {
      // The start velocity is header text; if it cannot be read as a number, the labels count from
      // 0.
      firstVelocity = std::stoi(segy.startVelocity);
    } catch (...) {
      firstVelocity = 0;
    }
    // The values sit below the axis title so that the two never overlap.
    c.textOut(lm + sp, tm - 12, segy.startVelocity);
    for (int k = 1;; ++k) {
      int x = lm + sp + (k - 1) * 20 * sp;
      if (x > right) break;
      // The labels rise by 500 m/s every 20 trace spacings, and the k = 1 label gives the start
      // velocity itself.
      c.textOut(x, tm - 12, std::to_string(k * 500 + firstVelocity - 500));
    }
  }
}

}  // namespace plotwin
