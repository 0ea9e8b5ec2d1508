// The facilities' input rules as tables: the percentage grids' clicks and
// keys, and the shop's out-of-stock answers.

#include "editor/treasure/facility_rules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarno::editor::treasure {
namespace {

TEST(FacilityRules, PercentGridClicks) {
  struct Case {
    int top, x, y;
    std::optional<int> step;
  };
  const Case cases[] = {
      {72, 110, 72, 0},  {72, 162, 122, 0}, {72, 109, 100, std::nullopt}, {72, 163, 100, std::nullopt},
      {72, 189, 100, std::nullopt}, {72, 190, 100, 1}, {72, 200, 132, 1}, {72, 200, 133, 7},
      {72, 530, 100, 5}, {72, 530, 150, std::nullopt}, {72, 470, 192, 10}, {72, 562, 100, 5},
      {72, 563, 100, std::nullopt}, {72, 300, 71, std::nullopt}, {72, 300, 193, std::nullopt},
      {202, 120, 262, 0}, {202, 120, 263, 6}, {202, 120, 201, std::nullopt}, {202, 120, 323, std::nullopt},
      {202, 120, 322, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(percentStepAt(c.top, c.x, c.y), c.step) << c.top << ": " << c.x << "," << c.y;
}

TEST(FacilityRules, PercentGridKeys) {
  struct Case {
    std::string key;
    std::optional<int> step;
  };
  const Case cases[] = {{"0", 0}, {"7", 7}, {"9", 9}, {"a", 10}, {"A", 10}, {"b", std::nullopt},
                        {"\r", std::nullopt}, {" ", std::nullopt}, {"", std::nullopt}, {"10", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(percentStepOfKey(c.key), c.step) << c.key;
}

TEST(FacilityRules, StockAnswers) {
  struct Click {
    int x, y;
    std::optional<bool> yes;
  };
  const Click clicks[] = {{180, 431, true},        {320, 340, true},         {321, 340, false},
                          {460, 416, false},       {179, 400, std::nullopt}, {461, 400, std::nullopt},
                          {250, 339, std::nullopt}};
  for (const Click& c : clicks) EXPECT_EQ(stockAnswerAt(c.x, c.y), c.yes) << c.x << "," << c.y;
  EXPECT_EQ(stockAnswerOfKey("y"), true);
  EXPECT_EQ(stockAnswerOfKey("Y"), true);
  EXPECT_EQ(stockAnswerOfKey("n"), false);
  EXPECT_EQ(stockAnswerOfKey("N"), false);
  for (const char* key : {"0", "1", "5", "+", "-", "\r"}) EXPECT_EQ(stockAnswerOfKey(key), std::nullopt) << key;
}

}  // namespace
}  // namespace tarno::editor::treasure
