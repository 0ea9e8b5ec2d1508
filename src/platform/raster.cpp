#include "platform/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tarno::platform::raster {

namespace {

using Wide = std::int64_t;

// Fills the rectangle between two ordered corners, both included, after clamping to the image; wide coordinates so
// magnified or far-off shapes cannot overflow.
void fillClamped(Image& target, Wide x1, Wide y1, Wide x2, Wide y2, Rgb colour) {
  x1 = std::max<Wide>(x1, 0);
  y1 = std::max<Wide>(y1, 0);
  x2 = std::min<Wide>(x2, target.width() - 1);
  y2 = std::min<Wide>(y2, target.height() - 1);
  if (x1 > x2 || y1 > y2) return;
  // The first row pixel by pixel, the others copied from it: the sanitizer
  // build leaves a pixel loop unoptimised, and the menus' buttons fill many.
  Rgb* const first = target.pixels().data() + y1 * target.width() + x1;
  const std::size_t width = static_cast<std::size_t>(x2 - x1 + 1);
  std::fill_n(first, width, colour);
  for (Wide y = y1 + 1; y <= y2; ++y) {
    std::memcpy(first + (y - y1) * target.width(), first, width * sizeof(Rgb));
  }
}

// The rounded minor coordinate of a line's step: rise·step/run, ties up, or ties toward the line's first end. The
// product is formed in 128 bits because both factors may span the int range.
Wide roundedShare(Wide step, Wide rise, Wide run, bool tiesTowardStart) {
  const __int128 twice = __int128(2) * step * rise;
  const __int128 denominator = __int128(2) * run;
  const auto floorDiv = [&](__int128 n) {
    __int128 q = n / denominator;
    if (n % denominator != 0 && n < 0) --q;
    return q;
  };
  if (tiesTowardStart && twice > 0) return Wide(-floorDiv(-(twice - run)));  // ceiling: ties down
  return Wide(floorDiv(twice + run));
}

}  // namespace

void plot(Image& target, int x, int y, Rgb colour) {
  if (x >= 0 && y >= 0 && x < target.width() && y < target.height()) target.set(x, y, colour);
}

void line(Image& target, Point from, Point to, Rgb colour) {
  // A level or upright line, the edges of every box, is the run of pixels between its ends: the walk below gives the
  // same pixels, one share at a time.
  if (from.x == to.x || from.y == to.y) {
    fillRect(target, from, to, colour);
    return;
  }
  // Walk the longer axis one pixel at a time; the other coordinate is the rounded exact value (Bresenham's choice). A
  // tie rounds y up, and x toward the line's upper end, so that a line and its left-right mirror image cover
  // mirror-image pixels. Only the steps whose major coordinate lies on the image are visited, so a line from far
  // outside costs no more than one across it.
  const bool steep = std::abs(Wide(to.y) - from.y) > std::abs(Wide(to.x) - from.x);
  Wide major0 = steep ? from.y : from.x, minor0 = steep ? from.x : from.y;
  Wide major1 = steep ? to.y : to.x, minor1 = steep ? to.x : to.y;
  if (major1 < major0) {
    std::swap(major0, major1);
    std::swap(minor0, minor1);
  }
  const Wide run = major1 - major0;
  const Wide rise = minor1 - minor0;
  const Wide first = std::max<Wide>(0, -major0);
  const Wide last = std::min<Wide>(run, (steep ? target.height() : target.width()) - 1 - major0);
  for (Wide step = first; step <= last; ++step) {
    const Wide minor = minor0 + roundedShare(step, rise, run, steep);
    const Wide major = major0 + step;
    const Wide x = steep ? minor : major, y = steep ? major : minor;
    if (x >= 0 && y >= 0 && x < target.width() && y < target.height()) target.set(int(x), int(y), colour);
  }
}

void fillRect(Image& target, Point a, Point b, Rgb colour) {
  fillClamped(target, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), colour);
}

void outlineRect(Image& target, Point a, Point b, Rgb colour) {
  line(target, {a.x, a.y}, {b.x, a.y}, colour);
  line(target, {a.x, b.y}, {b.x, b.y}, colour);
  line(target, {a.x, a.y}, {a.x, b.y}, colour);
  line(target, {b.x, a.y}, {b.x, b.y}, colour);
}

void fillPolygon(Image& target, std::span<const Point> points, Rgb colour) {
  if (points.empty()) return;
  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](Point a, Point b) { return a.y < b.y; });
  const int top = std::max(low->y, 0);
  const int bottom = std::min(high->y, target.height() - 1);
  // Even-odd scanlines through the pixel rows; an edge covers the rows
  // [its upper end, its lower end), so a vertex shared by two edges counts once.
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      const Point b = points[(i + 1) % points.size()];
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      crossings.push_back(a.x + (double(y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      fillClamped(target, Wide(std::ceil(crossings[i])), y, Wide(std::floor(crossings[i + 1])), y, colour);
  }
  for (std::size_t i = 0; i < points.size(); ++i) line(target, points[i], points[(i + 1) % points.size()], colour);
}

void glyph(Image& target, const Glyph& glyph, int x, int y, int cells, Rgb colour, int hmag, int vmag) {
  const int boxWidth = cells * kCellWidth;
  const int inkWidth = std::min(glyph.width, boxWidth);
  const int offset = (boxWidth - inkWidth) / 2;
  for (int row = 0; row < int(glyph.rows.size()); ++row) {
    const unsigned bits = glyph.rows[row];
    const Wide top = y + Wide(row + 1) * vmag;
    if (hmag == 1 && vmag == 1) {
      // Text at its own size, the most drawn: each pixel set in place.
      if (top < 0 || top >= target.height()) continue;
      Rgb* const pixels = target.pixels().data() + top * target.width();
      for (int column = 0; column < inkWidth; ++column) {
        const Wide left = x + Wide(offset + column);
        if ((bits & (0x8000u >> column)) != 0 && left >= 0 && left < target.width()) pixels[left] = colour;
      }
      continue;
    }
    for (int column = 0; column < inkWidth; ++column) {
      if ((bits & (0x8000u >> column)) == 0) continue;
      const Wide left = x + Wide(offset + column) * hmag;
      fillClamped(target, left, top, left + hmag - 1, top + vmag - 1, colour);
    }
  }
}

void stretch(Image& target, const PixelSource& source, int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return;
  const Wide firstX = std::max<Wide>(0, -Wide(left)), lastX = std::min<Wide>(width, target.width() - Wide(left));
  const Wide firstY = std::max<Wide>(0, -Wide(top)), lastY = std::min<Wide>(height, target.height() - Wide(top));
  for (Wide dy = firstY; dy < lastY; ++dy) {
    const int sy = int(dy * source.height / height);
    for (Wide dx = firstX; dx < lastX; ++dx)
      target.set(int(left + dx), int(top + dy), source.at(int(dx * source.width / width), sy));
  }
}

}  // namespace tarno::platform::raster
