// A monster's melee by the scenario's combat rules: its hit chance against a
// target's condition, the doubled damage and the armour's cut.

#include "battle/monster_actions/melee_rules.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "data/tables.hpp"

namespace tarno::battle::monster_actions {
namespace {

// Checks the arithmetic of a monster's blow: its chance to hit, when its damage doubles and what
// armour takes off. The rules are read from setting cells of a temporary table and returned by
// value, so they outlive it, and a test may then change a single rule directly.
party::MeleeRules rulesOf(int boundsCell, int adjustmentCell = 0) {
  auto t = std::make_unique<data::Tables>();
  t->SystemSettings(38) = 1;
  t->SystemSettings(79) = boundsCell;
  t->SystemSettings(89) = adjustmentCell;
  return party::meleeRules(*t);
}

TEST(MonsterHitChance, WithEveryDigitZeroLevelAndArmourClassCountFivePointsEach) {
  const party::MeleeRules rules = rulesOf(0);
  // Level 3 gives 15 and armour class 4 gives 20, while guarding takes 10 off.
  EXPECT_EQ(party::meleeHitChance(rules, 3, {.guarding = true, .shownArmourClass = 4}), 15 + 20 - 10);
  EXPECT_EQ(party::meleeHitChance(rules, 3, {.shownArmourClass = -2}), 5);
  EXPECT_TRUE(doublesDamage(rules, 11));      // asleep
  EXPECT_TRUE(doublesDamage(rules, 10101));   // stoned
  EXPECT_FALSE(doublesDamage(rules, 1001));
}

TEST(MonsterHitChance, AConditionRaisesTheChanceOrDoublesTheDamageByTheRule) {
  party::MeleeRules rules = rulesOf(0);
  rules.conditionRule = 2;
  // Level 4 alone gives 20, as the next line shows; under rule 2 this condition brings it to 40 in
  // place of doubled damage.
  EXPECT_EQ(party::meleeHitChance(rules, 4, {.condition = 20000, .shownArmourClass = 0}), 40);
  EXPECT_EQ(party::meleeHitChance(rules, 4, {.condition = 1001, .shownArmourClass = 0}), 20);
  EXPECT_FALSE(doublesDamage(rules, 20000));
  rules.conditionRule = 3;
  EXPECT_FALSE(doublesDamage(rules, 11));
}

TEST(MonsterMeleeArmour, ArmourCutsEachBlowWhenItCutsDamage) {
  struct Case {
    int damage, shownAc, left;
    bool pierced;
  };
  // Armour takes 10 less its class from a blow, and never adds to it: class 2 cuts 8, so 10 leaves
  // 2, and class 12 leaves 5 untouched. A blow of exactly 8 leaves 0 but still pierces; 7 does
  // not.
  for (const Case& c : std::vector<Case>{{5, 10, 5, true}, {5, 12, 5, true}, {10, 2, 2, true}, {8, 2, 0, true}, {7, 2, 0, false}}) {
    const ArmourCut cut = cutByArmour(c.damage, c.shownAc);
    EXPECT_EQ(cut.damage, c.left) << c.damage << " " << c.shownAc;
    EXPECT_EQ(cut.pierced, c.pierced) << c.damage << " " << c.shownAc;
  }
}

}  // namespace
}  // namespace tarno::battle::monster_actions
