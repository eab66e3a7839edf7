// Reading back what the tests wrote (into a suite::test::TempFolder).
#pragma once

#include <fstream>
#include <string>

namespace wavebench::testing {

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace wavebench::testing
