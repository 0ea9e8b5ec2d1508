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

TEST(Printable, ShowsControlBytesEscapedAndEveryOtherByteAsItIs) {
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
      {"Japanese in UTF-8", "シナリオ.DAT", "シナリオ.DAT"},
      // 表 in CP932 ends in 5C, and 0x80 to 0x9F are lead bytes there.
      {"Japanese in CP932", "\x95\x5c\x8e\xa6\x81\x40\x9f\xfc", "\x95\x5c\x8e\xa6\x81\x40\x9f\xfc"},
      {"the highest byte", "\xff", "\xff"},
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

TEST(Printable, LinesKeepTheirPartingLineEndsAndNothingElse) {
  const std::vector<Shown> cases{
      {"one line", "a\x1b", "a\\x1b"},
      {"two lines", "このフォルダ\n（\x1b[2K のプロセス 1）", "このフォルダ\n（\\x1b[2K のプロセス 1）"},
      {"a carriage return before a line end", "a\r\nb", "a\\x0d\nb"},
      {"an ended text", "a\n", "a\n"},
      {"an empty text", "", ""},
  };
  for (const Shown& c : cases) EXPECT_EQ(tarno::printableLines(c.name), c.shown) << c.what;
}

}  // namespace
