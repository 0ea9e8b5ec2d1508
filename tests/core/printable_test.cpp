#include "core/printable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shown {
  const char* what;
  std::string name;
  std::string shown;
};

TEST(Printable, ShowsWhatCouldActOnATerminalEscapedAndValidTextAsItIs) {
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
      {"a backslash and a space, printable", "a\\x1b c", "a\\x1b c"},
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
      {"Japanese in CP932, not UTF-8", "\x95\x5c\x8e\xa6", "\\x95\\\\x8e\\xa6"},
      {"the first printed code point above the C1 controls", "\xc2\xa0", "\xc2\xa0"},
      {"Japanese in UTF-8", "シナリオ.DAT", "シナリオ.DAT"},
      {"a letter past the basic plane", "\xf0\x9f\x97\xbe", "\xf0\x9f\x97\xbe"},
  };
  for (const Shown& c : cases) EXPECT_EQ(tarno::printable(c.name), c.shown) << c.what;
}

TEST(Printable, EachByteBelowSpaceTakesFourCharacters) {
  for (int byte = 0; byte < 0x20; ++byte) {
    const std::string shown = tarno::printable(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(shown.size(), 4u) << byte;
    EXPECT_EQ(std::stoi(shown.substr(2), nullptr, 16), byte) << shown;
  }
}

}  // namespace
