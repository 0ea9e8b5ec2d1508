// The effects' rules on their own: protections, radiation, conditions and
// hold chances, each a table of worked values.

#include "magic/effects/effect_rules.hpp"

#include <gtest/gtest.h>


#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/spells.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::magic::effects::test {
namespace {

namespace items = data::items;
namespace mon = data::monsters;
namespace arcane = data::spells::magic;
namespace holy = data::spells::holy;

// Checks the arithmetic behind spell effects without running a battle. Tests that read monster or
// item records use fresh tables and write the raw stored fields, so they also pin down how those
// fields are encoded. The others pass plain numbers to functions that need no tables. Random draws
// are not made here: where a rule depends on one, the test hands it in or checks the chance
// itself.
struct Rules : tarno::test::FreshTables {};

TEST_F(Rules, AMonstersCutRoundsUpFromFourTenthsAndItsExtraDamageAlwaysCounts) {
  struct Case {
    const char* what;
    int kind;
    double flagField, cutField, raiseField;  // the kind's flag field, cut field and raise field as stored
    int damage, expected;
  };
  // Stored values are offset from what they mean: a cut field of 0 stands for 50 % and 50 for 100
  // %, while a raise field of 0 stands for 20 % extra and 8000 for none. Without the flag the cut
  // is skipped but the extra remains, so 10 becomes 12.
  const Case cases[] = {
      {"fire: cut 50 %, extra 20 %", arcane::kFire, 10000, 0, 0, 7, 4},
      {"fire: cut 100 % leaves nothing whatever the extra", arcane::kFire, 10000, 50, 0, 7, 0},
      {"fire without its flag: only the extra 20 %", arcane::kFire, 0, 0, 0, 10, 12},
      {"fire with an extra of 0 %", arcane::kFire, 0, 0, 8000, 10, 10},
      {"blizzard without its flag", arcane::kCold, 0, 0, 0, 10, 12},
      {"blast has no extra damage", arcane::kBlast, 0, 0, 0, 10, 10},
      {"blast: cut 50 %", arcane::kBlast, 10000, 0, 0, 7, 4},
  };
  for (const Case& c : cases) {
    // Clears every field a case may set, so nothing carries over from the case before.
    t.MonsterTable(0, 9) = 0, t.MonsterTable(0, 10) = 0, t.MonsterTable(0, 20) = 0;
    t.MonsterTable(0, 21) = 0, t.MonsterTable(0, 22) = 0, t.MonsterTable(0, 23) = 0;
    if (c.kind == arcane::kFire) {
      t.MonsterTable(0, 9) = c.flagField;
      t.MonsterTable(0, 22) = c.cutField;
      t.MonsterTable(0, 23) = c.raiseField;
    } else if (c.kind == arcane::kCold) {
      t.MonsterTable(0, 10) = c.flagField;
      // Fire and cold share fields 22 and 23 with the roles swapped: the cut against one element
      // is the extra damage from the other.
      t.MonsterTable(0, 23) = c.cutField;
      t.MonsterTable(0, 22) = c.raiseField;
    } else {
      t.MonsterTable(0, 20) = c.flagField;
      t.MonsterTable(0, 21) = c.cutField;
    }
    EXPECT_EQ(afterMonsterProtection(t, 0, c.kind, c.damage), c.expected) << c.what;
  }
}

TEST_F(Rules, AnEquippedFireGuardLowersTheDamageByItsDegreeOrRaisesIt) {
  items::setFireProtection(t, 1, true);
  t.ItemTable(1, 23) = 0;  // chance 100 %, degree 40 %
  // At a chance of 100 % even a draw of 0.99 succeeds; without the flag, below, not even 0 does.
  EXPECT_TRUE(elementProtectionWorks(t, 1, arcane::kFire, 0.99f));
  EXPECT_EQ(afterItemProtection(t, 1, arcane::kFire, 10), 6);
  // 6 less 40 % is 3.6, which rounds down to 3.
  EXPECT_EQ(afterItemProtection(t, 1, arcane::kFire, 6), 3);
  // 10000 in the same field turns the 40 % into an increase, so 10 becomes 14.
  t.ItemTable(1, 23) = 10000;
  EXPECT_EQ(afterItemProtection(t, 1, arcane::kFire, 10), 14);
  items::setFireProtection(t, 1, false);
  EXPECT_FALSE(elementProtectionWorks(t, 1, arcane::kFire, 0.0f));
}

TEST_F(Rules, OnlyACarriedEquippedOrBelongingItemMeetsTheElement) {
  t.ItemTable(1, 0) = 1;  // armour
  // The slot value combines state and item number: 10001 is item 1 carried, 11001 is item 1
  // equipped.
  EXPECT_FALSE(countsAgainstElement(t, 10001, arcane::kFire));
  EXPECT_TRUE(countsAgainstElement(t, 11001, arcane::kFire));
  // Being carried is enough only for the element it was set for, so cold still fails on the next
  // check but one.
  items::setWorksWhenCarried(t, 1, items::kFireProtection, true);
  EXPECT_TRUE(countsAgainstElement(t, 10001, arcane::kFire));
  EXPECT_FALSE(countsAgainstElement(t, 10001, arcane::kCold));
  t.ItemTable(2, 0) = 6;  // a belonging
  // A belonging counts while merely carried, and without any protection set.
  EXPECT_TRUE(countsAgainstElement(t, 10002, arcane::kCold));
  // 0 is an empty slot.
  EXPECT_FALSE(countsAgainstElement(t, 0, arcane::kCold));
  EXPECT_FALSE(countsAgainstElement(t, 11400, arcane::kFire)) << "no item above 360";
}

TEST(EffectRules, RadiationIsLevelTimesAbilityTimesPercentAtMost9999) {
  EXPECT_EQ(radiation(10, 18, 50), 90);
  // 999 × 99 × 100 / 100 = 98901, cut to 9999.
  EXPECT_EQ(radiation(999, 99, 100), 9999);
  EXPECT_EQ(radiation(10, 0, 50), 0);
}

TEST(EffectRules, TwoThirdsRoundDown) {
  EXPECT_EQ(twoThirds(10), 6);
  EXPECT_EQ(twoThirds(1), 0);
}

TEST(EffectRules, HoldChancesOfHolyParalysisDeathAndSealing) {
  struct Case {
    const char* what;
    bool onMonster;
    int kind, rate, gap, modifier, chance;
  };
  // On a monster, each level of gap costs 2 points up to the clamp: 75 - 7 × 2 = 61 for paralysis.
  // The modifier is added there but subtracted on a member, where luck -100 gives 149; the result
  // is not limited to 100.
  const Case cases[] = {
      {"paralysis, rate 9, even levels", true, holy::kParalyse, 9, 0, 0, 75},
      {"paralysis, a monster 7 above", true, holy::kParalyse, 9, 7, 0, 61},
      {"paralysis, 10 above is clamped at 7", true, holy::kParalyse, 9, 10, 0, 61},
      {"death, clamped at 5", true, holy::kKill, 9, 10, 0, 65},
      {"death, faith adds", true, holy::kKill, 5, 0, 4, 59},
      {"sealing ignores the rate", true, holy::kSilence, 9, 2, 3, 62},
      {"on a member: paralysis", false, holy::kParalyse, 9, 2, 1, 42},
      {"on a member: luck -100", false, holy::kKill, 5, 0, -100, 149},
      {"on a member: sealing", false, holy::kSilence, 5, 9, 1, 66},
  };
  for (const Case& c : cases) {
    const int chance = c.onMonster ? holdOnMonster(c.kind, c.rate, c.gap, c.modifier)
                                   : holdOnMember(c.kind, c.rate, c.gap, c.modifier);
    EXPECT_EQ(chance, c.chance) << c.what;
  }
  // A rate of 0 counts as 5.
  EXPECT_EQ(successRate(0), 5);
}

TEST(EffectRules, ChancesOfAChangeOfCondition) {
  struct Case {
    const char* what;
    Condition condition;
    int strength, gap;
    bool resistsSleep;
    int chance;
  };
  // Chances are in thousandths and fit 400 + 5 × strength - 10 × gap. Strength 1 at gap 9 gives
  // 405 - 90 = 315, and stone at gap -5 gives 405 + 50 = 455. Strength 100 at gap -20 would reach
  // 1100 and stops at 950.
  const Case cases[] = {
      {"strength 50, even levels", Condition::kSleep, 50, 0, false, 650},
      {"strength 0 counts as 50", Condition::kStone, 0, 0, false, 650},
      {"strength 100, sleep, far below: at most 950", Condition::kSleep, 100, -20, false, 950},
      {"a sleep-resistant monster", Condition::kSleep, 50, 0, true, 150},
      {"strength 1, paralysis, 9 above", Condition::kParalysis, 1, 9, false, 315},
      {"stone stops the gap at -5", Condition::kStone, 1, -20, false, 455},
  };
  for (const Case& c : cases)
    EXPECT_EQ(conditionOnMonster(c.condition, c.strength, c.gap, c.resistsSleep, 0), c.chance) << c.what;
  EXPECT_EQ(conditionOnMember(0, 0), 49);
  // The value may fall below zero: ten steps of 5 points take 49 to -1. In the other direction the
  // gain ends at 25 points, giving 74.
  EXPECT_EQ(conditionOnMember(10, 0), -1);
  EXPECT_EQ(conditionOnMember(-20, 0), 74);
}

TEST(EffectRules, SealingSpecialsSetsTheChosenDigitsAndKeepsTheSpells) {
  // The second argument is a set of bits, with 1, 2 and 4 setting the tens, hundreds and thousands
  // digits. 6 is 2 + 4, so 2 becomes 1102; the units digit stays. A digit already set is not added
  // twice.
  EXPECT_EQ(sealSpecials(2, 6), 1102);
  EXPECT_EQ(sealSpecials(0, 7), 1110);
  EXPECT_EQ(sealSpecials(1, 1), 11);
  EXPECT_EQ(sealSpecials(1010, 2), 1110);
}

TEST(EffectRules, NullificationRangesByClass) {
  // From class 2 on, each class loses 25, from 175 down to 25; class 0 has no range.
  const int expected[] = {0, 100, 175, 150, 125, 100, 75, 50, 25};
  for (int v = 0; v <= 8; ++v) EXPECT_EQ(nullificationRange(v), expected[v]) << v;
}

TEST(EffectRules, TheMagicDeathsChanceByStrengthAndGap) {
  struct Case {
    int strength, gap, chance;
  };
  // The values fit 30 + 5 × strength - 2 × gap, with the gap held between -10 and 10. Strength 9
  // at -20 therefore gives 75 + 20 = 95, and strength 0 counts as 5.
  const Case cases[] = {{1, -10, 55}, {1, 0, 35}, {1, 10, 15}, {5, -10, 75}, {5, 0, 55}, {5, 10, 35},
                        {9, -10, 95}, {9, 0, 75}, {9, 10, 55}, {0, 0, 55},  {9, -20, 95}, {1, 20, 15}};
  for (const Case& c : cases) EXPECT_EQ(magicDeathChance(c.strength, c.gap, 0), c.chance) << c.strength << " " << c.gap;
  EXPECT_EQ(removeSpecialsChance(9, -10, 0), 95);
  EXPECT_EQ(removeSpecialsChance(0, 0, 3), 68);
}

}  // namespace
}  // namespace tarno::magic::effects::test
