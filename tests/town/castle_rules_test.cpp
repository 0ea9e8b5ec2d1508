// The castle's rules on tables set cell by cell, with scripted draws: the
// quest test and delivery, the hit points of a new level, the gate, the age
// and life span, the bonus points and the ability drift.

#include "town/castle_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/error.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"

namespace tarno::town::castle {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace modifiers = data::modifiers;
namespace races = data::races;
namespace rules = data::settings;

constexpr int kRow = 0;

/// Blank tables: one member in row 0, a male of race 0 and class 0 (the
/// fighter), ten item slots, eight abilities in use at 10 with a maximum
/// of 20, ages not used.
struct Castle {
  Castle() {
    t.PartyState(0) = 1;
    t.PartyState(1) = kRow + 1;
    rules::setItemSlots(t, 10);
    t.ClassTable(0, classes::kUseAndSkillsField) = 10001;  // fighting
    for (int a = 1; a <= 8; ++a) {
      rules::setAbilityUsed(t, a, true);
      adv::setAbility(t, kRow, a, 10);
    }
    rules::setNormalAbilityMaximum(t, 20);
    rules::setAgeNotUsed(t, true);
    rules::setLevelUpAbilityChange(t, 8);  // degree 7
  }
  void slot(int row, int s, double v) { t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1) = v; }
  int slotValue(int row, int s) const { return static_cast<int>(t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1)); }
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
};

TEST(CastleQuest, OnlyACarriedQuestItemThatShowsItselfCounts) {
  struct Case {
    double value;
    int questItem;
    bool trueNames;
    bool carried;
  };
  const std::vector<Case> cases{
      {10007, 7, false, true},  {11007, 7, false, true},  // equipped
      {12007, 7, false, true},                            // cursed
      {7, 7, false, false},     {7, 7, true, true},       // unidentified
      {10008, 7, false, false},
      {10000, 0, false, false},  // an empty slot never matches a damaged quest item
      {0, 0, true, false},       {10000, 400, false, false},
  };
  for (const Case& c : cases) {
    Castle r;
    rules::setEndItem(r.t, c.questItem);
    rules::setItemsShowTrueNames(r.t, c.trueNames);
    r.slot(kRow, 4, c.value);
    EXPECT_EQ(questItemCarried(r.t), c.carried) << c.value << " " << c.questItem;
  }
}

TEST(CastleQuest, TheDeliveryTakesEveryCopyAndRewardsEveryMember) {
  Castle r;
  r.t.PartyState(0) = 2;
  r.t.PartyState(2) = 2;  // row 1, without the item
  rules::setEndItem(r.t, 7);
  rules::setCompletionExperience(r.t, 10);
  rules::setCompletionGold(r.t, 100);
  const std::vector<int> before{10001, 10007, 10002, 10003, 11007, 10004, 10005, 10006, 7, 10009};
  for (int s = 1; s <= 10; ++s) r.slot(kRow, s, before[s - 1]);
  r.t.CharacterCounters(kRow, adv::counter::kExperience) = 1500000000;
  r.t.CharacterCounters(kRow, adv::counter::kGold) = 999500000;
  r.t.CharacterCounters(1, adv::counter::kExperience) = 5;
  deliverQuestItem(r.t);
  const std::vector<int> after{10001, 10002, 10003, 10004, 10005, 10006, 10009, 0, 0, 0};
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(r.slotValue(kRow, s), after[s - 1]) << s;
  EXPECT_EQ(r.t.CharacterCounters(kRow, adv::counter::kExperience), 1000000000);
  EXPECT_EQ(r.t.CharacterCounters(kRow, adv::counter::kGold), 1000000000);
  EXPECT_EQ(r.t.CharacterCounters(1, adv::counter::kExperience), 100005);
  EXPECT_EQ(r.t.CharacterCounters(1, adv::counter::kGold), 1000000);
}

TEST(CastleHitPoints, TheDiceTheModifierTheMinimumAndTheCap) {
  struct Case {
    bool fresh;
    int startDie, base, increaseDie, modifier;
    int oldMaximum, newLevel;
    std::vector<float> draws;
    int newMaximum;
    bool changed;
  };
  const std::vector<Case> cases{
      {false, 0, 0, 8, 2, 10, 2, {0.0f}, 13, true},       // the least of D = 8 with M = 2
      {false, 0, 0, 8, 2, 10, 2, {0.999f}, 20, true},     // the most
      {false, 0, 0, 8, -5, 10, 2, {0.2f}, 11, true},      // a roll of 2 with M = -5: the minimum
      {false, 0, 0, 0, 0, 10, 2, {0.7f}, 11, true},       // D = 0 rolls 1
      {false, 0, 0, 10, 0, 9995, 9, {0.95f}, 9999, true},  // 9995 + 10 is cut to 9999
      {false, 0, 0, 10, 0, 9999, 9, {0.95f}, 9999, false},
      {true, 4, 5, 6, 0, 1, 2, {0.5f, 0.5f, 0.5f}, 11, true},  // K + the level-1 roll + one die
      {true, 0, 5, 6, 0, 1, 3, {0.9f, 0.0f, 0.0f, 0.5f}, 7, true},  // I = 0 starts at K
      {true, 1, 0, 1, 1, 100, 2, {0.5f, 0.5f, 0.5f}, 101, true},     // M not 0: never rolled again
  };
  for (const Case& c : cases) {
    Castle r;
    rules::setRerollHitPoints(r.t, c.fresh);
    classes::setHpStartDie(r.t, 0, c.startDie);
    classes::setHpBaseConstant(r.t, 0, c.base);
    classes::setHpIncreaseDie(r.t, 0, c.increaseDie);
    modifiers::setModifier(r.t, modifiers::kAbility2HpPerLevel, 10, c.modifier);
    r.t.ParameterBlock(data::pb::kAbilityScale) = 20;
    r.t.CharacterTable(kRow, adv::field::kMaxHitPoints) = c.oldMaximum;
    Random random = Random::scripted(c.draws);
    const HitPoints hp = newHitPoints(r.t, random, kRow, c.newLevel);
    EXPECT_EQ(hp.newMaximum, c.newMaximum) << c.oldMaximum << " " << c.increaseDie;
    EXPECT_EQ(hp.changed, c.changed);
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << "every draw made, none more";
  }
}

TEST(CastleHitPoints, AFreshRollThatCannotPassEndsInTheMinimum) {
  Castle r;
  rules::setRerollHitPoints(r.t, true);
  classes::setHpStartDie(r.t, 0, 1);
  classes::setHpIncreaseDie(r.t, 0, 1);
  adv::setAbility(r.t, kRow, 2, 50);
  r.t.ParameterBlock(data::pb::kAbilityScale) = 10;
  r.t.CharacterTable(kRow, adv::field::kMaxHitPoints) = 100;
  // Three draws an attempt at level 2: the first try and the bounded re-rolls.
  Random random = Random::scripted(std::vector<float>(3 * (kMostRerolls + 1), 0.5f));
  const HitPoints hp = newHitPoints(r.t, random, kRow, 2);
  EXPECT_EQ(hp.newMaximum, 101);
  EXPECT_EQ(random.scriptedUsed(), random.scriptedCount());
}

TEST(CastleHitPoints, TheGainIsAddedToTheCurrentHitPointsOfTheDeadToo) {
  Castle r;
  r.t.CharacterTable(kRow, adv::field::kHitPoints) = 0;
  r.t.CharacterTable(kRow, adv::field::kCondition) = adv::condition::kDead;
  storeHitPoints(r.t, kRow, {10, 14, true});
  EXPECT_EQ(r.t.CharacterTable(kRow, adv::field::kHitPoints), 4);
  EXPECT_EQ(r.t.CharacterTable(kRow, adv::field::kMaxHitPoints), 14);
  EXPECT_EQ(r.t.CharacterTable(kRow, adv::field::kCondition), adv::condition::kDead);
}

TEST(CastleAbilities, TheGateOpensEveryFewLevels) {
  struct Case {
    int interval, rule, level;
    AbilityStep step;
  };
  const std::vector<Case> cases{
      {8, 2, 2, AbilityStep::None},        {0, 2, 2, AbilityStep::BonusPoints}, {0, 0, 5, AbilityStep::Drift},
      {0, 1, 5, AbilityStep::Drift},       {1, 2, 2, AbilityStep::None},        {1, 2, 3, AbilityStep::BonusPoints},
      {2, 2, 4, AbilityStep::BonusPoints}, {2, 2, 7, AbilityStep::BonusPoints}, {2, 2, 10, AbilityStep::BonusPoints},
      {2, 2, 5, AbilityStep::None},
  };
  for (const Case& c : cases) {
    Castle r;
    rules::setAbilityChangeInterval(r.t, c.interval);
    rules::setLevelUpAbilityRule(r.t, c.rule);
    EXPECT_EQ(abilityStepAt(r.t, c.level), c.step) << c.interval << " " << c.level;
  }
}

// A damaged interval of -1 makes the gate's MOD divide by zero: error 11,
// which the program's error screen shows.
TEST(CastleAbilities, ADamagedIntervalOfMinusOneIsError11) {
  Castle r;
  r.t.SystemSettings(rules::kAbilityChangeAvoidanceGuardCell) = -1;
  try {
    abilityStepAt(r.t, 2);
    FAIL() << "the gate opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::kDivisionByZero);
  }
}

TEST(CastleAbilities, TheLifeSpanComesFromTheRaceOrIsEightyYears) {
  Castle r;
  adv::setAgeDays(r.t, kRow, 1000);
  races::setLifeSpan(r.t, 0, 75);
  rules::setNoRaces(r.t, false);
  EXPECT_EQ(ageSpan(r.t, kRow).age, 1000);
  EXPECT_EQ(ageSpan(r.t, kRow).span, 60 * 365);
  rules::setNoRaces(r.t, true);
  EXPECT_EQ(ageSpan(r.t, kRow).span, 23725);
}

TEST(CastleAbilities, BonusPointsByAgeBandAndClamps) {
  struct Case {
    bool ages;
    int ageDays;  ///< against a span of 60 years
    int degree;
    float draw;
    int points;
  };
  constexpr int kSpan = 60 * 365;
  const std::vector<Case> cases{
      {false, 0, 7, 0.5f, 3},               // INT(0.5 × 8) = 4, scaled by 9 / 12
      {false, 0, 0, 0.7f, 0},               // 5 becomes 0 at degree 0
      {false, 0, 0, 0.999f, 1},             // 7 becomes 1
      {false, 0, 9, 0.999f, 6},             // 7 becomes 6 at degree 9
      {true, kSpan / 4, 9, 0.999f, 6},      // young
      {true, kSpan * 3 / 4, 9, 0.999f, -4},  // old: -7 held to -4
      {true, kSpan * 3 / 4, 0, 0.999f, -1},  // any negative points become -1 at degree 0
      {true, kSpan * 3 / 5, 9, 0.0f, 3},     // ageing: INT(4) scaled by 11 / 12
      {true, kSpan * 2 / 5, 9, 0.0f, -3},    // middle: INT(-8 / 3)
  };
  for (const Case& c : cases) {
    Castle r;
    rules::setAgeNotUsed(r.t, !c.ages);
    rules::setNoRaces(r.t, false);
    races::setLifeSpan(r.t, 0, 75);
    adv::setAgeDays(r.t, kRow, c.ageDays);
    rules::setLevelUpAbilityChange(r.t, c.degree + 1);
    Random random = Random::scripted({c.draw});
    EXPECT_EQ(bonusPoints(r.t, random, kRow).points, c.points) << c.ageDays << " " << c.degree << " " << c.draw;
  }
}

TEST(CastleAbilities, PointsStopAtTheAbilitiesBelowTheirMaximum) {
  Castle r;
  for (int a = 1; a <= 8; ++a) adv::setAbility(r.t, kRow, a, 20);
  adv::setAbility(r.t, kRow, 3, 19);
  Random random = Random::scripted({0.999f});
  const Points p = bonusPoints(r.t, random, kRow);
  EXPECT_EQ(p.inUse, 8);
  EXPECT_EQ(p.belowMaximum, 1);
  EXPECT_EQ(p.points, 1);
}

TEST(CastleAbilities, TheSexModifierCountsTowardTheMaximumButNotTheRaise) {
  Castle r;
  rules::setNormalAbilityMaximum(r.t, 55);
  rules::setSexesUsed(r.t, true);
  for (int a = 1; a <= 8; ++a) {
    races::setBaseAbility(r.t, 0, a, 8);
    adv::setAbility(r.t, kRow, a, 13);
  }
  rules::setSexAbilityModifier(r.t, 0, 1, 2);
  Random random = Random::scripted({0.5f});
  EXPECT_EQ(bonusPoints(r.t, random, kRow).belowMaximum, 1);
  EXPECT_EQ(raiseLimit(r.t, kRow, 1), 13);
}

TEST(CastleDrift, TheClassLeansTheRoll) {
  struct Case {
    int skills;  ///< the skill digits of `ClassTable` field 0
    int ability;
    bool sixInUse;
    int change;
  };
  const std::vector<Case> cases{
      {10001, 1, true, -10}, {10001, 3, true, 10},  {10001, 2, true, 0},    // fighting
      {11, 6, true, -10},    {11, 4, true, 10},     {11, 5, false, -10},    // thief; 5 while 6 is off
      {111, 4, true, 10},    {111, 6, true, -10},                           // thief decides before magic
      {101, 4, true, -10},   {1001, 3, true, -10},  {1001, 1, true, 10},    // magic, holy
      {1, 1, true, 0},
  };
  for (const Case& c : cases) {
    Castle r;
    r.t.ClassTable(3, classes::kUseAndSkillsField) = c.skills;
    rules::setAbilityUsed(r.t, 6, c.sixInUse);
    EXPECT_EQ(classInfluence(r.t, 3, c.ability), c.change) << c.skills << " " << c.ability;
  }
}

TEST(CastleDrift, AbilitiesRiseFallOrStay) {
  struct Case {
    int maximum;
    int value;
    int ability7Modifier;
    std::vector<float> draws;  ///< chance, roll, fall test, then the saves
    Drift drift;
    int after;
  };
  // A fighter; ability 1 is favoured (roll - 10); aged half its span.
  const std::vector<Case> cases{
      {20, 10, 0, {0.95f}, Drift::Skipped, 10},                     // the chance fails
      {20, 10, 0, {0.0f, 0.0f, 0.99f}, Drift::Rose, 11},            // a favoured roll of -9 never falls
      {25, 24, 0, {0.0f, 0.0f, 0.99f}, Drift::Rose, 25},
      {25, 25, 0, {0.0f, 0.0f, 0.99f}, Drift::Unchanged, 25},       // at the maximum
      {55, 13, 0, {0.0f, 0.0f, 0.99f}, Drift::Unchanged, 13},       // base 8 + 5
      {20, 10, 0, {0.0f, 0.9f}, Drift::Unchanged, 10},              // a roll above 80 - m
      {20, 10, 0, {0.0f, 0.5f, 0.0f, 0.5f, 0.5f}, Drift::Fell, 9},
      {20, 0, 0, {0.0f, 0.5f, 0.0f, 0.5f, 0.5f}, Drift::Fell, 0},   // stays at 0
      {20, 10, 0, {0.0f, 0.5f, 0.0f, 0.1f}, Drift::Unchanged, 10},  // one chance in seven
      {20, 10, 60, {0.0f, 0.5f, 0.0f, 0.5f, 0.5f}, Drift::Unchanged, 10},  // ability 7 saves
  };
  for (const Case& c : cases) {
    Castle r;
    rules::setNormalAbilityMaximum(r.t, c.maximum);
    for (int a = 1; a <= 8; ++a) races::setBaseAbility(r.t, 0, a, 8);
    rules::setNoRaces(r.t, false);
    races::setLifeSpan(r.t, 0, 75);
    adv::setAgeDays(r.t, kRow, 30 * 365);
    adv::setAbility(r.t, kRow, 1, c.value);
    modifiers::setModifier(r.t, modifiers::kAbility7DangerAvoidance, 10, c.ability7Modifier);
    r.t.CharacterTable(kRow, 10) = r.t.CharacterTable(kRow, 10) + 30000;  // marks above the abilities
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(driftAbility(r.t, random, kRow, 1), c.drift) << c.value << " " << c.draws.size();
    EXPECT_EQ(adv::ability(r.t, kRow, 1), c.after);
    EXPECT_EQ(adv::ability(r.t, kRow, 2), 10) << "the other ability of the field stays";
    EXPECT_EQ(static_cast<int>(r.t.CharacterTable(kRow, 10)) / 10000, 3) << "the marks stay";
    EXPECT_EQ(random.scriptedUsed(), c.draws.size());
  }
}

TEST(CastleDrift, DegreeZeroChangesNothing) {
  Castle r;
  rules::setLevelUpAbilityChange(r.t, 1);
  Random random = Random::scripted({0.0f});
  EXPECT_EQ(driftAbility(r.t, random, kRow, 1), Drift::Skipped);
}

}  // namespace
}  // namespace tarno::town::castle
