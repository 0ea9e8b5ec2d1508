// The keys of the grids that count past 9 in letters, which the floor, row,
// depth and sound-set pickers share.

#include "ui/screen_parts.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tarno::ui
