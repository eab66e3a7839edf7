/*
 * Reads, checks, writes and reports the geological model used by the synthesis, and turns the
 * digitising file written during MEASURE into a model file. Text is parsed with suite::TextReader
 * into a GeoModel whose lithology tables and per-CP arrays are indexed from 1. Both parseModel and
 * convertDigitisingFile refuse out-of-range counts before filling any table and end in validate.
 * convertDigitisingFile also collects numbered CP blocks, derives each CP's distance from its
 * clicks, parses the lithology sequences, merges nearly coincident depths and computes the section
 * length before writing the .mod file.
 */
#include "geocast/geo_model.h"

#include <algorithm>
#include <cmath>

#include "common/format.h"
#include "common/numbers.h"
#include "common/text_reader.h"

namespace geocast {

namespace {

using suite::fixed;
using suite::fixedField;
using suite::rightAligned;

// The range of a signed 16-bit integer; distances and depths outside it are refused.
bool fits16(double x) { return x >= -32768.0 && x <= 32767.0; }

std::string str(long long v) { return std::to_string(v); }

// The faults that would make the model unusable by the synthesis: what is
// not caught here would index past the tables or divide by zero there.
std::optional<std::string> validate(const GeoModel& m) {
  // The name is checked first because it becomes part of the model's file names.
  if (!usableModelName(m.name))
    return "The model name \"" + m.name +
           "\" cannot name the model's files: it is blank or holds a / or \\";
  const int lithCount = m.lithologies.count;
  for (int k = 1; k <= lithCount; ++k) {
    const float v = m.lithologies.velocity[k], d = m.lithologies.density[k];
    // Written with "!" so that a NaN, which fails every comparison, is refused as well.
    if (!(v > 0) || !(d > 0) || !std::isfinite(v) || !std::isfinite(d))
      return "Lithology " + str(k) + " needs a velocity and a density above 0";
  }
  const int cpCount = static_cast<int>(m.cps.size());
  for (int c = 1; c <= cpCount; ++c) {
    const ControlPoint& cp = m.cps[c - 1];
    if (!fits16(cp.distance))
      return "Control point " + str(c) + " lies beyond the distance range of -32768 to 32767 m";
    for (int r = 1; r <= cp.n; ++r)
      if (!fits16(cp.depth[r]))
        return "Control point " + str(c) + " has a depth beyond the range of -32768 to 32767 m";
    // A CP has one more unit than interfaces: entry n + 1 is the unit below the last interface.
    for (int r = 1; r <= cp.n + 1; ++r)
      if (cp.lithology[r] < 1 || cp.lithology[r] > lithCount)
        return "Control point " + str(c) + " uses lithology " + str(cp.lithology[r]) +
               ", which the model does not define";
    if (c > 1) {
      const ControlPoint& before = m.cps[c - 2];
      // Equal distances pass, and for them the interface count may differ as well.
      if (cp.distance < before.distance)
        return "Control point " + str(c) + " is out of order: it lies before control point " +
               str(c - 1) + " (control points must be in order of increasing distance)";
      // The synthesis interpolates interface by interface between them.
      if (cp.distance != before.distance && cp.n != before.n)
        return "Control points " + str(c - 1) + " and " + str(c) +
               " lie at different distances but have different numbers of interfaces";
    }
  }
  // sectionLength is in milliseconds.
  if (m.sectionLength < 0 || m.sectionLength > 32767)
    return "The section length " + str(m.sectionLength) + " ms is beyond the range of 0 to 32767 ms";
  return std::nullopt;
}

// Counts are refused before any table is sized or indexed by them; zero and negative counts are
// refused too.
std::optional<std::string> lithologyCountRefusal(int count) {
  if (count > MaxLithologies)
    return "This model has " + str(count) + " lithologies: at most " + str(MaxLithologies) +
           " can be used";
  if (count < 1) return std::string("This model has no lithologies");
  return std::nullopt;
}

std::optional<std::string> cpCountRefusal(int count) {
  if (count > MaxControlPoints)
    return "This model has " + str(count) + " control points: at most " + str(MaxControlPoints) +
           " can be used";
  if (count < 1) return std::string("This model has no control points");
  return std::nullopt;
}

// Zero interfaces passes here, leaving the CP with only lithology[1]; convertDigitisingFile
// refuses that case itself.
std::optional<std::string> interfaceCountRefusal(int c, int n) {
  if (n > MaxInterfaces)
    return "Control point " + str(c) + " has " + str(n) + " interfaces: at most " +
           str(MaxInterfaces) + " can be used";
  if (n < 0) return "Control point " + str(c) + " has a negative number of interfaces";
  return std::nullopt;
}

// A load carrying only the refusal, with no model value.
ModelLoad refused(const std::string& why) {
  ModelLoad load;
  load.report.refuse(why);
  return load;
}

ModelLoad parseModel(suite::TextReader in) {
  GeoModel m;
  m.name = in.readLine(80);
  const int lithCount = in.readInt();
  in.skipLine();
  // Refused before the loop, so a count above MaxLithologies never indexes past the tables.
  if (auto why = lithologyCountRefusal(lithCount)) return refused(*why);
  m.lithologies.count = lithCount;
  for (int k = 1; k <= lithCount; ++k) {
    in.readInt();  // the line's own number: entries follow the file's order
    m.lithologies.velocity[k] = static_cast<float>(in.readReal());
    m.lithologies.density[k] = static_cast<float>(in.readReal());
    in.skipLine();
  }
  const int cpCount = in.readInt();
  in.skipLine();
  // Refused before resize, so a huge or negative count allocates nothing.
  if (auto why = cpCountRefusal(cpCount)) return refused(*why);
  m.cps.resize(cpCount);
  for (int c = 1; c <= cpCount; ++c) {
    ControlPoint& cp = m.cps[c - 1];
    cp.distance = in.readInt();
    cp.n = in.readInt();
    in.skipLine();
    // Checked before the depths are read, so cp.n never runs past the per-CP arrays.
    if (auto why = interfaceCountRefusal(c, cp.n)) return refused(*why);
    // Each interface is read as a lithology number followed by its depth; the unit below the last
    // interface follows on its own.
    for (int r = 1; r <= cp.n; ++r) {
      cp.lithology[r] = in.readInt();
      cp.depth[r] = static_cast<float>(in.readReal());
    }
    cp.lithology[cp.n + 1] = in.readInt();
    in.skipLine();
  }
  m.sectionLength = in.readInt();
  if (auto why = validate(m)) return refused(*why);
  ModelLoad load;
  load.value = std::move(m);
  return load;
}

// Only spaces and tabs are trimmed.
std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The units of a LithologySequence ("1/2/3/5"), as lithology numbers; empty
// when an entry is not a number.
std::optional<std::vector<int>> sequenceUnits(const std::string& sequence) {
  std::vector<std::string> parts;
  std::string part;
  for (char ch : sequence) {
    if (ch == '/') {
      parts.push_back(part);
      part.clear();
    } else {
      part += ch;
    }
  }
  // A trailing "/" ends the sequence; it adds no unit.
  if (!trimmed(part).empty() || parts.empty()) parts.push_back(part);
  std::vector<int> units;
  for (const std::string& p : parts) {
    const std::string t = trimmed(p);
    // At most four digits, so stoi cannot overflow. No sign or inner space is accepted, so "12 3"
    // is refused.
    if (t.empty() || t.size() > 4 ||
        !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      return std::nullopt;
    units.push_back(std::stoi(t));
  }
  return units;
}

}  // namespace

bool usableModelName(const std::string& name) {
  // True only when the name has a character other than a space or tab and contains no "/" or "\".
  return name.find_first_not_of(" \t") != std::string::npos &&
         name.find_first_of("/\\") == std::string::npos;
}

float gardnerDensity(float velocity) {
  // 0.31 times the fourth root of the velocity, computed as exp(0.25 log v). For example, 2000 m/s
  // gives 0.31 x 6.687, about 2.07 g/cc.
  return static_cast<float>(0.31 * std::exp(0.25 * std::log(static_cast<double>(velocity))));
}

void writeDigitisingHeader(const std::string& path, const std::string& modelName,
                           const LithologyTable& table) {
  // Writes the name, the lithology count and one "k  velocity   density" line per lithology with 2
  // decimals: the header that convertDigitisingFile reads before the CP blocks.
  suite::TextWriter out(path);
  out.line(modelName);
  out.line(str(table.count));
  for (int k = 1; k <= table.count; ++k)
    out.line(str(k) + "  " + fixed(table.velocity[k], 2) + "   " + fixed(table.density[k], 2));
  out.close();
}

ModelLoad readGeoModelFile(const std::string& path) {
  return parseModel(suite::TextReader::open(path));
}

ModelLoad readGeoModelText(std::string text) {
  return parseModel(suite::TextReader::fromString(std::move(text)));
}

void writeGeoModelFile(const std::string& path, const GeoModel& model) {
  suite::TextWriter out(path);
  out.line(model.name);
  out.line(str(model.lithologies.count));
  // The velocity is written with no decimals and the density with 2, so values read back can
  // differ from those in memory.
  for (int k = 1; k <= model.lithologies.count; ++k)
    out.line(str(k) + rightAligned(fixed(model.lithologies.velocity[k], 0), 7) +
             fixedField(model.lithologies.density[k], 5, 2));
  out.line(str(static_cast<long long>(model.cps.size())));
  for (const ControlPoint& cp : model.cps) {
    // One line holds the distance and interface count; the next holds each lithology with its
    // depth in whole metres, then the unit below. This is the layout parseModel reads.
    out.line(rightAligned(cp.distance, 7) + rightAligned(cp.n, 3));
    std::string units;
    for (int r = 1; r <= cp.n; ++r)
      units += "  " + str(cp.lithology[r]) + rightAligned(fixed(cp.depth[r], 0), 6);
    units += "  " + str(cp.lithology[cp.n + 1]);
    out.line(units);
  }
  out.line(str(model.sectionLength));
  out.close();
}

int sectionLengthOf(const GeoModel& model) {
  // The deepest rounded depth over all CPs; it stays 0 when no CP has an interface.
  long long deepest = 0;
  bool any = false;
  for (const ControlPoint& cp : model.cps)
    for (int r = 1; r <= cp.n; ++r) {
      const long long d = suite::Round(cp.depth[r]);
      if (!any || d > deepest) deepest = d;
      any = true;
    }
  double sum = 0;
  for (int k = 1; k <= model.lithologies.count; ++k) sum += model.lithologies.velocity[k];
  // In convertDigitisingFile the count has already passed lithologyCountRefusal, so this divides
  // by at least 1.
  const double meanVelocity = sum / model.lithologies.count;
  // For example, a deepest depth of 1500 m at a mean velocity of 2000 m/s gives 750 ms one way,
  // doubled to 1500 ms. Then 1500 / 100 = 15, plus 2 gives 17, times 100 gives 1700 ms.
  const long long twt = suite::Round(static_cast<double>(deepest) / meanVelocity * 1000) * 2;
  return static_cast<int>((twt / 100 + 2) * 100);
}

void mergeCoincidentControlPoints(std::vector<ControlPoint>& cps, float xScale, float yScale) {
  // The thresholds are 3 pixels of distance and 4 pixels of depth, turned into metres by the
  // scales. For example, xScale 2.5 gives 7.5, which rounds to 8 m.
  const long long near = suite::Round(3.0 * xScale);
  const long long close = suite::Round(4.0 * yScale);
  for (std::size_t c = 0; c + 1 < cps.size(); ++c) {
    ControlPoint& a = cps[c];
    ControlPoint& b = cps[c + 1];
    // Only neighbouring CPs closer than near are merged. A CP can be merged with both of its
    // neighbours in turn, and the second merge uses the depths the first one changed.
    if (std::llabs(static_cast<long long>(a.distance) - b.distance) >= near) continue;
    // Every pair is compared as the depths stood before this pair of CPs.
    const auto da = a.depth, db = b.depth;
    for (int i = 1; i <= a.n; ++i)
      for (int k = 1; k <= b.n; ++k)
        if (std::fabs(da[i] - db[k]) < static_cast<float>(close)) {
          const float mean = (da[i] + db[k]) / 2;
          a.depth[i] = mean;
          b.depth[k] = mean;
        }
  }
}

FinishResult convertDigitisingFile(const std::string& digitisingPath, const std::string& folder,
                                   float xScale, float yScale) {
  suite::TextReader in = suite::TextReader::open(digitisingPath);
  GeoModel m;
  m.name = in.readLine(80);
  const int lithCount = in.readInt();
  in.skipLine();
  if (auto why = lithologyCountRefusal(lithCount)) return {{}, *why};
  m.lithologies.count = lithCount;
  for (int i = 1; i <= lithCount; ++i) {
    // Unlike parseModel, each entry goes to the slot its own number gives, not to the file's
    // order; a number outside 1 to MaxLithologies is refused.
    const int k = in.readInt();
    if (k < 1 || k > MaxLithologies)
      return {{}, "Lithology number " + str(k) + " is outside 1 to " + str(MaxLithologies)};
    m.lithologies.velocity[k] = static_cast<float>(in.readReal());
    m.lithologies.density[k] = static_cast<float>(in.readReal());
    in.skipLine();
  }

  // CP blocks; a later block with the same number replaces an earlier one.
  std::vector<ControlPoint> cps(MaxControlPoints);
  std::vector<std::string> sequences(MaxControlPoints);
  std::vector<bool> seen(MaxControlPoints, false);
  int last = 0;
  // Each block holds a CP number line, an interface count line, that many lines of click distance
  // and depth, and then the sequence line.
  while (!in.seekEof()) {
    const int c = in.readInt();
    in.skipLine();
    if (c < 1 || c > MaxControlPoints)
      return {{}, "Control point " + str(c) + " is outside 1 to " + str(MaxControlPoints) +
                      ": at most " + str(MaxControlPoints) + " control points can be used"};
    const int count = in.readInt();
    in.skipLine();
    if (auto why = interfaceCountRefusal(c, count)) return {{}, *why};
    if (count < 1) return {{}, "Control point " + str(c) + " has no measured interface"};
    ControlPoint cp;
    cp.n = count;
    float sum = 0;
    for (int r = 1; r <= count; ++r) {
      // The first value on each line is the click's distance, and their rounded mean becomes the
      // CP distance. For example, 100, 101 and 103 give 304 / 3 = 101.33, which rounds to 101.
      sum = static_cast<float>(sum + in.readReal());
      cp.depth[r] = static_cast<float>(in.readReal());
      in.skipLine();
    }
    cp.distance = static_cast<int>(suite::Round(static_cast<double>(sum) / count));
    cps[c - 1] = cp;
    sequences[c - 1] = in.readLine(80);
    seen[c - 1] = true;
    // The list is cut to the number of the block read last, not to the largest number seen.
    last = c;
  }
  if (last == 0) return {{}, "This model has no control points"};
  cps.resize(last);
  for (int c = 1; c <= last; ++c) {
    // A gap in the numbering up to last is refused.
    if (!seen[c - 1]) return {{}, "Control point " + str(c) + " is missing from the digitising file"};
    ControlPoint& cp = cps[c - 1];
    std::optional<std::vector<int>> units = sequenceUnits(sequences[c - 1]);
    // A sequence needs exactly n + 1 units: one above each interface plus the one below the last.
    if (!units || static_cast<int>(units->size()) != cp.n + 1)
      return {{}, "Control point " + str(c) + " has " + str(cp.n) +
                      " interfaces, so its lithology sequence needs " + str(cp.n + 1) +
                      " numbers separated by /: \"" + sequences[c - 1] + "\""};
    for (int r = 1; r <= cp.n + 1; ++r) cp.lithology[r] = (*units)[r - 1];
  }
  // Merged before validate, so the merged depths are range-checked as well.
  mergeCoincidentControlPoints(cps, xScale, yScale);
  m.cps = std::move(cps);
  m.sectionLength = sectionLengthOf(m);
  if (auto why = validate(m)) return {{}, *why};

  FinishResult result;
  // folder is joined to the name as it stands; usableModelName, checked in validate, keeps any
  // slash out of the name.
  result.modelPath = folder + m.name + ".mod";
  writeGeoModelFile(result.modelPath, m);
  return result;
}

std::vector<std::string> modelReport(const GeoModel& model) {
  const int L = model.lithologies.count;
  const int C = static_cast<int>(model.cps.size());
  // At least 60 lines, each starting as " ". The layout is: name, count, heading, L lithology
  // lines, the CP count at L+3, "Lithologies...." at L+4, C sequence lines, "Depths...." at C+L+5,
  // then C depth lines, ending at index 2C+L+5.
  std::vector<std::string> lines(std::max(60, 2 * C + L + 6), " ");
  lines[0] = model.name;
  lines[1] = str(L) + " Lithology Definitions";
  lines[2] = "Velocity m/s   Density g/cc";
  for (int k = 1; k <= L; ++k)
    lines[2 + k] = fixed(model.lithologies.velocity[k], 0) + std::string(17, ' ') +
                   fixed(model.lithologies.density[k], 2);
  lines[L + 3] = str(C) + " Control Points";
  lines[L + 4] = "Lithologies....";
  lines[C + L + 5] = "Depths....";
  for (int c = 1; c <= C; ++c) {
    const ControlPoint& cp = model.cps[c - 1];
    std::string units, depths;
    // Each unit is cut to 3 characters: "12/" stays, while "123/" becomes "123" with no separator.
    for (int r = 1; r <= cp.n + 1; ++r) units += (str(cp.lithology[r]) + "/").substr(0, 3);
    // A depth shows as the 32-bit value it is, not its widened digits.
    for (int r = 1; r <= cp.n; ++r) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(cp.depth[r]));
      // The depth is printed to 7 significant digits and read back as a double, and its text plus
      // a space is cut to 6 characters. A depth text of 6 or more characters therefore loses its
      // separating space.
      depths += (suite::shortest(std::strtod(buf, nullptr)) + " ").substr(0, 6);
    }
    lines[L + 4 + c] = units;
    lines[C + L + 5 + c] = depths;
  }
  return lines;
}

}  // namespace geocast
