/*
 * Checks the conversions between UTF-8 and CP932 and the helpers that measure, cut and centre
 * CP932 text. What they share is that a character takes one or two bytes and a trail byte may look
 * like ASCII, so bytes have to be read from the start of a character. The _sj literal supplies
 * CP932 text from UTF-8 source.
 */
#include "core/sjis.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace tarno::literals;
namespace sjis = tarno::sjis;

TEST(Sjis, LeadBytesAreTheTwoRanges) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    EXPECT_EQ(sjis::isLeadByte(static_cast<unsigned char>(byte)), lead) << std::hex << byte;
  }
}

// Half-width katakana take one byte each, unlike the two-byte kanji.
TEST(Sjis, LiteralGivesCp932Bytes) {
  EXPECT_EQ("表示"_sj, "\x95\x5C\x8E\xA6");
  EXPECT_EQ("ｱｲ"_sj, "\xB1\xB2");
  EXPECT_EQ("A\\~"_sj, "A\\~");
}

TEST(Sjis, JapaneseTextRoundTrips) {
  const std::vector<std::string> texts{"もう一度入力してください", "ﾒﾆｭｰ と メニュー", "表示\\~ 12ABC", "",
                                       "Hit Any Key   "};
  for (const std::string& text : texts) {
    const std::string bytes = sjis::fromUtf8(text);
    EXPECT_EQ(sjis::toUtf8(bytes), text);
  }
  // Twelve full-width characters at two bytes each make 24.
  EXPECT_EQ("もう一度入力してください"_sj.size(), 24u);
}

TEST(Sjis, TrailByte5CStaysPartOfItsCharacter) {
  // 表 is 95 5C: the 5C must not be read as a backslash of its own.
  EXPECT_EQ(sjis::toUtf8("\x95\x5C"), "表");
  // The bytes are 5C 95 5C 5C. Read from the left, 95 claims the 5C after it, which leaves the
  // first and the last as backslashes.
  EXPECT_EQ(sjis::toUtf8("\\\x95\x5C\\"), "\\表\\");
  EXPECT_EQ(sjis::codePoint("\x95\x5C"), U'表');
}

TEST(Sjis, BackslashAndTildeAreAscii) {
  EXPECT_EQ(sjis::toUtf8("\x5C\x7E"), "\\~");
  EXPECT_EQ(sjis::codePoint("\x5C"), U'\\');
  EXPECT_EQ(sjis::codePoint("\x7E"), U'~');
}

// After a bad byte, reading goes on with the next one, so the letter behind it survives. A
// well-formed pair without a mapping is used up whole, and 85 40 leaves no stray @ behind.
TEST(Sjis, InvalidBytesBecomeReplacementAndConversionGoesOn) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const std::vector<Case> cases{
      {"A\x80" "B", "A\uFFFD" "B"},           // 80 is no character
      {"\xA0\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x85\x40" "C", "\uFFFD" "C"},         // a pair without a mapping is one replacement
      {"\x82\xA0\x82", "あ\uFFFD"},            // a lone lead byte at the end
  };
  for (const Case& c : cases) EXPECT_EQ(sjis::toUtf8(c.bytes), c.utf8) << c.utf8;
}

// This direction leaves out what it cannot map instead of putting a replacement in its place. A
// NUL is an ordinary character and does not end the text.
TEST(Sjis, UnmappableCharactersAreDroppedAlone) {
  EXPECT_EQ(sjis::fromUtf8("A😀B€あ"), "AB\x82\xA0");
  EXPECT_EQ(sjis::fromUtf8("A\xFF" "B"), "AB");  // malformed UTF-8
  EXPECT_EQ(sjis::fromUtf8(std::string("A\0B", 3)), std::string("A\0B", 3));
}

// The same inputs that fromUtf8() shortens give no value here, so a caller can tell that something
// would be lost. A sequence cut short, E3 81, counts as a loss too.
TEST(Sjis, ExactConversionRefusesWhatItWouldDrop) {
  EXPECT_EQ(sjis::fromUtf8Exactly("勇者ｱ~"), std::optional<std::string>("\x97\x45\x8E\xD2\xB1~"));
  EXPECT_EQ(sjis::fromUtf8Exactly(std::string("A\0B", 3)), std::string("A\0B", 3));
  for (const std::string text : {"A😀", "€", "A\xFF" "B", "\xE3\x81"}) {
    EXPECT_EQ(sjis::fromUtf8Exactly(text), std::nullopt) << text;
  }
}

// 0 stands for no character: empty input, an invalid byte, an unmapped pair or a lone lead byte.
// Bytes after the first character are ignored.
TEST(Sjis, CodePointOfOneCharacter) {
  struct Case {
    std::string bytes;
    char32_t cp;
  };
  const std::vector<Case> cases{
      {"A", U'A'},      {"\x82\xA0", U'あ'}, {"\xB1", U'ｱ'},  {"\xDF", U'ﾟ'},
      {"\x81\x40", U'　'}, {"\x80", 0},      {"\x85\x40", 0}, {"", 0},
      {"\x82", 0},  // a lead byte alone
      {"\x82\xA0\x82\xA2", U'あ'},
  };
  for (const Case& c : cases) EXPECT_EQ(sjis::codePoint(c.bytes), c.cp) << static_cast<std::uint32_t>(c.cp);
}

// The offsets asked for, 0, 1, 3 and 4, are the character starts. A lead byte with nothing after
// it counts as one byte, so a walk over the text does not step past its end.
TEST(Sjis, CharLength) {
  const std::string text = "A\x82\xA0\xB1\x82";
  EXPECT_EQ(sjis::charLength(text, 0), 1u);
  EXPECT_EQ(sjis::charLength(text, 1), 2u);
  EXPECT_EQ(sjis::charLength(text, 3), 1u);
  EXPECT_EQ(sjis::charLength(text, 4), 1u);  // lead byte at the end
}

// A limit that falls inside a pair drops the whole pair: limit 3 would end between 82 and A0, so 2
// bytes are kept. A limit beyond the length keeps all 6.
TEST(Sjis, CutToBytesNeverSplitsACharacter) {
  const std::string text = "AB"_sj + "あい"_sj;  // 41 42 | 82 A0 | 82 A2
  struct Case {
    std::size_t limit;
    std::size_t kept;
  };
  const std::vector<Case> cases{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 6}, {100, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(sjis::cutToBytes(text, c.limit), std::string_view(text).substr(0, c.kept)) << c.limit;
  }
}

// The column is the centre less half the byte count, rounded down: 40 - 3 / 2 = 39, and the 8
// bytes of メニュー give 36. At centre 39, 79 bytes reach column 0 exactly, and 80 would give -1 but
// are held at 0.
TEST(Sjis, CentredColumnCountsBytes) {
  EXPECT_EQ(sjis::centredColumn(40, "ABC"), 39);
  EXPECT_EQ(sjis::centredColumn(40, "メニュー"_sj), 36);
  EXPECT_EQ(sjis::centredColumn(40, ""), 40);
  // A text too long to centre starts at the left edge, never before it.
  EXPECT_EQ(sjis::centredColumn(39, std::string(79, 'A')), 0);
  EXPECT_EQ(sjis::centredColumn(39, std::string(80, 'A')), 0);
  EXPECT_EQ(sjis::centredColumn(34, std::string(200, 'A')), 0);
}

}  // namespace
