/*
 * Turns a unifont hex text into bitmaps and looks them up by code point. Loading parses each line
 * into a glyph, appends it to one packed block and notes its place plus one in a table subscripted
 * by code point. Lookups only read those two vectors, and the pointers they return lead into the
 * block, so they last no longer than the Font itself.
 */
#include "platform/font.hpp"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace tarno::platform {

namespace {

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// One line of a unifont hex file: "XXXX:" then 32 hex digits (8 × 16) or
// 64 (16 × 16), one row after another from the top.
bool parseLine(std::string_view line, char32_t& codePoint, Glyph& glyph) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::uint32_t code = 0;
  const auto key = line.substr(0, colon);
  // The parse has to stop exactly at the colon, so a key with a stray character such as "00G1" is
  // refused.
  if (std::from_chars(key.data(), key.data() + key.size(), code, 16).ptr != key.data() + key.size()) return false;
  if (code > kLastCodePoint) return false;

  const auto bits = line.substr(colon + 1);
  if (bits.size() != 32 && bits.size() != 64) return false;
  glyph.width = bits.size() == 32 ? 8 : 16;
  // There are 16 rows, so 32 digits give 2 a row and 64 give 4, which always fit the 16-bit value.
  const std::size_t digitsPerRow = bits.size() / glyph.rows.size();
  for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
    const auto digits = bits.substr(row * digitsPerRow, digitsPerRow);
    std::uint16_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr != digits.data() + digits.size())
      return false;
    // A narrow row moves to the high byte (0x81 becomes 0x8100) and a wide one shifts by 0, so bit
    // 15 is the leftmost pixel at both widths.
    glyph.rows[row] = static_cast<std::uint16_t>(value << (16 - glyph.width));
  }
  codePoint = code;
  return true;
}

}  // namespace

Font Font::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the font " + path);
  Font font;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    char32_t codePoint = 0;
    Glyph glyph;
    // A damaged font is an installation fault; say so instead of drawing gaps.
    if (!parseLine(line, codePoint, glyph))
      throw std::runtime_error(path + ":" + std::to_string(number) + ": not a glyph line");
    // New entries start as 0, meaning no glyph; U+0041 in an empty table makes 66 entries.
    if (codePoint >= font.places_.size()) font.places_.resize(codePoint + 1, 0);
    std::uint32_t& place = font.places_[codePoint];
    // A code point the file gives twice keeps its last glyph.
    if (place == 0) {
      font.glyphs_.push_back(glyph);
      // The size after the append is the subscript plus one: the first glyph gets place 1, which
      // keeps 0 free.
      place = static_cast<std::uint32_t>(font.glyphs_.size());
    } else {
      font.glyphs_[place - 1] = glyph;
    }
  }
  return font;
}

const Font& Font::standard() {
  // Read at the first call and shared from then on; if the load throws, the next call tries again.
  static const Font font = load(TARNO_FONT_FILE);
  return font;
}

const Glyph* Font::glyph(char32_t codePoint) const {
  if (codePoint >= places_.size() || places_[codePoint] == 0) return nullptr;
  return &glyphs_[places_[codePoint] - 1];
}

}  // namespace tarno::platform
