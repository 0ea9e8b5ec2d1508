// The arithmetic of a member's attack, from worked cases: blows, bare-hand
// dice, a roll within the hit bounds, the damage bonus, the critical-hit
// gates, the armour's cut and the corrosion.

#include "battle/attack_rules.hpp"

#include <gtest/gtest.h>

namespace tarno::battle::test {
namespace {

// Feeds fixed inputs to the attack's calculation functions and compares the results with numbers
// worked out by hand. Blow counts and bare-hand dice run from tables of cases, while hits, bonuses
// and critical limits are direct calls with the edge values on both sides of a limit. The
// corrosion test is the one that needs a random source, which it seeds itself, so the tests share
// no state and can run in any order.
struct BlowCase {
  const char* what;
  BlowRules rules;
  int blows;
};

// The rows with a level rule fit 1 + level / levelRule: level 12 under rule 5 gives 1 + 2 = 3. The
// cap comes before the item term, so level 11 under rule 1 is held at 10 and then raised by 2 to
// 12. Where the item term adds, 3 + 1 - 2 gives 2; otherwise the larger of the two counts wins, so
// +2 leaves 3 and +4 gives 4. Designators must keep the order of the members in BlowRules, or the
// table does not compile.
constexpr BlowCase kBlowCases[] = {
      BlowCase{"one rule, combat class, level 12", {.levelRule = 5, .combatSkill = true, .level = 12}, 3},
      BlowCase{"one rule, no combat skill, level 12", {.levelRule = 5, .combatSkill = false, .level = 12}, 1},
      BlowCase{"by class 1514 at level 12", {.classBlows = 1514, .level = 12}, 3},
      BlowCase{"by class without a level step", {.classBlows = 1014, .level = 30}, 1},
      BlowCase{"cap 10 before the items", {.levelRule = 1, .combatSkill = true, .level = 11, .itemTermAdds = true,
                                             .positiveItemBlows = 2},
                 12},
      BlowCase{"cap setting 3", {.levelRule = 1, .capSetting = 3, .combatSkill = true, .level = 11}, 3},
      BlowCase{"item +2 added to 3", {.levelRule = 5, .combatSkill = true, .level = 12, .itemTermAdds = true,
                                        .positiveItemBlows = 2},
                 5},
      BlowCase{"item +2 under the larger count", {.levelRule = 5, .combatSkill = true, .level = 12, .positiveItemBlows = 2},
                 3},
      BlowCase{"item +4 under the larger count", {.levelRule = 5, .combatSkill = true, .level = 12, .positiveItemBlows = 4},
                 4},
      BlowCase{"negative item value added", {.levelRule = 5, .combatSkill = true, .level = 12, .itemTermAdds = true,
                                               .positiveItemBlows = 1, .negativeItemBlows = -2},
                 2},
      BlowCase{"never below one", {.levelRule = 5, .combatSkill = true, .level = 1, .itemTermAdds = true,
                                     .negativeItemBlows = -5},
                 1}};

TEST(Attack, BlowCounts) {
  for (const BlowCase& c : kBlowCases) EXPECT_EQ(blowCount(c.rules), c.blows) << c.what;
}

struct DiceCase {
  int classSkills, sides, addend;
};

TEST(Attack, BareHandsFollowTheClassSkills) {
  // An addend of -1 moves the whole range down: one die of 5 gives 0 to 4, and one die of 2 gives
  // 0 or 1, so a bare-hand blow can come to nothing.
  for (const DiceCase c : {DiceCase{10010, 8, 0}, DiceCase{10001, 5, -1}, DiceCase{1100, 2, -1}}) {
    const Dice d = bareHandDice(c.classSkills);
    EXPECT_EQ(d.count, 1) << c.classSkills;
    EXPECT_EQ(d.sides, c.sides) << c.classSkills;
    EXPECT_EQ(d.addend, c.addend) << c.classSkills;
  }
}

TEST(Attack, ARollAboveTheCeilingMissesEvenUnderTheFloor) {
  // The floor lies above the ceiling on purpose, to pin the order: a chance of 0 is raised to 80
  // and then cut to 60, so a roll of 60 hits and 61 misses. With the ceiling applied first, 61
  // would hit.
  const party::HitBounds b{.ceiling = 60, .floor = 80};
  EXPECT_TRUE(blowHits(60, 0, b));
  EXPECT_FALSE(blowHits(61, 95, b));
  const party::HitBounds usual{};
  // A chance of 0 still hits on a roll of 5, because the default bounds raise it.
  EXPECT_TRUE(blowHits(5, 0, usual));
  EXPECT_TRUE(blowHits(45, 45, usual));
  EXPECT_FALSE(blowHits(46, 45, usual));
}

TEST(Attack, DamageBonusFromLevelAndAbilities) {
  EXPECT_EQ(levelDamageBonus(13, 9), 2);
  EXPECT_EQ(levelDamageBonus(1, 10), 3);
  EXPECT_EQ(levelDamageBonus(5, 30), 0);
  EXPECT_EQ(levelDamageBonus(40, 30), 0);
  // The threshold itself already earns a point: 18 against 17 gives 18 - 17 + 1 = 2, and a score
  // below it gives 0, not a penalty.
  EXPECT_EQ(abilityDamageBonus(18, 17), 2);
  EXPECT_EQ(abilityDamageBonus(17, 17), 1);
  EXPECT_EQ(abilityDamageBonus(16, 17), 0);
}

TEST(Attack, PercentageSettingsRaiseEachStrike) {
  EXPECT_EQ(raiseByLevel(10, 90, 5), 15);    // 10 % a level
  EXPECT_EQ(raiseByLevel(100, 31, 6), 103);  // 1 % every 2 levels
  EXPECT_EQ(raiseByLevel(7, 50, 3), 7);      // 7 × 1.09 rounds down
  EXPECT_EQ(raiseByLevel(10, 29, 50), 10);  // a level-part setting changes nothing here
}

TEST(Attack, CriticalGates) {
  // Setting 0 does not mean degree 0: it yields 2, while degree 0 comes from setting 4.
  EXPECT_EQ(ruleCriticalDegree(0), 2);
  EXPECT_EQ(ruleCriticalDegree(4), 0);
  EXPECT_EQ(ruleCriticalDegree(9), 5);
  EXPECT_EQ(criticalFirstLimit(10, 2), 20);
  // 30 × 2 would be 60, so this case pins the upper limit of 50.
  EXPECT_EQ(criticalFirstLimit(30, 2), 50);
  // The cast drops the fraction, so a limit from 54 up to just under 55 passes.
  EXPECT_EQ(static_cast<int>(criticalSecondLimit(2, 5)), 54);
  EXPECT_LT(criticalSecondLimit(2, 24), 1);
  EXPECT_GT(criticalSecondLimit(2, 23), 0);
}

TEST(Attack, ArmourCutsEachStrike) {
  struct Case {
    int damage, ac;
    bool cuts;
    int left;
  };
  // The cases fit a cut of 70 - ac, held at 0: 7 damage at 67 loses 3 and leaves 4, while 6 at 62
  // would lose 8 and leaves 0. At 70 nothing is cut, and with the flag off the damage passes
  // unchanged.
  for (const Case c : {Case{6, 62, true, 0}, Case{7, 67, true, 4}, Case{21, 67, true, 18}, Case{7, 67, false, 7},
                       Case{7, 70, true, 7}, Case{2, 60, true, 0}}) {
    EXPECT_EQ(afterArmour(c.damage, c.ac, c.cuts), c.left) << c.damage << " " << c.ac;
  }
}

TEST(Attack, CorrosionBreaksAnUnresistingWeaponAlwaysAndAResistingOneByChance) {
  // The fixed seed makes the count of broken weapons the same on every run.
  Random random(7);
  int broken = 0;
  constexpr int kTrials = 2000;
  for (int k = 0; k < kTrials; ++k) {
    // Full resistance and full avoidance do not help here, since they count only for a weapon that
    // resists.
    EXPECT_TRUE(weaponBreaks(random, Corrosion{.resists = false, .resistancePercent = 100, .crisisAvoidance = 100}));
    EXPECT_FALSE(weaponBreaks(random, Corrosion{.resists = true, .resistancePercent = 100}));
    broken += weaponBreaks(random, Corrosion{.resists = true, .resistancePercent = 70}) ? 1 : 0;
  }
  // 70 % resistance and no luck: about 30 in 100 break.
  EXPECT_NEAR(broken, kTrials * 30 / 100, kTrials / 20);
}

}  // namespace
}  // namespace tarno::battle::test
