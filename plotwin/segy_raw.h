// Raw access to a SEG-Y file: positioned reads of its bytes and of its
// 16- and 32-bit fields in either byte order. Shared by the header parsing
// and the trace loading.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/input_file.h"
#include "common/run_time_error.h"

namespace plotwin {

// Positioned reads of a file; a read past its end is the run time's "I/O
// error 100" (disk read error), a file that cannot be opened "I/O error 2".
class BinaryFile {
 public:
  // Regular files only: a pipe would block, a device never end.
  explicit BinaryFile(const std::string& path) : f_(suite::openRegularFile(path)) {
    if (::fseeko(f_, 0, SEEK_END) != 0) throw suite::ioError(100);
    size_ = ::ftello(f_);
  }
  ~BinaryFile() {
    if (f_) std::fclose(f_);
  }
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  long long size() const { return size_; }

  void read(long long offset, void* dst, std::size_t n) {
    if (offset < 0 || offset + static_cast<long long>(n) > size_) throw suite::ioError(100);
    if (::fseeko(f_, static_cast<off_t>(offset), SEEK_SET) != 0) throw suite::ioError(100);
    if (std::fread(dst, 1, n, f_) != n) throw suite::ioError(100);
  }
  std::vector<std::uint8_t> bytes(long long offset, std::size_t n) {
    std::vector<std::uint8_t> v(n);
    read(offset, v.data(), n);
    return v;
  }

  // Byte numbers are 1-based, as in the layout tables.
  unsigned le16(long long byte) {
    std::uint8_t b[2];
    read(byte - 1, b, 2);
    return b[0] | (b[1] << 8);
  }
  std::int32_t le32(long long byte) {
    std::uint8_t b[4];
    read(byte - 1, b, 4);
    return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                     std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24);
  }
  int le16signed(long long byte) { return static_cast<std::int16_t>(le16(byte)); }
  unsigned be16raw(long long byte) {
    std::uint8_t b[2];
    read(byte - 1, b, 2);
    return (b[0] << 8) | b[1];
  }
  // Big-endian 16-bit as the standard-file reader takes it: unsigned, except
  // that -1..-256 come back as their magnitude.
  int be16(long long byte) {
    std::uint8_t b[2];
    read(byte - 1, b, 2);
    int v = (b[0] << 8) | b[1];
    return b[0] == 255 ? 65536 - v : v;
  }
  int be16signed(long long byte) { return static_cast<std::int16_t>(be16raw(byte)); }
  std::int32_t be32(long long byte) {
    std::uint8_t b[4];
    read(byte - 1, b, 4);
    return static_cast<std::int32_t>(std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 |
                                     std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]));
  }

 private:
  std::FILE* f_;
  long long size_ = 0;
};

}  // namespace plotwin
