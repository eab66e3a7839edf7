// Raw access and sample conversion: the EBCDIC table of the text header and
// the IBM and IEEE samples of either byte order as floats.
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "plotwin/segy_reader.h"

namespace plotwin {

const std::array<char, 256>& ebcdicTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    t[64] = ' ';
    for (int i = 0; i < 9; ++i) {
      t[129 + i] = char('a' + i);
      t[145 + i] = char('j' + i);
      t[193 + i] = char('A' + i);
      t[209 + i] = char('J' + i);
    }
    for (int i = 0; i < 8; ++i) {
      t[162 + i] = char('s' + i);
      t[226 + i] = char('S' + i);
    }
    for (int i = 0; i < 10; ++i) t[240 + i] = char('0' + i);
    const char* p75 = ".<(+|";
    for (int i = 0; i < 5; ++i) t[75 + i] = p75[i];
    const char* p90 = "!$*);";
    for (int i = 0; i < 5; ++i) t[90 + i] = p90[i];
    t[96] = '-';
    t[97] = '/';
    const char* p107 = ",%_>?";
    for (int i = 0; i < 5; ++i) t[107 + i] = p107[i];
    const char* p122 = ":#@'=\"";
    for (int i = 0; i < 6; ++i) t[122 + i] = p122[i];
    return t;
  }();
  return table;
}

namespace {
// 16^(e - 64) / 2^24 for every sign-and-exponent byte, the sign folded in,
// so one multiplication converts a fraction.
const std::array<double, 256>& ibmScale() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int e = 0; e < 128; ++e) {
      double v = std::ldexp(1.0, 4 * (e - 64) - 24);
      t[e] = v;
      t[128 + e] = -v;
    }
    return t;
  }();
  return table;
}
}  // namespace

float ibmToFloat(std::uint32_t ibm) {
  return static_cast<float>(static_cast<double>(ibm & 0x00FFFFFFu) * ibmScale()[ibm >> 24]);
}

void convertIbmSamples(const std::uint8_t* bytes, float* out, std::size_t n) {
  const double* scale = ibmScale().data();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* b = bytes + 4 * i;
    std::uint32_t fraction = std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    const double v = static_cast<double>(fraction) * scale[b[0]];
    // IBM reaches 7E75: beyond the 32-bit range a value is infinite, not a
    // conversion without a defined result.
    out[i] = std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v)
                                                               : std::copysign(INFINITY, v);
  }
}

void convertIeeeBigEndianSamples(const std::uint8_t* bytes, float* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t w;
    std::memcpy(&w, bytes + 4 * i, 4);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap32(w);
    out[i] = std::bit_cast<float>(w);
  }
}

void convertIeeeLittleEndianSamples(const std::uint8_t* bytes, float* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t w;
    std::memcpy(&w, bytes + 4 * i, 4);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    out[i] = std::bit_cast<float>(w);
  }
}

}  // namespace plotwin
