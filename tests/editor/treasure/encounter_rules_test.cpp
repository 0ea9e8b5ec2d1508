// The monsters-per-floor screens' rules: the lines of a page, the click
// areas of the floor lines and the button rows, and the attack patterns'
// store.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/fields/encounters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/treasure/encounter_rules.hpp"

namespace tarno::editor::treasure {
namespace {

TEST(EncounterRules, TheLastLineOfEachPageOnTheBoundedCount) {
  struct Case {
    double depth;
    int page0, page1;
  };
  const Case cases[] = {{1, 0, -1},   {15, 14, -1}, {16, 14, 0},  {20, 14, 4},  {30, 14, 14},
                        {0, -1, -1},  {-1, -1, -1}, {31, 14, 14}, {40, 14, 14}};
  auto t = std::make_unique<data::Tables>();
  for (const Case& c : cases) {
    data::settings::setDungeonDepth(*t, static_cast<int>(c.depth));
    // lastLine gets the bounded count, not the raw depth: editableFloors turns 40 into 30 and -1
    // into 0.
    const int floors = data::settings::editableFloors(*t);
    EXPECT_EQ(lastLine(floors, 0), c.page0) << c.depth;
    EXPECT_EQ(lastLine(floors, 1), c.page1) << c.depth;
  }
}

TEST(EncounterRules, FloorLinesByClickAndKey) {
  struct Case {
    int x, y;
    std::optional<int> line;
  };
  const Case cases[] = {{52, 54, 0},  {0, 71, 0},   {53, 60, std::nullopt}, {30, 53, std::nullopt},
                        {10, 72, 1}, {10, 323, 14}, {10, 324, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(floorLineAt(c.x, c.y), c.line) << c.x << "," << c.y;
  EXPECT_EQ(floorLineOfKey("1"), 0);
  EXPECT_EQ(floorLineOfKey("c"), 11);
  EXPECT_EQ(floorLineOfKey("F"), 14);
  EXPECT_EQ(floorLineOfKey("G"), std::nullopt);
  EXPECT_EQ(floorLineOfKey("0"), std::nullopt);
}

TEST(EncounterRules, ButtonRows) {
  struct Case {
    int x, y, top;
    std::optional<int> button;
  };
  // Button 1 covers x 108 to 212 in both rows and the two share the bottom edge y 431; the top is
  // y 377 in the floor's menu but 380 for the categories.
  const Case wide[] = {
      {108, 377, kFloorMenuTop, 1}, {212, 431, kFloorMenuTop, 1}, {213, 400, kFloorMenuTop, std::nullopt},
      {107, 400, kFloorMenuTop, std::nullopt}, {300, 376, kFloorMenuTop, std::nullopt},
      {620, 400, kFloorMenuTop, 4}, {108, 380, kCategoryTop, 1}, {212, 431, kCategoryTop, 1},
      {108, 379, kCategoryTop, std::nullopt}, {107, 400, kCategoryTop, std::nullopt},
      {620, 400, kCategoryTop, 4}, {621, 400, kCategoryTop, std::nullopt},
  };
  for (const Case& c : wide) EXPECT_EQ(wideButtonAt(c.x, c.y, c.top), c.button) << c.x << "," << c.y;
  struct Narrow {
    int x, y, count;
    std::optional<int> button;
  };
  // Right edges lie 56 pixels apart: 246 for the first, 414 for the fourth, 470 for the fifth. The
  // count decides whether the fifth exists, so x 470 gives nothing with four buttons and 5 with
  // five.
  const Narrow narrow[] = {
      {193, 395, 4, 1}, {246, 431, 4, 1}, {247, 400, 4, std::nullopt}, {300, 394, 4, std::nullopt},
      {192, 400, 4, std::nullopt}, {414, 400, 4, 4}, {415, 400, 4, std::nullopt}, {470, 400, 4, std::nullopt},
      {470, 400, 5, 5}, {471, 400, 5, std::nullopt},
  };
  for (const Narrow& c : narrow) EXPECT_EQ(narrowButtonAt(c.x, c.y, c.count), c.button) << c.x << "," << c.y;
  EXPECT_TRUE(onListPageButton(139, 398));
  EXPECT_TRUE(onListPageButton(0, 431));
  EXPECT_FALSE(onListPageButton(140, 400));
  EXPECT_FALSE(onListPageButton(300, 397));
}

TEST(EncounterRules, AttackPatternsKeepTheLowThreeDigits) {
  struct Case {
    double before;
    int normal, fixed;
    double after;
  };
  // Both patterns share the number above the low three digits, counted from pattern 3 and wrapping
  // after 5. Normal 1 is three steps on and fixed 5 is two, so 3 * 5 + 2 = 17 and 421 becomes
  // 17421. Patterns 3 and 3 add nothing. The last case shows an old 30 being replaced, not added
  // to.
  const Case cases[] = {{421, 1, 5, 17421}, {421, 5, 1, 13421}, {421, 3, 3, 421}, {30421, 1, 5, 17421}};
  for (const Case& c : cases) {
    auto t = std::make_unique<data::Tables>();
    t->FloorEncounterTable(0, data::encounters::kGroupsField) = c.before;
    // The floor is counted from 1 here, while the table's rows are counted from 0.
    setAttackPatterns(*t, 1, c.normal, c.fixed);
    EXPECT_EQ(t->FloorEncounterTable(0, data::encounters::kGroupsField).value(), c.after) << c.normal << "/" << c.fixed;
  }
}

}  // namespace
}  // namespace tarno::editor::treasure
