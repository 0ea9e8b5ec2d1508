/*
 * These tests fix the digit layout of a monster's row, its names and its picture file name.
 * Reading tests place raw numbers in `MonsterTable` and compare the decoded values, and writing
 * tests check the exact cell that a setter leaves behind. Many values are not stored as they are
 * read: some carry an offset, some wrap round within their digits and some use a rearranged scale.
 * Two things reach beyond the monster's own data: the encounter frequency lives in `ItemTable`,
 * and some cells of the monster's row also hold values of an item. Setters therefore have to
 * preserve digits that mean nothing to the monster.
 */
#include "data/fields/monsters.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::monsters {
namespace {

using testing::CellRead;
using testing::CellWrite;
using testing::expectCellsRead;
using testing::expectOnlyCellWritten;
using testing::expectOnlyCellsWritten;

class MonsterFields : public testing::TablesTest {
 protected:
  // Rows count from 0, so the last valid row is one below the monster's number.
  static constexpr int kRow = 359;  // monster 360

  // Writes the row from field 0 onwards and leaves the fields past the end of the list as they
  // were.
  void setRow(const std::vector<double>& fields) {
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) t.MonsterTable(kRow, f) = fields[f];
  }
};

TEST_F(MonsterFields, DecodesTheBlankMonster) {
  // The list covers fields 0 to 15. Later fields are not written, so the checks on intelligence
  // and waking below see what a digit of 0 means for them.
  setRow({-29999, 101, 101, 8000, 100, 100, 100, 100, 100, 0, 0, 0, 1100, 0, 0, 1500});
  // Experience is stored less 30000: -29999 + 30000 = 1. The full cell range is thereby shifted
  // upwards, and a cell of 30000 reads as 60000.
  EXPECT_EQ(experience(t, kRow), 1);
  EXPECT_EQ(type(t, kRow), 0);
  EXPECT_EQ(level(t, kRow), 1);
  EXPECT_EQ(attackCount(t, kRow), 1);
  // Each attack uses three fields in a row for faces, dice and constant, in the units pair of
  // each. Attack 1 has fields 1 to 3 and attack 6 has fields 16 to 18. The 101 in field 2 is thus
  // one die for attack 1 and, from the hundreds up, level 1.
  EXPECT_EQ(attackDice(t, kRow, 1), 1);
  EXPECT_EQ(attackFaces(t, kRow, 1), 1);
  EXPECT_EQ(attackConstant(t, kRow, 1), 0);
  // Armour class is the hundreds pair less 70, so 8000 gives 80 - 70 = 10 and 1000 gives -60.
  EXPECT_EQ(armourClass(t, kRow), 10);
  EXPECT_EQ(hitPointConstant(t, kRow), 1);
  EXPECT_EQ(hitPointDice(t, kRow), 1);
  EXPECT_EQ(hitPointFaces(t, kRow), 1);
  // The size is constant + dice * faces, here 0 + 1 * 1. A blank monster appears alone because of
  // the 100 in fields 7 and 8, not because of the constant.
  EXPECT_EQ(groupSizeConstant(t, kRow) + groupSizeDice(t, kRow) * groupSizeFaces(t, kRow), 1);
  EXPECT_EQ(agilityDice(t, kRow), 1);
  EXPECT_EQ(agilityFaces(t, kRow), 1);
  EXPECT_EQ(wanderingTreasureRow(t, kRow), 0);
  EXPECT_EQ(roomTreasureRow(t, kRow), 15);
  // A stored 0 is the middle of the scale, not its bottom: digits 0 to 4 read as 5 to 9, and 5 to
  // 8 as 1 to 4.
  EXPECT_EQ(intelligence(t, kRow), 5);
  // Waking is the stored digit plus 4, keeping the last digit only: 0 reads as 4, 5 as 9, and 6 as
  // 0.
  EXPECT_EQ(waking(t, kRow), 4);
  EXPECT_EQ(runsAway(t, kRow), 0);
  // The frequency cell holds no leading digit here, and 0 there reads as 10.
  EXPECT_EQ(encounterFrequency(t, kRow), 10);
}

TEST_F(MonsterFields, DecodesEveryGroup) {
  // Each row gives the field, the raw cell, the accessor and the expected value; flags are
  // expected as 1. Cell 14612 holds type 14, attack count 6 and 12 faces for attack 1. Damage cuts
  // are the pair plus 50, less 100 once above 100: 51 reads as 1, 50 as 100 and 0 as 50. Damage
  // raises are the pair plus 20 with the same wrap, so 30 reads as 50 and 80 as 0. In an attack
  // constant 91 means -1, and a corrosion rate on hit of 0 means 100.
  const std::vector<CellRead> cases{
      {"experience", 0, 30000, [](const Tables& t) { return experience(t, kRow); }, 60000},
      {"type", 1, 14612, [](const Tables& t) { return type(t, kRow); }, 14},
      {"attack count", 1, 14612, [](const Tables& t) { return attackCount(t, kRow); }, 6},
      {"attack 1 faces", 1, 14612, [](const Tables& t) { return attackFaces(t, kRow, 1); }, 12},
      {"attack 6 dice", 17, 90, [](const Tables& t) { return attackDice(t, kRow, 6); }, 90},
      {"attack 6 constant -1", 18, 91, [](const Tables& t) { return attackConstant(t, kRow, 6); }, -1},
      {"level", 2, 20003, [](const Tables& t) { return level(t, kRow); }, 200},
      {"large", 3, 19000, [](const Tables& t) { return isLarge(t, kRow); }, 1},
      {"armour class -60", 3, 1000, [](const Tables& t) { return armourClass(t, kRow); }, -60},
      {"attacks fail", 3, 10000, [](const Tables& t) { return attacksAlwaysFail(t, kRow); }, 1},
      {"gaze", 4, 39900, [](const Tables& t) { return gaze(t, kRow); }, kParalysingGaze},
      {"hit point constant", 4, 39900, [](const Tables& t) { return hitPointConstant(t, kRow); }, 99},
      {"poisons", 5, 10500, [](const Tables& t) { return poisons(t, kRow); }, 1},
      {"hit point faces", 5, 10500, [](const Tables& t) { return hitPointFaces(t, kRow); }, 5},
      {"hit point dice", 6, 30000, [](const Tables& t) { return hitPointDice(t, kRow); }, 300},
      {"petrifies", 7, 17300, [](const Tables& t) { return petrifies(t, kRow); }, 1},
      {"holy spell level", 7, 17300, [](const Tables& t) { return holySpellLevel(t, kRow); }, 7},
      {"group faces", 7, 17300, [](const Tables& t) { return groupSizeFaces(t, kRow); }, 3},
      {"critical", 8, 16200, [](const Tables& t) { return hitsCritically(t, kRow); }, 1},
      {"magic spell level", 8, 16200, [](const Tables& t) { return magicSpellLevel(t, kRow); }, 6},
      {"group dice", 8, 16200, [](const Tables& t) { return groupSizeDice(t, kRow); }, 2},
      {"fire resistance", 9, 15400, [](const Tables& t) { return fireResistanceInForce(t, kRow); }, 1},
      {"breath", 9, 15400, [](const Tables& t) { return breath(t, kRow); }, kDrainBreath},
      {"group constant", 9, 15400, [](const Tables& t) { return groupSizeConstant(t, kRow); }, 4},
      {"cold resistance", 10, 11900, [](const Tables& t) { return coldResistanceInForce(t, kRow); }, 1},
      {"paralyses", 10, 11900, [](const Tables& t) { return paralyses(t, kRow); }, 1},
      {"levels drained", 10, 11900, [](const Tables& t) { return levelsDrained(t, kRow); }, 9},
      {"resists sleep", 11, 14200, [](const Tables& t) { return resistsSleep(t, kRow); }, 1},
      {"regained", 11, 14200, [](const Tables& t) { return hitPointsRegained(t, kRow); }, 42},
      {"runs away", 12, 99800, [](const Tables& t) { return runsAway(t, kRow); }, 4},
      {"agility faces", 12, 99800, [](const Tables& t) { return agilityFaces(t, kRow); }, 9},
      {"agility dice", 12, 99800, [](const Tables& t) { return agilityDice(t, kRow); }, 8},
      {"calls for help", 13, 33000, [](const Tables& t) { return callsForHelp(t, kRow); }, 7},
      {"agility constant", 13, 33000, [](const Tables& t) { return agilityConstant(t, kRow); }, 30},
      {"never negotiates", 14, 12900, [](const Tables& t) { return neverNegotiates(t, kRow); }, 1},
      {"wandering treasure", 14, 12900, [](const Tables& t) { return wanderingTreasureRow(t, kRow); }, 29},
      {"cannot flee", 15, 10100, [](const Tables& t) { return partyCannotFlee(t, kRow); }, 1},
      {"spell fail", 16, 10000, [](const Tables& t) { return spellFailChance(t, kRow); }, 100},
      {"companion", 17, 35900, [](const Tables& t) { return companion(t, kRow); }, 359},
      {"companion chance", 18, 4000, [](const Tables& t) { return companionChance(t, kRow); }, 40},
      {"true picture", 19, 46099, [](const Tables& t) { return truePicture(t, kRow); }, 460},
      {"unidentified picture", 19, 46099, [](const Tables& t) { return unidentifiedPicture(t, kRow); }, 99},
      {"lightning resistance", 20, 19527, [](const Tables& t) { return lightningResistanceInForce(t, kRow); }, 1},
      {"waking 9", 20, 15027, [](const Tables& t) { return waking(t, kRow); }, 9},
      {"waking 0", 20, 6000, [](const Tables& t) { return waking(t, kRow); }, 0},
      {"intelligence 9", 20, 400, [](const Tables& t) { return intelligence(t, kRow); }, 9},
      {"intelligence 1", 20, 500, [](const Tables& t) { return intelligence(t, kRow); }, 1},
      {"action pattern", 20, 19527, [](const Tables& t) { return actionPattern(t, kRow); }, 27},
      {"resists paralysis", 21, 10000, [](const Tables& t) { return resistsParalysis(t, kRow); }, 1},
      {"lightning cut 0", 21, 10000, [](const Tables& t) { return lightningDamageCut(t, kRow); }, 50},
      {"resists petrification", 22, 13051, [](const Tables& t) { return resistsPetrification(t, kRow); }, 1},
      {"cold raise", 22, 13051, [](const Tables& t) { return coldDamageRaise(t, kRow); }, 50},
      {"fire cut", 22, 13051, [](const Tables& t) { return fireDamageCut(t, kRow); }, 1},
      {"resists criticals", 23, 18050, [](const Tables& t) { return resistsCriticalHits(t, kRow); }, 1},
      {"fire raise 0", 23, 18050, [](const Tables& t) { return fireDamageRaise(t, kRow); }, 0},
      {"cold cut", 23, 18050, [](const Tables& t) { return coldDamageCut(t, kRow); }, 100},
      {"corrodes", 24, 20099, [](const Tables& t) { return corrodesArmour(t, kRow); }, kCorrodesOnHitOrMiss},
      {"corrosion on hit", 24, 20099, [](const Tables& t) { return corrosionRateOnHit(t, kRow); }, 100},
      {"corrosion on miss", 24, 20099, [](const Tables& t) { return corrosionRateOnMiss(t, kRow); }, 99},
      {"weapon corrosion", 25, 7512, [](const Tables& t) { return weaponCorrosionChance(t, kRow); }, 75},
      {"breath strength", 31, 50001, [](const Tables& t) { return breathStrength(t, kRow); }, 500},
      {"negotiation", 31, 50001, [](const Tables& t) { return negotiationChance(t, kRow); }, 51},
  };
  expectCellsRead(t, &Tables::MonsterTable, kRow, cases);
}

// Monster row 359 takes its frequency from the leading digit of `ItemTable` row 359. The 123 below
// it is the item's carry bits and must not affect the result, so 70123 reads as 7 and 123 as 10.
TEST_F(MonsterFields, EncounterFrequencyIsKeptInTheItemRowOfTheSameNumber) {
  t.ItemTable(kRow, items::field::kCarryBits) = 70123;
  EXPECT_EQ(encounterFrequency(t, kRow), 7);
  t.ItemTable(kRow, items::field::kCarryBits) = 123;
  EXPECT_EQ(encounterFrequency(t, kRow), 10);
}

TEST_F(MonsterFields, ThereIsNoRow360) {
  // The exception is caught by hand because its error number is checked as well; `EXPECT_THROW`
  // would look only at the type. `FAIL` covers the case where the read returns normally.
  try {
    level(t, kMonsterCount);
    FAIL() << "row 360 was read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::kSubscript);
  }
  // Attacks are numbered 1 to 6, so the numbers just outside at both ends are refused. Without
  // this check attack 7 would compute a field belonging to other data.
  EXPECT_THROW(attackFaces(t, kRow, 7), RuntimeError);
  EXPECT_THROW(attackFaces(t, kRow, 0), RuntimeError);
}

TEST(MonsterWriters, KeepEveryOtherDigit) {
  constexpr int r = 7;
  // Most cells start full of nines, so a setter that touches a neighbour's digit shows up at once.
  // Flags are tried from both sides: 9999 becomes 19999 when set, and 19999 becomes 9999 when
  // cleared. Encoded values are the reverse of the reading rules: a cold cut of 10 is stored as
  // 60, a fire cut of 50 as 0, a lightning cut of 100 as 50, and a cold raise of 20 as 0. A
  // call-for-help value of 4 is stored as 9, which is why its cell is the same before and after,
  // while running away at 5 is stored as 1.
  const std::vector<CellWrite> cases{
      {"experience", 0, 123, -30000, [](Tables& t) { setExperience(t, r, 0); }},
      {"type", 1, 99999, 1999, [](Tables& t) { setType(t, r, 1); }},
      {"attack count", 1, 99999, 99399, [](Tables& t) { setAttackCount(t, r, 3); }},
      {"attack 2 faces", 4, 99999, 99912, [](Tables& t) { setAttackFaces(t, r, 2, 12); }},
      {"attack 2 dice", 5, 99999, 99905, [](Tables& t) { setAttackDice(t, r, 2, 5); }},
      {"attack 2 constant", 6, 99999, 99991, [](Tables& t) { setAttackConstant(t, r, 2, -1); }},
      {"level", 2, 99999, 20099, [](Tables& t) { setLevel(t, r, 200); }},
      {"large", 3, 99999, 9999, [](Tables& t) { setLarge(t, r, false); }},
      {"armour class", 3, 99999, 98099, [](Tables& t) { setArmourClass(t, r, 10); }},
      {"hit point constant", 4, 99999, 90799, [](Tables& t) { setHitPointConstant(t, r, 7); }},
      {"hit point faces", 5, 99999, 91099, [](Tables& t) { setHitPointFaces(t, r, 10); }},
      {"hit point dice", 6, 99999, 30099, [](Tables& t) { setHitPointDice(t, r, 300); }},
      {"group faces", 7, 99999, 99199, [](Tables& t) { setGroupSizeFaces(t, r, 1); }},
      {"group dice", 8, 99999, 99299, [](Tables& t) { setGroupSizeDice(t, r, 2); }},
      {"group constant", 9, 99999, 99399, [](Tables& t) { setGroupSizeConstant(t, r, 3); }},
      {"agility faces", 12, 99999, 94999, [](Tables& t) { setAgilityFaces(t, r, 4); }},
      {"agility dice", 12, 99999, 99599, [](Tables& t) { setAgilityDice(t, r, 5); }},
      {"agility constant", 13, 99999, 93099, [](Tables& t) { setAgilityConstant(t, r, 30); }},
      {"gaze", 4, 99999, 19999, [](Tables& t) { setGaze(t, r, kSleepGaze); }},
      {"breath", 9, 99999, 92999, [](Tables& t) { setBreath(t, r, kColdBreath); }},
      {"poisons", 5, 9999, 19999, [](Tables& t) { setPoisons(t, r, true); }},
      {"petrifies", 7, 19999, 9999, [](Tables& t) { setPetrifies(t, r, false); }},
      {"critical", 8, 9999, 19999, [](Tables& t) { setHitsCritically(t, r, true); }},
      {"paralyses", 10, 99999, 90999, [](Tables& t) { setParalyses(t, r, false); }},
      {"levels drained", 10, 99999, 99099, [](Tables& t) { setLevelsDrained(t, r, 0); }},
      {"holy level", 7, 99999, 92999, [](Tables& t) { setHolySpellLevel(t, r, 2); }},
      {"magic level", 8, 99999, 93999, [](Tables& t) { setMagicSpellLevel(t, r, 3); }},
      {"resists sleep", 11, 9999, 19999, [](Tables& t) { setResistsSleep(t, r, true); }},
      {"resists paralysis", 21, 9999, 19999, [](Tables& t) { setResistsParalysis(t, r, true); }},
      {"resists petrification", 22, 9999, 19999, [](Tables& t) { setResistsPetrification(t, r, true); }},
      {"resists criticals", 23, 9999, 19999, [](Tables& t) { setResistsCriticalHits(t, r, true); }},
      {"fire in force", 9, 9999, 19999, [](Tables& t) { setFireResistanceInForce(t, r, true); }},
      {"cold in force", 10, 9999, 19999, [](Tables& t) { setColdResistanceInForce(t, r, true); }},
      {"lightning in force", 20, 9999, 19999, [](Tables& t) { setLightningResistanceInForce(t, r, true); }},
      {"fire cut 50", 22, 99999, 99900, [](Tables& t) { setFireDamageCut(t, r, 50); }},
      {"cold cut 10", 23, 99999, 99960, [](Tables& t) { setColdDamageCut(t, r, 10); }},
      {"lightning cut 100", 21, 99999, 99950, [](Tables& t) { setLightningDamageCut(t, r, 100); }},
      {"fire raise 0", 23, 99999, 98099, [](Tables& t) { setFireDamageRaise(t, r, 0); }},
      {"cold raise 20", 22, 99999, 90099, [](Tables& t) { setColdDamageRaise(t, r, 20); }},
      {"regained", 11, 99999, 90199, [](Tables& t) { setHitPointsRegained(t, r, 1); }},
      {"runs away 5", 12, 99999, 19999, [](Tables& t) { setRunsAway(t, r, 5); }},
      {"calls for help 4", 13, 99999, 99999, [](Tables& t) { setCallsForHelp(t, r, 4); }},
      {"calls for help never", 13, 99999, 9999, [](Tables& t) { setCallsForHelp(t, r, 0); }},
      {"never negotiates", 14, 9999, 19999, [](Tables& t) { setNeverNegotiates(t, r, true); }},
      {"cannot flee", 15, 19999, 9999, [](Tables& t) { setPartyCannotFlee(t, r, false); }},
      {"wandering treasure", 14, 99999, 90099, [](Tables& t) { setWanderingTreasureRow(t, r, 0); }},
      {"room treasure", 15, 99999, 91599, [](Tables& t) { setRoomTreasureRow(t, r, 15); }},
      {"spell fail", 16, 99999, 10099, [](Tables& t) { setSpellFailChance(t, r, 100); }},
      {"companion", 17, 99999, 35999, [](Tables& t) { setCompanion(t, r, 359); }},
      {"companion chance", 18, 99999, 5099, [](Tables& t) { setCompanionChance(t, r, 50); }},
      {"true picture", 19, 99999, 46099, [](Tables& t) { setTruePicture(t, r, 460); }},
      {"unidentified picture", 19, 99999, 99901, [](Tables& t) { setUnidentifiedPicture(t, r, 1); }},
      {"waking 4", 20, 99999, 90999, [](Tables& t) { setWaking(t, r, 4); }},
      {"waking 0", 20, 99999, 96999, [](Tables& t) { setWaking(t, r, 0); }},
      {"intelligence 5", 20, 99999, 99099, [](Tables& t) { setIntelligence(t, r, 5); }},
      {"intelligence 4", 20, 99999, 99899, [](Tables& t) { setIntelligence(t, r, 4); }},
      {"action pattern", 20, 99999, 99927, [](Tables& t) { setActionPattern(t, r, 27); }},
      {"corrodes", 24, 99999, 19999, [](Tables& t) { setCorrodesArmour(t, r, kCorrodesOnHit); }},
      {"corrosion on hit", 24, 99999, 90099, [](Tables& t) { setCorrosionRateOnHit(t, r, 100); }},
      {"corrosion on miss", 24, 99999, 99950, [](Tables& t) { setCorrosionRateOnMiss(t, r, 50); }},
      {"weapon corrosion", 25, 99999, 2599, [](Tables& t) { setWeaponCorrosionChance(t, r, 25); }},
      {"breath strength", 31, 99999, 199, [](Tables& t) { setBreathStrength(t, r, 1); }},
      {"negotiation", 31, 99999, 99950, [](Tables& t) { setNegotiationChance(t, r, 100); }},
  };
  // The monster setters take the row itself, counted from 0, so `r` serves both as their argument
  // and as the row to check.
  expectOnlyCellsWritten(&Tables::MonsterTable, r, 55555, cases);
}

TEST(MonsterWriters, FrequencyKeepsTheItemsCarryBits) {
  // 8191 is the item's thirteen carry bits, all set. A frequency of 10 has no digit of its own and
  // is stored as 0, so 98191 becomes 8191 with the bits intact.
  expectOnlyCellWritten(&Tables::ItemTable, 7, items::field::kCarryBits, 55555, 98191, 8191,
                        [](Tables& t) { setEncounterFrequency(t, 7, 10); });
  // Starting without a leading digit, a frequency of 3 adds 30000 and nothing else.
  expectOnlyCellWritten(&Tables::ItemTable, 7, items::field::kCarryBits, 55555, 8191, 38191,
                        [](Tables& t) { setEncounterFrequency(t, 7, 3); });
}

TEST_F(MonsterFields, AnItemsValuesInTheRowLeaveTheMonsterUnchanged) {
  // In this cell the ten-thousands digit and the units pair are the monster's, and the 12 between
  // them is the item's spell. The lightning cut pair of 1 reads as 1 + 50 = 51.
  t.MonsterTable(kRow, field::kItemNullifiedSpell) = 10000 + 1200 + 1;  // resists paralysis, lightning cut 51 %
  // Here the monster owns everything from the hundreds up, and the item has the units pair.
  t.MonsterTable(kRow, field::kItemCorrosion) = 2500 + 10;              // weapon corrosion 25 %
  // Item numbers are one higher than the monster row that stores these values, so item 360 writes
  // to row 359. Passing `kRow` itself would change the row before and prove nothing about this
  // one.
  items::setNullifiedSpell(t, kRow + 1, 80);
  items::setCorrosionEscapeChance(t, kRow + 1, 100);
  EXPECT_TRUE(resistsParalysis(t, kRow));
  EXPECT_EQ(lightningDamageCut(t, kRow), 51);
  EXPECT_EQ(weaponCorrosionChance(t, kRow), 25);
  // The item's values are read back too, to show that the setters did write into the shared cells
  // and that the monster's values survived a real change.
  EXPECT_EQ(items::nullifiedSpell(t, kRow + 1), 80);
  EXPECT_EQ(items::corrosionEscapeChance(t, kRow + 1), 100);
}

TEST_F(MonsterFields, ANameIsStoredAsSixteenBytesWithoutASplitCharacter) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Length is counted in Shift-JIS bytes, with two for each kana or kanji. Three kana fill 6 bytes
  // and get 10 spaces, and eight full-width characters fit exactly. After 15 letters only one byte
  // is left, so the two-byte character is dropped whole and a space takes its place.
  const std::vector<Case> cases{
      {"オーク", "オーク          "},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {"ドラゴンゾンビ王", "ドラゴンゾンビ王"},
      {"ABCDEFGHIJKLMNOあ", "ABCDEFGHIJKLMNO "},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
  };
  for (const Case& c : cases) {
    // The literals are UTF-8 and are converted first, because the cut has to be made on the bytes
    // as they are stored.
    setName(t, kRow, kUnidentifiedName, sjis::fromUtf8(c.typed));
    EXPECT_EQ(t.MonsterNames(kRow, kUnidentifiedName), sjis::fromUtf8(c.stored)) << c.typed;
    // The size is checked apart from the text, as code that writes the name relies on a fixed
    // width whatever was typed.
    EXPECT_EQ(t.MonsterNames(kRow, kUnidentifiedName).size(), kNameBytes);
  }
  // Writing the unidentified name must not fill in the true name of the same row.
  EXPECT_TRUE(t.MonsterNames(kRow, kTrueName).empty());
}

// The number is written without leading zeros and followed by "M.BMP". For 460 that is 1 * 256 +
// 12 * 16 + 12, hence 1CC.
TEST(MonsterPictures, TheFileIsTheNumberInUpperCaseHexadecimal) {
  EXPECT_EQ(pictureFile(5), "5M.BMP");
  EXPECT_EQ(pictureFile(10), "AM.BMP");
  EXPECT_EQ(pictureFile(26), "1AM.BMP");
  EXPECT_EQ(pictureFile(460), "1CCM.BMP");
}

// Digits 0 to 8 already cover the nine intelligence values from 1 to 9, so 9 has no value of its
// own and `intelligenceOffScale` reports it.
TEST_F(MonsterFields, IntelligenceDigitNineIsOffTheScale) {
  for (int digit = 0; digit <= 9; ++digit) {
    // Intelligence is the hundreds digit of this cell, so multiplying by 100 puts each digit in
    // place with the other groups at 0.
    t.MonsterTable(kRow, field::kTactics) = 100 * digit;
    EXPECT_EQ(intelligenceOffScale(t, kRow), digit == 9) << digit;
  }
}

}  // namespace
}  // namespace tarno::data::monsters
