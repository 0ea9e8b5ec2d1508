// The hit chance and the armour's cut of a monster's melee, by the
// scenario's combat rules.

#include "battle/monster_actions/melee_rules.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "data/tables.hpp"

namespace tarno::battle::monster_actions {
namespace {

MeleeRules rulesOf(int boundsCell, int adjustmentCell = 0) {
  auto t = std::make_unique<data::Tables>();
  t->SystemSettings(38) = 1;
  t->SystemSettings(79) = boundsCell;
  t->SystemSettings(89) = adjustmentCell;
  return meleeRules(*t);
}

TEST(MonsterHitChance, TheBoundsHoldTheChance) {
  struct Case {
    int boundsCell;
    int monsterLevel;  // 5 points each under rule digit 0
    int adjustmentCell;
    int chance;
  };
  const std::vector<Case> cases{
      {500, 40, 0, 100},   // bounds 5 and 100: a chance of 100 always lands
      {500, 0, 46, 5},
      {9595, 40, 0, 90},   // bounds 0 and 90: a chance of 0 never lands
      {9595, 0, 46, 0},
      {3545, 8, 0, 50},    // a lowest bound of 50 above a highest of 30 wins
  };
  const MeleeTarget shownAcZero{.shownArmourClass = 0};
  for (const Case& c : cases)
    EXPECT_EQ(meleeHitChance(rulesOf(c.boundsCell, c.adjustmentCell), c.monsterLevel, shownAcZero), c.chance)
        << c.boundsCell << " " << c.monsterLevel;
}

TEST(MonsterHitChance, TheAdjustmentIsStoredAsItsEditorShowsIt) {
  for (const auto& [cell, adjustment] : std::vector<std::pair<int, int>>{{60, -31}, {45, 45}, {46, -45}, {1260, -31}})
    EXPECT_EQ(rulesOf(0, cell).adjustment, adjustment) << cell;
}

TEST(MonsterHitChance, WithEveryDigitZeroLevelAndArmourClassCountFivePointsEach) {
  const MeleeRules rules = rulesOf(0);
  EXPECT_EQ(meleeHitChance(rules, 3, {.guarding = true, .shownArmourClass = 4}), 15 + 20 - 10);
  EXPECT_EQ(meleeHitChance(rules, 3, {.shownArmourClass = -2}), 5);
  EXPECT_TRUE(doublesDamage(rules, 11));      // asleep
  EXPECT_TRUE(doublesDamage(rules, 10101));   // stoned
  EXPECT_FALSE(doublesDamage(rules, 1001));
}

TEST(MonsterHitChance, AConditionRaisesTheChanceOrDoublesTheDamageByTheRule) {
  MeleeRules rules = rulesOf(0);
  rules.conditionRule = 2;
  EXPECT_EQ(meleeHitChance(rules, 4, {.condition = 20000, .shownArmourClass = 0}), 40);
  EXPECT_EQ(meleeHitChance(rules, 4, {.condition = 1001, .shownArmourClass = 0}), 20);
  EXPECT_FALSE(doublesDamage(rules, 20000));
  rules.conditionRule = 3;
  EXPECT_FALSE(doublesDamage(rules, 11));
}

TEST(MonsterHitChance, LevelRules) {
  EXPECT_EQ(hitBase(3, 7), 3);
  EXPECT_EQ(hitBase(6, 0), 10);  // the square root counts at least 1
  EXPECT_EQ(hitBase(9, 50), 7);
  EXPECT_EQ(targetLevelDefence(2, 3), 4);
  EXPECT_EQ(targetLevelDefence(9, 2), 10);
  EXPECT_EQ(targetLevelDefence(0, 9), 0);
}

TEST(MonsterMeleeArmour, ArmourCutsEachBlowWhenItCutsDamage) {
  struct Case {
    int damage, shownAc, left;
    bool pierced;
  };
  for (const Case& c : std::vector<Case>{{5, 10, 5, true}, {5, 12, 5, true}, {10, 2, 2, true}, {8, 2, 0, true}, {7, 2, 0, false}}) {
    const ArmourCut cut = cutByArmour(c.damage, c.shownAc);
    EXPECT_EQ(cut.damage, c.left) << c.damage << " " << c.shownAc;
    EXPECT_EQ(cut.pierced, c.pierced) << c.damage << " " << c.shownAc;
  }
}

}  // namespace
}  // namespace tarno::battle::monster_actions
