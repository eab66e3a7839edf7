// A scratch folder per test and small builders of SEG-Y files for the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/suite_segy.h"
#include "standard_segy_writer.h"

namespace plotwin::testing {

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("plotwin-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string folder() const { return dir_.string() + "/"; }

  // A suite file of `traces` traces, receiver X = (t - 1) x interval.
  std::string suiteFile(const std::string& name, int traces, int ns = 100, int intervalMs = 4,
                        int traceInterval = 25, const std::string& line1 = "C01 TEST SECTION") {
    suite::SuiteSegyHeader h;
    h.lines = {line1, "C02", "C03", "C04", "C05"};
    h.sampleIntervalUs = intervalMs * 1000;
    h.samplesPerTrace = ns;
    h.traceInterval = traceInterval;
    h.traceText = "test";
    std::vector<std::vector<float>> data(traces, std::vector<float>(ns));
    for (int t = 0; t < traces; ++t)
      for (int k = 0; k < ns; ++k) data[t][k] = static_cast<float>((t + 1) * 1000 + k);
    suite::writeSuiteSegy(path(name), h, data);
    return path(name);
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace plotwin::testing
