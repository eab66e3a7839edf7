// The layered earth model: its file, every quantity derived from the model
// alone, the reflection-coefficient (RC) file that the multiples start from,
// and the model report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/load_report.h"

namespace suite {
class TextReader;
}

namespace rayfan {

constexpr int MaxLayers = 100;
constexpr int MaxRecordMs = 2400;  // every gather spans 0..2400 ms at most
// The RC files hold an interface's two-way time in 6 characters with a blank
// before it; a model whose times pass this is refused.
constexpr int MaxTimeMs = 99999;

// Arrays are 1-based like the layers they describe (index 0 unused, except
// twt and twtMs whose entry 0 is the surface). Reals are 32-bit.
struct EarthModel {
  std::string comment;  // first 80 characters of line 1; the default gather title
  int layerCount = 0;
  int reflectorCount = 0;  // interface i is the base of layer i
  std::vector<float> topDepth, velocity, density;  // 1..n
  std::vector<float> thickness;                     // 1..m
  std::vector<float> impedance;                     // 1..n
  std::vector<float> rc;                            // 1..m
  std::vector<float> twt;                           // 0..m, seconds
  std::vector<float> vrms;                          // 1..m
  std::vector<int> twtMs;                           // 0..m, whole ms
  std::vector<float> roundedVelocity;               // 1..m
  float averageRc = 0;
  int recordLength = 0;            // ms
  std::vector<float> primaryRc;    // 0..recordLength, one sample per ms
};

// A model file either gives a model or is refused with the message to show.
using ModelLoad = suite::Loaded<EarthModel>;

// Reads and derives (numbers that cannot be read throw RunTimeError).
ModelLoad readEarthModel(suite::TextReader& in);
ModelLoad readEarthModelFile(const std::string& path);

// A time in seconds as milliseconds, a 32-bit product like the time
// itself, so that 0.3005 s gives exactly 300.5 ms (which rounds to 300).
float milliseconds(float seconds);

// Derived arrays from comment, layer count and the layer arrays.
void deriveModel(EarthModel& m);

// The RC file's line 2: "1 ", m in 2 characters, then per interface the
// velocity in the one-decimal scientific form and its time in 6 characters.
// Both RC files share it; the velocities keep two significant digits.
std::string velocityTimeLine(const std::vector<float>& velocity, const std::vector<int>& twtMs);

// Writes the PrimaryRcSeries as the signal file the multiples read back.
void writeRcFile(const std::string& path, const EarthModel& m);

// The "PRIMARY REFLECTIONS" memo lines.
std::vector<std::string> modelReport(const EarthModel& m, const std::string& modelPath,
                                     const std::string& gatherTitle);

// The blanks that align a layer line's depth column; nullopt when the depth
// is too large to be listed.
std::optional<int> depthPrefix(float depth);

}  // namespace rayfan
