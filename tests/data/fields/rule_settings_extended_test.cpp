/*
 * Checks the rule settings that are packed as decimal digits into `SystemSettings` cells 61 to 90.
 * Many are stored shifted, so that a zero digit stands for a usual value, and the reading table
 * pins down what given stored numbers mean. The group table then sends whole ranges of shown
 * values through setter and getter while watching the neighbouring digits. Separate tests cover
 * what those tables cannot express: filling an unset cell, refusing chest trap kinds, and stores
 * that clear the digits above them.
 */
#include "data/fields/rule_settings_extended.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/error_of.hpp"
#include "settings_groups.hpp"

namespace tarno::data::settings {
namespace {

using test::kToTop;
using test::SettingsGroup;
using test::SettingsReading;

// The tables below take readers whose one argument is the `Tables`, so these wrappers fix the
// chest trap kind. Strength and class set are different settings held by different kinds, and the
// kind also decides the cell and digit.
int trapStrength1(const Tables& t) { return chestTrapStrength(t, 1); }
int trapStrength2(const Tables& t) { return chestTrapStrength(t, 2); }
int trapStrength4(const Tables& t) { return chestTrapStrength(t, 4); }
int trapStrength10(const Tables& t) { return chestTrapStrength(t, 10); }
int trapStrength13(const Tables& t) { return chestTrapStrength(t, 13); }
int trapClasses6(const Tables& t) { return chestTrapClassSet(t, 6); }
int trapClasses7(const Tables& t) { return chestTrapClassSet(t, 7); }
int trapClasses8(const Tables& t) { return chestTrapClassSet(t, 8); }
// Lets a yes/no setting stand in the reading table, whose expected values are ints.
int flagOf(bool b) { return b ? 1 : 0; }

// Each row stores a whole cell, not just the digit it is about, so the reader has to pick out its
// own part. 507 in cell 69 gives an ability change of 8 from the low two digits (07, stored one
// less) and 5 levels per attack from the digits above. Several rows repeat one cell and number
// with another reader to show how the same number divides.
TEST(RuleSettingsExtended, StoredFormsReadAsTheRulesUseThem) {
  // Shifted values wrap round. Friendly chance adds 50 up to stored 48 (98), has a special meaning
  // at 49, and starts again from 0 at 50. Monster hit is itself up to 45, then stored - 91, so 46
  // is -45 and 90 is -1. Trap strength adds 5 up to stored 4 and subtracts 4 from there on, so 0
  // and 9 both read as 5. Class change years is the units digit, unless the low two digits are
  // exactly 10: 110 reads as ten years, 12 as two.
  const SettingsReading cases[] = {
      {"friendly, stored 0", 85, 0, friendlyChance, 50},
      {"friendly, stored 48", 85, 480, friendlyChance, 98},
      {"friendly, stored 49: each monster", 85, 490, friendlyChance, kFriendlyByMonster},
      {"friendly, stored 50", 85, 500, friendlyChance, 0},
      {"monster hit, stored 45", 89, 45, monsterBaseHit, 45},
      {"monster hit, stored 46", 89, 46, monsterBaseHit, -45},
      {"monster hit, stored 90", 89, 90, monsterBaseHit, -1},
      {"attacks limit at 0", 70, 0, maxAttacks, 10},
      {"attacks from the class table", 69, 0, levelsPerAttack, 0},
      {"trap strength, stored 9", 84, 9, trapStrength1, 5},
      {"trap strength, stored 4", 84, 40, trapStrength2, 9},
      {"trap strength, stored 5", 84, 500, trapStrength4, 1},
      // The values of a scenario made by hand.
      {"new 61: two groups", 61, 2, shortRangeReach, 2},
      {"new 61: nobody from the rear", 61, 2, rearAttackers, kRearNobody},
      {"new 61: identify 50", 61, 2, trapIdentifyDifficulty, 50},
      {"new 62: spread", 62, 12060, startingGoldSpread, 60},
      {"new 62: least", 62, 12060, startingGoldLeast, 120},
      {"new 63: one year", 63, 1, classChangeYears, 1},
      {"63 = 10: ten years", 63, 10, classChangeYears, 10},
      {"63 = 110: ten years", 63, 110, classChangeYears, 10},
      {"63 = 12: the units digit", 63, 12, classChangeYears, 2},
      {"new 63: holy classes", 63, 1, undeadDispellers, kDispelHolyClasses},
      {"new 63: disarm 50", 63, 1, trapDisarmDifficulty, 50},
      {"new 66: sleep 40 %", 66, 0, sleepRecovery, 4},
      {"new 66: surprise 10 %", 66, 0, surpriseChance, 10},
      {"new 67: breath 50 %", 67, 50, breathPower, 50},
      {"new 67: ability 1", 67, 50, damageAbilities, 0},
      {"new 69: change 8", 69, 507, levelUpAbilityChange, 8},
      {"new 69: every 5 levels", 69, 507, levelsPerAttack, 5},
      {"new 70: carry 5", 70, 1005, carryWeightFactor, 5},
      {"new 70: ten attacks", 70, 1005, maxAttacks, 10},
      {"new 73: pit 10 %", 73, 10, pitDamage, 10},
      {"new 73: rule off", 73, 10, unarmouredLevelsPerAc, 0},
      {"new 73: critical 2", 73, 10, criticalHitDegree, 2},
      {"new 74: at random", 74, 2, monsterTargeting, kTargetAtRandom},
      {"new 74: poison 10 %", 74, 2, poisonDamage, 10},
      {"fresh 74: from the front", 74, 0, monsterTargeting, kTargetFrontInOrder},
      {"fresh 74: no drop", 74, 0, escapeDropHalfPercents, 0},
      {"fresh 74: trap goes off", 74, 0, [](const Tables& t) { return flagOf(failedIdentifySparesTrap(t)); }, 0},
      {"fresh 78: evil 2", 78, 0, turnEvilReadiness, 2},
      {"fresh 78: good 2", 78, 0, turnGoodReadiness, 2},
      {"fresh 79: lowest 5 %", 79, 0, lowestHitRate, 5},
      {"fresh 79: highest 95 %", 79, 0, highestHitRate, 95},
      {"fresh 82: level weight 5", 82, 0, avoidanceLevelWeight, 5},
      {"fresh 82: ability 7 weight 6", 82, 0, avoidanceAbility7Weight, 6},
      {"fresh 82: guard 2", 82, 0, guardStrength, 2},
      {"fresh 83: disarm level weight 9", 83, 0, trapDisarmLevelWeight, 9},
      {"fresh 84: kind 1 strength 5", 84, 0, trapStrength1, 5},
      {"fresh 84: kind 6 set 3", 84, 0, trapClasses6, 3},
      {"fresh 84: kind 7 set 4", 84, 0, trapClasses7, 4},
      {"fresh 84: kind 8 set 1", 84, 0, trapClasses8, 1},
      {"fresh 85: initiative 9", 85, 0, monsterInitiativeChance, 9},
      {"fresh 88: kind 10 strength 5", 88, 0, trapStrength10, 5},
      {"fresh 90: overweight step 10", 90, 0, overweightStep, 10},
      {"82 digit 1 stored 5: level left out", 82, 50, avoidanceLevelWeight, 0},
      {"82 digit 1 stored 6", 82, 60, avoidanceLevelWeight, 9},
      {"82 digit 2 stored 4: ability left out", 82, 400, avoidanceAbility7Weight, 0},
      {"82 digit 2 stored 5: modifier table, as the system editor writes it", 82, 500, avoidanceAbility7Weight,
       kWeightFromModifierTable},
      {"82 digit 2 stored 9: the system editor's weight 5", 82, 900, avoidanceAbility7Weight, 5},
      {"81 escape modifiers 11: level", 81, 110000, escapeLevelEffect, 2},
      {"81 escape modifiers 11: size", 81, 110000, escapeSizeEffect, 3},
  };
  // The rows run in order on one `Tables`, each overwriting its own cell. A reader that also
  // looked at another cell would see what earlier rows left there.
  test::expectReadings(cases);
}

// The fill works on the whole cell, not on its three parts: the value it stores reads as most 30,
// fewest 3 and ease 5.
TEST(RuleSettingsExtended, UnsetBonusPointsBecome380) {
  auto t = std::make_unique<Tables>();
  fillUnsetBonusPoints(*t);
  EXPECT_EQ(test::setting(*t, kBonusPointsCell), kBonusPointsWhenUnset);
  EXPECT_EQ(mostBonusPoints(*t), 30);
  EXPECT_EQ(fewestBonusPoints(*t), 3);
  EXPECT_EQ(bonusPointEase(*t), 5);
  // 10000 has zeros in the digits of both the most and the fewest points, yet the cell as a whole
  // is not zero. It therefore counts as set and must survive the second fill.
  t->SystemSettings(kBonusPointsCell) = 10000;
  fillUnsetBonusPoints(*t);
  EXPECT_EQ(test::setting(*t, kBonusPointsCell), 10000);
}

// A kind has a strength, a class set or neither, and asking for the wrong one raises the subscript
// error instead of reading some other digit. Kind 6 has a class set but no strength, so the
// strength reader refuses it.
TEST(RuleSettingsExtended, ChestTrapKindsWithoutTheSettingAreRefused) {
  auto t = std::make_unique<Tables>();
  for (int kind : {0, 3, 5, 6, 9, 14}) {
    EXPECT_EQ(tarno::test::errorOf([&] { chestTrapStrength(*t, kind); }), error::kSubscript) << kind;
  }
  // The setter must refuse as well, or it would overwrite a digit that belongs to another setting.
  // Kind 1 has a strength but no class set; kinds 5 and 9 appear in both lists.
  for (int kind : {1, 5, 9}) {
    EXPECT_EQ(tarno::test::errorOf([&] { setChestTrapClassSet(*t, kind, 1); }), error::kSubscript) << kind;
  }
}

// Kind 8's pattern is one digit, whatever a damaged cell holds above it; the
// stores at the top of cells 84 and 88 leave nothing above their digit.
TEST(RuleSettingsExtended, TheTopTrapDigitsReadAloneAndStoreWithNothingAbove) {
  auto t = std::make_unique<Tables>();
  // Kind 8 is digit 5, here 2, and is stored one less than shown, so it reads as 3; the 1 above it
  // is ignored. Storing 2 writes a 1 there and drops the old top digit, which leaves 134567.
  t->SystemSettings(kChestTrapKindsCell) = 1234567;
  EXPECT_EQ(chestTrapClassSet(*t, 8), 3);
  setChestTrapClassSet(*t, 8, 2);
  EXPECT_EQ(test::setting(*t, kChestTrapKindsCell), 134567);
  // Strength 6 is stored as 1. Kind 13 is digit 4, the top setting of this cell, so 123456 loses
  // its leading 1 and becomes 13456.
  t->SystemSettings(kTargetLevelTrapKindsCell) = 123456;
  setChestTrapStrength(*t, 13, 6);
  EXPECT_EQ(test::setting(*t, kTargetLevelTrapKindsCell), 13456);
  // Kind 10 is digit 1, in the middle of the same cell, so here the digits above must stay: only
  // the 5 changes, to 1.
  t->SystemSettings(kTargetLevelTrapKindsCell) = 123456;
  setChestTrapStrength(*t, 10, 6);
  EXPECT_EQ(test::setting(*t, kTargetLevelTrapKindsCell), 123416);
}

// Turns a yes/no setting into a group of one digit with the range 0 to 1, so that the round trip
// covers both off and on. Low and high digit are the same, which means that digits above the flag
// are checked too, even for a flag at digit 4.
SettingsGroup flagGroup(const char* name, int cell, int digit, bool (*get)(const Tables&),
                        void (*set)(Tables&, bool)) {
  // The function pointers are captured by value because the lambdas live on in the returned group
  // after the parameters are gone.
  return {name, cell, digit, digit, 0, 1, [get](const Tables& t) { return get(t) ? 1 : 0; },
          [set](Tables& t, int v) { set(t, v != 0); }};
}

// A row gives the cell, the lowest and highest digit, the range of shown values, and the getter
// and setter. For friendly chance 98, stored as 48 in digits 1 and 2, the background 7777777 must
// turn into 7777487. When adding a setting, give the digits as stored but the range as shown.
TEST(RuleSettingsExtended, GroupSettersKeepEveryOtherDigit) {
  // The ability 7 weight takes three rows because its values have a gap: -1 and 0, 2 to 5 and 6 to
  // 9 are ten values, which use up the ten states of one digit, so a weight of 1 has no stored
  // form. The two escape effects share one number from digit 4 up: levels 0 to 2 with sizes 0 to 3
  // make twelve combinations, and stored 11 is level 2 with size 3.
  const SettingsGroup groups[] = {
      {"reach", 61, 0, 0, 1, 4, shortRangeReach, setShortRangeReach},
      {"rear", 61, 1, 1, 0, 4, rearAttackers, setRearAttackers},
      {"identify difficulty", 61, 2, kToTop, 0, 99, trapIdentifyDifficulty, setTrapIdentifyDifficulty},
      {"gold spread", 62, 0, 1, 0, 99, startingGoldSpread, setStartingGoldSpread},
      {"gold least", 62, 2, kToTop, 0, 250, startingGoldLeast, setStartingGoldLeast},
      {"class change years", 63, 0, 0, 0, 9, classChangeYears, setClassChangeYears},
      {"dispellers", 63, 1, 1, 0, 2, undeadDispellers, setUndeadDispellers},
      {"disarm difficulty", 63, 2, kToTop, 0, 99, trapDisarmDifficulty, setTrapDisarmDifficulty},
      flagGroup("dispel experience", 66, 0, dispelGivesExperience, setDispelGivesExperience),
      {"sleep", 66, 1, 1, 0, 9, sleepRecovery, setSleepRecovery},
      {"surprise", 66, 2, kToTop, 0, 100, surpriseChance, setSurpriseChance},
      {"breath", 67, 0, 2, 1, 100, breathPower, setBreathPower},
      {"damage abilities", 67, 3, 3, 0, 8, damageAbilities, setDamageAbilities},
      {"identifiers", 67, 4, kToTop, 0, 2, itemIdentifiers, setItemIdentifiers},
      {"ability change", 69, 0, 1, 1, 10, levelUpAbilityChange, setLevelUpAbilityChange},
      {"levels per attack", 69, 2, kToTop, 0, 10, levelsPerAttack, setLevelsPerAttack},
      {"carry", 70, 0, 1, 1, 20, carryWeightFactor, setCarryWeightFactor},
      {"max attacks", 70, 2, kToTop, 1, 30, maxAttacks, setMaxAttacks},
      flagGroup("reroll", 71, 0, rerollHitPoints, setRerollHitPoints),
      flagGroup("age", 71, 1, ageNotUsed, setAgeNotUsed),
      {"temple years", 71, 2, 2, 0, 9, templeResurrectionYears, setTempleResurrectionYears},
      {"spell years", 71, 3, 3, 0, 9, spellResurrectionYears, setSpellResurrectionYears},
      {"lobby", 71, 4, kToTop, 0, 3, lobbyRestTime, setLobbyRestTime},
      {"pit", 73, 0, 2, 1, 100, pitDamage, setPitDamage},
      {"unarmoured", 73, 3, 3, 0, 9, unarmouredLevelsPerAc, setUnarmouredLevelsPerAc},
      {"critical", 73, 4, kToTop, 0, 5, criticalHitDegree, setCriticalHitDegree},
      {"targets", 74, 0, 0, 0, 2, monsterTargeting, setMonsterTargeting},
      {"poison", 74, 1, 2, 1, 100, poisonDamage, setPoisonDamage},
      {"escape drop", 74, 3, 3, 0, 8, escapeDropHalfPercents, setEscapeDropHalfPercents},
      flagGroup("identify spares", 74, 4, failedIdentifySparesTrap, setFailedIdentifySparesTrap),
      {"armour step", 75, 0, 0, 0, 4, armourHitRateStep, setArmourHitRateStep},
      {"party level hit", 75, 1, 1, 0, 9, partyLevelHitRule, setPartyLevelHitRule},
      {"level damage", 77, 0, 1, 0, 99, levelDamageRule, setLevelDamageRule},
      {"monster level hit", 78, 1, 1, 0, 9, monsterLevelHitRule, setMonsterLevelHitRule},
      {"turn evil", 78, 2, 2, 0, 9, turnEvilReadiness, setTurnEvilReadiness},
      {"turn good", 78, 3, 3, 0, 9, turnGoodReadiness, setTurnGoodReadiness},
      {"wrong trap", 78, 4, kToTop, 0, 6, wrongTrapAvoidanceCode, setWrongTrapAvoidanceCode},
      {"lowest hit", 79, 0, 1, 0, 99, lowestHitRate, setLowestHitRate},
      {"highest hit", 79, 2, 3, 1, 100, highestHitRate, setHighestHitRate},
      {"item hit abilities", 79, 4, kToTop, 0, 7, itemHitAbilities, setItemHitAbilities},
      {"most bonus", 80, 0, 1, 10, 99, mostBonusPoints, setMostBonusPoints},
      {"fewest bonus", 80, 2, 3, 0, 99, fewestBonusPoints, setFewestBonusPoints},
      {"bonus ease", 80, 4, kToTop, 1, 9, bonusPointEase, setBonusPointEase},
      flagGroup("flee", 81, 0, fleeMovesAtRandom, setFleeMovesAtRandom),
      flagGroup("low level", 81, 1, lowLevelRuleOff, setLowLevelRuleOff),
      flagGroup("own factors", 81, 3, ownAvoidanceFactors, setOwnAvoidanceFactors),
      {"escape level", 81, 4, kToTop, 0, 2, escapeLevelEffect, setEscapeLevelEffect},
      {"escape size", 81, 4, kToTop, 0, 3, escapeSizeEffect, setEscapeSizeEffect},
      {"ability change interval", 82, 0, 0, 0, 8, abilityChangeInterval, setAbilityChangeInterval},
      {"level weight", 82, 1, 1, 0, 9, avoidanceLevelWeight, setAvoidanceLevelWeight},
      {"ability 7 weight", 82, 2, 2, 6, 9, avoidanceAbility7Weight, setAvoidanceAbility7Weight},
      {"ability 7 weight low", 82, 2, 2, 2, 5, avoidanceAbility7Weight, setAvoidanceAbility7Weight},
      {"ability 7 table or none", 82, 2, 2, -1, 0, avoidanceAbility7Weight, setAvoidanceAbility7Weight},
      flagGroup("item attacks add", 82, 3, itemAttacksAdd, setItemAttacksAdd),
      {"guard", 82, 4, kToTop, 0, 5, guardStrength, setGuardStrength},
      {"identify level", 83, 0, 0, 0, 9, trapIdentifyLevelWeight, setTrapIdentifyLevelWeight},
      {"disarm level", 83, 1, 1, 0, 9, trapDisarmLevelWeight, setTrapDisarmLevelWeight},
      {"identify drop", 83, 2, 2, 0, 8, trapIdentifyDropHalfPercents, setTrapIdentifyDropHalfPercents},
      {"disarm drop", 83, 3, 3, 0, 8, trapDisarmDropHalfPercents, setTrapDisarmDropHalfPercents},
      {"wipe-out loss", 83, 4, 4, 0, 9, wipeOutLoss, setWipeOutLoss},
      {"kind 4 strength", 84, 2, 2, 1, 9, trapStrength4, [](Tables& t, int v) { setChestTrapStrength(t, 4, v); }},
      {"kind 6 set", 84, 3, 3, 1, 9, trapClasses6, [](Tables& t, int v) { setChestTrapClassSet(t, 6, v); }},
      {"kind 7 set", 84, 4, 4, 1, 9, trapClasses7, [](Tables& t, int v) { setChestTrapClassSet(t, 7, v); }},
      {"kind 8 set", 84, 5, kToTop, 1, 9, trapClasses8, [](Tables& t, int v) { setChestTrapClassSet(t, 8, v); }},
      {"monster initiative", 85, 0, 0, 0, 9, monsterInitiativeChance, setMonsterInitiativeChance},
      {"friendly", 85, 1, 2, 0, 99, friendlyChance, setFriendlyChance},
      {"condition attack", 85, 3, 3, 0, 3, conditionAttackRule, setConditionAttackRule},
      {"reordering", 85, 4, kToTop, 0, 9, groupReordering, setGroupReordering},
      {"sex factor", 87, 4, 4, 0, 6, [](const Tables& t) { return sexAvoidanceFactor(t, 1, 4); },
       [](Tables& t, int v) { setSexAvoidanceFactor(t, 1, 4, v); }},
      {"target level hit", 88, 0, 0, 0, 8, targetLevelHitRule, setTargetLevelHitRule},
      {"kind 13 strength", 88, 4, kToTop, 1, 9, trapStrength13, [](Tables& t, int v) { setChestTrapStrength(t, 13, v); }},
      {"monster base hit", 89, 0, 1, -45, 45, monsterBaseHit, setMonsterBaseHit},
      flagGroup("sold out", 89, 2, shopListsSoldOut, setShopListsSoldOut),
      {"series", 89, 3, 3, 0, 9, seriesPosition, setSeriesPosition},
      flagGroup("attacks from items", 90, 0, attacksFromEveryItem, setAttacksFromEveryItem),
      {"overweight step", 90, 1, 2, 1, 20, overweightStep, setOverweightStep},
  };
  // Groups that end at `kToTop` are checked only below their lowest digit, so their setters are
  // free to keep or clear what lies above.
  for (const SettingsGroup& g : groups) test::checkRoundTripKeepingDigits(g);
}

// 2145 holds monster hit 45, sold-out 1 and series 2. The new flag is digit 4, giving 12145, and
// the series must still read as 2 and not as 12, so its reader has to stop at one digit.
TEST(RuleSettingsExtended, MovedAdventurersKeepItemsSitsAboveTheSeries) {
  auto t = std::make_unique<Tables>();
  t->SystemSettings(kMonsterHitShopSeriesCell) = 2145;
  setMovedAdventurersKeepItems(*t, true);
  EXPECT_EQ(test::setting(*t, kMonsterHitShopSeriesCell), 12145);
  EXPECT_EQ(seriesPosition(*t), 2);
  EXPECT_TRUE(shopListsSoldOut(*t));
}

}  // namespace
}  // namespace tarno::data::settings

namespace tarno::data::settings {
namespace {

// These stores differ from `setFailedIdentifySparesTrap` and `setWipeOutLoss`, which the group
// table requires to keep digits 5 and 6. Here everything from digit 4 up is replaced by the new
// value, so the two forms are not interchangeable on a cell with higher digits.
TEST(RuleSettingsExtended, TheEditorsStoresFromDigit4ClearTheDigitsAbove) {
  struct Case {
    const char* what;
    int cell;
    double before;
    void (*store)(Tables&);
    double after;
  };
  // Digits 0 to 3 always survive: 981234 with loss 3 becomes 31234, losing both the 9 and the 8.
  // Switching the flag off over 512345 leaves 2345, since a zero at digit 4 has nothing above it.
  const Case cases[] = {
      {"spares at 1 over 2", kTargetsPoisonCell, 20002, [](Tables& t) { setFailedIdentifySparesTrapFromDigit4(t, true); },
       10002},
      {"spares off over 512345", kTargetsPoisonCell, 512345,
       [](Tables& t) { setFailedIdentifySparesTrapFromDigit4(t, false); }, 2345},
      {"loss 7 over 1234", kChestTrapSkillCell, 1234, [](Tables& t) { setWipeOutLossFromDigit4(t, 7); }, 71234},
      {"loss 3 over 981234", kChestTrapSkillCell, 981234, [](Tables& t) { setWipeOutLossFromDigit4(t, 3); }, 31234},
  };
  // Each case gets new tables, so its result depends on nothing but its own starting number.
  for (const Case& c : cases) {
    auto t = std::make_unique<Tables>();
    t->SystemSettings(c.cell) = c.before;
    c.store(*t);
    EXPECT_EQ(test::setting(*t, c.cell), c.after) << c.what;
  }
}

}  // namespace
}  // namespace tarno::data::settings
