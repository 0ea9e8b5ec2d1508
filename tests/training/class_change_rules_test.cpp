// The class change's rules with the scripted random source on a hand-made
// scenario: the offer, the experience kept, the ageing, the spells by the
// scenario's rule, the minimum of two uses, the first-level learning, the
// items taken off and the ability reset.

#include "training/class_change_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/defaults.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"

namespace tarno::training::test {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace races = data::races;
namespace settings = data::settings;
namespace spells = data::spells;
using classes::Spells;

// Checks what a class change does to a record. Scenario prepares a fighter for whom a change costs
// nothing: all experience kept, spells unchanged, no ageing. Each test then switches on the one
// rule it is about, calls change with scripted draws and reads the record back. Point counters are
// packed numbers with one decimal digit for each spell level, which explains most of the expected
// values.
constexpr int kRow = 2;
constexpr int kFighter = 0;
constexpr int kPriest = 1;   // holy spells from level 1
constexpr int kThief = 3;    // no spells
constexpr int kAgeingCell = 63;

/// A fighter of level 5 in the town, abilities 10, no spell in use, ageing
/// off, everything kept through the change.
struct Scenario {
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Scenario() {
    data::defaults::setHandMade(t, 10);
    // With all spells out of use the first-level learning finds no candidate, so a test gets only
    // the spells it adds with holySpell.
    for (int s = 1; s <= 80; ++s) spells::setUseFlag(t, s, false);
    // The reset comes first, because it clears the record that the level and the abilities are
    // then written to.
    adv::resetForCreation(t, kRow);
    adv::setLevel(t, kRow, 5);
    for (int a = 1; a <= 8; ++a) adv::setAbility(t, kRow, a, 10);
    settings::setClassChangeExperiencePercent(t, 100);
    settings::setSpellsAfterClassChange(t, settings::kSpellsUnchanged);
    t.SystemSettings(kAgeingCell) = 0;
  }
  void holySpell(int s, int level, int rate, int casters = 0) {
    spells::setUseFlag(t, s, true);
    spells::setLevel(t, s, level);
    spells::setLearningRate(t, s, rate);
    spells::setCasters(t, s, casters);
    // School 0 is the common one, so the caster's school never decides whether the spell counts.
    spells::setSchool(t, s, 0);
  }
  void change(int cls, std::vector<float> draws = {}) {
    Random random = Random::scripted(std::move(draws));
    applyClassChange(t, kRow, cls, random);
  }
  long counter(int c) const { return t.CharacterCounters(kRow, c); }
};

TEST(ClassChangeRules, AClassIsOfferedWhenItFitsAndIsNotThePresentOne) {
  Scenario s;
  EXPECT_FALSE(classOffered(s.t, kRow, kFighter));
  EXPECT_TRUE(classOffered(s.t, kRow, kPriest));
  // The abilities are 10, so a requirement of 11 is the smallest that closes the class.
  classes::setRequiredAbility(s.t, kPriest, 4, 11);
  EXPECT_FALSE(classOffered(s.t, kRow, kPriest));
  EXPECT_FALSE(classOffered(s.t, kRow, 5)) << "a class not in use";
}

TEST(ClassChangeRules, TheExperienceKeptIsHeldToAPercentage) {
  struct Case {
    int experience, percent, kept;
  };
  // Fractions are cut: half of 12345 is 6172.5 and gives 6172. A percentage outside 0 to 100 is
  // held to that range, so 150 keeps everything and -5 nothing. The large values also show that
  // the product must not be computed in 32 bits.
  const std::vector<Case> cases{{12345, 50, 6172},       {1999999999, 50, 999999999}, {12345, 0, 0},
                                {1999999999, 150, 1999999999}, {12345, -5, 0}};
  for (const Case& c : cases) {
    Scenario s;
    s.t.CharacterCounters(kRow, adv::counter::kExperience) = c.experience;
    // The cell is written directly so that the values outside 0 to 100 arrive unchanged at the
    // rule.
    s.t.SystemSettings(68) = c.percent;
    s.change(kThief);
    EXPECT_EQ(s.counter(adv::counter::kExperience), c.kept) << c.experience << " at " << c.percent;
    EXPECT_EQ(adv::level(s.t, kRow), 1);
    EXPECT_EQ(adv::classRow(s.t, kRow), kThief);
  }
}

TEST(ClassChangeRules, AgeingByTheLastTwoDigits) {
  struct Case {
    int cell;
    std::vector<float> draws;
    int days;
  };
  // The least ageing is one year less than the number: 3 gives 2 * 365 = 730 days, and the draw
  // adds up to 729 more. 10 gives 9 * 365 = 3285, 12 starts again at 365, and 110 counts as 10.
  const std::vector<Case> cases{{0, {}, 0}, {3, {0.0f}, 730}, {3, {0.999f}, 730 + 729}, {10, {0.0f}, 3285},
                                {12, {0.0f}, 365}, {110, {0.0f}, 3285}};
  for (const Case& c : cases) {
    Scenario s;
    s.t.SystemSettings(kAgeingCell) = c.cell;
    s.change(kThief, c.draws);
    EXPECT_EQ(adv::ageDays(s.t, kRow), c.days) << c.cell;
  }
}

TEST(ClassChangeRules, SpellsByTheScenariosRule) {
  // Three level-1 and two level-3 holy spells known, 9 left of 9 magic uses.
  const auto known = [](Scenario& s) {
    for (int sp : {1, 2, 3}) s.holySpell(sp, 1, 50);
    for (int sp : {4, 5}) s.holySpell(sp, 3, 50);
    for (int sp = 1; sp <= 5; ++sp) adv::setKnowsSpell(s.t, kRow, sp, true);
    for (int sp = 1; sp <= 5; ++sp) spells::setUseFlag(s.t, sp, false);  // known, no longer to learn
    // Fewer points left than the maximum, so the cases below can show that the change also fills
    // them up.
    s.t.CharacterCounters(kRow, adv::counter::kHolyPointsLeft) = 7;
    s.t.CharacterCounters(kRow, adv::counter::kHolyPointsMax) = 9;
  };
  {
    Scenario s;
    known(s);
    settings::setSpellsAfterClassChange(s.t, settings::kSpellsLost);
    s.change(kThief);
    EXPECT_FALSE(adv::knowsSpell(s.t, kRow, 1));
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 0);
  }
  {
    Scenario s;
    known(s);
    settings::setSpellsAfterClassChange(s.t, settings::kSpellsFewerUses);
    s.change(kThief);
    // The maximum is recounted from the known spells, one digit a level: three of level 1, none of
    // level 2 and two of level 3 make 203. The old 9 plays no part.
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 203);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 203);
    EXPECT_TRUE(adv::knowsSpell(s.t, kRow, 4));
  }
  {
    Scenario s;
    known(s);
    settings::setSpellsAfterClassChange(s.t, settings::kSpellsFewerUses);
    // The new class stops at level 2, so the two level-3 spells no longer count and only the 3
    // remains.
    classes::setSpellLevelLimit(s.t, kThief, Spells::Holy, 2);
    s.change(kThief);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 3);
  }
  {
    Scenario s;
    known(s);
    settings::setSpellsAfterClassChange(s.t, settings::kSpellsFewerUses);
    // Under this spell system the maximum is one plain number and is halved instead of recounted:
    // 9 becomes 4, the fraction cut.
    settings::setSpellSystem(s.t, 2);
    s.change(kThief);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 4);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 4) << "3 left, filled up to the maximum";
  }
  {
    Scenario s;
    known(s);
    s.change(kThief);
    // The unchanged rule keeps the maximum even for a class without spells of its own.
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 9);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 9);
  }
}

TEST(ClassChangeRules, ElevenKnownSpellsOfALevelCountNine) {
  Scenario s;
  for (int sp = 1; sp <= 11; ++sp) {
    s.holySpell(sp, 2, 50);
    adv::setKnowsSpell(s.t, kRow, sp, true);
  }
  // A level has a single digit, so the count is held to 9. Eleven at level 2 would carry over as
  // 110 and read as one use of level 3 and one of level 2.
  EXPECT_EQ(recountedMaximum(s.t, kRow, kThief, Spells::Holy), 90);
}

TEST(ClassChangeRules, TheFirstLevelLearningAndTheMinimumOfTwo) {
  {
    Scenario s;
    s.holySpell(1, 1, 0);
    s.holySpell(2, 1, 50, spells::kMonstersOnly);
    s.holySpell(3, 1, 100);
    s.holySpell(4, 1, 100);
    s.holySpell(6, 1, 100);
    // Three draws for the three candidates 3, 4 and 6. At rate 100 even 0.999 learns, and although
    // three spells are learnt the maximum is raised just to 2.
    s.change(kPriest, {0.999f, 0.999f, 0.999f});
    EXPECT_FALSE(adv::knowsSpell(s.t, kRow, 1)) << "rate 0 is no candidate";
    EXPECT_FALSE(adv::knowsSpell(s.t, kRow, 2)) << "a monsters' spell is no candidate";
    EXPECT_TRUE(adv::knowsSpell(s.t, kRow, 3));
    EXPECT_TRUE(adv::knowsSpell(s.t, kRow, 6));
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 2);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 2);
  }
  {
    Scenario s;
    // 10 means no level-1 use and one of level 2. The minimum looks at the whole number, and 10 is
    // not below 2, so nothing is added.
    s.t.CharacterCounters(kRow, adv::counter::kHolyPointsMax) = 10;
    s.change(kPriest);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 10) << "one level-2 use is not below 2";
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 10);
  }
  {
    Scenario s;
    s.holySpell(3, 1, 100);
    // A class whose holy spells start at level 2 neither learns now nor gets the minimum: the
    // maximum of 1 stays, and the points left are filled up to it.
    classes::setSpellStartLevel(s.t, kPriest, Spells::Holy, 2);
    s.t.CharacterCounters(kRow, adv::counter::kHolyPointsMax) = 1;
    s.change(kPriest);
    EXPECT_FALSE(adv::knowsSpell(s.t, kRow, 3));
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsMax), 1);
    EXPECT_EQ(s.counter(adv::counter::kHolyPointsLeft), 1);
  }
}

TEST(ClassChangeRules, ItemsAreTakenOffAndAbilitiesReset) {
  Scenario s;
  // The thousands hold the worn state and come off, while the 10000 and the item number stay:
  // 12005 becomes 10005. The state 2 of a cursed item goes in the same way as the 1 below.
  s.t.CharacterTable(kRow, adv::field::kFirstItemSlot) = 12005;
  s.t.CharacterTable(kRow, adv::field::kFirstItemSlot + 1) = 1005;
  // Two abilities share a field, the first in the hundreds: 1010 is 10 and 10, and the 10000 on
  // top is the floor flag.
  s.t.CharacterTable(kRow, adv::field::kFirstAbilities) = 10000 + 1010;
  settings::setResetAbilitiesOnClassChange(s.t, true);
  settings::setSexesUsed(s.t, true);
  settings::setSexAbilityModifier(s.t, 0, 1, -3);
  settings::setAbilityUsed(s.t, 2, false);
  races::setBaseAbility(s.t, 0, 1, 1);
  s.change(kThief);
  EXPECT_EQ(s.t.CharacterTable(kRow, adv::field::kFirstItemSlot), 10005);
  EXPECT_EQ(s.t.CharacterTable(kRow, adv::field::kFirstItemSlot + 1), 5);
  EXPECT_EQ(adv::ability(s.t, kRow, 1), 0) << "base 1 and -3 held at 0";
  EXPECT_EQ(adv::ability(s.t, kRow, 2), 0) << "an ability not in use copies its pair";
  EXPECT_EQ(s.t.CharacterTable(kRow, adv::field::kFirstAbilities), 10000) << "the floor flag stays";

  Scenario kept;
  settings::setResetAbilitiesOnClassChange(kept.t, false);
  kept.change(kThief);
  EXPECT_EQ(adv::ability(kept.t, kRow, 1), 10);
  Scenario noRaces;
  settings::setResetAbilitiesOnClassChange(noRaces.t, true);
  // Without races there is no base value to return to, so the abilities stay although the reset is
  // switched on.
  settings::setNoRaces(noRaces.t, true);
  noRaces.change(kThief);
  EXPECT_EQ(adv::ability(noRaces.t, kRow, 1), 10);
}

}  // namespace
}  // namespace tarno::training::test
