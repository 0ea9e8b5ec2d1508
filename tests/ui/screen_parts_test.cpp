// The keys of the grids that count past 9 in letters, which the floor, row,
// depth and sound-set pickers share; the fixed-width numbers and the erasing
// of an area.

#include "ui/screen_parts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/font.hpp"

namespace tarno::ui {
namespace {

TEST(GridKeys, DigitsAndLettersInEitherCaseNameTheirNumbers) {
  struct Case {
    std::string key;
    int number;
  };
  const Case cases[] = {{"0", 0},  {"9", 9},  {"A", 10}, {"a", 10}, {"U", 30}, {"u", 30}, {"Z", 35},
                        {"z", 35}, {"", -1},  {"10", -1}, {"#", -1}, {" ", -1}, {"\r", -1}};
  for (const Case& c : cases) EXPECT_EQ(numberOfKey(c.key), c.number) << "'" << c.key << "'";
}

TEST(GridKeys, EveryNumberHasTheKeyThatNamesIt) {
  EXPECT_EQ(keyOfNumber(0), "0");
  EXPECT_EQ(keyOfNumber(9), "9");
  EXPECT_EQ(keyOfNumber(10), "A");
  EXPECT_EQ(keyOfNumber(30), "U");
  for (int n = 0; n <= 35; ++n) EXPECT_EQ(numberOfKey(keyOfNumber(n)), n) << n;
}

TEST(FixedWidth, NumbersStandRightAlignedAndOverflowInTheirForm) {
  struct Case {
    long long v;
    int width;
    Overflow form;
    std::string text;
  };
  const Case cases[] = {
      {5, 3, Overflow::Digits, "  5"},
      {-5, 3, Overflow::Digits, " -5"},
      {999, 3, Overflow::Digits, "999"},
      {-99, 3, Overflow::Digits, "-99"},
      {12345, 4, Overflow::Digits, "%12345"},
      {-100, 3, Overflow::Digits, "%-100"},
      {1047848437, 9, Overflow::SignAndDigits, "% 1047848437"},
      {-1000, 3, Overflow::SignAndDigits, "%-1000"},
      {150, 2, Overflow::Digits, "%150"},
      {0, 1, Overflow::SignAndDigits, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixedWidth(c.v, c.width, c.form), c.text) << c.v << " in " << c.width;
  EXPECT_EQ(rightAligned(12345, 4), "%12345");
  EXPECT_EQ(rightAligned(42, 4), "  42");
}

TEST(EraseBox, FillsWithBlackAndBlanksOnlyTheCellsWhollyInside) {
  platform::Screen screen(platform::Font::standard());
  for (int row = 0; row < 3; ++row) printAt(screen, 0, row, std::string(60, 'x'));
  screen.filledBox(0, 0, 639, 431, 9);
  // Columns 1 to 37 lie wholly inside x 4 to 308 (column 38 spans 304 to 311);
  // row 0 (0 to 17) is cut by y 10, rows 1 and 2 lie inside 10 to 53.
  eraseBox(screen, 4, 10, 308, 53);
  EXPECT_EQ(screen.cell(0, 1).text, "x");
  EXPECT_EQ(screen.cell(1, 1).text, " ");
  EXPECT_EQ(screen.cell(37, 2).text, " ");
  EXPECT_EQ(screen.cell(38, 2).text, "x");
  EXPECT_EQ(screen.cell(5, 0).text, "x");
  EXPECT_EQ(screen.graphicsPlane().at(4, 10), platform::graphicsColour(0));
  EXPECT_EQ(screen.graphicsPlane().at(308, 53), platform::graphicsColour(0));
  EXPECT_EQ(screen.graphicsPlane().at(309, 53), platform::graphicsColour(9));
}

}  // namespace
}  // namespace tarno::ui
