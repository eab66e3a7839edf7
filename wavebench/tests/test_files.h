// Temporary files for the tests: written into a fresh folder per test run.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace wavebench::testing {

inline std::string tempPath(const std::string& name) {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("wavebench_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return (dir / name).string();
}

inline std::string writeTemp(const std::string& name, const std::string& text) {
  const std::string p = tempPath(name);
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace wavebench::testing
