// GEOCAST's section synthesis: the section parameters and their file, the
// model interpolated onto the trace positions (ModelTraces) and its listing,
// and the noisy, convolved traces written as the suite's SEG-Y section.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/random.h"
#include "geocast/geo_model.h"

namespace geocast {

constexpr int MaxTraces = 1000;
constexpr int MaxWaveletSamples = 200;

struct SectionParameters {
  int traceInterval = 20;  // m
  int sampleInterval = 2;  // ms, of the output file
  float peakNoise = 0.02f;  // as a reflection coefficient
  float coherence = 70;     // % carried from trace to trace
};

// The SectionParameterFile: name, the two intervals, the peak noise in 7
// characters with 3 decimals, the coherence in 7 with 3 decimals (the
// SECTION PARAMETERS window) or in 5 with 1 (Last Used).
enum class CoherenceForm { Window, LastUsed };
void writeParameterFile(const std::string& path, const std::string& modelName,
                        const SectionParameters& p, CoherenceForm form);
// Reads line 1 whole (at most 80 characters) into modelName and one number
// from each further line into p, in order; a failure throws RunTimeError and
// leaves what was read before it in place.
void readParameterFile(const std::string& path, std::string& modelName, SectionParameters& p);

// The number of traces between CP c and c + 1 (index c - 1):
// Round((distance[c + 1] - distance[c]) / traceInterval).
std::vector<int> segmentTraceCounts(const GeoModel& model, int traceInterval);
// 1 plus the positive segment counts.
int totalTraces(const std::vector<int>& counts);

// Gives coincident or inverted interfaces of every CP their own thin layer:
// a depth within 4 * yScale below the one above it moves onto it, and then
// 1/1900 s of the unit between them (v / 1900 m) below it.
void separateCoincidentInterfaces(GeoModel& model, float yScale);

struct ModelTrace {
  int n = 0;
  std::array<float, MaxInterfaces + 1> depth{};     // depth[0] = 0 .. depth[n]
  std::array<float, MaxInterfaces + 2> velocity{};  // unit 1 .. n + 1
  std::array<float, MaxInterfaces + 2> density{};
};

// The model interpolated linearly onto the trace positions: trace 1 is CP 1,
// the k-th trace of a segment lies k / count of the way to the next CP.
std::vector<ModelTrace> buildModelTraces(const GeoModel& model, const std::vector<int>& counts);

// The ModelListing (".tmp").
void writeModelListing(const std::string& path, const GeoModel& model,
                       const std::vector<ModelTrace>& traces);

// The wavelet as the synthesis uses it: samples rescaled to a peak of 1000,
// the first at firstMs ms.
struct SectionWavelet {
  std::vector<float> samples;
  int firstMs = 0;
  std::string path;  // as chosen; named in the section file
};

// Samples per trace: (sectionLength + 1) div sampleInterval + 1.
int samplesPerTrace(int sectionLength, int sampleInterval);

// Makes the traces of one section one after another. The internal series run
// at 1 ms from time 0 to the section's last output time (at least 1000 ms);
// noise covers them but for 5 ms at each end. All buffers are made once.
class SectionSynthesizer {
 public:
  SectionSynthesizer(const SectionParameters& p, const SectionWavelet& w, int sectionLength);

  // Seeds the generator and fills the previous trace's noise (the noise start).
  void startNoise(suite::UniformRandom& random);
  // The output samples of the next trace: the integer amplitude at each
  // output time (the section file adds 0.001 as it writes them).
  const std::vector<float>& nextTrace(const ModelTrace& trace, suite::UniformRandom& random);

  int samples() const { return ns_; }
  // The 1-ms reflectivity of the last trace, noise included (index 0 is time 0).
  const std::vector<float>& reflectivity() const { return r_; }

 private:
  SectionParameters p_;
  const SectionWavelet& w_;
  int ns_ = 0;
  int lastMs_ = 0;    // last internal time, ms
  int lastLag_ = 0;   // last reflectivity time that reaches an output time
  std::vector<float> r_, prevNoise_, noise_;
  std::vector<int> acc_;
  std::vector<double> wav_;
  std::vector<float> out_;
};

// The SectionFile: headers, the noise start (seed 12345), then the traces.
// beforeTraces runs once the headers are written, progress(t) after trace t
// (1-based).
void writeSection(const std::string& sectionPath, const std::string& modelName,
                  int sectionLength, const std::vector<ModelTrace>& traces,
                  const SectionParameters& p, const SectionWavelet& w,
                  const std::function<void()>& beforeTraces,
                  const std::function<void(int)>& progress);

// A 32-bit value as it was typed: rounded to 7 significant digits, so that
// 33.3f shows as 33.3 rather than its widened digits.
double asTyped(float x);

}  // namespace geocast
