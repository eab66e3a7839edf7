// Drawing a section on a canvas: the geometry of one drawing, the
// variable-area traces, and the frame, timing lines, title box and axes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "plotwin/display_settings.h"
#include "plotwin/segy_reader.h"

namespace plotwin {

struct SectionGeometry {
  int leftMargin = 220;
  int topMargin = 50;
  int pixelsPerSample = 1;
  int traceSpacing = 1;
  int rightEdge = 0;
  int bottomEdge = 0;
  int timingStep = 25;   // samples between timing lines
  int timingMs = 100;    // their spacing in time
  int labelEvery = 10;   // traces between trace labels
  int traces = 0;        // n, the traces displayed
  int samples = 0;       // ns
  int traceX(int i) const { return leftMargin + 10 + i * traceSpacing; }
};

SectionGeometry sectionGeometry(const OpenedSegy& segy, const DisplaySettings& settings);

// Pixels per unit of amplitude; flat traces when the reference trace is all
// zeros.
double amplitudeScale(const ReferenceLevels& ref, const DisplaySettings& settings);

// Fonts of the annotation, in pixels: 8, 10 and 12 points on a 96-dpi screen.
constexpr int SmallFontPx = 11;
constexpr int TitleFontPx = 13;
constexpr int LargeFontPx = 16;
inline constexpr const char* AnnotationFont = "Arial";

// Clears the whole picture to white.
void clearPicture(suite::Canvas& canvas);

// Variable-area traces of slots 1..n; fifthTrace() is called after every
// fifth trace.
void drawTraces(suite::Canvas& canvas, const SectionGeometry& g, const TraceStore& store,
                double scale, const std::function<void()>& fifthTrace = {});

// The lines of the title box for this file and drawing.
std::vector<std::string> titleLines(const OpenedSegy& segy, const DisplaySettings& settings,
                                    bool dataPolarityNormal);

// Frame and timing lines, the title box and every axis.
void drawAnnotation(suite::Canvas& canvas, const SectionGeometry& g, const OpenedSegy& segy,
                    const DisplaySettings& settings, bool dataPolarityNormal);

}  // namespace plotwin
