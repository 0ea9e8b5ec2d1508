// The facilities' input rules as tables: the percentage grids' clicks and
// keys, and the shop's out-of-stock answers.

#include "editor/treasure/facility_rules.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/menu.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::treasure {
namespace {

// The table pins the grid's edges on both sides. With top 72 the first row takes y 72 to 132 and
// the second 133 to 192, so a click at x 200 gives 1 on y 132 and 7 one pixel lower. The gap
// between x 162 and 190 gives nothing, and neither does (530, 150), the place after step 10.
TEST(FacilityRules, PercentGridClicks) {
  struct Case {
    int top, x, y;
    std::optional<int> step;
  };
  // The cases with top 202 show that the rows move with the grid: 202 + 60 = 262 is still step 0,
  // 263 is step 6, and 202 + 120 = 322 is the last pixel that counts.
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
  // One character stands for one step, so ten is "a" in either case and the text "10" gives
  // nothing, like an empty key.
  const Case cases[] = {{"0", 0}, {"7", 7}, {"9", 9}, {"a", 10}, {"A", 10}, {"b", std::nullopt},
                        {"\r", std::nullopt}, {" ", std::nullopt}, {"", std::nullopt}, {"10", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(percentStepOfKey(c.key), c.step) << c.key;
}

TEST(FacilityRules, StockAnswers) {
  struct Click {
    int x, y;
    std::string_view key;
  };
  // The two buttons meet without a gap: x 320 is still yes and 321 is already no. An empty key in
  // the table means that the click hit neither button.
  const Click clicks[] = {{180, 431, "y"}, {320, 340, "y"}, {321, 340, "n"}, {460, 416, "n"},
                          {179, 400, ""},  {461, 400, ""},  {250, 339, ""}};
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kStockYesNo);
  for (const Click& c : clicks) EXPECT_EQ(ui::keyAt(buttons, c.x, c.y), c.key) << c.x << "," << c.y;
  struct Key {
    const char* key;
    std::optional<bool> yes;
  };
  // An empty optional is not the same as false: with Letters, digits, signs and Return leave the
  // question unanswered instead of declining it.
  const Key keys[] = {{"y", true},          {"Y", true},          {"n", false},         {"N", false},
                      {"0", std::nullopt},  {"1", std::nullopt},  {"5", std::nullopt},  {"+", std::nullopt},
                      {"-", std::nullopt},  {"\r", std::nullopt}};
  for (const Key& k : keys) EXPECT_EQ(ui::yesNoOfKey(k.key, ui::YesNoKeys::Letters), k.yes) << k.key;
}

}  // namespace
}  // namespace tarno::editor::treasure
