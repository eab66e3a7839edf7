#include "rayfan/multiples.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/text_reader.h"
#include "common/run_time_error.h"

namespace rayfan {

RcSeriesFile readRcSeriesFile(const std::string& path) {
  suite::TextReader in = suite::TextReader::open(path);
  RcSeriesFile f;
  in.readLine();
  in.readInt();  // the interval, always 1 ms
  f.reflectorCount = in.readInt();
  if (f.reflectorCount < 0 || f.reflectorCount > MaxLayers) throw suite::rangeCheckError();
  f.velocity.assign(f.reflectorCount + 1, 0.0f);
  f.twtMs.assign(f.reflectorCount + 1, 0);
  for (int i = 1; i <= f.reflectorCount; ++i) {
    f.velocity[i] = static_cast<float>(in.readReal());
    f.twtMs[i] = in.readInt();
    // The paths add whole layer transits and read the series at their
    // times: a time going back or beyond the field would read outside it.
    if (f.twtMs[i] < f.twtMs[i - 1] || f.twtMs[i] > MaxTimeMs)
      throw suite::RunTimeError(path + ": the reflection times on line 2 do not increase " +
                                "from 0 to at most " + std::to_string(MaxTimeMs) + " ms");
  }
  in.skipLine();
  f.sampleCount = in.readInt();
  in.readInt();  // first-sample time, always 0
  in.skipLine();
  if (f.sampleCount < 0 || f.sampleCount > MaxRecursionSamples) throw suite::rangeCheckError();
  f.samples.assign(f.sampleCount + 1, 0.0f);
  for (int k = 0; k <= f.sampleCount; ++k) {
    f.samples[k] = static_cast<float>(in.readReal());
    in.skipLine();
  }
  return f;
}

std::vector<float> freeSurfaceResponse(const std::vector<float>& r) {
  const int N = static_cast<int>(r.size()) - 1;
  std::vector<float> A(N + 1, 0.0f);
  if (N < 0) return A;
  // Each interface transmits the downgoing wave with (1 - r) and the upgoing
  // one with (1 + r), reflecting +r and -r; an interface with r = 0 passes
  // both on unchanged, so only the reflecting ones (a few dozen of up to
  // 3000 samples) are visited. A downgoing wave moves one interface deeper
  // per sample, so what reaches a reflecting interface is what left the one
  // above it as many samples earlier as they are apart.
  std::vector<int> at;
  for (int j = 1; j <= N; ++j)
    if (r[j] != 0) at.push_back(j);
  // down[t]: the wave the free surface sends down at sample t (the first is
  // the source); below[q][t]: the wave leaving interface at[q] downwards.
  std::vector<float> down(N + 2, 0.0f);
  down[1] = 1;
  std::vector<std::vector<float>> below(at.size(), std::vector<float>(N + 1, 0.0f));
  std::size_t reached = 0;  // interfaces the source has reached
  for (int i = 1; i <= N; ++i) {
    while (reached < at.size() && at[reached] <= i) ++reached;
    float u = 0;
    for (std::size_t q = reached; q-- > 0;) {
      const int j = at[q];
      const float bj = q == 0 ? down[i - (j - 1)] : below[q - 1][i - (j - at[q - 1])];
      const float rj = r[j];
      below[q][i] = (1 - rj) * bj - rj * u;
      u = rj * bj + (1 + rj) * u;
    }
    A[i] = u;
    // The free surface sends the recorded wave down again with -r[0].
    down[i + 1] = -u * r[0];
  }
  return A;
}

void writeMultipleRcFile(const std::string& path, const RcSeriesFile& rc,
                         const std::vector<float>& response) {
  suite::TextWriter out(path);
  out.line("RC series with multiples.");
  out.line(velocityTimeLine(rc.velocity, rc.twtMs));
  out.line(suite::rightAligned(rc.sampleCount, 6) + " 0");
  for (int k = 0; k <= rc.sampleCount; ++k)
    out.line(suite::fixedField(response[k], 7, 4) + suite::rightAligned(k, 5));
  out.close();
}

void computeMultipleRcSeries(const std::string& rcPath, const std::string& multiplePath) {
  RcSeriesFile rc = readRcSeriesFile(rcPath);
  writeMultipleRcFile(multiplePath, rc, freeSurfaceResponse(rc.samples));
}

namespace {

// Transit times t[i] and bounce limits n[i] of the first seven layers.
struct Transits {
  int layers = 0;
  int t[MaxMultipleLayers + 1] = {};
  int n[MaxMultipleLayers + 1] = {};
};

Transits transits(const std::vector<int>& twtMs, int N, int bounces) {
  Transits tr;
  tr.layers = std::min(static_cast<int>(twtMs.size()) - 1, MaxMultipleLayers);
  for (int i = 1; i <= tr.layers; ++i) {
    tr.t[i] = twtMs[i] - twtMs[i - 1];
    int k = 1;
    while (k <= bounces && static_cast<long long>(k) * tr.t[i] <= N) ++k;
    tr.n[i] = k - 1;
  }
  return tr;
}

// Calls visit(k, d, time) for every path in enumeration order: depth 1
// (k1 = 1..n1, time up to N), then each deeper d with k1 outermost and kd
// innermost, keeping the paths that end before N. Stops when visit returns
// false.
template <typename Visit>
void forEachPath(const Transits& tr, int N, Visit visit) {
  std::vector<int> k(MaxMultipleLayers + 1, 1);
  for (k[1] = 1; k[1] <= tr.n[1]; ++k[1])
    if (!visit(k, 1, static_cast<long long>(k[1]) * tr.t[1])) return;
  for (int d = 2; d <= tr.layers; ++d) {
    bool empty = false;
    for (int i = 1; i <= d; ++i) empty = empty || tr.n[i] == 0;
    if (empty) return;
    std::fill(k.begin(), k.end(), 1);
    for (;;) {
      long long time = 0;
      for (int i = 1; i <= d; ++i) time += static_cast<long long>(k[i]) * tr.t[i];
      if (time < N && !visit(k, d, time)) return;
      int i = d;
      while (i >= 1 && ++k[i] > tr.n[i]) k[i--] = 1;
      if (i < 1) break;
    }
  }
}

}  // namespace

long long pathCount(const std::vector<int>& twtMs, int N, int bounces) {
  long long count = 0;
  forEachPath(transits(twtMs, N, bounces), N, [&](const std::vector<int>&, int, long long) {
    return ++count <= MaxPaths;  // one beyond the table is enough to refuse
  });
  return count;
}

std::optional<std::string> multiplesRefusal(const EarthModel& model, int bounces) {
  if (model.reflectorCount > MaxMultipleLayers)
    return "Multiples cannot be modelled because Primaries exceed 7 in number";
  // Thin layers with many bounces give more paths than the table holds.
  if (pathCount(model.twtMs, model.recordLength, bounces) > MaxPaths)
    return "More than " + std::to_string(MaxPaths) +
           " ray paths: multiples cannot be modelled with " + std::to_string(bounces) +
           " intra-layer bounces.  Please choose fewer bounces";
  return std::nullopt;
}

MultipleBuild buildMultipleEvents(const RcSeriesFile& file, int bounces) {
  MultipleBuild b;
  const int N = file.sampleCount;
  const Transits tr = transits(file.twtMs, N, bounces);
  long long product = 1;
  for (int d = 1; d <= MaxMultipleLayers; ++d) {
    b.bounceCounts[d] = tr.n[d];
    product *= tr.n[d];
    b.total += product;
  }
  // Refused before anything is built: the table holds 50,000 paths.
  if (pathCount(file.twtMs, N, bounces) > MaxPaths) {
    b.tooMany = true;
    return b;
  }

  const auto& V = file.velocity;
  forEachPath(tr, N, [&](const std::vector<int>& k, int d, long long time) {
    double v2t = 0;
    std::string label;
    for (int i = 1; i <= d; ++i) {
      v2t += double(V[i]) * V[i] * k[i] * tr.t[i];
      if (i > 1) label += ' ';
      label += std::to_string(k[i]) + "t" + std::to_string(i);
    }
    // A path of zero time (layers thinner than a millisecond) takes the top
    // layer's velocity instead of dividing by zero.
    float vrms = time > 0 ? static_cast<float>(std::sqrt(v2t / double(time))) : V[1];
    float amplitude = time <= N ? file.samples[time] : 0.0f;
    b.paths.push_back({static_cast<int>(time), amplitude, vrms, std::move(label)});
    return true;
  });

  // Amplitudes carry 4 decimals and are compared as 32-bit reals, so 0.0040
  // is not above the limit and 0.0041 is.
  for (const MultipleEvent& e : b.paths)
    if (std::fabs(e.amplitude) > SelectionLimit) b.selected.push_back(e);
  return b;
}

std::vector<PathRow> multipleRows(const std::vector<MultipleEvent>& events,
                                  const GatherGeometry& g) {
  std::vector<PathRow> rows(events.size() + 1);
  rows[0].times.assign(g.lastTrace + 1, 0.0f);
  for (std::size_t e = 0; e < events.size(); ++e) {
    PathRow& row = rows[e + 1];
    row.t0 = static_cast<float>(events[e].timeMs / 1000.0);
    row.amplitude = events[e].amplitude;
    row.vrms = events[e].vrms;
    row.label = events[e].label;
    row.times.assign(g.lastTrace + 1, row.t0);
    const double t0 = row.t0, v = row.vrms;
    for (int k = 1; k <= g.lastTrace; ++k) {
      double x = double(k) * g.interval;
      row.times[k] = static_cast<float>(std::sqrt(t0 * t0 + x * x / (v * v)));
    }
  }
  return rows;
}

std::string listingRow(const MultipleEvent& e, const std::vector<int>& twtMs) {
  std::string digits = std::to_string(e.timeMs);
  // Times of 1 to 4 digits end in the same column.
  std::string row = std::string(digits.size() < 4 ? 4 - digits.size() : 0, ' ') + digits;
  if (e.amplitude > 0) row += ' ';
  row += "   " + suite::fixedSignificant(e.amplitude, 3, 6) + "   " +
         suite::fixedSignificant(e.vrms, 0, 4);
  bool primaryTime = false;
  const int m = std::min(static_cast<int>(twtMs.size()) - 1, MaxMultipleLayers);
  for (int i = 1; i <= m; ++i) primaryTime = primaryTime || e.timeMs == twtMs[i];
  row += primaryTime ? " P  " : "    ";
  return row + e.label;
}

std::vector<std::string> multipleListing(const std::vector<MultipleEvent>& events,
                                         const std::vector<int>& twtMs,
                                         const std::string& modelPath,
                                         const std::string& gatherTitle) {
  std::vector<std::string> lines = {"REFLECTION DATA", "", modelPath, gatherTitle,
                                    "P = Primary reflection time", "",
                                    "TWT(ms)  RC  Vrms(m/s) Interval Times"};
  for (const MultipleEvent& e : events) lines.push_back(listingRow(e, twtMs));
  lines.push_back("");
  lines.push_back("END");
  return lines;
}

}  // namespace rayfan
