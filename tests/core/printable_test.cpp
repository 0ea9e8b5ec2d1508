/*
 * Checks how names are made fit to show on a terminal: bytes that could act on it become \x
 * escapes, and valid text passes through where UTF-8 is read. The terminal setting is shared state
 * that changes the answer, so the fixture resets it after each test and the main test runs its
 * table under both values. The last test covers how a locale name leads to that setting.
 */
#include "core/printable.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One name with its expected display; an empty shownInBytes means that both settings show the
// same.
struct Shown {
  const char* what;
  std::string name;
  std::string shown;
  /// What a terminal that does not read UTF-8 is shown, where it differs.
  std::optional<std::string> shownInBytes = std::nullopt;
};

/// Gives the terminal's setting back as every program starts with it.
class Printable : public testing::Test {
 protected:
  // The main test ends with the setting at false, so without this reset the tests after it would
  // run in byte mode. TearDown also runs when an expectation has failed.
  void TearDown() override { tarno::setTerminalIsUtf8(true); }
};

// A backslash in the name is escaped as well, or a name spelling out \x1b could not be told from a
// real escape byte. Malformed UTF-8 is escaped byte by byte, and a control that cuts a sequence
// short is still escaped itself.
TEST_F(Printable, ShowsWhatCouldActOnATerminalEscapedAndValidTextAsItIs) {
  // Some literals are split, as in "\x9b" "2Kb", because a hex escape takes in all the hex digits
  // after it and would swallow the 2.
  const std::vector<Shown> cases{
      {"a plain name", "1-S2.DAT", "1-S2.DAT"},
      {"an escape sequence", "\x1b[2K", "\\x1b[2K"},
      {"a title set and rung", "\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
      {"a carriage return", "a\rb", "a\\x0db"},
      {"a line end", "a\nb", "a\\x0ab"},
      {"a delete", "a\x7f", "a\\x7f"},
      {"a NUL", std::string("a\0b", 3), "a\\x00b"},
      {"a tab", "a\tb", "a\\x09b"},
      {"a forged line", ".x\ntarno-headless: every journal here was put right\n",
       ".x\\x0atarno-headless: every journal here was put right\\x0a"},
      {"a backslash, escaped, and a space", "a\\x1b c", "a\\x5cx1b c"},
      {"a C1 control in UTF-8 (CSI)", "a\xc2\x9b" "2Kb", "a\\xc2\\x9b2Kb"},
      {"the first and last C1 controls", "\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},
      {"a raw CSI, not UTF-8", "a\x9b" "2Kb", "a\\x9b2Kb"},
      {"a sequence cut short", "a\xe3\x82", "a\\xe3\\x82"},
      {"a sequence cut by a control", "\xe3\x82\x1b", "\\xe3\\x82\\x1b"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"an overlong in three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"the highest byte", "\xff", "\\xff"},
      {"Japanese in CP932, not UTF-8", "\x95\x5c\x8e\xa6", "\\x95\\x5c\\x8e\\xa6"},
      {"the first printed code point above the C1 controls", "\xc2\xa0", "\xc2\xa0", "\\xc2\\xa0"},
      {"Japanese in UTF-8", "シナ.DAT", "シナ.DAT", "\\xe3\\x82\\xb7\\xe3\\x83\\x8a.DAT"},
      {"Cyrillic, whose second byte is a C1 control in an 8-bit character set", "\xd0\x9d" "0;x\xd0\x9c",
       "\xd0\x9d" "0;x\xd0\x9c", "\\xd0\\x9d0;x\\xd0\\x9c"},
      {"a letter past the basic plane", "\xf0\x9f\x97\xbe", "\xf0\x9f\x97\xbe", "\\xf0\\x9f\\x97\\xbe"},
      {"the right-to-left override", "a\u202eb", "a\\xe2\\x80\\xaeb"},
      {"the first embedding", "\u202a", "\\xe2\\x80\\xaa"},
      {"the first and last isolates", "\u2066\u2069", "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
      {"the line and paragraph separators", "\u2028\u2029", "\\xe2\\x80\\xa8\\xe2\\x80\\xa9"},
      {"the marks beside them, printed", "\u2027\u202f\u2065\u206a", "\u2027\u202f\u2065\u206a",
       "\\xe2\\x80\\xa7\\xe2\\x80\\xaf\\xe2\\x81\\xa5\\xe2\\x81\\xaa"},
  };
  for (const bool utf8 : {true, false}) {
    tarno::setTerminalIsUtf8(utf8);
    for (const Shown& c : cases) {
      // One branch is an lvalue and the other a temporary, so the whole expression yields a
      // temporary string, which the const reference keeps alive.
      const std::string& shown = utf8 ? c.shown : c.shownInBytes.value_or(c.shown);
      EXPECT_EQ(tarno::printable(c.name), shown) << c.what << (utf8 ? "" : ", not UTF-8");
      // A window shows UTF-8 whatever the terminal reads.
      EXPECT_EQ(tarno::printable(c.name, tarno::ShownIn::Utf8), c.shown) << c.what;
    }
  }
}

TEST_F(Printable, EachByteBelowSpaceTakesFourCharacters) {
  for (int byte = 0; byte < 0x20; ++byte) {
    // The count-and-character constructor keeps byte 0 as a one-byte name; a C string would end
    // there and be empty.
    const std::string shown = tarno::printable(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(shown.size(), 4u) << byte;
    // Skipping the leading \x leaves two hex digits to parse back: for byte 27 the text is \x1b,
    // and 1b gives 27.
    EXPECT_EQ(std::stoi(shown.substr(2), nullptr, 16), byte) << shown;
  }
}

// Case and the hyphen do not matter, and an @ modifier ends the character set. The rest must match
// in full, so x.utf8x fails, and UTF-8 alone fails for want of a dot.
TEST_F(Printable, ALocaleNamesUtf8ByTheCharacterSetAfterItsDot) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"C.UTF-8", true},          {"ja_JP.utf8", true},      {"xx_XX.Utf-8@euro", true}, {"de_DE.UTF8@euro", true},
      {"C", false},               {"POSIX", false},          {"en_US", false},           {"ja_JP.eucJP", false},
      {"UTF-8", false},           {"ja_JP.UTF-16", false},   {"x.utf8x", false},
  };
  for (const auto& [locale, utf8] : cases) EXPECT_EQ(tarno::namesUtf8(locale), utf8) << locale;
}

}  // namespace
