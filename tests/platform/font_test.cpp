/*
 * Writes small hex font files into a temporary folder, loads them, and checks glyph widths, pixel
 * rows and the error for damaged input. The fixture supplies the file and its path. The last test
 * uses neither and looks up glyphs in the shared standard font.
 */
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_fixture.hpp"

namespace tarno::platform {
namespace {

class FontFile : public ::testing::Test {
 protected:
  std::string write(const std::string& text) {
    const auto path = folder_.path() / "font.hex";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the caller loads the path.
    std::ofstream(path) << text;
    return path.string();
  }

 private:
  test::TempFolder folder_;
};

TEST_F(FontFile, ReadsHalfAndFullWidthGlyphs) {
  // 32 digits give 16 rows of 8 pixels, 64 give 16 rows of 16. The CRLF ending and the blank line
  // must be accepted.
  const Font font = Font::load(write("0041:0000000018242442427E424242420000\n"
                                     "3042:00000100010001601F800200022003F806240A421282210222041C0800300000\r\n"
                                     "\n"));
  const Glyph* a = font.glyph(U'A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 8);
  EXPECT_EQ(a->rows[4], 0x1800);  // "18": the leftmost pixel is bit 15
  EXPECT_EQ(a->rows[9], 0x7E00);
  const Glyph* hiragana = font.glyph(U'あ');
  ASSERT_NE(hiragana, nullptr);
  EXPECT_EQ(hiragana->width, 16);
  EXPECT_EQ(hiragana->rows[4], 0x1F80);
  EXPECT_EQ(font.glyph(U'B'), nullptr);
}

TEST_F(FontFile, DamagedFileOrMissingFileThrows) {
  // In turn: no colon, no code point, too few digits, a bad digit in the code point, one in the
  // bitmap, and a code point above 10FFFF.
  for (const std::string line : {"0041", ":00000000000000000000000000000000", "0041:0000",
                                 "zz41:00000000000000000000000000000000", "0041:0000000018242442427E4242424200g0",
                                 "110000:00000000000000000000000000000000"}) {
    EXPECT_THROW(Font::load(write(line + "\n")), std::runtime_error) << line;
  }
  EXPECT_THROW(Font::load("/nonexistent/font.hex"), std::runtime_error);
}

TEST(StandardFont, CoversTheGlyphsTheScreenDrawsWith) {
  const Font& font = Font::standard();
  for (const auto& [codePoint, width] : std::vector<std::pair<char32_t, int>>{
           {U'A', 8}, {U'\\', 8}, {U'ｱ', 8}, {U'×', 8}, {U'あ', 16}, {U'漢', 16}, {U'　', 16}}) {
    const Glyph* glyph = font.glyph(codePoint);
    ASSERT_NE(glyph, nullptr) << std::uint32_t(codePoint);
    EXPECT_EQ(glyph->width, width) << std::uint32_t(codePoint);
  }
}

}  // namespace
}  // namespace tarno::platform
