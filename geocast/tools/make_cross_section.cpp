// Draws the sample cross-section that GEOCAST's Quick Start digitises: four
// units, the third a wedge pinching out at CP3, four CP lines with the
// lithology sequences written under them, distance and depth scales, and two
// reference crosses to calibrate against: x = 0 m, z = 0 m at pixel (100, 100)
// and x = 7000 m, z = 1200 m at pixel (1500, 700), so 5 m per pixel across and
// 2 m per pixel down. Written as an 8-bit run-length-encoded BMP.
// Usage: geocast_make_cross_section FILE.bmp
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/run_time_error.h"

namespace {

constexpr int W = 1600, H = 800;
enum Ink : std::uint8_t { White, Black, Red, Blue, Unit1, Unit2, Unit3, Unit4, Grey };
const std::uint8_t kPalette[][3] = {{255, 255, 255}, {0, 0, 0},       {220, 0, 0},
                                    {0, 0, 200},     {255, 245, 200}, {215, 235, 200},
                                    {250, 200, 150}, {200, 215, 235}, {128, 128, 128}};

std::vector<std::uint8_t> image(static_cast<size_t>(W) * H, White);

void put(int x, int y, Ink ink) {
  if (x >= 0 && y >= 0 && x < W && y < H) image[static_cast<size_t>(y) * W + x] = ink;
}

// Interfaces as pixel rows at the pixel columns 100, 200, 600, 900, 1300, 1500.
const int kColumns[] = {100, 200, 600, 900, 1300, 1500};
const double kTopOf2[] = {200, 202, 212, 220, 230, 235};
const double kTopOf3[] = {330, 335, 360, 400};  // the wedge ends at column 900
const double kTopOf4[] = {450, 446, 430, 400, 405, 410};

double along(const double* rows, int count, double x) {
  for (int k = 0; k + 1 < count; ++k)
    if (x <= kColumns[k + 1])
      return rows[k] + (rows[k + 1] - rows[k]) * (x - kColumns[k]) / (kColumns[k + 1] - kColumns[k]);
  return rows[count - 1];
}

int unitAt(int x, int y) {
  if (y < along(kTopOf2, 6, x)) return 1;
  if (x < 900 && y < along(kTopOf3, 4, x)) return 2;
  if (y < along(kTopOf4, 6, x)) return x < 900 ? 3 : 2;
  return 4;
}

// A 5 x 7 font for the few characters the picture writes.
const char* glyph(char c) {
  switch (c) {
    case '0': return "\x0E\x11\x13\x15\x19\x11\x0E";
    case '1': return "\x04\x0C\x04\x04\x04\x04\x0E";
    case '2': return "\x0E\x11\x01\x02\x04\x08\x1F";
    case '3': return "\x1F\x02\x04\x02\x01\x11\x0E";
    case '4': return "\x02\x06\x0A\x12\x1F\x02\x02";
    case '5': return "\x1F\x10\x1E\x01\x01\x11\x0E";
    case '6': return "\x06\x08\x10\x1E\x11\x11\x0E";
    case '7': return "\x1F\x01\x02\x04\x08\x08\x08";
    case '8': return "\x0E\x11\x11\x0E\x11\x11\x0E";
    case '9': return "\x0E\x11\x11\x0F\x01\x02\x0C";
    case 'C': return "\x0E\x11\x10\x10\x10\x11\x0E";
    case 'P': return "\x1E\x11\x11\x1E\x10\x10\x10";
    case 'm': return "\x00\x00\x1A\x15\x15\x11\x11";
    case 'x': return "\x00\x00\x11\x0A\x04\x0A\x11";
    case 'z': return "\x00\x00\x1F\x02\x04\x08\x1F";
    case '=': return "\x00\x00\x1F\x00\x1F\x00\x00";
    case '/': return "\x01\x01\x02\x04\x08\x10\x10";
    case ',': return "\x00\x00\x00\x00\x0C\x04\x08";
    default: return "\x00\x00\x00\x00\x00\x00\x00";
  }
}

void text(int x, int y, const std::string& s, int scale, Ink ink) {
  for (char c : s) {
    const char* g = glyph(c);
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col)
        if (g[r] & (0x10 >> col))
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) put(x + col * scale + dx, y + r * scale + dy, ink);
    x += 6 * scale;
  }
}

int textWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale - scale; }

void cross(int x, int y, Ink ink) {
  for (int d = -14; d <= 14; ++d)
    for (int t = -1; t <= 1; ++t) {
      put(x + d, y + t, ink);
      put(x + t, y + d, ink);
    }
}

void interfaceLine(const double* rows, int count, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) {
    const int y = static_cast<int>(along(rows, count, x) + 0.5);
    for (int t = -1; t <= 1; ++t) put(x, y + t, Black);
  }
}

void draw() {
  for (int y = 100; y <= 700; ++y)
    for (int x = 100; x <= 1500; ++x) put(x, y, static_cast<Ink>(Unit1 + unitAt(x, y) - 1));
  interfaceLine(kTopOf2, 6, 100, 1500);
  interfaceLine(kTopOf3, 4, 100, 900);
  interfaceLine(kTopOf4, 6, 100, 1500);
  // Frame and scales: 1000 m every 200 pixels across, 200 m every 100 down.
  for (int x = 100; x <= 1500; ++x) put(x, 100, Grey), put(x, 700, Grey);
  for (int y = 100; y <= 700; ++y) put(100, y, Grey), put(1500, y, Grey);
  for (int k = 0; k <= 7; ++k) {
    const int x = 100 + 200 * k;
    for (int y = 92; y < 100; ++y) put(x, y, Black);
    const std::string label = std::to_string(1000 * k);
    text(x - textWidth(label, 2) / 2, 74, label, 2, Black);
  }
  text(1530, 74, "x m", 2, Black);
  for (int k = 0; k <= 6; ++k) {
    const int y = 100 + 100 * k;
    for (int x = 92; x < 100; ++x) put(x, y, Black);
    const std::string label = std::to_string(200 * k);
    text(86 - textWidth(label, 2), y - 7, label, 2, Black);
  }
  text(40, 730, "z m", 2, Black);
  // The CPs: red lines, their names above, their sequences below.
  const int cps[] = {200, 600, 900, 1300};
  const char* sequences[] = {"1/2/3/4", "1/2/3/4", "1/2/3/4", "1/2/4"};
  for (int k = 0; k < 4; ++k) {
    const int x = cps[k];
    for (int y = 104; y < 700; ++y)
      if ((y / 8) % 3 != 2) put(x, y, Red);
    const std::string name = "CP" + std::to_string(k + 1);
    text(x - textWidth(name, 2) / 2, 48, name, 2, Red);
    text(x - textWidth(sequences[k], 2) / 2, 712, sequences[k], 2, Red);
  }
  // Unit numbers.
  text(730, 130, "1", 4, Black);
  text(730, 270, "2", 4, Black);
  text(390, 380, "3", 4, Black);
  text(730, 550, "4", 4, Black);
  // The reference points to calibrate against.
  cross(100, 100, Blue);
  text(112, 108, "x=0 m, z=0 m", 2, Blue);
  cross(1500, 700, Blue);
  const std::string right = "x=7000 m, z=1200 m";
  text(1500 - 12 - textWidth(right, 2), 680, right, 2, Blue);
}

void le(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// 8 bits per pixel, run-length encoded (runs of at most 255, each row ended).
std::string bmp() {
  std::string rle;
  for (int y = H - 1; y >= 0; --y) {
    const std::uint8_t* row = &image[static_cast<size_t>(y) * W];
    for (int x = 0; x < W;) {
      int n = 1;
      while (x + n < W && n < 255 && row[x + n] == row[x]) ++n;
      rle += static_cast<char>(n);
      rle += static_cast<char>(row[x]);
      x += n;
    }
    rle += '\0';
    rle += static_cast<char>(y == 0 ? 1 : 0);
  }
  const int colours = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);
  const std::uint32_t offset = 14 + 40 + 4 * colours;
  std::string out = "BM";
  le(out, offset + static_cast<std::uint32_t>(rle.size()), 4);
  le(out, 0, 4);
  le(out, offset, 4);
  le(out, 40, 4);
  le(out, W, 4);
  le(out, H, 4);
  le(out, 1, 2);
  le(out, 8, 2);
  le(out, 1, 4);  // BI_RLE8
  le(out, static_cast<std::uint32_t>(rle.size()), 4);
  le(out, 3780, 4);  // 96 dpi
  le(out, 3780, 4);
  le(out, static_cast<std::uint32_t>(colours), 4);
  le(out, 0, 4);
  for (const auto& c : kPalette) {
    out += static_cast<char>(c[2]);
    out += static_cast<char>(c[1]);
    out += static_cast<char>(c[0]);
    out += '\0';
  }
  return out + rle;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: geocast_make_cross_section FILE.bmp\n");
    return 2;
  }
  draw();
  try {
    suite::writeFileAtomically(argv[1], bmp());
  } catch (const suite::RunTimeError& e) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
