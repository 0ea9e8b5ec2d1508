/*
 * Checks the basic rule settings in `SystemSettings`: cure chances and fees, escape, negotiation,
 * inn, ability and party rules. Some rules own a whole cell, while others share one as groups of
 * decimal digits, often shifted so that zero means a usual value. The tests compare stored numbers
 * with what the readers show, then run the group setters over their ranges on a cell full of other
 * digits.
 */
#include "data/fields/rule_settings.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "settings_groups.hpp"

namespace tarno::data::settings {
namespace {

using test::kToTop;
using test::SettingsGroup;
using test::SettingsReading;

// Fix the condition, because the reading table calls its readers with the `Tables` alone.
int poisonChance(const Tables& t) { return cureChance(t, kCurePoison); }
int paralysisChance(const Tables& t) { return cureChance(t, kCureParalysis); }
int stoneChance(const Tables& t) { return cureChance(t, kCureStone); }
int deathChance(const Tables& t) { return cureChance(t, kCureDeath); }
int soulChance(const Tables& t) { return cureChance(t, kCureSoul); }

TEST(RuleSettings, StoredFormsReadAsTheRulesUseThem) {
  // Escape adds 95 up to stored 5 (100), then starts again from 0 at 6, so 100 reads as 94. Poison
  // cure counts down: stored 0 is 130 and stored 1 is 129. Death cure rises from 90 at 0 to 130 at
  // 40, and soul cure is back at 0 at 41. Spell cure drop adds 15 up to stored 15, subtracts 16 up
  // to 30, and is itself from 31.
  const SettingsReading cases[] = {
      {"escape, stored 0", 56, 0, escapeChance, 95},
      {"escape, stored 5", 56, 500, escapeChance, 100},
      {"escape, stored 6: no escape", 56, 600, escapeChance, 0},
      {"escape, stored 100", 56, 10000, escapeChance, 94},
      {"poison cure, stored 0", 20, 0, poisonChance, 130},
      {"paralysis cure, stored 130", 21, 1300000, paralysisChance, 0},
      {"stone cure, stored 140", 22, 1400000, stoneChance, 140},
      {"death cure, stored 0", 23, 0, deathChance, 90},
      {"death cure, stored 40", 23, 400000, deathChance, 130},
      {"soul cure, stored 41", 24, 410000, soulChance, 0},
      {"soul cure, stored 131", 24, 1310000, soulChance, 131},
      {"poison cure free, stored 1", 20, 10000, poisonChance, 129},
      {"spell cure drop, stored 0", 57, 0, spellCureDrop, 15},
      {"spell cure drop, stored 15", 57, 150, spellCureDrop, 30},
      {"spell cure drop, stored 16", 57, 160, spellCureDrop, 0},
      {"spell cure drop, stored 30", 57, 300, spellCureDrop, 14},
      {"spell cure drop, stored 31", 57, 310, spellCureDrop, 31},
      {"negotiation at 100", 59, 100, negotiationChance, 100},
      {"negotiation at 1100", 59, 1100, negotiationChance, 100},
      // The values of a scenario made by hand.
      {"new 56: cannot exceed", 56, 1, weightLimitRule, kWeightLimitFixed},
      {"new 56: surprises 50:50", 56, 1, partySurpriseShare, 5},
      {"new 57: random abilities", 57, 1, levelUpAbilityRule, kAbilitiesAtRandom},
      {"new 59: initiative weight 6", 59, 100, initiativeChanceWeight, 6},
      {"initiative, stored 16: pure chance", 59, 16100, initiativeChanceWeight, 16},
  };
  test::expectReadings(cases);
}

// Share 9 is stored as 4, since the digit counts from 5. The percentage is 25 + 5 * share, so a
// zero digit, share 5, means 50 %.
TEST(RuleSettings, PartySurpriseShareGivesThePartysPercentage) {
  auto t = std::make_unique<Tables>();
  setPartySurpriseShare(*t, 9);
  EXPECT_EQ(digits::digit(t->SystemSettings(kWeightSurpriseEscapeCell), 1), 4);
  EXPECT_EQ(25 + 5 * partySurpriseShare(*t), 70);
}

// For poison and paralysis the whole cell must be zero, fee and chance together. 10000 still has a
// fee of 0, but its chance part is 1, and that alone ends the free cure. Stone is not cured this
// way even at zero.
TEST(RuleSettings, OnlyAWholeZeroCuresOnTheReturnToTown) {
  auto t = std::make_unique<Tables>();
  EXPECT_TRUE(curedOnReturnToTown(*t, kCurePoison));
  EXPECT_TRUE(curedOnReturnToTown(*t, kCureParalysis));
  EXPECT_FALSE(curedOnReturnToTown(*t, kCureStone));
  t->SystemSettings(kFirstCureCell + kCurePoison) = 10000;
  EXPECT_FALSE(curedOnReturnToTown(*t, kCurePoison));
  EXPECT_EQ(cureFee(*t, kCurePoison), 0);
}

// 20 and 30 are maximums in themselves, whatever the race's value. 51 and 60 are relative: the
// part above 50 is added to it, so 60 with 15 gives 25.
TEST(RuleSettings, AbilityMaximumIsAbsoluteOrRelativeToTheRace) {
  EXPECT_EQ(abilityMaximum(20, 15), 20);
  EXPECT_EQ(abilityMaximum(30, 3), 30);
  EXPECT_EQ(abilityMaximum(60, 15), 25);
  EXPECT_EQ(abilityMaximum(51, 10), 11);
}

// The loop starts at the two-person room because the lobby and the large room have fixed healing,
// 0 and 1. Room 4 got 40, which must be in cell 43.
TEST(RuleSettings, InnHealingOfTheLobbyAndLargeRoomIsFixed) {
  auto t = std::make_unique<Tables>();
  for (int room = kTwoPersonRoom; room <= kSpecialRoom; ++room) setInnHealing(*t, room, room * 10);
  EXPECT_EQ(innHealing(*t, kLobby), 0);
  EXPECT_EQ(innHealing(*t, kLargeRoom), 1);
  EXPECT_EQ(innHealing(*t, kTwoPersonRoom), 20);
  EXPECT_EQ(test::setting(*t, 43), 40);
}

// A digit holds the modifier plus 5, so 5555 means no change for four abilities. Sex 1, ability 6
// is digit 1 of cell 50: -3 is stored as 2, giving 5525. Ability 5 beside it must still read 0.
TEST(RuleSettings, SexModifiersSitOneDigitPerAbility) {
  auto t = std::make_unique<Tables>();
  for (int cell = 47; cell <= 50; ++cell) t->SystemSettings(cell) = 5555;
  setSexAbilityModifier(*t, 1, 6, -3);
  setSexAbilityModifier(*t, 0, 1, 3);
  EXPECT_EQ(test::setting(*t, 50), 5525);
  EXPECT_EQ(test::setting(*t, 47), 5558);
  EXPECT_EQ(sexAbilityModifier(*t, 1, 6), -3);
  EXPECT_EQ(sexAbilityModifier(*t, 1, 5), 0);
}

// With no digits to share, a cell can hold a negative number such as -2. Ability 7 is read last to
// show that setting ability 8 left its neighbour alone.
TEST(RuleSettings, WholeCellRulesUseTheirOwnCell) {
  auto t = std::make_unique<Tables>();
  setWanderingMonsters(*t, kNoMonstersOnTheWay);
  setAbilityUsed(*t, 8, true);
  setInnPrice(*t, kSpecialRoom, 100);
  setEndItem(*t, 120);
  setMaxPartySize(*t, 6);
  EXPECT_EQ(test::setting(*t, kWanderingMonstersCell), -2);
  EXPECT_EQ(test::setting(*t, 11), 1);
  EXPECT_EQ(test::setting(*t, 19), 100);
  EXPECT_EQ(test::setting(*t, 33), 120);
  EXPECT_EQ(test::setting(*t, 30), 6);
  EXPECT_EQ(wanderingMonsters(*t), kNoMonstersOnTheWay);
  EXPECT_TRUE(abilityUsed(*t, 8));
  EXPECT_FALSE(abilityUsed(*t, 7));
}

// The ranges are shown values, not stored ones: surprise share 9 puts a 4 in digit 1, turning
// 7777777 into 7777747.
TEST(RuleSettings, GroupSettersKeepEveryOtherDigit) {
  const SettingsGroup groups[] = {
      {"poison fee", 20, 0, 3, 0, 5000, [](const Tables& t) { return cureFee(t, kCurePoison); },
       [](Tables& t, int v) { setCureFee(t, kCurePoison, v); }},
      {"stone chance", 22, 4, kToTop, 0, 160, stoneChance,
       [](Tables& t, int v) { setCureChance(t, kCureStone, v); }},
      {"soul chance", 24, 4, kToTop, 0, 160, soulChance,
       [](Tables& t, int v) { setCureChance(t, kCureSoul, v); }},
      {"sex modifier", 49, 2, 2, -3, 3, [](const Tables& t) { return sexAbilityModifier(t, 1, 3); },
       [](Tables& t, int v) { setSexAbilityModifier(t, 1, 3, v); }},
      {"item weight", 55, 0, 0, 0, 2, itemWeightRule, setItemWeightRule},
      {"weight limit", 56, 0, 0, 0, 2, weightLimitRule, setWeightLimitRule},
      {"surprise share", 56, 1, 1, 0, 9, partySurpriseShare, setPartySurpriseShare},
      {"escape", 56, 2, kToTop, 0, 100, escapeChance, setEscapeChance},
      {"level-up abilities", 57, 0, 0, 0, 2, levelUpAbilityRule, setLevelUpAbilityRule},
      {"spell cure drop", 57, 1, 2, 0, 60, spellCureDrop, setSpellCureDrop},
      {"negotiation", 59, 0, 2, 0, 100, negotiationChance, setNegotiationChance},
      {"initiative weight", 59, 3, kToTop, 0, 16, initiativeChanceWeight, setInitiativeChanceWeight},
  };
  for (const SettingsGroup& g : groups) test::checkRoundTripKeepingDigits(g);
}

// The two arrays pair up by index and the loop is bounded by `depths` alone, so a new depth needs
// its count at the same place. Depths 31 and 40 are cut to 30; 0 and -1 count as no floors.
TEST(RuleSettings, TheEditorsCountAtMostThirtyFloorsAndNoneBelowOne) {
  const double depths[] = {1, 12, 30, 31, 40, 0, -1};
  const int counted[] = {1, 12, 30, 30, 30, 0, 0};
  auto t = std::make_unique<Tables>();
  for (std::size_t i = 0; i < std::size(depths); ++i) {
    t->SystemSettings(28) = depths[i];
    EXPECT_EQ(editableFloors(*t), counted[i]) << depths[i];
  }
}

}  // namespace
}  // namespace tarno::data::settings
