// The rules of the party's healing, cures, raisings and restored levels on
// their own, each a table of worked values with the draws they take.

#include "magic/effects/recovery_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::magic::effects::test {
namespace {

namespace adv = data::adventurers;
namespace mods = data::modifiers;

// Calls the recovery rules directly on freshly made tables, with no spell cast and no screen. The
// chance rules turn stored settings and the caster's scores into percentages. The healing, cure
// and hit point rules take a scripted random source, so each row gives both its draws and its
// result. A cure receives its chances ready made, which lets its handling of conditions be tested
// apart from the settings. The caster is one fixed roster row, and tests that change tables must
// set the entries a rule reads before calling it.
constexpr int kCaster = 1;

struct RecoveryRules : tarno::test::FreshTables {};

// A face count of 99 is a marker for full healing, not a die: the result is maximum minus current
// HP, and no draw is taken. A real die gives 1 plus the whole part of draw times faces, so draws
// 0.0 and 0.99 on a die of 8 give 1 + 8 = 9. The sum is then limited to the distance to the
// maximum, which is negative for a member standing above it.
TEST_F(RecoveryRules, HealingGivesTheDiceUpToTheMaximumOrTheWholeDifference) {
  struct Case {
    const char* what;
    int hp, maxHp, faces, dice;
    std::vector<float> draws;
    int expected;
  };
  const Case cases[] = {
      {"in full", 400, 500, 99, 0, {}, 100},
      {"in full at the maximum", 500, 500, 99, 0, {}, 0},
      {"in full above the maximum brings it down", 510, 500, 99, 0, {}, -10},
      {"three one-faced dice", 400, 500, 1, 3, {0.5f, 0.5f, 0.5f}, 3},
      {"a die of 8 gives 1 to 8", 0, 500, 8, 2, {0.0f, 0.99f}, 9},
      {"the dice stop at the maximum", 495, 500, 8, 2, {0.99f, 0.99f}, 5},
      {"dice above the maximum bring it down", 510, 500, 8, 1, {0.0f}, -10},
      {"no dice", 400, 500, 8, 0, {}, 0},
  };
  for (const Case& c : cases) {
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(healAmount(c.hp, c.maxHp, c.faces, c.dice, random), c.expected) << c.what;
    // The number of draws is part of the rule: one draw too many or too few would shift the random
    // sequence for whatever is rolled next, even when the amount is right.
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

// The settings as the system editor stores them, read back through the
// accessors, and the caster's modifiers at its stored scores.
TEST_F(RecoveryRules, TheChancesAddTheCastersModifiersToTheDecodedRates) {
  struct Case {
    const char* what;
    double poison, death, soul, dropCell;                   // `SystemSettings` 20, 23, 24, 57 as stored
    int recovery, healthRevival, luckRevival, faithSuccess;  // at the caster's scores
    int cure, raiseDead, raiseSoul;
  };
  // Settings 20, 23 and 24 hold the rate in units of 10000, setting 57 the drop in units of 10.
  // Poison stored as 300000 is 30 and decodes to 130 - 30 = 100, while death stored as 410000 is
  // 41 and decodes to 0. A drop stored as 0 counts as 15, 160 takes nothing off and 310 takes off
  // 31. In the first row the results are therefore 120, 84 and 80.
  const Case cases[] = {
      {"stored 0: poison 130, death and soul 90, drop 15", 0, 0, 0, 0, 5, 2, 3, 4, 130 + 5 - 15, 90 + 9 - 15,
       90 + 5 - 15},
      {"stored 30 and 41, a drop stored 16", 300000, 410000, 410000, 160, 5, 2, 3, 4, 100 + 5, 0 + 9, 0 + 5},
      {"rates above 130 count in full, drop 31", 1500000, 1400000, 1600000, 310, 5, 2, 3, 4, 150 + 5 - 31,
       140 + 9 - 31, 160 + 5 - 31},
      {"131-160 with negative modifiers", 1500000, 1500000, 1500000, 160, -20, -20, -20, -20, 130, 90, 110},
  };
  for (const Case& c : cases) {
    renew();
    t.SystemSettings(20) = c.poison;
    t.SystemSettings(23) = c.death;
    t.SystemSettings(24) = c.soul;
    t.SystemSettings(57) = c.dropCell;
    // Three different scores, so a modifier looked up with the wrong ability's score lands on
    // another entry than the one set below.
    adv::setAbility(t, kCaster, adv::abilities::kHealth, 12);
    adv::setAbility(t, kCaster, adv::abilities::kLuck, 13);
    adv::setAbility(t, kCaster, 4, 14);
    mods::setModifier(t, mods::kAbility2Recovery, 12, c.recovery);
    mods::setModifier(t, mods::kAbility2Revival, 12, c.healthRevival);
    mods::setModifier(t, mods::kAbility7Revival, 13, c.luckRevival);
    mods::setModifier(t, mods::kAbility4HolySuccess, 14, c.faithSuccess);
    // A cure adds the recovery modifier alone, raising the dead adds all three others (2 + 3 + 4 =
    // 9), and raising the soul leaves out the faith modifier (2 + 3 = 5).
    EXPECT_EQ(cureChance(t, data::settings::kCurePoison, kCaster), c.cure) << c.what;
    EXPECT_EQ(raiseChance(t, 8, adv::condition::kDead, kCaster), c.raiseDead) << c.what;
    EXPECT_EQ(raiseChance(t, 9, adv::condition::kBeyondDeath, kCaster), c.raiseSoul) << c.what;
  }
}

// A score of 0 or above 40 would read the neighbouring table's entry.
TEST_F(RecoveryRules, AScoreOutsideOneToFortyHasNoModifier) {
  t.SystemSettings(20) = 300000;   // 100
  t.SystemSettings(23) = 1400000;  // 140
  t.SystemSettings(57) = 160;      // no drop
  // The four entries of 7 are bait. Score 0 would fall on entry 40 of the table before, and score
  // 41 on entry 1 of the table after, so a missing range check would lift the plain rates of 100
  // and 140.
  mods::setModifier(t, mods::kAbility2Revival, 40, 7);        // where health 0 would find its recovery
  mods::setModifier(t, mods::kAbility2HpPerLevel, 40, 7);     // and its revival
  mods::setModifier(t, mods::kAbility4HolyLearning, 40, 7);   // where faith 0 would look
  mods::setModifier(t, mods::kAbility7TrapAvoidance, 1, 7);   // where luck 41 would look
  adv::setAbility(t, kCaster, adv::abilities::kHealth, 0);
  adv::setAbility(t, kCaster, adv::abilities::kLuck, 41);
  adv::setAbility(t, kCaster, 4, 0);
  EXPECT_EQ(cureChance(t, data::settings::kCurePoison, kCaster), 100);
  EXPECT_EQ(raiseChance(t, 8, adv::condition::kDead, kCaster), 140);
}

// Sub-kind 9 on a dead member compares the stored numbers, not the rates they decode to: 50000
// against 710000 picks the soul's 30 although the death rate would be 95. The digits below 10000
// take part as well, so 710100 beats 710000 while both decode to 30. A member in the soul state
// skips the comparison.
TEST_F(RecoveryRules, RaisingTheDeadOrTheSoulChoosesItsRateByTheWholeStoredValues) {
  struct Case {
    const char* what;
    double death, soul;
    int condition, expected;
  };
  const Case cases[] = {
      {"death 95 (stored 5) loses against soul 30 (stored 71)", 50000, 710000, adv::condition::kDead, 30},
      {"the larger death value is used", 710000, 50000, adv::condition::kDead, 30},
      {"equal rates: the larger fee decides", 710100, 710000, adv::condition::kDead, 30},
      {"equal values: the soul's", 50000, 50000, adv::condition::kDead, 95},
      {"the soul state always takes the soul's", 710000, 50000, adv::condition::kBeyondDeath, 95},
  };
  // Without this the default drop of 15 would come off every expected rate.
  t.SystemSettings(57) = 160;  // no drop
  for (const Case& c : cases) {
    t.SystemSettings(23) = c.death;
    t.SystemSettings(24) = c.soul;
    EXPECT_EQ(raiseChance(t, 9, c.condition, kCaster), c.expected) << c.what;
  }
}

// A condition is a decimal number with one digit per ailment above the final 1: tens for sleep,
// hundreds for paralysis, thousands for poison, ten thousands for stone. A cure clears its own
// digit and keeps the others, so 1101 cured of paralysis becomes 1001. Sleep needs no draw. The
// chances come in the order poison, paralysis, stone, and sub-kinds 6 and 7 take all three draws
// on an ailing member even where a digit is already clear.
TEST_F(RecoveryRules, ACureActsOnlyOnTheConditionsItNamesAndTellsOnlyWhatItCured) {
  struct Case {
    const char* what;
    int subKind, condition;
    bool belowMax;
    std::array<int, 3> chances;  // poison, paralysis, stone
    std::vector<float> draws;
    Cured expected;
  };
  constexpr std::array<int, 3> kSure{100, 100, 100};
  constexpr std::array<int, 3> kNever{0, 0, 0};
  const Case cases[] = {
      {"poison on one only asleep: nothing, no draw", 1, 11, false, kSure, {}, {11, false, false}},
      {"poison cured", 1, 1001, false, kSure, {0.5f}, {1, false, true}},
      {"poison kept on a failed test", 1, 1001, false, kNever, {0.5f}, {1001, false, false}},
      {"a sub-kind of 0 acts as poison", 0, 1101, false, kSure, {0.5f}, {101, false, true}},
      {"a sub-kind above 9 acts as poison", 10, 1011, false, kSure, {0.5f}, {11, false, true}},
      {"paralysis cured, poison kept", 2, 1101, false, kSure, {0.5f}, {1001, false, true}},
      {"stone at 10001", 3, 10001, false, kSure, {0.5f}, {1, false, true}},
      {"stone at 11001 keeps the poison", 3, 11001, false, kSure, {0.5f}, {1001, false, true}},
      {"sleep: 111 becomes 101 without a draw", 4, 111, false, kNever, {}, {101, false, true}},
      {"sleep on one awake: nothing", 4, 101, false, kSure, {}, {101, false, false}},
      {"paralysis and sleep cured", 5, 111, false, kSure, {0.5f}, {1, false, true}},
      {"a failed test still wakes, silently", 5, 111, false, kNever, {0.5f}, {101, false, false}},
      {"only asleep, failed: woken silently", 5, 11, false, kNever, {0.5f}, {1, false, false}},
      {"neither paralysed nor asleep: no draw", 5, 1001, false, kSure, {}, {1001, false, false}},
      {"everything on the fit below the maximum: HP, no draws", 6, 1, true, kSure, {}, {1, true, true}},
      {"everything on the fit at the maximum: nothing", 6, 1, false, kSure, {}, {1, false, false}},
      {"everything with HP on the fit at the maximum: nothing", 7, 1, false, kSure, {}, {1, false, false}},
      {"everything: three draws, a paralysis success on one only poisoned cures nothing", 6, 1001, true,
       {0, 100, 100}, {0.5f, 0.5f, 0.5f}, {1001, false, false}},
      {"everything with HP: the poison stays, HP and the word come", 7, 1001, true, kNever, {0.5f, 0.5f, 0.5f},
       {1001, true, true}},
      {"everything at a base of 150", 6, 11111, false, {150, 150, 150}, {0.99f, 0.99f, 0.99f}, {1, false, true}},
      {"everything: sleep always goes", 6, 1011, false, kNever, {0.5f, 0.5f, 0.5f}, {1001, false, true}},
  };
  for (const Case& c : cases) {
    Random random = Random::scripted(c.draws);
    const Cured cured = cureCondition(c.subKind, c.condition, c.belowMax, c.chances, random);
    EXPECT_EQ(cured.condition, c.expected.condition) << c.what;
    EXPECT_EQ(cured.fullHp, c.expected.fullHp) << c.what;
    EXPECT_EQ(cured.told, c.expected.told) << c.what;
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

// The thousands count the levels a member's own casts cost and the rest counts all levels pending,
// so 1003 gives 3 - 1 = 2 and 2002 gives nothing to restore.
TEST_F(RecoveryRules, TheLevelsToRestoreLeaveOutThoseTheMembersOwnCastsCost) {
  struct Case {
    int pending, expected;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{1003, 2}, Case{2002, 0}, Case{5, 5}})
    EXPECT_EQ(levelsToRestore(c.pending), c.expected) << c.pending;
}

// Field 17 packs the per-level die in its units, the base in its tens and the start die from the
// hundreds up: 1008 is die 8, base 0, start die 10. One draw goes to the start die and one to each
// level after the first, even for a die of 0. The 11 in field 18 must leave the result unchanged,
// and a start die of 12000 at draw 0.99 is held to 9999.
TEST_F(RecoveryRules, TheHpThrowReadsOnlyTheUnitsOfItsClassField) {
  struct Case {
    const char* what;
    double field17, field18;
    int level;
    std::vector<float> draws;
    int expected;
  };
  const Case cases[] = {
      {"1008 / 11: base 0, a 10-sided start die, an 8-sided per-level die", 1008, 11, 3, {0.5f, 0.0f, 0.99f}, 5 + 1 + 8},
      {"a start throw below a thousandth is 0", 1008, 11, 1, {0.00005f}, 0},
      {"a start die of 0 throws 0", 35, 0, 1, {0.99f}, 3},
      {"a per-level die of 0 throws 1", 30, 0, 3, {0.5f, 0.5f, 0.5f}, 3 + 0 + 1 + 1},
      {"a hand-edited start die stops at 9999", 1200000, 0, 1, {0.99f}, 9999},
  };
  for (const Case& c : cases) {
    t.ClassTable(1, data::classes::kHpUnitsField) = c.field17;
    t.ClassTable(1, data::classes::kHpTensAndHitField) = c.field18;
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(thrownMaxHp(t, 1, c.level, random), c.expected) << c.what;
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

}  // namespace
}  // namespace tarno::magic::effects::test
