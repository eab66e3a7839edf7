#include "platform/qt/raster_rules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <vector>

namespace suite::qt {

namespace {

// ---- Fill: edges in 16.16 fixed point, sampled at each row's centre ----

struct Edge {
  std::int64_t x;  // 16.16, at row `top`
  int slope;       // 16.16 per row
  int top, bottom; // rows, both included
};

// The edge from a to b covers the rows whose centre lies in [a.y, b.y); its
// column at a row is its x at the row's centre, plus half a pixel, floored.
template <typename Edges>
void addEdge(Edges& edges, Point a, Point b, int rowLimit) {
  if (a.y == b.y) return;
  if (a.y > b.y) std::swap(a, b);
  const int top = std::max(a.y, 0);
  const int bottom = std::min(b.y - 1, rowLimit);
  if (top > bottom) return;
  const std::int64_t aFP = 32768 + (static_cast<std::int64_t>(a.x) << 16);
  if (a.x == b.x) {
    edges.push_back({aFP, 0, top, bottom});
    return;
  }
  // One row apart (every sample of a section drawn a pixel per sample) the
  // slope is the whole step across: no division.
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int slopeFP = dy == 1 && std::abs(dx) < 0x7fff
                          ? dx * 65536
                          : static_cast<int>(static_cast<double>(dx * 64) / static_cast<double>(dy * 64) * 65536.);
  const std::int64_t offset = (static_cast<std::int64_t>(top) << 16) + 32768 - (static_cast<std::int64_t>(a.y) << 16);
  const std::int64_t x = aFP + ((static_cast<std::int64_t>(slopeFP) * offset) >> 16);
  edges.push_back({x, slopeFP, top, bottom});
}

// Spans between pairs of sorted crossings: the odd-even rule.
void fillSpans(std::uint32_t* line, int* xs, std::size_t count, std::uint32_t colour) {
  if (count == 2) {  // most rows of most shapes
    const int a = std::min(xs[0], xs[1]), b = std::max(xs[0], xs[1]);
    if (b > a) std::fill_n(line + a, b - a, colour);
    return;
  }
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
  for (std::size_t k = 0; k + 1 < count; k += 2)
    if (xs[k + 1] > xs[k]) std::fill_n(line + xs[k], xs[k + 1] - xs[k], colour);
}

// A small shape (a section's lobe has a handful of edges): every row asks
// every edge. An edge's x after k rows is k steps added, as the engine
// steps it.
void fillSmall(const PixelRows& rows, const Edge* edges, std::size_t count, std::uint32_t colour) {
  int top = edges[0].top, bottom = edges[0].bottom;
  for (std::size_t i = 1; i < count; ++i) {
    top = std::min(top, edges[i].top);
    bottom = std::max(bottom, edges[i].bottom);
  }
  int crossings[16];
  for (int y = std::max(top, rows.firstRow); y <= std::min(bottom, rows.endRow - 1); ++y) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      if (e.top <= y && y <= e.bottom)
        crossings[found++] = static_cast<int>((e.x + static_cast<std::int64_t>(y - e.top) * e.slope) >> 16);
    }
    fillSpans(rows.bits + y * rows.stride, crossings, found, colour);
  }
}

void fillPolygon(const PixelRows& rows, const Point* p, std::size_t n, std::uint32_t colour) {
  constexpr std::size_t Small = 16;
  if (n <= Small) {
    // No edge list to allocate: a shape of at most 16 points has at most
    // 16 edges.
    struct Edges {
      Edge e[Small];
      std::size_t count = 0;
      void push_back(const Edge& edge) { e[count++] = edge; }
    } edges;
    for (std::size_t i = 0; i < n; ++i) addEdge(edges, p[i], p[i + 1 == n ? 0 : i + 1], rows.height - 1);
    if (edges.count > 0) fillSmall(rows, edges.e, edges.count, colour);
    return;
  }
  thread_local std::vector<Edge> edges;
  thread_local std::vector<Edge*> active;
  thread_local std::vector<int> xs;
  edges.clear();
  for (std::size_t i = 0; i < n; ++i) addEdge(edges, p[i], p[i + 1 == n ? 0 : i + 1], rows.height - 1);
  if (edges.empty()) return;
  if (edges.size() <= Small) {
    fillSmall(rows, edges.data(), edges.size(), colour);
    return;
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  active.clear();
  std::size_t next = 0;
  for (int y = edges.front().top; next < edges.size() || !active.empty(); ++y) {
    while (next < edges.size() && edges[next].top == y) active.push_back(&edges[next++]);
    if (active.empty()) {
      y = edges[next].top - 1;
      continue;
    }
    if (rows.writes(y)) {
      xs.clear();
      for (Edge* e : active) xs.push_back(static_cast<int>(e->x >> 16));
      std::sort(xs.begin(), xs.end());
      fillSpans(rows.bits + y * rows.stride, xs.data(), xs.size(), colour);
    }
    // Edges ending on this row leave; the others step to the next row.
    std::size_t kept = 0;
    for (Edge* e : active) {
      if (e->bottom == y) continue;
      e->x += e->slope;
      active[kept++] = e;
    }
    active.resize(kept);
  }
}

// ---- Outline: the hairline stroker's rules, in 26.6 and 16.16 ----

enum Direction { NoDirection = 0, TopToBottom = 1, BottomToTop = 2, LeftToRight = 4, RightToLeft = 8 };
constexpr int VerticalMask = 3, HorizontalMask = 12;
enum Caps { NoCaps = 0, CapBegin = 1, CapEnd = 2 };

// (x << 16) / y, truncated. A step of one pixel across over a whole number
// of pixels along (a section's flat segments) is read from a table.
int fixedDiv(int x, int y) {
  constexpr int Steps = 1024;
  static const auto inverse = [] {
    std::array<int, Steps + 1> t{};
    for (int d = 1; d <= Steps; ++d) t[d] = 65536 / d;
    return t;
  }();
  if (std::abs(x) == 64 && y % 64 == 0 && y != 0 && std::abs(y) <= 64 * Steps) {
    const int q = inverse[std::abs(y) / 64];
    return (x > 0) == (y > 0) ? q : -q;
  }
  if (std::abs(x) > 0x7fff) return static_cast<int>((static_cast<long long>(x) << 16) / y);
  return (x << 16) / y;
}

int swapCaps(int caps) { return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1); }

// A segment is stepped along its major axis (rows for a steep one, columns
// for a flat one); `along` and `across` are its coordinates on the two axes,
// in 26.6 fixed point.
// Fixed at compile time: each segment's steps then hold no test of the axis.
template <bool Steep>
struct Axes {
  static constexpr bool steep = Steep;
  static int along(Point p) { return Steep ? p.y : p.x; }
  static int across(Point p) { return Steep ? p.x : p.y; }
  static Point point(int along, int across) { return Steep ? Point{across, along} : Point{along, across}; }
  static constexpr int forward() { return Steep ? TopToBottom : LeftToRight; }
  static constexpr int backward() { return Steep ? BottomToTop : RightToLeft; }
  static constexpr int mask() { return Steep ? VerticalMask : HorizontalMask; }
};

bool isSteep(Point from, Point to) { return std::abs(to.x - from.x) < std::abs(to.y - from.y); }

struct Stroker {
  PixelRows rows;
  std::uint32_t colour;
  Point lastPixel{INT_MIN, INT_MIN};
  int lastDir = NoDirection;
  bool lastAxisAligned = false;

  void pixel(Point p) {
    if (p.x < 0 || p.x >= rows.width || !rows.writes(p.y)) return;
    rows.bits[p.y * rows.stride + p.x] = colour;
  }

  // The pixels from `m` (at least one, as the engine steps) to before `ms`
  // along, `n` across in 16.16. When all of them lie in the picture and the
  // band, they are written without a test each.
  template <class Ax>
  void step(Ax ax, int m, int ms, int n, int inc) {
    const int count = std::max(1, ms - m);
    const int nEnd = n + (count - 1) * inc;
    const int acrossLow = std::min(n, nEnd) >> 16, acrossHigh = std::max(n, nEnd) >> 16;
    const int alongHigh = m + count - 1;
    const int xLow = ax.steep ? acrossLow : m, xHigh = ax.steep ? acrossHigh : alongHigh;
    const int yLow = ax.steep ? m : acrossLow, yHigh = ax.steep ? alongHigh : acrossHigh;
    const bool inside = xLow >= 0 && xHigh < rows.width && yLow >= std::max(rows.firstRow, 0) &&
                        yHigh < std::min(rows.endRow, rows.height);
    if (!inside) {
      for (int k = 0; k < count; ++k, n += inc) pixel(ax.point(m + k, n >> 16));
      return;
    }
    if constexpr (Ax::steep) {
      std::uint32_t* line = rows.bits + static_cast<std::ptrdiff_t>(m) * rows.stride;
      for (int k = 0; k < count; ++k, n += inc, line += rows.stride) line[n >> 16] = colour;
    } else {
      std::uint32_t* column = rows.bits + m;
      for (int k = 0; k < count; ++k, n += inc) column[k + static_cast<std::ptrdiff_t>(n >> 16) * rows.stride] = colour;
    }
  }

  // Segments reaching more than a pixel above or below the picture are cut
  // there in floating point before stepping (the stroker's clipping; shapes
  // across the side edges are left to QPainter). True: nothing is left.
  bool clip(Point a, Point b, Point& from, Point& to) {
    // Inside the rows (nearly always): nothing to cut, and the fixed-point
    // ends are exact without going through floating point.
    if (a.y >= -1 && a.y <= rows.height + 1 && b.y >= -1 && b.y <= rows.height + 1) {
      from = {a.x * 64, a.y * 64};
      to = {b.x * 64, b.y * 64};
      return false;
    }
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    const double ymin = -1, ymax = rows.height + 1.0;
    if (y1 < ymin) {
      if (y2 <= ymin) return lastPixel.x = -1, true;
      x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
      y1 = ymin;
    } else if (y1 > ymax) {
      if (y2 >= ymax) return lastPixel.x = -1, true;
      x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
      y1 = ymax;
    }
    if (y2 < ymin) {
      lastPixel.x = -1;
      x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
      y2 = ymin;
    } else if (y2 > ymax) {
      lastPixel.x = -1;
      x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
      y2 = ymax;
    }
    from = {static_cast<int>(x1 * 64.), static_cast<int>(y1 * 64.)};
    to = {static_cast<int>(x2 * 64.), static_cast<int>(y2 * 64.)};
    return false;
  }

  // Where the closing segment ends, so the first segment neither repeats
  // nor drops the pixel where the outline meets itself.
  void lastPointOf(Point a, Point b) {
    lastPixel = {-1, -1};
    Point f, t;
    if (clip(a, b, f, t)) return;
    if (isSteep(f, t))
      lastPointAlong(Axes<true>{}, f, t);
    else
      lastPointAlong(Axes<false>{}, f, t);
  }

  template <class Ax>
  void lastPointAlong(Ax ax, Point f, Point t) {
    int m1 = ax.along(f), n1 = ax.across(f), m2 = ax.along(t), n2 = ax.across(t);
    if (m1 == m2) return;
    bool swapped = false;
    if (m1 > m2) {
      swapped = true;
      std::swap(m1, m2);
      std::swap(n1, n2);
    }
    const int inc = fixedDiv(n2 - n1, m2 - m1);
    int n = n1 << 10;
    const int m = (m1 + 32) >> 6, ms = (m2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (m == ms) return;
    n += (((m << 6) + round - m1) * inc) >> 6;
    if (swapped) {
      lastPixel = ax.point(m, n >> 16);
      lastDir = ax.backward();
    } else {
      lastPixel = ax.point(ms - 1, (n + (ms - m - 1) * inc) >> 16);
      lastDir = ax.forward();
    }
    lastAxisAligned = std::abs(inc) < (1 << 14);
  }

  // One segment, stepped along its major axis: a pixel a row (or column)
  // where its centre line crosses, the end left out, with a pixel removed
  // where it would repeat the last one and added where a turn leaves a gap.
  void line(Point a, Point b) {
    Point f, t;
    if (clip(a, b, f, t)) return;
    if (isSteep(f, t))
      lineAlong(Axes<true>{}, f, t);
    else
      lineAlong(Axes<false>{}, f, t);
  }

  template <class Ax>
  void lineAlong(Ax ax, Point f, Point t) {
    int m1 = ax.along(f), n1 = ax.across(f), m2 = ax.along(t), n2 = ax.across(t);
    if (m1 == m2) return;  // a point: nothing
    Point last = lastPixel;
    int caps = NoCaps;
    int dir = ax.forward();
    bool swapped = false;
    if (m1 > m2) {
      swapped = true;
      std::swap(m1, m2);
      std::swap(n1, n2);
      caps = swapCaps(caps);
      dir = ax.backward();
    }
    const int inc = fixedDiv(n2 - n1, m2 - m1);
    int n = n1 << 10;
    // Turning back on the last segment's axis extends this one by half a
    // pixel at the turn.
    if ((lastDir ^ ax.mask()) == dir) caps |= swapped ? CapEnd : CapBegin;
    if (caps & CapBegin) {
      m1 -= 32;
      n -= inc >> 1;
    }
    if (caps & CapEnd) m2 += 32;
    int m = (m1 + 32) >> 6, ms = (m2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (m != ms) {
      n += (((m << 6) + round - m1) * inc) >> 6;
      Point first = ax.point(m, n >> 16);
      last = ax.point(ms - 1, (n + (ms - m - 1) * inc) >> 16);
      if (swapped) std::swap(first, last);
      const bool axisAligned = std::abs(inc) < (1 << 14);
      if (lastPixel.x >= 0) {
        if (first == lastPixel) {
          if (swapped) {
            --ms;
          } else {
            ++m;
            n += inc;
          }
        } else if (lastDir != dir &&
                   ((axisAligned && lastAxisAligned && lastPixel.x != first.x && lastPixel.y != first.y) ||
                    std::abs(lastPixel.x - first.x) > 1 || std::abs(lastPixel.y - first.y) > 1)) {
          if (swapped) {
            ++ms;
          } else {
            --m;
            n -= inc;
          }
        }
      }
      lastDir = dir;
      lastAxisAligned = axisAligned;
      step(ax, m, ms, n, inc);
    }
    lastPixel = last;
  }
};

void outlinePolygon(const PixelRows& rows, const Point* p, std::size_t n, std::uint32_t colour) {
  Stroker s{rows, colour};
  // A polygon closed on its first point takes its last real segment.
  s.lastPointOf(n > 2 && p[n - 1] == p[0] ? p[n - 2] : p[n - 1], p[0]);
  for (std::size_t i = 1; i < n; ++i) s.line(p[i - 1], p[i]);
  s.line(p[n - 1], p[0]);
}

}  // namespace

Placement placementOf(const PixelRows& rows, const Point* points, std::size_t count,
                      RowSpan* rowsSpanned) {
  if (count == 0) return Placement::Outside;
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (std::size_t i = 0; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  if (rowsSpanned) *rowsSpanned = {minY, maxY};
  if (minX > rows.width + 1 || minY > rows.height + 1 || maxX < -1 || maxY < -1) return Placement::Outside;
  // Above and below, the fill's rows are cut and the stroker's clipping is
  // followed here; across the sides the fill's clipping differs.
  if (minX < 0 || maxX >= rows.width) return Placement::Crossing;
  return Placement::Inside;
}

void drawPolygonDirect(const PixelRows& rows, const Point* points, std::size_t count,
                       std::uint32_t fill, std::uint32_t outline) {
  if (count == 0) return;
  fillPolygon(rows, points, count, fill);
  outlinePolygon(rows, points, count, outline);
}

// Stepped so that the start pixel is always drawn and the end pixel never,
// whichever way the line runs. A line wholly past one edge (or outside the
// band) is skipped; one wholly inside needs no test per pixel.
void drawLineDirect(const PixelRows& rows, Point from, Point to, std::uint32_t colour) {
  const int top = std::max(rows.firstRow, 0), end = std::min(rows.endRow, rows.height);
  if ((from.x < 0 && to.x < 0) || (from.y < top && to.y < top) || (from.x >= rows.width && to.x >= rows.width) ||
      (from.y >= end && to.y >= end))
    return;
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  int err = dx - dy;
  const bool inside = std::min(from.x, to.x) >= 0 && std::max(from.x, to.x) < rows.width &&
                      std::min(from.y, to.y) >= top && std::max(from.y, to.y) < end;
  if (inside) {
    // The same steps, without branches: a pointer moved by the two choices.
    std::uint32_t* at = rows.bits + from.y * rows.stride + from.x;
    const std::ptrdiff_t down = sy * rows.stride;
    for (int n = std::max(dx, dy); n > 0; --n) {
      *at = colour;
      const int e2 = 2 * err;
      const bool stepX = e2 > -dy, stepY = e2 < dx;
      err += (stepY ? dx : 0) - (stepX ? dy : 0);
      at += (stepX ? sx : 0) + (stepY ? down : 0);
    }
    return;
  }
  int px = from.x, py = from.y;
  for (int n = std::max(dx, dy); n > 0; --n) {
    if (px >= 0 && px < rows.width && py >= top && py < end) rows.bits[py * rows.stride + px] = colour;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      px += sx;
    }
    if (e2 < dx) {
      err += dx;
      py += sy;
    }
  }
}

}  // namespace suite::qt
