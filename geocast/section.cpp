/*
 * Turns a geological model and section parameters into a synthetic seismic section. The CPs first
 * have touching interfaces separated and are then interpolated onto evenly spaced traces, which
 * can be listed to a text file. SectionSynthesizer builds each trace's 1-ms reflectivity from
 * layer impedances. It adds noise partly carried over from the previous trace and convolves the
 * result with the wavelet in a saturating integer accumulator. writeSection seeds the noise once
 * and writes the traces in order, since each trace's noise draws on the one before.
 */
#include "geocast/section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/format.h"
#include "common/numbers.h"
#include "common/suite_segy.h"
#include "common/text_reader.h"

namespace geocast {

namespace {

using suite::fixedField;

// The 16-bit accumulator of the convolution saturates rather than wraps.
constexpr int AccumulatorLimit = 32767;
// A reflectivity sample beyond this only comes from runaway noise (the OK
// button takes unchecked values); held to it, every product stays an exact
// integer well inside 32 bits.
constexpr float ReflectivityLimit = 1e4f;

}  // namespace

double asTyped(float x) {
  char buf[32];
  // Seven significant digits give back the decimal that was typed: 33.3f widens to
  // 33.29999923706055 but prints and reparses as 33.3.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(x));
  return std::strtod(buf, nullptr);
}

void writeParameterFile(const std::string& path, const std::string& modelName,
                        const SectionParameters& p, CoherenceForm form) {
  suite::TextWriter out(path);
  out.line(modelName);
  out.line(std::to_string(p.traceInterval));
  out.line(std::to_string(p.sampleInterval));
  out.line(fixedField(p.peakNoise, 7, 3));
  out.line(form == CoherenceForm::Window ? fixedField(p.coherence, 7, 3)
                                         : fixedField(p.coherence, 5, 1));
  out.close();
}

void readParameterFile(const std::string& path, std::string& modelName, SectionParameters& p) {
  suite::TextReader in = suite::TextReader::open(path);
  modelName = in.readLine(80);
  // After each number, skipLine moves past the rest of its line before the next number is read.
  p.traceInterval = in.readInt();
  in.skipLine();
  p.sampleInterval = in.readInt();
  in.skipLine();
  p.peakNoise = static_cast<float>(in.readReal());
  in.skipLine();
  p.coherence = static_cast<float>(in.readReal());
}

std::vector<int> segmentTraceCounts(const GeoModel& model, int traceInterval) {
  std::vector<int> counts;
  for (std::size_t c = 0; c + 1 < model.cps.size(); ++c) {
    const double span = static_cast<double>(model.cps[c + 1].distance) - model.cps[c].distance;
    // Example: CPs at 100 and 600 m with a 20 m interval give 25 traces. A CP no farther than the
    // one before gives a zero or negative count, which totalTraces and buildModelTraces skip.
    counts.push_back(static_cast<int>(suite::Round(span / traceInterval)));
  }
  return counts;
}

int totalTraces(const std::vector<int>& counts) {
  // Starts at 1 for the trace at CP 1, which no segment counts.
  int total = 1;
  for (int c : counts)
    if (c > 0) total += c;
  return total;
}

void separateCoincidentInterfaces(GeoModel& model, float yScale) {
  const LithologyTable& lith = model.lithologies;
  for (ControlPoint& cp : model.cps)
    for (int j = 1; j < cp.n; ++j) {
      // The threshold is four pixels of the vertical calibration, and a negative gap always falls
      // under it. Example: yScale 0.5 gives 2 m, so depths 100 and 101.5 become 100, then 100 +
      // 2000/1900 ≈ 101.05 for a 2000 m/s unit.
      if (4.0 * yScale > static_cast<double>(cp.depth[j + 1]) - cp.depth[j])
        cp.depth[j + 1] = cp.depth[j];
      if (cp.depth[j + 1] == cp.depth[j]) {
        // The unit between the two interfaces gets 2/1900 s of two-way time,
        // a little over one 1-ms sample, so each interface keeps its own.
        const double v = lith.velocity[cp.lithology[j + 1]];
        // Unit j + 1 lies between interfaces j and j + 1, so its velocity sets the thickness.
        cp.depth[j + 1] = static_cast<float>(cp.depth[j] + v / 1900.0);
      }
    }
}

std::vector<ModelTrace> buildModelTraces(const GeoModel& model, const std::vector<int>& counts) {
  const LithologyTable& lith = model.lithologies;
  std::vector<ModelTrace> traces;
  traces.reserve(totalTraces(counts));
  const ControlPoint& first = model.cps.front();
  ModelTrace t;
  t.n = first.n;
  // depth[0] stays 0 from value initialisation; nextTrace measures the first unit from it.
  for (int j = 1; j <= first.n; ++j) t.depth[j] = first.depth[j];
  for (int j = 1; j <= first.n + 1; ++j) {
    t.velocity[j] = lith.velocity[first.lithology[j]];
    t.density[j] = lith.density[first.lithology[j]];
  }
  traces.push_back(t);
  for (std::size_t c = 0; c < counts.size(); ++c) {
    const int count = counts[c];
    if (count < 1) continue;
    const ControlPoint& a = model.cps[c];
    const ControlPoint& b = model.cps[c + 1];
    // k runs up to count, so a segment's last trace lies on CP c + 1 itself, and the next segment
    // starts one step past it without repeating it.
    for (int k = 1; k <= count; ++k) {
      ModelTrace m;
      // The interface count and unit indices come from a alone and are read from b as they stand.
      m.n = a.n;
      for (int j = 1; j <= a.n + 1; ++j) {
        const double va = lith.velocity[a.lithology[j]], vb = lith.velocity[b.lithology[j]];
        const double da = lith.density[a.lithology[j]], db = lith.density[b.lithology[j]];
        m.velocity[j] = static_cast<float>(va + k * (vb - va) / count);
        m.density[j] = static_cast<float>(da + k * (db - da) / count);
      }
      for (int j = 1; j <= a.n; ++j)
        m.depth[j] = static_cast<float>(a.depth[j] + k * (static_cast<double>(b.depth[j]) - a.depth[j]) / count);
      traces.push_back(m);
    }
  }
  return traces;
}

void writeModelListing(const std::string& path, const GeoModel& model,
                       const std::vector<ModelTrace>& traces) {
  suite::TextWriter out(path);
  out.line(model.name);
  out.line(std::to_string(model.lithologies.count));
  for (int k = 1; k <= model.lithologies.count; ++k)
    out.line(suite::rightAligned(k, 3) + fixedField(model.lithologies.velocity[k], 8, 1) +
             fixedField(model.lithologies.density[k], 5, 2));
  out.line(std::to_string(traces.size()));
  for (const ModelTrace& t : traces) {
    out.line(std::to_string(t.n));
    for (int j = 1; j <= t.n + 1; ++j)
      out.line(fixedField(t.velocity[j], 8, 1) + fixedField(t.density[j], 8, 2));
    for (int i = 1; i <= t.n; ++i) out.line(fixedField(t.depth[i], 8, 1));
  }
  out.close();
}

int samplesPerTrace(int sectionLength, int sampleInterval) {
  // Integer division: a 1000 ms section at 2 ms gives 1001 / 2 + 1 = 501 samples, the last at 1000
  // ms.
  return (sectionLength + 1) / sampleInterval + 1;
}

SectionSynthesizer::SectionSynthesizer(const SectionParameters& p, const SectionWavelet& w,
                                       int sectionLength)
    : p_(p), w_(w) {
  ns_ = samplesPerTrace(sectionLength, p.sampleInterval);
  const int lastOut = (ns_ - 1) * p.sampleInterval;
  lastMs_ = std::max(1000, lastOut);
  // Reflectivity reaches an output time up to the wavelet's start before it;
  // a wavelet starting absurdly early reaches no further than 100 s.
  const long long reach = lastOut - std::min(0LL, static_cast<long long>(w.firstMs));
  // Reflectivity at a ms lands at a + firstMs, so a negative firstMs lets later reflectivity reach
  // the last output time: firstMs -50 with lastOut 1000 gives 1050.
  lastLag_ = static_cast<int>(std::clamp<long long>(reach, lastMs_, lastMs_ + 100000LL));
  r_.assign(lastLag_ + 1, 0.0f);
  prevNoise_.assign(lastMs_ + 1, 0.0f);
  noise_.assign(lastMs_ + 1, 0.0f);
  // acc_ holds every 1-ms time up to the last output sample; output is picked from it at the
  // sample interval.
  acc_.assign(lastOut + 1, 0);
  wav_.assign(w.samples.begin(), w.samples.end());
  out_.assign(ns_, 0.0f);
}

void SectionSynthesizer::startNoise(suite::UniformRandom& random) {
  // Reseeds even if the caller has already seeded, so every section starts from the same noise.
  random.seed(suite::UniformRandom::GeocastSeed);
  for (float& s : prevNoise_) s = static_cast<float>((random.next() - 0.5) * p_.peakNoise);
}

const std::vector<float>& SectionSynthesizer::nextTrace(const ModelTrace& t,
                                                        suite::UniformRandom& random) {
  // Reflectivity: each interface's coefficient at its two-way time; when two
  // fall on one sample the deeper one stays.
  std::fill(r_.begin(), r_.end(), 0.0f);
  float twt = 0;
  // Adds each unit's two-way time down to interface i, using velocity[i] of the unit above it.
  for (int i = 1; i <= t.n; ++i) {
    twt = static_cast<float>(twt + 2.0 * (static_cast<double>(t.depth[i]) - t.depth[i - 1]) /
                                       t.velocity[i]);
    const float above = static_cast<float>(static_cast<double>(t.velocity[i]) * t.density[i]);
    const float below =
        static_cast<float>(static_cast<double>(t.velocity[i + 1]) * t.density[i + 1]);
    // The coefficient comes from the impedances above and below: 2000·2.0 over 2500·2.2 gives
    // (5500 - 4000) / 9500 ≈ 0.158.
    const float rc = static_cast<float>((static_cast<double>(below) - above) /
                                        (static_cast<double>(below) + above));
    const long long idx = suite::Round(static_cast<float>(twt * 1000.0));
    // Negative times and times past lastLag_ reach no output sample and are dropped.
    if (idx >= 0 && idx <= lastLag_) r_[idx] = rc;
  }

  // Noise: a fresh value plus the carried part of the previous trace's, added
  // at half strength; 5 ms at each end stay clean.
  const double carried = p_.coherence / 100.0;
  // One draw per ms in order, so the generator's state after this trace carries into the next.
  for (int s = 5; s <= lastMs_ - 5; ++s)
    noise_[s] = static_cast<float>((random.next() - 0.5) * p_.peakNoise + carried * prevNoise_[s]);
  for (int s = 5; s <= lastMs_ - 5; ++s) {
    float v = static_cast<float>(r_[s] + 0.5 * noise_[s]);
    // The negated test also catches NaN, which fails both comparisons and becomes 0.
    if (!(v >= -ReflectivityLimit && v <= ReflectivityLimit))
      v = v > 0 ? ReflectivityLimit : (v < 0 ? -ReflectivityLimit : 0.0f);
    r_[s] = v;
    prevNoise_[s] = noise_[s];
  }

  // Convolution, aligned by the wavelet's first-sample time: reflectivity
  // at a ms and wavelet sample m (at t0 + m ms) add Trunc(r * w) at a + t0 + m.
  std::fill(acc_.begin(), acc_.end(), 0);
  const long long t0 = w_.firstMs;
  const long long last = static_cast<long long>(acc_.size()) - 1;
  const long long width = static_cast<long long>(wav_.size());
  for (int a = 0; a <= lastLag_; ++a) {
    const double x = r_[a];
    if (x == 0) continue;
    const long long shift = a + t0;  // output time of the wavelet's first sample
    // mlo and mhi keep only the wavelet samples that land inside the accumulator; a reflector
    // whose wavelet falls wholly outside is skipped.
    const long long mlo = std::max(0LL, -shift);
    const long long mhi = std::min(width - 1, last - shift);
    if (mhi < mlo) continue;
    int* o = acc_.data() + (shift + mlo);
    const double* wav = wav_.data() + mlo;
    const int count = static_cast<int>(mhi - mlo + 1);
    for (int m = 0; m < count; ++m) {
      // Each product is truncated toward zero, and saturation follows every addition, so once a
      // sample hits the limit the order of additions changes the result.
      int v = o[m] + static_cast<int>(x * wav[m]);
      v = v > AccumulatorLimit ? AccumulatorLimit : v;
      v = v < -AccumulatorLimit ? -AccumulatorLimit : v;
      o[m] = v;
    }
  }
  // Output sample k is the accumulator at k * sampleInterval ms, taken without filtering.
  for (int k = 0; k < ns_; ++k) out_[k] = static_cast<float>(acc_[k * p_.sampleInterval]);
  return out_;
}

void writeSection(const std::string& sectionPath, const std::string& modelName,
                  int sectionLength, const std::vector<ModelTrace>& traces,
                  const SectionParameters& p, const SectionWavelet& w,
                  const std::function<void()>& beforeTraces,
                  const std::function<void(int)>& progress) {
  SectionSynthesizer synth(p, w, sectionLength);
  suite::SuiteSegyWriter out(
      sectionPath, suite::geocastHeader(modelName, w.path, p.traceInterval, asTyped(p.peakNoise),
                                        asTyped(p.coherence), p.sampleInterval, synth.samples()));
  // The generator's state runs on from trace to trace, so the traces must be made in this order
  // for a section to repeat.
  suite::UniformRandom random(suite::UniformRandom::GeocastSeed);
  synth.startNoise(random);
  if (beforeTraces) beforeTraces();
  for (std::size_t t = 0; t < traces.size(); ++t) {
    out.addTrace(synth.nextTrace(traces[t], random));
    if (progress) progress(static_cast<int>(t) + 1);
  }
  out.close();
}

}  // namespace geocast
