// A fresh folder per test for the files the programs write.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace rayfan::test {

inline std::string exampleModel() {
  return "5 layers with velocity drop\r\n5\r\n0    1800  2.0\r\n270  3000  2.5\r\n"
         "795  2600  2.2\r\n1290 3500  2.5\r\n1740 5000  2.7\r\n";
}

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("rayfan_test_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // The folder with '/' appended, as a DataFolder.
  std::string folder() const { return path_.string() + "/"; }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
    return (path_ / name).string();
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  std::uintmax_t size(const std::string& name) const {
    return std::filesystem::file_size(path_ / name);
  }

 private:
  std::filesystem::path path_;
};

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
