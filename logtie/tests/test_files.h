// A fresh folder per test for the files LOGTIE reads and writes, and small
// log and wavelet texts.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace logtie::test {

using suite::test::TempFolder;

// A log file: title, start (OWT ms), interval, count, then "tt density" lines.
inline std::string logText(const std::string& title, int start, int interval, int count,
                           const std::vector<std::string>& samples) {
  std::string t = title + "\r\n" + std::to_string(start) + "\r\n" + std::to_string(interval) +
                  "\r\n" + std::to_string(count) + "\r\n";
  for (const std::string& s : samples) t += s + "\r\n";
  return t;
}

// n samples "tt density" of one value each.
inline std::vector<std::string> repeated(int n, const std::string& sample) {
  return std::vector<std::string>(n, sample);
}

// A zero-phase wavelet of 2 * half + 1 samples at `interval` ms, peak 100 at time 0.
inline std::string waveletText(int interval, int half) {
  std::string t = "test wavelet\r\n" + std::to_string(interval) + "\r\n" +
                  std::to_string(2 * half + 1) + "   " + std::to_string(-half * interval) + "\r\n";
  for (int i = -half; i <= half; ++i) {
    const int v = i == 0 ? 100 : (i == -1 || i == 1) ? -40 : (i == -2 || i == 2) ? -10 : 0;
    t += std::to_string(v) + "\r\n";
  }
  return t;
}

}  // namespace logtie::test
