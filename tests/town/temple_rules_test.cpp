// The temple's rules with the scripted random source: who is listed, the
// cure a condition calls for, the chance's base and modifier, and what a
// success or a failure makes of the patient.

#include "town/temple_rules.hpp"

#include <gtest/gtest.h>


#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace mods = data::modifiers;
namespace rules = data::settings;

// Checks the temple's rules as plain functions on fresh tables. A test writes the patient's
// condition, abilities and cure cells straight into the tables, calls patientRows, successChance
// or settlePatient, and compares the result or the changed record. Draws are scripted, so a chance
// can be tested right at its edge. The tables last for one test, not for one case, so the loops
// set again whatever an earlier case may have changed.
constexpr int kRow = 2;

struct Temple : tarno::test::FreshTables {
  Temple() {
    // Scores 10 and 20 are the table rows at which the modifier test places its entries, so the
    // two places must change together.
    adv::setAbility(t, kRow, 2, 10);
    adv::setAbility(t, kRow, 7, 20);
  }
  void condition(double c) { t.CharacterTable(kRow, adv::field::kCondition) = c; }
  double condition() { return t.CharacterTable(kRow, adv::field::kCondition); }
  /// The stored digits of a cure's base chance.
  void storedChance(int cure, int x) { t.SystemSettings(rules::kFirstCureCell + cure) = 10000.0 * x; }
};

TEST_F(Temple, ListsTheTownsPatientsUpToNineteen) {
  struct Case {
    double condition;
    int floor;
    bool listed;
  };
  // Conditions 0 and 1 need no help, and 30000, which a failed revival from 25000 leaves, is past
  // it. In the last case a stay floor of 1 keeps even a 20000 patient off the list.
  const std::vector<Case> cases{{0, 0, false},    {1, 0, false},     {11, 0, true},  {1001, 0, true},
                                {25000, 0, true}, {30000, 0, false}, {20000, 1, false}};
  for (const Case& c : cases) {
    condition(c.condition);
    adv::setStayFloor(t, kRow, c.floor);
    EXPECT_EQ(patientRows(t) == std::vector<int>{kRow}, c.listed) << c.condition;
  }
  // The last case left floor 1 on row 2, which would drop that row and let row 19 into the list.
  adv::setStayFloor(t, kRow, 0);
  for (int row = 0; row < data::kRosterSize; ++row) t.CharacterTable(row, adv::field::kCondition) = 20000;
  const std::vector<int> rows = patientRows(t);
  ASSERT_EQ(rows.size(), 19u);
  EXPECT_EQ(rows.back(), 18);
  t.CharacterTable(0, adv::field::kCondition) = 1;
  EXPECT_EQ(patientRows(t).back(), 19) << "the twentieth shows once one is helped";
}

TEST_F(Temple, TheBaseFollowsTheStoredValueByKind) {
  struct Case {
    int cure, stored, base;
  };
  // Poison up to 130 gives 130 minus the stored value. Death and soul give 90 plus it up to 40,
  // then the value minus 41: 130 gives 89. From 131 the value stands as it is.
  const std::vector<Case> cases{
      {rules::kCurePoison, 0, 130},  {rules::kCurePoison, 130, 0},  {rules::kCurePoison, 131, 131},
      {rules::kCurePoison, 160, 160}, {rules::kCureDeath, 0, 90},   {rules::kCureDeath, 40, 130},
      {rules::kCureDeath, 41, 0},    {rules::kCureSoul, 130, 89},   {rules::kCureSoul, 131, 131},
  };
  for (const Case& c : cases) {
    storedChance(c.cure, c.stored);
    EXPECT_EQ(successChance(t, kRow, c.cure), c.base) << c.cure << " " << c.stored;
  }
}

TEST_F(Temple, TheModifierIsTheSecondAbilitysForACureAndBothForARevival) {
  storedChance(rules::kCurePoison, 130);
  storedChance(rules::kCureDeath, 41);
  mods::setModifier(t, mods::kAbility2Recovery, 10, 5);
  mods::setModifier(t, mods::kAbility2Revival, 10, 3);
  mods::setModifier(t, mods::kAbility7Revival, 20, -7);
  // Stored 130 and 41 both make a base of 0, so the results are the modifiers alone. The revival
  // sums 3 and -7, and the negative chance is returned as it is.
  EXPECT_EQ(successChance(t, kRow, rules::kCurePoison), 5);
  EXPECT_EQ(successChance(t, kRow, rules::kCureDeath), -4);
  // Scores outside the tables: no entry, no modifier, no error.
  adv::setAbility(t, kRow, 2, 0);
  adv::setAbility(t, kRow, 7, 90);
  EXPECT_EQ(successChance(t, kRow, rules::kCureDeath), 0);
}

TEST_F(Temple, OutcomesByCondition) {
  struct Case {
    double before;
    bool success;
    double after;
    bool revival;
  };
  // A success clears the gravest ailment first: 1101 becomes 101, and only the next visit makes it
  // 1. A failed cure changes nothing, while a failed revival moves 20000 to 25000 and then to
  // 30000.
  const std::vector<Case> cases{
      {1101, true, 101, false},  {101, true, 1, false},      {11001, true, 1, false}, {111, true, 1, false},
      {11, true, 1, false},      {1101, false, 1101, false}, {20000, false, 25000, true},
      {25000, false, 30000, true}, {20000, true, 1, true},   {25000, true, 1, true},
  };
  for (int cure = 0; cure < 5; ++cure) storedChance(cure, 131);  // 131 %: always
  for (const Case& c : cases) {
    condition(c.before);
    // Base 0 is stored differently by kind: 130 for the first three cures, 41 for the revivals.
    // With 41 a poison cure would have base 89 and succeed on the draw of 0.5.
    for (int cure = 0; cure < 5; ++cure) storedChance(cure, c.success ? 131 : (cure < 3 ? 130 : 41));
    Random random = Random::scripted({0.5f});
    const TempleOutcome o = settlePatient(t, random, kRow);
    EXPECT_EQ(o.success, c.success) << c.before;
    EXPECT_EQ(o.revival, c.revival) << c.before;
    EXPECT_EQ(condition(), c.after) << c.before;
  }
}

TEST_F(Temple, TheDrawDecidesAgainstBasePlusModifier) {
  storedChance(rules::kCurePoison, 130 - 50);  // base 50
  struct Case {
    float draw;
    bool success;
  };
  // A draw of 0.49 is below the 50 % chance and succeeds; 0.5 equals it and fails, so the
  // comparison is strict.
  for (const Case c : {Case{0.49f, true}, Case{0.5f, false}}) {
    condition(1001);
    Random random = Random::scripted({c.draw});
    EXPECT_EQ(settlePatient(t, random, kRow).success, c.success) << c.draw;
  }
}

TEST_F(Temple, ARevivalRestoresTheHitPointsAndAgesByTheScenario) {
  struct Case {
    bool ageUnused;
    int years;
    int daysAdded;
  };
  // Three years add 1095 days to the 1000, but none when the scenario does not use age.
  const std::vector<Case> cases{{false, 3, 3 * 365}, {true, 3, 0}, {false, 0, 0}};
  storedChance(rules::kCureDeath, 131);
  for (const Case& c : cases) {
    condition(20000);
    t.CharacterTable(kRow, adv::field::kHitPoints) = 0;
    t.CharacterTable(kRow, adv::field::kMaxHitPoints) = 42;
    adv::setAgeDays(t, kRow, 1000);
    rules::setAgeNotUsed(t, c.ageUnused);
    rules::setTempleResurrectionYears(t, c.years);
    Random random = Random::scripted({0.0f});
    settlePatient(t, random, kRow);
    EXPECT_EQ(t.CharacterTable(kRow, adv::field::kHitPoints), 42);
    EXPECT_EQ(adv::ageDays(t, kRow), 1000 + c.daysAdded);
  }
}

}  // namespace
}  // namespace tarno::town
