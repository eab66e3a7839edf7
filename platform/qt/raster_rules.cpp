#include "platform/qt/raster_rules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace suite::qt {

namespace {

// ---- Fill: edges in 16.16 fixed point, sampled at each row's centre ----

struct Edge {
  std::int64_t x;  // 16.16, at row `top`
  int slope;       // 16.16 per row
  int top, bottom; // rows, both included
};

// num / den truncated toward zero. A small divisor (the rows or pixels of a
// short segment) multiplies by a stored reciprocal instead: with
// M = ceil(2^40 / d), d <= 2^10 and n < 2^24, (n * M) >> 40 is n / d exactly.
constexpr unsigned SmallDivisor = 1024;
constexpr auto Reciprocals = [] {
  std::array<std::uint64_t, SmallDivisor + 1> t{};
  for (unsigned d = 1; d <= SmallDivisor; ++d) t[d] = ((std::uint64_t{1} << 40) + d - 1) / d;
  return t;
}();

inline std::int64_t truncDiv(std::int64_t num, int den) {
  const std::uint64_t n = num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
  const unsigned d = den < 0 ? 0u - static_cast<unsigned>(den) : static_cast<unsigned>(den);
  if (d - 1 < SmallDivisor && n < (std::uint64_t{1} << 24)) [[likely]] {
    const auto q = static_cast<std::int64_t>((n * Reciprocals[d]) >> 40);
    return (num < 0) != (den < 0) ? -q : q;
  }
  return num / den;
}

// The edge from a to b covers the rows whose centre lies in [a.y, b.y); its
// column at a row is its x at the row's centre, plus half a pixel, floored.
// The edge from a to b (a above b), false when it covers no row.
inline bool edgeOf(Point a, Point b, int rowLimit, Edge& e) {
  const int top = std::max(a.y, 0);
  const int bottom = std::min(b.y - 1, rowLimit);
  if (top > bottom) return false;
  const std::int64_t aFP = 32768 + (static_cast<std::int64_t>(a.x) << 16);
  if (a.x == b.x) {
    e = {aFP, 0, top, bottom};
    return true;
  }
  // The engine divides in floating point; for edges up to 2^20 rows the
  // truncated whole-number quotient is the same number (the quotient is
  // either whole or at least 1/dy from the next whole number, far more than
  // the rounding), and cheaper.
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int slopeFP = dy < (1 << 20)
                          ? static_cast<int>(truncDiv(static_cast<std::int64_t>(dx) * 65536, dy))
                          : static_cast<int>(static_cast<double>(dx * 64) / static_cast<double>(dy * 64) * 65536.);
  const std::int64_t offset = (static_cast<std::int64_t>(top) << 16) + 32768 - (static_cast<std::int64_t>(a.y) << 16);
  e = {aFP + ((static_cast<std::int64_t>(slopeFP) * offset) >> 16), slopeFP, top, bottom};
  return true;
}

template <typename Edges>
void addEdge(Edges& edges, Point a, Point b, int rowLimit) {
  if (a.y == b.y) return;
  if (a.y > b.y) std::swap(a, b);
  Edge e;
  if (edgeOf(a, b, rowLimit, e)) edges.push_back(e);
}

// A run of pixels of one colour, four at a time: a section's spans are a
// few to a few dozen pixels, too short for a call and too long for a
// pixel at a time. The last four are written from the run's end, over
// pixels already set, so runs of any length take no loop over a remainder;
// runs under four set the first, middle and last pixel, which covers them.
inline void fillRun(std::uint32_t* at, int count, std::uint32_t colour) {
  if (count < 4) {
    if (count > 0) {
      at[0] = colour;
      at[count >> 1] = colour;
      at[count - 1] = colour;
    }
    return;
  }
  struct Four {
    std::uint32_t v[4];
  };
  const Four four{{colour, colour, colour, colour}};
  std::uint32_t* const last = at + count - 4;
  for (; at < last; at += 4) std::memcpy(at, &four, sizeof four);
  std::memcpy(last, &four, sizeof four);
}

// Spans between pairs of sorted crossings: the odd-even rule.
void fillSpans(std::uint32_t* line, int* xs, std::size_t count, std::uint32_t colour) {
  if (count == 2) {  // most rows of most shapes
    const int a = std::min(xs[0], xs[1]), b = std::max(xs[0], xs[1]);
    if (b > a) fillRun(line + a, b - a, colour);
    return;
  }
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
  for (std::size_t k = 0; k + 1 < count; k += 2)
    if (xs[k + 1] > xs[k]) fillRun(line + xs[k], xs[k + 1] - xs[k], colour);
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
    // Every edge is asked; one that does not cross this row is written and
    // not counted, so the rows of a noisy shape cost no guessed branches.
    std::size_t found = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      crossings[found] = static_cast<int>((e.x + static_cast<std::int64_t>(y - e.top) * e.slope) >> 16);
      found += static_cast<std::size_t>(e.top <= y) & static_cast<std::size_t>(y <= e.bottom);
    }
    fillSpans(rows.bits + y * rows.stride, crossings, found, colour);
  }
}

// A section's lobe: from a point on the zero line along the samples and
// back to the zero line straight above or below, closed on its start, its
// points in row order. Every row of it then crosses the upright closing
// edge and exactly one edge of the chain (their rows tile the same range),
// so the odd-even fill is the span from the zero line to that edge: the
// same pixels with no search over the edges. False: not such a shape.
bool fillLobe(const PixelRows& rows, const Point* p, std::size_t n, std::uint32_t colour) {
  if (n < 4 || !(p[n - 1] == p[0]) || p[n - 2].x != p[0].x) return false;
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (p[i].y < p[i - 1].y) return false;
  const int zero = p[0].x;
  const int firstRow = std::max(rows.firstRow, 0), lastRow = std::min(rows.endRow, rows.height) - 1;
  for (std::size_t i = 0; i + 2 < n; ++i) {
    Edge e;
    if (p[i].y == p[i + 1].y || !edgeOf(p[i], p[i + 1], rows.height - 1, e)) continue;
    const int from = std::max(e.top, firstRow), to = std::min(e.bottom, lastRow);
    std::int64_t x = e.x + static_cast<std::int64_t>(from - e.top) * e.slope;
    std::uint32_t* line = rows.bits + static_cast<std::ptrdiff_t>(from) * rows.stride;
    for (int y = from; y <= to; ++y, x += e.slope, line += rows.stride) {
      const int crossing = static_cast<int>(x >> 16);
      const int left = std::min(crossing, zero), right = std::max(crossing, zero);
      if (right > left) fillRun(line + left, right - left, colour);
    }
  }
  return true;
}

void fillPolygon(const PixelRows& rows, const Point* p, std::size_t n, std::uint32_t colour) {
  if (fillLobe(rows, p, n, colour)) return;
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

// (x << 16) / y, truncated. Ends on whole pixels (every segment of a
// section's outline) give the same quotient from whole pixels, small enough
// for the stored reciprocals.
inline int fixedDiv(int x, int y) {
  if (((x | y) & 63) == 0 && y != 0) [[likely]] {
    const int across = x >> 6, along = y >> 6;  // exact: whole pixels
    if (std::abs(across) < 128) return static_cast<int>(truncDiv(static_cast<std::int64_t>(across) << 16, along));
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
  // The last pixel drawn, as two words: written and read one at a time, so
  // that a read never waits on two narrower writes to the same place.
  int lastX = INT_MIN, lastY = INT_MIN;
  void setLast(Point p) {
    lastX = p.x;
    lastY = p.y;
  }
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
      if (y2 <= ymin) return lastX = -1, true;
      x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
      y1 = ymin;
    } else if (y1 > ymax) {
      if (y2 >= ymax) return lastX = -1, true;
      x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
      y1 = ymax;
    }
    if (y2 < ymin) {
      lastX = -1;
      x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
      y2 = ymin;
    } else if (y2 > ymax) {
      lastX = -1;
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
    setLast({-1, -1});
    alongAxes(a, b, [this](auto ax, Point f, Point t) { lastPointAlong(ax, f, t); });
  }

  // The segment clipped, then handed on with its major axis fixed.
  template <class Step>
  [[gnu::always_inline]] void alongAxes(Point a, Point b, Step step) {
    Point f, t;
    if (clip(a, b, f, t)) return;
    if (isSteep(f, t))
      step(Axes<true>{}, f, t);
    else
      step(Axes<false>{}, f, t);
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
      setLast(ax.point(m, n >> 16));
      lastDir = ax.backward();
    } else {
      setLast(ax.point(ms - 1, (n + (ms - m - 1) * inc) >> 16));
      lastDir = ax.forward();
    }
    lastAxisAligned = std::abs(inc) < (1 << 14);
  }

  // One segment, stepped along its major axis: a pixel a row (or column)
  // where its centre line crosses, the end left out, with a pixel removed
  // where it would repeat the last one and added where a turn leaves a gap.
  [[gnu::always_inline]] void line(Point a, Point b) {
    alongAxes(a, b, [this](auto ax, Point f, Point t) __attribute__((always_inline)) { lineAlong(ax, f, t); });
  }

  template <class Ax>
  [[gnu::always_inline]] void lineAlong(Ax ax, Point f, Point t) {
    int m1 = ax.along(f), n1 = ax.across(f), m2 = ax.along(t), n2 = ax.across(t);
    if (m1 == m2) return;  // a point: nothing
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
      Point last = ax.point(ms - 1, (n + (ms - m - 1) * inc) >> 16);
      if (swapped) std::swap(first, last);
      const bool axisAligned = std::abs(inc) < (1 << 14);
      if (lastX >= 0) {
        if (first.x == lastX && first.y == lastY) {
          if (swapped) {
            --ms;
          } else {
            ++m;
            n += inc;
          }
        } else if (lastDir != dir &&
                   ((axisAligned && lastAxisAligned && lastX != first.x && lastY != first.y) ||
                    std::abs(lastX - first.x) > 1 || std::abs(lastY - first.y) > 1)) {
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
      setLast(last);
    }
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

namespace {

// A line wholly inside the rows it may write: no test per pixel.
[[gnu::always_inline]] inline void lineInside(const PixelRows& rows, Point from, Point to, std::uint32_t colour) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1;
  const std::ptrdiff_t down = to.y > from.y ? rows.stride : -rows.stride;
  std::uint32_t* line = rows.bits + from.y * rows.stride;
  if (dx >= dy) {
    if (dx == 0) return;
    // A flat line steps a column every time, and its row moves where the
    // error passes half a pixel: with err = dx - dy at the start, step i
    // lies s(i) = ceil((2 i dy - dx) / (2 dx)) rows on, so the row's run j
    // begins at step floor((2 j - 1) dx / (2 dy)) + 1. Written as runs, a
    // section's wiggle (many pixels across, a few rows down) costs a few
    // stores instead of a chain of dependent steps per pixel.
    auto run = [&](int first, int end) {
      fillRun(line + (sx > 0 ? from.x + first : from.x - (end - 1)), end - first, colour);
    };
    // One or two rows down (a section's samples a pixel or two apart) the
    // run ends are quarters and halves of dx.
    if (dy == 0) {
      run(0, dx);
    } else if (dy == 1) {
      const int end1 = (dx >> 1) + 1;
      run(0, end1);
      line += down;
      if (end1 < dx) run(end1, dx);
    } else if (dy == 2) {
      const int end1 = (dx >> 2) + 1, end2 = std::min(dx, ((3 * dx) >> 2) + 1);
      run(0, end1);
      line += down;
      if (end1 >= dx) return;
      run(end1, end2);
      line += down;
      if (end2 < dx) run(end2, dx);
    } else {
      for (int first = 0, j = 1;; ++j, line += down) {
        const int end =
            std::min<int>(dx, static_cast<int>(truncDiv(static_cast<std::int64_t>(2 * j - 1) * dx, 2 * dy)) + 1);
        run(first, end);
        if (end >= dx) return;
        first = end;
      }
    }
    return;
  }
  // Steep: the steps without branches, a pointer moved by the two choices
  // taken as masks; noise turns every way at random, so a branch here would
  // be mispredicted at nearly every other pixel.
  std::uint32_t* at = line + from.x;
  const std::ptrdiff_t across = sx;
  int err = dx - dy;
  for (int n = dy; n > 0; --n) {
    *at = colour;
    const int e2 = 2 * err;
    const int stepX = -static_cast<int>(e2 > -dy), stepY = -static_cast<int>(e2 < dx);
    err += (dx & stepY) - (dy & stepX);
    at += (across & static_cast<std::ptrdiff_t>(stepX)) + (down & static_cast<std::ptrdiff_t>(stepY));
  }
}

}  // namespace

// Stepped so that the start pixel is always drawn and the end pixel never,
// whichever way the line runs. A line wholly past one edge (or outside the
// band) is skipped; one wholly inside needs no test per pixel.
void drawLineDirect(const PixelRows& rows, Point from, Point to, std::uint32_t colour) {
  const int top = std::max(rows.firstRow, 0), end = std::min(rows.endRow, rows.height);
  if ((from.x < 0 && to.x < 0) || (from.y < top && to.y < top) || (from.x >= rows.width && to.x >= rows.width) ||
      (from.y >= end && to.y >= end))
    return;
  if (std::min(from.x, to.x) >= 0 && std::max(from.x, to.x) < rows.width && std::min(from.y, to.y) >= top &&
      std::max(from.y, to.y) < end) {
    lineInside(rows, from, to, colour);
    return;
  }
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  int err = dx - dy;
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

void drawPolylineDirect(const PixelRows& rows, const Point* points, std::size_t count, std::uint32_t colour) {
  if (count < 2) return;
  int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (std::size_t i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  const int top = std::max(rows.firstRow, 0), end = std::min(rows.endRow, rows.height);
  if (maxX < 0 || minX >= rows.width || maxY < top || minY >= end) return;
  if (minX >= 0 && maxX < rows.width && minY >= top && maxY < end) {
    for (std::size_t i = 1; i < count; ++i) lineInside(rows, points[i - 1], points[i], colour);
    return;
  }
  for (std::size_t i = 1; i < count; ++i)
    if (!(points[i - 1] == points[i])) drawLineDirect(rows, points[i - 1], points[i], colour);
}

}  // namespace suite::qt
