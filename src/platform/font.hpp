/// The glyph set that text is drawn with: Debian's unifont Japanese hex file,
/// 8 × 16 half-width and 16 × 16 full-width bitmaps, read at run time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarno::platform {

struct Glyph {
  int width = 8;  ///< 8 or 16 pixels
  std::array<std::uint16_t, 16> rows{};  ///< bit 15 is the leftmost pixel
};

class Font {
 public:
  /// Reads a unifont .hex file. Throws std::runtime_error when it cannot.
  static Font load(const std::string& path);
  /// The font at the path the build was configured with.
  static const Font& standard();

  /// The glyph of a code point, or nullptr when the set has none.
  const Glyph* glyph(char32_t codePoint) const;

 private:
  /// The glyphs in one block, and for each code point up to the highest the file has, its glyph's place in the block
  /// plus one (0: none): a lookup is a subscript, and the tens of thousands of glyphs are one allocation rather than
  /// one each.
  std::vector<Glyph> glyphs_;
  std::vector<std::uint32_t> places_;
};

}  // namespace tarno::platform
