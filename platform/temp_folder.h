// A fresh folder per test for the files a program's tests write and read,
// removed afterwards. Its name is short, so that it passes as a data folder
// of at most 80 characters.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace suite::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "suite") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("none");
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "_" + std::to_string(::getpid()) + "_" +
             std::to_string(std::hash<std::string>{}(name) % 1000000));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with '/' appended, as a DataFolder.
  std::string folder() const { return path_.string() + "/"; }
  // The path of a file in the folder, as text or as a path.
  std::string path(const std::string& name) const { return (path_ / name).string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The folder without its '/', as a user would type it.
  std::string string() const { return path_.string(); }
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

}  // namespace suite::test
