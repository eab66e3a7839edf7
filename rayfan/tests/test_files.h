// The shared temporary folder and RAYFAN's small test texts.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace rayfan::test {

inline std::string exampleModel() {
  return "5 layers with velocity drop\r\n5\r\n0    1800  2.0\r\n270  3000  2.5\r\n"
         "795  2600  2.2\r\n1290 3500  2.5\r\n1740 5000  2.7\r\n";
}

using suite::test::TempFolder;

// Lines split at LF with the CR dropped.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace rayfan::test
