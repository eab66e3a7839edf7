// GEOCAST's geological model: the lithology table, the control points (CPs)
// with their interface depths and lithology numbers, and the two files that
// hold it: the DigitisingFile (".txt", raw measurements appended while
// digitising) and the GeoModelFile (".mod", the model's permanent form).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/load_report.h"

namespace geocast {

// The fixed capacities of the model; a file beyond them is refused.
constexpr int MaxLithologies = 9;
constexpr int MaxControlPoints = 40;
constexpr int MaxInterfaces = 21;

// Lithologies 1..count; index 0 is never used. Rows beyond the count may
// hold values of an earlier check and are never used.
struct LithologyTable {
  int count = 0;
  std::array<float, MaxLithologies + 1> velocity{};  // m/s
  std::array<float, MaxLithologies + 1> density{};   // g/cc
};

// A model name is the stem of the model's files in the DataFolder, so it
// may be neither blank nor hold a folder separator ('/' or '\').
bool usableModelName(const std::string& name);

// Gardner's law as GEOCAST uses it: 0.31 * velocity^0.25 (m/s in, g/cc out),
// rounded to a 32-bit float. 2000 m/s gives 2.0731.
float gardnerDensity(float velocity);

// Starts the DigitisingFile anew: the model name, the lithology count and one
// line per lithology ("1  2000.00   2.07").
void writeDigitisingHeader(const std::string& path, const std::string& modelName,
                           const LithologyTable& table);

struct ControlPoint {
  int distance = 0;  // m
  int n = 0;         // interfaces
  std::array<float, MaxInterfaces + 1> depth{};    // depth[1..n], m
  std::array<int, MaxInterfaces + 2> lithology{};  // lithology[1..n+1], the unit above interface r
};

struct GeoModel {
  std::string name;  // stem of every file of the model
  LithologyTable lithologies;
  std::vector<ControlPoint> cps;  // CPs 1..count as cps[0..count-1]
  int sectionLength = 0;          // ms
};

// A model file read: the model, or a report refusing it with a message
// naming the limit or the fault. Text where a number is expected, or a file
// that cannot be opened, throws the run time's RunTimeError instead.
using ModelLoad = suite::Loaded<GeoModel>;

// Reads a GeoModelFile. Lithology lines fill entries 1, 2, ... in file order
// whatever their numbers; the numbers of a line may be separated by any
// blanks. A model beyond the capacities, with CPs out of order, with lithology
// numbers outside its table, with velocities or densities that are not
// positive, or whose neighbouring CPs at different distances have different
// interface counts is refused.
ModelLoad readGeoModelFile(const std::string& path);
ModelLoad readGeoModelText(std::string text);

// Writes a GeoModelFile (name, lithologies, CPs, SectionLength).
void writeGeoModelFile(const std::string& path, const GeoModel& model);

// The record length of a model: the deepest interface (each depth rounded to
// whole metres) in two-way time at the mean lithology velocity, cut down to a
// whole 100 ms, plus 200 ms.
int sectionLengthOf(const GeoModel& model);

// The Finish conversion of a DigitisingFile into the GeoModelFile
// folder + name + ".mod". xScale and yScale (m per pixel) of the calibration
// in force set the tolerances within which neighbouring CPs share depths.
struct FinishResult {
  std::string modelPath;  // the file written, when converted
  std::string refusal;    // why not, when the DigitisingFile does not make a model
};
FinishResult convertDigitisingFile(const std::string& digitisingPath, const std::string& folder,
                                   float xScale, float yScale);

// Merges the depths of coincident CPs in place (CPs closer than
// Round(3 * xScale) m; depths closer than Round(4 * yScale) m take their mean).
void mergeCoincidentControlPoints(std::vector<ControlPoint>& cps, float xScale, float yScale);

// The "Geological Model" report: lines 0 to 59 at least, blank where unused.
std::vector<std::string> modelReport(const GeoModel& model);

}  // namespace geocast
