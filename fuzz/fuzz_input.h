// What every harness shares: the fuzzer's bytes as a file the reader opens
// by its path (readers take paths, as the programs do), in a scratch folder
// of this process's own, on tmpfs where there is one so writes cost nothing.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace suite::fuzz {

inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto dir = base / ("suite_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
  }();
  return folder;
}

// Writes the bytes to scratchFolder() + name and returns that path.
inline std::string asFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string path = scratchFolder() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

inline std::string asText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace suite::fuzz
