/*
 * Checks the accessors that pack several values into the decimal digits of one CharacterTable
 * cell, and those for the spell point counters. Most tests store a raw number, then read it
 * through an accessor, or call a setter and compare the whole cell, so a setter that disturbs a
 * neighbouring digit fails. The condition rules are tested twice: as functions of a plain number
 * and through a row of the table. Some cells also carry values that belong to the whole game
 * rather than to the adventurer of that row, such as treasure marks, parked settings and the
 * series code.
 */
#include "data/fields/adventurers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/sjis.hpp"
#include "tables_fixture.hpp"

namespace {

using namespace tarno::data;
using namespace tarno::data::adventurers;
using namespace tarno::literals;

class AdventurerFields : public tarno::data::testing::TablesTest {
 protected:
  static constexpr int kRow = 4;
};

// The tens digit marks sleep, the hundreds paralysis, the thousands poison, and a ten-thousands
// digit of 1 stone. Poison alone leaves the adventurer able to act: 1001 acts, 1011 does not. From
// 20000 up no flag is read, so the 5 in 25000 is not poison.
TEST_F(AdventurerFields, ConditionFlags) {
  struct Case {
    double value;
    bool asleep, paralysed, poisoned, stoned, acts;
  };
  const std::vector<Case> cases{
      {1, false, false, false, false, true},         {11, true, false, false, false, false},
      {101, false, true, false, false, false},       {1001, false, false, true, false, true},
      {1011, true, false, true, false, false},       {10001, false, false, false, true, false},
      {20000, false, false, false, false, false},    {25000, false, false, false, false, false},
      {30000, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    t.CharacterTable(kRow, field::kCondition) = c.value;
    EXPECT_EQ(isAsleep(t, kRow), c.asleep) << c.value;
    EXPECT_EQ(isParalysed(t, kRow), c.paralysed) << c.value;
    EXPECT_EQ(isPoisoned(t, kRow), c.poisoned) << c.value;
    EXPECT_EQ(isStoned(t, kRow), c.stoned) << c.value;
    EXPECT_EQ(canAct(t, kRow), c.acts) << c.value;
    EXPECT_FALSE(isFree(t, kRow));
  }
  // Free is a condition value of its own, so a row is in use under every value in the cases above,
  // the dead ones included.
  t.CharacterTable(kRow, field::kCondition) = condition::kFree;
  EXPECT_TRUE(isFree(t, kRow));
}

// The bands meet at their edges: each keeps its own bound, inclusive or not.
TEST(ConditionBands, EachBandHoldsItsOwnEdges) {
  struct Case {
    double value;
    bool stoned, stonedOrWorse, living, curable, beyondStone, deadOrWorse, revivable;
  };
  // Stoned covers 10000 to 19999 and ends where dead begins, at 20000. 12000 is still among the
  // living but no longer curable, and 12001 is neither. Beyond stone does not start at once after
  // that: 12001 is outside it and 18001 inside. Revival stops short of 30000.
  const std::vector<Case> cases{
      {1001, false, false, true, true, false, false, false},
      {10000, true, true, true, true, false, false, false},
      {11999, true, true, true, true, false, false, false},
      {12000, true, true, true, false, false, false, false},
      {12001, true, true, false, false, false, false, false},
      {18001, true, true, false, false, true, false, false},
      {19999, true, true, false, false, true, false, false},
      {20000, false, true, false, false, true, true, true},
      {29000, false, true, false, false, true, true, true},
      {30000, false, true, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(condition::isStoned(c.value), c.stoned) << c.value;
    EXPECT_EQ(condition::isStonedOrWorse(c.value), c.stonedOrWorse) << c.value;
    EXPECT_EQ(condition::isAmongTheLiving(c.value), c.living) << c.value;
    EXPECT_EQ(condition::isCurable(c.value), c.curable) << c.value;
    EXPECT_EQ(condition::isBeyondStone(c.value), c.beyondStone) << c.value;
    EXPECT_EQ(condition::isDeadOrWorse(c.value), c.deadOrWorse) << c.value;
    EXPECT_EQ(condition::canBeRevived(c.value), c.revivable) << c.value;
  }
}

// The ten-thousands digit is replaced by 1, not increased. Adding 10000 would turn 11001 into
// 21001 and 20000 into 30000, both outside the stoned range.
TEST(ConditionBands, StoningKeepsTheStateUnderTheStone) {
  EXPECT_EQ(condition::stonedCondition(1001), 11001);
  EXPECT_EQ(condition::stonedCondition(11001), 11001);
  EXPECT_EQ(condition::stonedCondition(20000), 10000);
}

// Each flag is its own digit: reading one ignores the others and the stone.
TEST(ConditionBands, TheFlagDigitsReadAlone) {
  struct Case {
    double value;
    bool asleep, paralysed, poisoned, acts, atWorstAsleep;
  };
  // A flag counts only when its digit is exactly 1: 99 is not asleep and 2001 is not poisoned.
  // 2001 cannot act either, so canAct is more than the absence of the three flags. Being at worst
  // asleep goes by the size of the value: 99 passes, while an adventurer who is awake and merely
  // poisoned does not.
  const std::vector<Case> cases{
      {condition::kFree, false, false, false, false, true},
      {condition::kFit, false, false, false, true, true},
      {condition::kAsleepFlag, true, false, false, false, true},
      {condition::kAsleep, true, false, false, false, true},
      {99, false, false, false, false, true},
      {condition::kParalysed, false, true, false, false, false},
      {condition::kFitAndPoisoned, false, false, true, true, false},
      {condition::kAsleepAndPoisoned, true, false, true, false, false},
      {1111, true, true, true, false, false},
      {2001, false, false, false, false, false},  // a thousands digit of 2 is no poison
      {11101, false, true, true, false, false},   // the flags kept under the stone
      {condition::kDead, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(condition::isAsleep(c.value), c.asleep) << c.value;
    EXPECT_EQ(condition::isParalysed(c.value), c.paralysed) << c.value;
    EXPECT_EQ(condition::isPoisoned(c.value), c.poisoned) << c.value;
    EXPECT_EQ(condition::canAct(c.value), c.acts) << c.value;
    EXPECT_EQ(condition::isAtWorstAsleep(c.value), c.atWorstAsleep) << c.value;
  }
}

// Setting or clearing one flag keeps every other digit, the stone included.
TEST(ConditionBands, AChangeOfOneFlagKeepsTheOtherDigits) {
  struct Case {
    const char* what;
    std::function<int(int)> rule;
    int before, after;
  };
  // Falling asleep writes 11 into the two lowest digits and waking writes 01, so 1000 becomes 1011
  // and 10 becomes 1. The other rules touch a single digit. Applying a rule to a condition that
  // already has the flag changes nothing, as with paralysis on 101 or poison on 1001.
  const std::vector<Case> cases{
      {"paralysis", condition::withParalysis, 1, 101},
      {"paralysis", condition::withParalysis, 1001, 1101},
      {"paralysis", condition::withParalysis, 11, 111},
      {"paralysis", condition::withParalysis, 101, 101},
      {"paralysis", condition::withParalysis, 10001, 10101},
      {"sleep", condition::fallenAsleep, 101, 111},
      {"sleep", condition::fallenAsleep, 10001, 10011},
      {"sleep", condition::fallenAsleep, 1, 11},
      {"sleep", condition::fallenAsleep, 1000, 1011},
      {"stone", [](int c) { return condition::stonedCondition(c); }, 10001, 10001},
      {"stone", [](int c) { return condition::stonedCondition(c); }, 1, 10001},
      {"stone", [](int c) { return condition::stonedCondition(c); }, 1101, 11101},
      {"poison", condition::withPoison, 1, 1001},
      {"poison", condition::withPoison, 111, 1111},
      {"poison", condition::withPoison, 1001, 1001},
      {"poison", condition::withPoison, 10101, 11101},
      {"poison cured", condition::withoutPoison, 1001, 1},
      {"poison cured", condition::withoutPoison, 11111, 10111},
      {"poison cured", condition::withoutPoison, 101, 101},
      {"paralysis cured", condition::withoutParalysis, 1101, 1001},
      {"paralysis cured", condition::withoutParalysis, 10111, 10011},
      {"woken", condition::awake, 1011, 1001},
      {"woken", condition::awake, 10, 1},
      {"woken", condition::awake, 111, 101},
      {"out of the stone", condition::underTheStone, 11101, 1101},
      {"out of the stone", condition::underTheStone, 10000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rule(c.before), c.after) << c.what << " " << c.before;
}

// The value is the item number plus 1000 times the state plus 10000 when identified: a cursed,
// identified item 5 is 5 + 2000 + 10000 = 12005. The mark is therefore present from 10000 up.
TEST(ItemSlotValues, WholeValueAndIdentifiedMark) {
  EXPECT_EQ(wholeSlotValue(5, ItemState::kCarried, false), 5);
  EXPECT_EQ(wholeSlotValue(5, ItemState::kCursed, true), 12005);
  EXPECT_FALSE(slotValueIdentified(9999));
  EXPECT_TRUE(slotValueIdentified(10000));
}

// Only the tens digit is cleared. The poison in the thousands digit stays, and it does not stop
// him from acting.
TEST_F(AdventurerFields, WakingAnAsleepPoisonedAdventurerLetsHimAct) {
  t.CharacterTable(kRow, field::kCondition) = 1011;
  setAsleep(t, kRow, false);
  EXPECT_EQ(double(t.CharacterTable(kRow, field::kCondition)), 1001);
  EXPECT_TRUE(canAct(t, kRow));
}

TEST_F(AdventurerFields, DecodesEveryPackedField) {
  // From the top the digits are sex 1, race 1, alignment 3 and a two-digit class row 12.
  t.CharacterTable(kRow, field::kIdentity) = 11312;
  t.CharacterTable(kRow, field::kPlaceAndLevel) = 3012;
  t.CharacterTable(kRow, field::kRestingSquare) = 21907;
  // The thousands digit holds two facts: the holy school, plus 4 when every magic school is open.
  // The 7 here is 3 + 4, so it answers both the holySchool and the everyMagicSchoolOpen check
  // below.
  t.CharacterTable(kRow, field::kSpellSchools) = 27000;
  // Two abilities share a field, the odd-numbered one in the upper pair of digits. Abilities 5 and
  // 6 are in the third field, and 1805 splits into 18 and 05.
  t.CharacterTable(kRow, field::kFirstAbilities + 2) = 1805;
  t.CharacterTable(kRow, field::kFirstItemSlot + 9) = 12005;

  EXPECT_EQ(sex(t, kRow), Sex::kFemale);
  EXPECT_EQ(race(t, kRow), 1);
  EXPECT_EQ(alignment(t, kRow), kEvil);
  EXPECT_EQ(classRow(t, kRow), 12);
  EXPECT_EQ(stayFloor(t, kRow), 3);
  EXPECT_EQ(level(t, kRow), 12);
  EXPECT_TRUE(inDungeon(t, kRow));
  EXPECT_EQ(restingFacing(t, kRow), 2);
  EXPECT_EQ(restingX(t, kRow), 19);
  EXPECT_EQ(restingY(t, kRow), 7);
  EXPECT_EQ(magicSchool(t, kRow), 2);
  EXPECT_EQ(holySchool(t, kRow), kEveryHolySchool);
  EXPECT_TRUE(everyMagicSchoolOpen(t, kRow));
  EXPECT_EQ(ability(t, kRow, 5), 18);
  EXPECT_EQ(ability(t, kRow, 6), 5);
  // An item slot holding 12005 is item 5, identified, equipped and cursed.
  EXPECT_EQ(itemNumber(t, kRow, 10), 5);
  EXPECT_EQ(itemState(t, kRow, 10), ItemState::kCursed);
  EXPECT_TRUE(itemIdentified(t, kRow, 10));
  // An empty slot.
  EXPECT_EQ(itemNumber(t, kRow, 1), 0);
  EXPECT_FALSE(itemIdentified(t, kRow, 1));
}

// The level takes the three low digits, so 999 is the largest level that leaves the floor at 0,
// which means town. One more would read as floor 1.
TEST_F(AdventurerFields, TownLevelIsNotInDungeon) {
  t.CharacterTable(kRow, field::kPlaceAndLevel) = 999;
  EXPECT_FALSE(inDungeon(t, kRow));
  EXPECT_EQ(stayFloor(t, kRow), 0);
}

// The stored number is the days since the fifteenth birthday minus 32000, and the age is 15 + days
// / 365 rounded down. Day 364 (-31636) is still 15, day 365 (-31635) is 16, and 365 * 165 = 60225
// days gives 180.
TEST_F(AdventurerFields, AgeIsStoredAsDaysSinceFifteenMinus32000) {
  struct Case {
    double stored;
    int years;
  };
  const std::vector<Case> cases{{-32000, 15}, {-31636, 15}, {-31635, 16}, {-32000 + 365 * 165, 180}};
  for (const Case& c : cases) {
    t.CharacterTable(kRow, field::kAge) = c.stored;
    EXPECT_EQ(ageYears(t, kRow), c.years) << c.stored;
  }
  setAgeDays(t, kRow, 364);
  EXPECT_EQ(double(t.CharacterTable(kRow, field::kAge)), -31636);
  EXPECT_EQ(ageDays(t, kRow), 364);
}

TEST_F(AdventurerFields, SettersKeepEveryOtherDigit) {
  struct Case {
    const char* what;
    int field;
    double before;
    std::function<void(Tables&)> set;
    double after;
  };
  // The starting values have non-zero neighbours, so a setter that rewrites too much is seen.
  // Ability 1 turns 11234 into 19934: the leading 1 is no part of the ability and must survive.
  // The holy school setter turns 16000 into 15000 because 6 is school 2 plus the 4 for open magic
  // schools, and that 4 is kept. Spell s is digit (s - 1) % 5 of field (s - 1) / 5, so spell 80 is
  // the top digit of the sixteenth field.
  const std::vector<Case> cases{
      {"asleep", field::kCondition, 1001, [](Tables& t) { setAsleep(t, kRow, true); }, 1011},
      {"paralysed", field::kCondition, 1011, [](Tables& t) { setParalysed(t, kRow, true); }, 1111},
      {"poisoned", field::kCondition, 1111, [](Tables& t) { setPoisoned(t, kRow, false); }, 111},
      {"stoned", field::kCondition, 1, [](Tables& t) { setStoned(t, kRow, true); }, 10001},
      {"sex", field::kIdentity, 3214, [](Tables& t) { setSex(t, kRow, Sex::kFemale); }, 13214},
      {"race", field::kIdentity, 13214, [](Tables& t) { setRace(t, kRow, 7); }, 17214},
      {"alignment", field::kIdentity, 13214, [](Tables& t) { setAlignment(t, kRow, 1); }, 13114},
      {"class", field::kIdentity, 13214, [](Tables& t) { setClassRow(t, kRow, 3); }, 13203},
      {"stay floor", field::kPlaceAndLevel, 2345, [](Tables& t) { setStayFloor(t, kRow, 0); }, 345},
      {"level", field::kPlaceAndLevel, 12345, [](Tables& t) { setLevel(t, kRow, 999); }, 12999},
      {"resting facing", field::kRestingSquare, 31907, [](Tables& t) { setRestingFacing(t, kRow, 1); }, 11907},
      {"resting x", field::kRestingSquare, 31907, [](Tables& t) { setRestingX(t, kRow, 4); }, 30407},
      {"resting y", field::kRestingSquare, 31907, [](Tables& t) { setRestingY(t, kRow, 12); }, 31912},
      {"magic school", field::kSpellSchools, 16000, [](Tables& t) { setMagicSchool(t, kRow, 2); }, 26000},
      {"holy school", field::kSpellSchools, 16000, [](Tables& t) { setHolySchool(t, kRow, 1); }, 15000},
      {"every magic", field::kSpellSchools, 12000, [](Tables& t) { setEveryMagicSchoolOpen(t, kRow, true); }, 16000},
      {"ability 1", field::kFirstAbilities, 11234, [](Tables& t) { setAbility(t, kRow, 1, 99); }, 19934},
      {"ability 2", field::kFirstAbilities, 11234, [](Tables& t) { setAbility(t, kRow, 2, 5); }, 11205},
      {"ability 8", field::kFirstAbilities + 3, 20807, [](Tables& t) { setAbility(t, kRow, 8, 17); }, 20817},
      {"item", field::kFirstItemSlot + 2, 11017, [](Tables& t) { setItemNumber(t, kRow, 3, 360); }, 11360},
      {"item state", field::kFirstItemSlot + 2, 11017,
       [](Tables& t) { setItemState(t, kRow, 3, ItemState::kCursed); }, 12017},
      {"identified", field::kFirstItemSlot + 2, 1017, [](Tables& t) { setItemIdentified(t, kRow, 3, true); }, 11017},
      {"spell 41", field::kFirstKnownSpells + 8, 11110, [](Tables& t) { setKnowsSpell(t, kRow, 41, true); }, 11111},
      {"spell 80", field::kFirstKnownSpells + 15, 1111, [](Tables& t) { setKnowsSpell(t, kRow, 80, true); }, 11111},
      {"spell 3", field::kFirstKnownSpells, 11111, [](Tables& t) { setKnowsSpell(t, kRow, 3, false); }, 11011},
  };
  for (const Case& c : cases) {
    t.CharacterTable(kRow, c.field) = c.before;
    c.set(t);
    EXPECT_EQ(double(t.CharacterTable(kRow, c.field)), c.after) << c.what;
  }
}

// All three parts are replaced at once: 2 * 10000 + 5 * 100 + 9 = 20509, with nothing left of the
// old 31907.
TEST_F(AdventurerFields, RestingSquareIsWrittenWhole) {
  t.CharacterTable(kRow, field::kRestingSquare) = 31907;
  setRestingSquare(t, kRow, 2, 5, 9);
  EXPECT_EQ(double(t.CharacterTable(kRow, field::kRestingSquare)), 20509);
  EXPECT_EQ(restingFacing(t, kRow), 2);
  EXPECT_EQ(restingX(t, kRow), 5);
  EXPECT_EQ(restingY(t, kRow), 9);
}

TEST_F(AdventurerFields, KnownSpellsAreOneDigitEach) {
  t.CharacterTable(kRow, field::kFirstKnownSpells + 8) = 1;      // spell 41
  t.CharacterTable(kRow, field::kFirstKnownSpells + 15) = 10000; // spell 80
  // Walking through all the spells shows that each stored digit answers for one spell number and
  // for no other.
  for (int s = 1; s <= kKnownSpellCount; ++s) EXPECT_EQ(knowsSpell(t, kRow, s), s == 41 || s == 80) << s;
}

TEST_F(AdventurerFields, ForgettingAllSpellsClearsOnlyTheSpellFields) {
  // The loop also fills one cell on each side of the range to be cleared. These two must still
  // hold 11111 afterwards, which catches a clear that starts too early or runs too far.
  for (int f = field::kFirstKnownSpells - 1; f <= field::kFirstExtension; ++f) t.CharacterTable(kRow, f) = 11111;
  forgetAllSpells(t, kRow);
  for (int s = 1; s <= kKnownSpellCount; ++s) EXPECT_FALSE(knowsSpell(t, kRow, s)) << s;
  EXPECT_EQ(double(t.CharacterTable(kRow, field::kFirstKnownSpells - 1)), 11111);
  EXPECT_EQ(double(t.CharacterTable(kRow, field::kFirstExtension)), 11111);
}

// Floor f keeps its mark in row (f - 1) % 20 of field 10 + (f - 1) / 20, so floor 23 is row 2 of
// field 11. The mark is the ten-thousands digit above two abilities of whichever adventurer has
// that row, and their digits, 1234 here, must come through setting and clearing unchanged.
TEST_F(AdventurerFields, OneTimeMarksAreIndexedByRow) {
  struct Case {
    int floor;
    int row;
    int field;
  };
  const std::vector<Case> cases{{1, 0, 10}, {20, 19, 10}, {21, 0, 11}, {23, 2, 11}, {30, 9, 11}};
  for (const Case& c : cases) {
    t.CharacterTable(c.row, c.field) = 1234;
    setGuardedTreasureTaken(t, c.floor, true);
    EXPECT_EQ(double(t.CharacterTable(c.row, c.field)), 11234) << c.floor;
    EXPECT_TRUE(guardedTreasureTaken(t, c.floor));
    setGuardedTreasureTaken(t, c.floor, false);
    EXPECT_EQ(double(t.CharacterTable(c.row, c.field)), 1234) << c.floor;
    EXPECT_FALSE(guardedTreasureTaken(t, c.floor));
  }
}

// The reader compares the whole value with 10000 instead of looking for a digit of 1. That is why
// 21234 counts as taken and -10000 does not, although its digit is 1.
TEST_F(AdventurerFields, OneTimeMarkReadsTakenFromTenThousandUp) {
  struct Case {
    double stored;
    bool taken;
  };
  const std::vector<Case> cases{{9999, false}, {10000, true}, {11234, true}, {21234, true}, {-10000, false}};
  for (const Case& c : cases) {
    t.CharacterTable(0, field::kFirstAbilities) = c.stored;
    EXPECT_EQ(guardedTreasureTaken(t, 1), c.taken) << c.stored;
  }
}

// Rows 18 and 19 each lend the digit above abilities 7 and 8 to a game setting. 10807 is setting 1
// with abilities 8 and 7, so writing setting 0 has to leave 807.
TEST_F(AdventurerFields, ParkedSettingsSitAboveTheAbilities) {
  t.CharacterTable(18, field::kFirstAbilities + 3) = 10807;
  t.CharacterTable(19, field::kFirstAbilities + 3) = 21211;
  EXPECT_EQ(parkedMusicOff(t), 1);
  EXPECT_EQ(parkedSoundFormat(t), 2);
  EXPECT_EQ(ability(t, 18, 7), 8);
  EXPECT_EQ(ability(t, 18, 8), 7);
  setParkedMusicOff(t, 0);
  setParkedSoundFormat(t, 1);
  EXPECT_EQ(double(t.CharacterTable(18, field::kFirstAbilities + 3)), 807);
  EXPECT_EQ(double(t.CharacterTable(19, field::kFirstAbilities + 3)), 11211);
}

// Setting 39 decides how a counter is read: with 1 it holds one digit per spell level, with 2 it
// is a plain total. In the first form level 1 is the units digit, so 321 gives 1, 2 and 3 points
// for levels 1 to 3, and 0 for level 4.
TEST_F(AdventurerFields, SpellPointsPerLevelAndAsTotals) {
  t.SystemSettings(39) = 1;
  EXPECT_FALSE(spellPointsAreTotals(t));
  t.CharacterCounters(kRow, counter::kHolyPointsMax) = 321;
  EXPECT_EQ(spellLevelPoints(t, kRow, counter::kHolyPointsMax, 1), 1);
  EXPECT_EQ(spellLevelPoints(t, kRow, counter::kHolyPointsMax, 2), 2);
  EXPECT_EQ(spellLevelPoints(t, kRow, counter::kHolyPointsMax, 3), 3);
  EXPECT_EQ(spellLevelPoints(t, kRow, counter::kHolyPointsMax, 4), 0);

  // All nine digits have to come back exactly. A single-precision number has a 24-bit significand
  // and could not hold this odd value.
  t.CharacterCounters(kRow, counter::kMagicPointsLeft) = 987654321;
  setSpellLevelPoints(t, kRow, counter::kMagicPointsLeft, 9, 0);
  setSpellLevelPoints(t, kRow, counter::kMagicPointsLeft, 1, 5);
  EXPECT_EQ(t.CharacterCounters(kRow, counter::kMagicPointsLeft).value(), 87654325);
  EXPECT_EQ(spellLevelPoints(t, kRow, counter::kMagicPointsLeft, 8), 8);

  t.SystemSettings(39) = 2;
  EXPECT_TRUE(spellPointsAreTotals(t));
  setSpellPointTotal(t, kRow, counter::kHolyPointsLeft, 1234);
  EXPECT_EQ(spellPointTotal(t, kRow, counter::kHolyPointsLeft), 1234);
}

TEST_F(AdventurerFields, SeriesCodeRoundTripsAndClears) {
  // The codes include missing leading digits and zeros inside the number. Each is written over the
  // one before, so digits left from 999999 would spoil 100000.
  for (const int code : {1, 123456, 999999, 100000, 502030}) {
    setSeries(t, code, 4);
    EXPECT_EQ(seriesCode(t), code);
    EXPECT_EQ(seriesPosition(t), 4);
  }
  // The moved-in mark is in the same field, one row below the ten rows that clearSeries resets. It
  // is set first so that the clear has a chance to destroy it.
  setAdventurersMovedIn(t, true);
  clearSeries(t);
  EXPECT_EQ(seriesCode(t), 0);
  EXPECT_EQ(seriesPosition(t), 0);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(double(t.CharacterTable(row, field::kSeries)), 0) << row;
  EXPECT_TRUE(adventurersMovedIn(t));
  EXPECT_EQ(double(t.CharacterTable(10, field::kSeries)), 1);
}

TEST_F(AdventurerFields, NamesAreCutToTwelveBytesWithoutSplittingACharacter) {
  struct Case {
    std::string input;
    std::string stored;
  };
  // A kana takes two bytes in Shift-JIS, so seven of them (14 bytes) are cut to six. ABC with five
  // kana is 13 bytes; a cut at 12 would halve the last kana, so the whole character goes and 11
  // bytes remain.
  const std::vector<Case> cases{
      {"ABC", "ABC"},
      {"あいうえおかき"_sj, "あいうえおか"_sj},
      {"ABCあいうえお"_sj, "ABCあいうえ"_sj},
      {"", ""},
  };
  for (const Case& c : cases) {
    setName(t, kRow, c.input);
    EXPECT_EQ(name(t, kRow), c.stored) << tarno::sjis::toUtf8(c.input);
  }
}

// Alignment is the hundreds digit of the identity. Only a 0 there is replaced by 2, so 13005
// becomes 13205, while 1, 2 and 3 stay as they are.
TEST(NeutralWhereNone, OnlyADigitZeroBecomesNeutral) {
  const double cases[][2] = {{0, 200}, {13005, 13205}, {10310, 10310}, {10105, 10105}, {10203, 10203}};
  for (const auto& [before, after] : cases) {
    auto t = std::make_unique<Tables>();
    t->CharacterTable(0, field::kIdentity) = before;
    giveNeutralWhereNone(*t, 0);
    EXPECT_EQ(t->CharacterTable(0, field::kIdentity), after) << before;
  }
}

}  // namespace
