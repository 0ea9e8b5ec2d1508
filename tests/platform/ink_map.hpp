/// Test helpers for glyph placement: a rectangle of pixels as rows of '#'
/// (ink) and '.', and the rows a glyph should leave in a character box.
#pragma once

#include <string>
#include <vector>

#include "platform/font.hpp"
#include "platform/surface.hpp"

namespace tarno::test {

inline std::vector<std::string> inkMap(const platform::Image& image, int left, int top, int width, int height,
                                       platform::Rgb ink) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += image.at(x, y) == ink ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

/// A box `cells` × 8 by 18 pixels, magnified, with the glyph's rows one pixel
/// row below its top and its columns `offset` pixels in.
inline std::vector<std::string> glyphMap(const platform::Glyph& glyph, int cells, int offset, int hmag = 1,
                                         int vmag = 1) {
  std::vector<std::string> rows(18 * vmag, std::string(cells * 8 * hmag, '.'));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.rows[y] & (0x8000u >> x))
        for (int dy = 0; dy < vmag; ++dy)
          for (int dx = 0; dx < hmag; ++dx) rows[(y + 1) * vmag + dy][(offset + x) * hmag + dx] = '#';
  return rows;
}

}  // namespace tarno::test
