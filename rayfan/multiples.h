// Primaries and multiples at normal incidence with every transmission and
// reflection loss: the free-surface response of the layered series, the
// ray paths made of whole two-way layer transits, their selection and the
// listing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rayfan/earth_model.h"
#include "rayfan/path_table.h"

namespace rayfan {

constexpr int MaxRecursionSamples = 3000;  // the series arrays hold 0..3000
constexpr int MaxMultipleLayers = 7;
constexpr int MaxPaths = 50000;
constexpr int MaxBounces = 5;
constexpr float SelectionLimit = 0.004f;

// An RC series file as RAYFAN reads it back: line 2 carries the reflector
// count and per interface its velocity and time; all N + 1 samples are read.
struct RcSeriesFile {
  int reflectorCount = 0;
  std::vector<float> velocity;  // 1..m, as written: two significant digits
  std::vector<int> twtMs;       // 0..m, twtMs[0] = 0
  int sampleCount = 0;          // N
  std::vector<float> samples;   // 0..N
};

// Reads a file written by writeRcFile or writeMultipleRcFile (a missing file
// or bad number throws RunTimeError).
RcSeriesFile readRcSeriesFile(const std::string& path);

// The upgoing wave at the free surface for the layered series r[0..N]
// (r[0] = 1, the surface), one value per ms; A[0] is set to 0.
std::vector<float> freeSurfaceResponse(const std::vector<float>& r);

// Writes the "M.sig" file: header as the RC file, then A[k] in 7 characters
// with 4 decimals followed by k in 5.
void writeMultipleRcFile(const std::string& path, const RcSeriesFile& rc,
                         const std::vector<float>& response);

// Reads the RC file, runs the recursion and writes the multiples file.
void computeMultipleRcSeries(const std::string& rcPath, const std::string& multiplePath);

struct MultipleEvent {
  int timeMs = 0;
  float amplitude = 0;
  float vrms = 0;
  std::string label;  // "5t1 3t2"
};

// The number of paths the enumeration builds for interface times twtMs[0..m]
// over a record of N ms (counting stops one beyond MaxPaths).
long long pathCount(const std::vector<int>& twtMs, int N, int bounces);

// Why multiples cannot be modelled for this model and bounce setting (more
// than 7 reflectors, or more paths than the table holds); nullopt when they
// can.
std::optional<std::string> multiplesRefusal(const EarthModel& model, int bounces);

struct MultipleBuild {
  long long total = 0;                 // n1 + n1 n2 + ... + n1 ... n7
  int bounceCounts[MaxMultipleLayers + 1] = {};
  bool tooMany = false;                // more paths than the table holds: nothing built
  std::vector<MultipleEvent> paths;    // every built path, in enumeration order
  std::vector<MultipleEvent> selected; // |amplitude| > 0.004, in the same order
};

// Enumerates the paths of up to `bounces` transits per layer over the
// response series of `file` and selects the strong ones.
MultipleBuild buildMultipleEvents(const RcSeriesFile& file, int bounces);

// PathTable rows 1..E (row 0 at time 0) with hyperbolic times at traces 0..K.
std::vector<PathRow> multipleRows(const std::vector<MultipleEvent>& events,
                                  const GatherGeometry& g);

// The "PRIMARIES AND MULTIPLES" memo lines, ending with an empty line and "END".
std::vector<std::string> multipleListing(const std::vector<MultipleEvent>& events,
                                         const std::vector<int>& twtMs,
                                         const std::string& modelPath,
                                         const std::string& gatherTitle);

// One listing row (exposed for tests).
std::string listingRow(const MultipleEvent& e, const std::vector<int>& twtMs);

}  // namespace rayfan
