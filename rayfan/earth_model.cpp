/*
 * Reads a layered earth model from text: a comment line, a layer count, then top depth, velocity
 * and density for each layer. readEarthModel rejects bad input with a message and, only once the
 * input checks pass, calls deriveModel. deriveModel fills 1-based arrays of thickness, impedance,
 * reflection coefficients, two-way times, RMS velocities and a primary reflection series sampled
 * every millisecond. writeRcFile and modelReport then format those derived arrays, so they need a
 * model that deriveModel has already filled.
 */
#include "rayfan/earth_model.h"

#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/text_reader.h"

namespace rayfan {

namespace {

const char* const EndOfFile =
    "Unexpected end of file encountered: please check data file for no. of layers";

// Returns a load carrying only the refusal message and no model.
ModelLoad refuse(const std::string& text) {
  ModelLoad load;
  load.report.refuse(text);
  return load;
}

}  // namespace

ModelLoad readEarthModel(suite::TextReader& in) {
  EarthModel m;
  m.comment = in.readLine(80);
  int n = in.readInt();
  in.skipLine();
  // Two layers are refused here and fewer than two just below, so the smallest count accepted is
  // three.
  if (n == 2) return refuse("Only one reflector is present: program will terminate.");
  // The arrays hold 100 layers and everything derived needs a reflector.
  if (n < 2) return refuse("At least two layers are needed: please check data file for no. of layers");
  if (n > MaxLayers)
    return refuse("No more than 100 layers can be modelled: please check data file for no. of layers");

  m.layerCount = n;
  m.reflectorCount = n - 1;
  // The arrays are sized n + 1 because layers are numbered from 1; index 0 is unused.
  m.topDepth.assign(n + 1, 0.0f);
  m.velocity.assign(n + 1, 0.0f);
  m.density.assign(n + 1, 0.0f);
  for (int i = 1; i <= n; ++i) {
    float* fields[3] = {&m.topDepth[i], &m.velocity[i], &m.density[i]};
    for (float* f : fields) {
      // End of file is checked before each of the three values, so a file that stops partway
      // through a layer is refused rather than read as zeros.
      if (in.seekEof()) return refuse(EndOfFile);
      *f = static_cast<float>(in.readReal());
    }
    in.skipLine();
  }

  // A layer without thickness or with no velocity or density would divide
  // by zero or turn the rays around.
  for (int i = 1; i <= n; ++i) {
    std::string layer = "Layer " + std::to_string(i);
    // Written as !(x > 0) so that a NaN value is refused as well.
    if (!(m.velocity[i] > 0))
      return refuse(layer + " has a velocity of zero or less: please check data file");
    if (!(m.density[i] > 0))
      return refuse(layer + " has a density of zero or less: please check data file");
    // Top depths must rise strictly. The last layer has no depth below it and so needs none.
    if (i < n && !(m.topDepth[i + 1] - m.topDepth[i] > 0))
      return refuse(layer + " has a thickness of zero or less: please check the depths in data file");
  }
  deriveModel(m);
  for (int i = 1; i < n; ++i)
    if (!std::isfinite(m.rc[i]))  // impedances beyond the 32-bit range
      return refuse("Layers " + std::to_string(i) + " and " + std::to_string(i + 1) +
                    " have impedances too large to compare: please check data file");
  for (int i = 1; i < n; ++i)
    if (m.twtMs[i] > MaxTimeMs)
      return refuse("Interface " + std::to_string(i) + " lies deeper than " +
                    std::to_string(MaxTimeMs) +
                    " ms two-way time: please check the depths in data file");
  ModelLoad load;
  load.value = std::move(m);
  return load;
}

ModelLoad readEarthModelFile(const std::string& path) {
  suite::TextReader in = suite::TextReader::open(path);
  return readEarthModel(in);
}

// Needs reflectorCount of at least 1, which readEarthModel ensures; with none, averageRc would be
// 0/0.
void deriveModel(EarthModel& m) {
  const int n = m.layerCount, r = m.reflectorCount;
  m.thickness.assign(r + 1, 0.0f);
  m.impedance.assign(n + 1, 0.0f);
  m.rc.assign(r + 1, 0.0f);
  m.twt.assign(r + 1, 0.0f);
  m.vrms.assign(r + 1, 0.0f);
  m.twtMs.assign(r + 1, 0);
  m.roundedVelocity.assign(r + 1, 0.0f);

  for (int i = 1; i <= r; ++i)
    m.thickness[i] = static_cast<float>(double(m.topDepth[i + 1]) - m.topDepth[i]);
  for (int i = 1; i <= n; ++i)
    m.impedance[i] = static_cast<float>(double(m.velocity[i]) * m.density[i]);

  // Example: impedances 2000·2.0 = 4000 over 3000·2.2 = 6600 give an RC of 2600/10600 ≈ 0.245.
  // averageRc is the mean of the absolute RCs.
  double sumRc = 0;
  for (int i = 1; i <= r; ++i) {
    double z1 = m.impedance[i], z2 = m.impedance[i + 1];
    m.rc[i] = static_cast<float>((z2 - z1) / (z2 + z1));
    sumRc += std::fabs(m.rc[i]);
  }
  m.averageRc = static_cast<float>(sumRc / r);

  // twt[0] stays 0 from assign, so each twt[i] accumulates the two-way time down to the base of
  // layer i. For example, 500 m at 2000 m/s adds 0.5 s.
  for (int i = 1; i <= r; ++i)
    m.twt[i] = static_cast<float>(m.twt[i - 1] + 2.0 * m.thickness[i] / m.velocity[i]);

  // Time-weighted RMS of interval velocities over one-way times. For example, 0.25 s at 2000 m/s
  // and 0.1 s at 3000 m/s give sqrt(1.9e6/0.35) ≈ 2330 m/s.
  double v2dt = 0, dt = 0;
  for (int i = 1; i <= r; ++i) {
    double oneWay = double(m.thickness[i]) / m.velocity[i];
    v2dt += double(m.velocity[i]) * m.velocity[i] * oneWay;
    dt += oneWay;
    m.vrms[i] = static_cast<float>(std::sqrt(v2dt / dt));
  }

  for (int i = 1; i <= r; ++i) {
    // A time beyond the RC file's field is marked one past it (readEarthModel
    // refuses it) instead of being rounded beyond the range of an int.
    const float ms = milliseconds(m.twt[i]);
    // The cutoff at MaxTimeMs + 0.5 keeps any rounded time at or below MaxTimeMs.
    m.twtMs[i] = ms < MaxTimeMs + 0.5f ? static_cast<int>(suite::Round(ms)) : MaxTimeMs + 1;
    // nearbyint is Round without its 64-bit result, so no velocity overflows it.
    m.roundedVelocity[i] = static_cast<float>(std::nearbyint(m.velocity[i]));
  }

  // The record runs 2000 ms past the deepest interface, capped at MaxRecordMs.
  m.recordLength = std::min(m.twtMs[r] + 2000, MaxRecordMs);

  m.primaryRc.assign(m.recordLength + 1, 0.0f);
  // Each entry's index is its time in milliseconds, and sample 0 holds 1.
  m.primaryRc[0] = 1.0f;
  // Interfaces below the record end leave no sample; a later interface in
  // the same millisecond overwrites an earlier one.
  for (int i = 1; i <= r; ++i)
    if (m.twtMs[i] >= 1 && m.twtMs[i] <= m.recordLength) m.primaryRc[m.twtMs[i]] = m.rc[i];
}

float milliseconds(float seconds) { return 1000.0f * seconds; }

std::string velocityTimeLine(const std::vector<float>& velocity, const std::vector<int>& twtMs) {
  // m is the number of interfaces, since index 0 is unused. A line starts with "1" and m in a
  // 2-wide field, so two interfaces give "1  2".
  const int m = static_cast<int>(twtMs.size()) - 1;
  std::string line = "1 " + suite::rightAligned(m, 2);
  for (int i = 1; i <= m; ++i)
    line += suite::scientific(velocity[i], 1) + suite::rightAligned(twtMs[i], 6);
  return line;
}

// The file holds a title, the velocity/time line, the record length followed by " 0", then
// recordLength + 1 RC values, one per millisecond starting at 0.
void writeRcFile(const std::string& path, const EarthModel& m) {
  suite::TextWriter out(path);
  out.line("RC series input to MultRC calc.: all primaries");
  out.line(velocityTimeLine(m.roundedVelocity, m.twtMs));
  out.line(suite::rightAligned(m.recordLength, 6) + " 0");
  for (int i = 0; i <= m.recordLength; ++i) out.line(suite::fixedField(m.primaryRc[i], 5, 4));
  out.close();
}

// Returns the blanks that right-align a depth in its column. For example, 9.5 gets 2 and 99.5 gets
// 1. Depths of 10000 or more, or NaN, get no value.
std::optional<int> depthPrefix(float depth) {
  // Where two ranges overlap (a fractional depth between 9 and 10, ...) the
  // later rule wins, as the column always did.
  std::optional<int> blanks;
  if (depth < 10) blanks = 3;
  if (depth > 9 && depth < 100) blanks = 2;
  if (depth > 99 && depth < 1000) blanks = 1;
  if (depth > 999 && depth < 10000) blanks = 0;
  return blanks;
}

std::vector<std::string> modelReport(const EarthModel& m, const std::string& modelPath,
                                     const std::string& gatherTitle) {
  using suite::fixedSignificant;
  const int n = m.layerCount, r = m.reflectorCount;
  const int h1 = n + r + 6, h2 = h1 + r + 2, h3 = h2 + r + 2;
  std::vector<std::string> lines(std::max(h3 + r + 1, 301));
  lines[0] = "LAYERED EARTH MODEL";
  lines[1] = modelPath;
  lines[3] = gatherTitle;
  lines[4] = "DEPTH(m)  VELOCITY(m/s) DENSITY(g/cc)";
  for (int i = 1; i <= n; ++i) {
    std::optional<int> prefix = depthPrefix(m.topDepth[i]);
    // A layer whose depth gets no prefix leaves its line blank.
    if (!prefix) continue;
    lines[3 + 2 * i] = std::string(*prefix, ' ') + fixedSignificant(m.topDepth[i], 1, 5) +
                       "       " + fixedSignificant(m.velocity[i], 1, 6) + "       " +
                       fixedSignificant(m.density[i], 2, 3);
  }
  lines[h1] = "TWT(ms) to interfaces:-";
  for (int i = 1; i <= r; ++i) lines[h1 + i] = fixedSignificant(milliseconds(m.twt[i]), 0, 5);
  lines[h2] = "Vrms(m/s) to each interface:-";
  for (int i = 1; i <= r; ++i) lines[h2 + i] = fixedSignificant(m.vrms[i], 0, 4);
  lines[h3] = "Reflection Coefficient at each interface:-";
  for (int i = 1; i <= r; ++i)
    lines[h3 + i] = (m.rc[i] > 0 ? " " : "") + fixedSignificant(m.rc[i], 3, 5);
  // Trailing empty lines would only lengthen the scroll.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace rayfan
