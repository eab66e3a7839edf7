// A scratch folder per test and small builders of SEG-Y files for the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/suite_segy.h"
#include "platform/temp_folder.h"
#include "standard_segy_writer.h"

namespace plotwin::testing {

// A suite file of `traces` traces at `path`, receiver X = (t - 1) x interval,
// sample k of trace t holding (t + 1) * 1000 + k.
inline std::string writeSuiteFile(const std::string& path, int traces, int ns = 100,
                                  int intervalMs = 4, int traceInterval = 25,
                                  const std::string& line1 = "C01 TEST SECTION") {
  suite::SuiteSegyHeader h;
  h.lines = {line1, "C02", "C03", "C04", "C05"};
  h.sampleIntervalUs = intervalMs * 1000;
  h.samplesPerTrace = ns;
  h.traceInterval = traceInterval;
  h.traceText = "test";
  std::vector<std::vector<float>> data(traces, std::vector<float>(ns));
  for (int t = 0; t < traces; ++t)
    for (int k = 0; k < ns; ++k) data[t][k] = static_cast<float>((t + 1) * 1000 + k);
  suite::writeSuiteSegy(path, h, data);
  return path;
}

// A fixture with a folder of the test's own.
class ScratchFolder : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_.path(name); }
  std::string folder() const { return dir_.folder(); }

  // A suite file of `traces` traces in the folder (see writeSuiteFile).
  std::string suiteFile(const std::string& name, int traces, int ns = 100, int intervalMs = 4,
                        int traceInterval = 25, const std::string& line1 = "C01 TEST SECTION") {
    return writeSuiteFile(path(name), traces, ns, intervalMs, traceInterval, line1);
  }

 private:
  suite::test::TempFolder dir_{"plotwin"};
};

}  // namespace plotwin::testing
