// Pixel rules of the picture canvas: the drawings' tests count on them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/raster_rules.h"

using namespace suite;
using namespace suite::qt;

namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QGuiApplication::instance()) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      static int argc = 1;
      static char name[] = "canvas_test";
      static char* argv[] = {name, nullptr};
      // Never destroyed: Qt cannot be torn down safely after main returns.
      new QGuiApplication(argc, argv);
    }
  }
  QtCanvasTest() : image(40, 30, QImage::Format_RGB32), canvas(image) { image.fill(Qt::white); }
  Color at(int x, int y) {
    canvas.flush();
    return image.pixel(x, y) & 0xFFFFFF;
  }
  // The pixels of one colour as a set of points.
  std::vector<Point> pixelsOf(Color c) {
    canvas.flush();
    std::vector<Point> out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == c) out.push_back({x, y});
    return out;
  }
  QImage image;
  QtCanvas canvas;
};

TEST_F(QtCanvasTest, LinesLeaveOutTheirEndPixel) {
  struct Case {
    Point from, to;
    size_t count;
  } cases[] = {
      {{2, 5}, {12, 5}, 10},   // horizontal
      {{12, 8}, {2, 8}, 10},   // right to left
      {{4, 2}, {4, 22}, 20},   // vertical
      {{0, 0}, {10, 10}, 10},  // diagonal
      {{5, 5}, {5, 5}, 0},     // nothing
  };
  for (const Case& c : cases) {
    image.fill(Qt::white);
    canvas.pen = {colors::Red, 1};
    canvas.moveTo(c.from.x, c.from.y);
    canvas.lineTo(c.to.x, c.to.y);
    std::vector<Point> red = pixelsOf(colors::Red);
    EXPECT_EQ(red.size(), c.count) << c.to.x << "," << c.to.y;
    if (c.count) {
      EXPECT_EQ(at(c.from.x, c.from.y), colors::Red);
      EXPECT_EQ(at(c.to.x, c.to.y), colors::White);
    }
    EXPECT_EQ(canvas.penPos(), c.to);
  }
}

TEST_F(QtCanvasTest, RectangleOutlinesWithPenFillsWithBrushAndExcludesX2Y2) {
  canvas.pen = {colors::Black, 1};
  canvas.brush = {colors::Yellow, false};
  canvas.rectangle(2, 3, 12, 9);
  EXPECT_EQ(at(2, 3), colors::Black);
  EXPECT_EQ(at(11, 8), colors::Black);
  EXPECT_EQ(at(12, 8), colors::White);
  EXPECT_EQ(at(11, 9), colors::White);
  EXPECT_EQ(at(1, 3), colors::White);
  EXPECT_EQ(at(3, 4), colors::Yellow);
  EXPECT_EQ(at(10, 7), colors::Yellow);
  EXPECT_EQ(pixelsOf(colors::Black).size(), 2u * 10 + 2u * 4);

  image.fill(Qt::white);
  canvas.brush.clear = true;
  canvas.rectangle(12, 9, 2, 3);  // corners in any order
  EXPECT_EQ(at(3, 4), colors::White);
  EXPECT_EQ(pixelsOf(colors::Black).size(), 2u * 10 + 2u * 4);
}

TEST_F(QtCanvasTest, FillRectAndPolygonUseTheBrush) {
  canvas.brush = {colors::Blue, false};
  canvas.fillRect(0, 0, 5, 4);
  EXPECT_EQ(pixelsOf(colors::Blue).size(), 20u);
  image.fill(Qt::white);
  canvas.pen = {colors::Red, 1};
  canvas.polygon({{5, 5}, {25, 5}, {25, 20}, {5, 20}});
  EXPECT_EQ(at(15, 12), colors::Blue);
  EXPECT_EQ(at(5, 5), colors::Red);
  EXPECT_EQ(at(4, 12), colors::White);
}

TEST_F(QtCanvasTest, TextSitsBelowItsOriginOnTheBrushUnlessClear) {
  QImage big(200, 60, QImage::Format_RGB32);
  big.fill(Qt::white);
  QtCanvas c(big);
  c.font = {"Times New Roman", 20, colors::Black, false};
  c.brush = {colors::Yellow, false};
  int w = c.textWidth("Wiggle");
  int h = c.textHeight("Wiggle");
  EXPECT_GT(w, 30);
  EXPECT_GE(h, 20);
  c.textOut(10, 20, "Wiggle");
  c.flush();
  EXPECT_EQ(big.pixel(10, 20) & 0xFFFFFF, colors::Yellow);
  EXPECT_EQ(big.pixel(10 + w - 1, 20 + h - 1) & 0xFFFFFF, colors::Yellow);
  EXPECT_EQ(big.pixel(10 + w, 20) & 0xFFFFFF, colors::White);
  EXPECT_EQ(big.pixel(9, 20) & 0xFFFFFF, colors::White);
  EXPECT_EQ(c.penPos(), (Point{10 + w, 20}));
  // Text pixels are either ink or background: no antialiasing.
  int ink = 0;
  for (int y = 20; y < 20 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) {
      Color p = big.pixel(x, y) & 0xFFFFFF;
      EXPECT_TRUE(p == colors::Black || p == colors::Yellow) << x << "," << y;
      ink += p == colors::Black;
    }
  EXPECT_GT(ink, 50);

  big.fill(Qt::white);
  c.brush.clear = true;
  c.textOut(10, 20, "Wiggle");
  c.flush();
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) EXPECT_NE(big.pixel(x, y) & 0xFFFFFF, colors::Yellow);
}

TEST_F(QtCanvasTest, PixelsAreClippedToTheBitmap) {
  canvas.setPixel(-1, 0, colors::Red);
  canvas.setPixel(40, 0, colors::Red);
  canvas.setPixel(39, 29, colors::Red);
  EXPECT_EQ(pixelsOf(colors::Red), (std::vector<Point>{{39, 29}}));
  EXPECT_EQ(canvas.pixel(39, 29), colors::Red);
  EXPECT_EQ(canvas.pixel(100, 100), colors::White);

  std::vector<Color> block(6 * 4, colors::Green);
  canvas.drawPixels(36, 27, 6, 4, block.data());  // hangs over the corner
  EXPECT_EQ(pixelsOf(colors::Green).size(), 4u * 3u);
  EXPECT_EQ(at(35, 27), colors::White);
}

TEST(QtFonts, DesignedNamesMapToFreeFonts) {
  EXPECT_EQ(mappedFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(mappedFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(mappedFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(mappedFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(mappedFamily("arial"), "Liberation Sans");
  EXPECT_EQ(qtFont({"Arial", 17, 0, true}).pixelSize(), 17);
  EXPECT_TRUE(qtFont({"Arial", 17, 0, true}).bold());
  EXPECT_EQ(qtFont({"Arial", 20, 0, false}, 6.25).pixelSize(), 125);
}

}  // namespace

namespace {

// The painter stays open while lines and pixels go straight into the image:
// what is drawn later still covers what was drawn before, whichever way each
// was drawn, and pen and brush follow every change.
TEST_F(QtCanvasTest, DirectWritesAndPainterShapesKeepTheirOrder) {
  canvas.brush = {colors::Red, false};
  canvas.pen = {colors::Red, 1};
  canvas.polygon({{5, 5}, {20, 5}, {20, 20}, {5, 20}});  // painter
  canvas.pen = {colors::Blue, 1};
  canvas.moveTo(0, 10);
  canvas.lineTo(30, 10);  // straight into the rows, over the red
  canvas.setPixel(12, 12, colors::Lime);
  canvas.brush = {colors::Yellow, false};
  canvas.pen = {colors::Yellow, 1};
  canvas.polygon({{10, 8}, {14, 8}, {14, 12}, {10, 12}});  // painter again, over the line
  EXPECT_EQ(canvas.pixel(6, 6), colors::Red);  // read while the painter is open
  EXPECT_EQ(at(6, 6), colors::Red);
  EXPECT_EQ(at(3, 10), colors::Blue);
  EXPECT_EQ(at(25, 10), colors::Blue);
  EXPECT_EQ(at(12, 10), colors::Yellow);
  EXPECT_EQ(at(12, 12), colors::Yellow);
  // After a flush (the picture shown) drawing goes on where it was.
  canvas.pen = {colors::Black, 1};
  canvas.moveTo(0, 25);
  canvas.lineTo(5, 25);
  canvas.polygon({{30, 20}, {35, 20}, {35, 25}, {30, 25}});
  EXPECT_EQ(at(2, 25), colors::Black);
  EXPECT_EQ(at(32, 22), colors::Yellow);
}

}  // namespace

namespace {

// QPainter's own drawing of a polygon: hairline pen with flat caps, no
// antialiasing, odd-even fill, as the canvas set it up before drawing
// polygons straight into the rows.
QImage painterPolygon(const std::vector<Point>& pts, QSize size, QRgb fill, QRgb outline) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(outline)};
  pen.setWidth(0);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(QColor::fromRgb(fill));
  QPolygon poly;
  for (const Point& q : pts) poly << QPoint(q.x, q.y);
  p.drawPolygon(poly);
  return img;
}

QImage directPolygon(const std::vector<Point>& pts, QSize size, QRgb fill, QRgb outline, bool* drawn) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  const PixelRows rows{reinterpret_cast<std::uint32_t*>(img.bits()), img.bytesPerLine() / 4, img.width(),
                       img.height()};
  const Placement place = placementOf(rows, pts.data(), pts.size());
  *drawn = place != Placement::Crossing;
  if (place == Placement::Inside) drawPolygonDirect(rows, pts.data(), pts.size(), fill, outline);
  return img;
}

// The lobes the trace plotter gives a noisy trace: up from the zero line,
// along the samples, back to the zero line, closed on the start.
std::vector<std::vector<Point>> noiseLobes(std::mt19937& gen, int zeroX, int pps, int amplitude) {
  std::uniform_int_distribution<int> v(-amplitude, amplitude);
  std::vector<std::vector<Point>> lobes;
  std::vector<Point> lobe;
  int prevX = zeroX, prevY = 2;
  Point start{};
  for (int k = 1; k < 40; ++k) {
    const int x = zeroX + v(gen), y = 2 + k * pps;
    if (x > zeroX && prevX <= zeroX) {
      lobe.clear();
      start = {zeroX, static_cast<int>(prevY + static_cast<long long>(y - prevY) * (zeroX - prevX) / (x - prevX))};
      lobe.push_back(start);
    } else if (prevX > zeroX && x <= zeroX) {
      lobe.push_back({prevX, prevY});
      lobe.push_back({zeroX, static_cast<int>(prevY + static_cast<long long>(y - prevY) * (prevX - zeroX) / (prevX - x))});
      lobe.push_back(start);
      lobes.push_back(lobe);
    } else if (prevX > zeroX && x > zeroX) {
      lobe.push_back({prevX, prevY});
    }
    prevX = x;
    prevY = y;
  }
  return lobes;
}

}  // namespace

// The direct polygons must be QPainter's pixels exactly, or pictures would
// change with the speed-up: section lobes of every steepness, and any
// polygon (crossing itself, flat and upright edges, repeated points).
TEST_F(QtCanvasTest, DirectPolygonsMatchThePaintersPixels) {
  std::mt19937 gen(11);
  const QSize size(80, 220);
  const QRgb fill = 0xFFFF0000u, outline = 0xFF0000FFu;
  std::vector<std::vector<Point>> shapes;
  for (int pps : {1, 2, 3, 5})
    for (int amplitude : {1, 3, 12, 30})
      for (int round = 0; round < 12; ++round)
        for (auto& lobe : noiseLobes(gen, 40, pps, amplitude)) shapes.push_back(lobe);
  std::uniform_int_distribution<int> coord(0, 60), count(3, 9);
  for (int round = 0; round < 20000; ++round) {
    std::vector<Point> poly(count(gen));
    for (Point& q : poly) q = {coord(gen), coord(gen)};
    if (round % 3 == 0) poly[1].y = poly[0].y;  // flat edge
    if (round % 5 == 0) poly[2].x = poly[1].x;  // upright edge
    if (round % 7 == 0) poly[2] = poly[1];      // repeated point
    shapes.push_back(poly);
  }
  // Reaching past the top or the bottom: cut as the painter cuts them.
  std::uniform_int_distribution<int> across(0, 79), upDown(-40, 260);
  for (int round = 0; round < 5000; ++round) {
    std::vector<Point> poly(count(gen));
    for (Point& q : poly) q = {across(gen), upDown(gen)};
    shapes.push_back(poly);
  }
  int mismatched = 0;
  std::string first;
  for (const auto& shape : shapes) {
    bool drawn = false;
    const QImage direct = directPolygon(shape, size, fill, outline, &drawn);
    ASSERT_TRUE(drawn);
    if (direct != painterPolygon(shape, size, fill, outline)) {
      if (mismatched++ == 0)
        for (const Point& q : shape) first += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ") ";
    }
  }
  EXPECT_EQ(mismatched, 0) << "of " << shapes.size() << "; first: " << first;
}

// Across a side edge the painter's fill clips differently; those polygons
// are left to QPainter, and ones wholly outside draw nothing.
TEST_F(QtCanvasTest, DirectPolygonsLeaveEdgeCrossingShapesToThePainter) {
  const QSize size(40, 30);
  bool drawn = false;
  directPolygon({{30, 20}, {45, 25}, {30, 28}}, size, 0xFFFF0000u, 0xFF0000FFu, &drawn);
  EXPECT_FALSE(drawn);
  const QImage outside = directPolygon({{50, 40}, {60, 45}, {50, 50}}, size, 0xFFFF0000u, 0xFF0000FFu, &drawn);
  EXPECT_TRUE(drawn);
  EXPECT_EQ(outside, painterPolygon({{50, 40}, {60, 45}, {50, 50}}, size, 0xFFFF0000u, 0xFF0000FFu));
  // Through the canvas, the crossing one still comes out as the painter draws it.
  canvas.pen = {colors::Blue, 1};
  canvas.brush = {colors::Red, false};
  canvas.polygon({{30, 20}, {45, 25}, {30, 28}});
  canvas.flush();
  EXPECT_EQ(image, painterPolygon({{30, 20}, {45, 25}, {30, 28}}, size, 0xFFFF0000u, 0xFF0000FFu));
}

// A picture drawn in bands of rows (as several cores share a section out)
// is the picture drawn whole: each shape is worked out on the whole picture
// and writes only its band's rows.
TEST_F(QtCanvasTest, BandsOfRowsTogetherGiveTheWholePicture) {
  std::mt19937 gen(3);
  std::uniform_int_distribution<int> coord(0, 99), count(3, 8);
  std::vector<std::vector<Point>> shapes;
  for (int amplitude : {3, 20})
    for (int round = 0; round < 20; ++round)
      for (auto& lobe : noiseLobes(gen, 50, 2, amplitude)) shapes.push_back(lobe);
  for (int round = 0; round < 300; ++round) {
    std::vector<Point> poly(count(gen));
    for (Point& q : poly) q = {coord(gen), coord(gen)};
    shapes.push_back(poly);
  }
  auto draw = [&](std::vector<std::pair<int, int>> bands) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (auto [first, end] : bands) {
      const PixelRows rows{reinterpret_cast<std::uint32_t*>(img.bits()), img.bytesPerLine() / 4, 100, 100, first, end};
      for (const auto& s : shapes) {
        if (placementOf(rows, s.data(), s.size()) == Placement::Inside)
          drawPolygonDirect(rows, s.data(), s.size(), 0xFFFF0000u, 0xFF0000FFu);
        for (std::size_t i = 1; i < s.size(); ++i)
          if (!(s[i - 1] == s[i])) drawLineDirect(rows, s[i - 1], s[i], 0xFF00FF00u);
      }
    }
    return img;
  };
  EXPECT_EQ(draw({{0, 100}}), draw({{0, 7}, {7, 40}, {40, 41}, {41, 100}}));

  // Through the canvas, a batch large enough to be shared out between cores.
  QImage big(300, 400, QImage::Format_RGB32);
  big.fill(Qt::white);
  QImage serial = big;
  {
    QtCanvas c(big);
    c.pen = {colors::Black, 1};
    c.brush = {colors::Black, false};
    const PixelRows rows{reinterpret_cast<std::uint32_t*>(serial.bits()), serial.bytesPerLine() / 4, 300, 400};
    std::uniform_int_distribution<int> x(0, 299), y(0, 399);
    for (int k = 0; k < 400; ++k) {
      std::vector<Point> run(400);
      for (Point& q : run) q = {x(gen), y(gen)};
      c.polyline(run);
      for (std::size_t i = 1; i < run.size(); ++i)
        if (!(run[i - 1] == run[i])) drawLineDirect(rows, run[i - 1], run[i], 0xFF000000u);
    }
  }
  EXPECT_EQ(big, serial);
}

// A thin line is the classic stepping from its start pixel, the end pixel
// left out. Flat lines are written as runs along their rows, worked out
// from the stepping's error bounds; this steps every direction and length
// up to 60 pixels one pixel at a time and compares.
TEST(DirectLines, RunsAlongRowsAreTheSteppedPixels) {
  auto stepped = [](std::vector<std::uint32_t>& img, int w, Point from, Point to) {
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
    int err = dx - dy, x = from.x, y = from.y;
    for (int n = std::max(dx, dy); n > 0; --n) {
      img[static_cast<std::size_t>(y * w + x)] = 1;
      const int e2 = 2 * err;
      if (e2 > -dy) err -= dy, x += sx;
      if (e2 < dx) err += dx, y += sy;
    }
  };
  const int w = 130;
  int mismatched = 0;
  std::string first;
  for (int dx = -60; dx <= 60; ++dx)
    for (int dy = -60; dy <= 60; ++dy) {
      std::vector<std::uint32_t> direct(w * w, 0), reference(w * w, 0);
      const Point from{65, 65}, to{65 + dx, 65 + dy};
      drawLineDirect(PixelRows{direct.data(), w, w, w}, from, to, 1);
      stepped(reference, w, from, to);
      if (direct != reference && mismatched++ == 0) first = std::to_string(dx) + "," + std::to_string(dy);
    }
  EXPECT_EQ(mismatched, 0) << "first at " << first;
}
